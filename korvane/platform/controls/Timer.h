#pragma once
// The timer. The model runs no timer: a backend or a test calls UserTimer to play one interval.
#include <korvane/platform/components/Classes.h>

namespace rtl
{

class TTimer : public TComponent
{
    RTL_CLASS(TTimer)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    int Interval() const { return FInterval; }
    void SetInterval(int Value) { FInterval = Value; }
    // One interval passed: OnTimer fires when enabled.
    void UserTimer();
    TNotifyEvent OnTimer;

  private:
    bool FEnabled = true;
    int FInterval = 1000;
};

} // namespace rtl
