#pragma once
// The static text: a label with a window of its own, which can hand the focus to another control.
#include <korvane/platform/controls/Controls.h>

namespace rtl
{

enum class TStaticBorderStyle : std::uint8_t
{
    sbsNone,
    sbsSingle,
    sbsSunken
};
inline constexpr const char* StaticBorderStyleNames[] = {"sbsNone", "sbsSingle", "sbsSunken"};

class TStaticText : public TWinControl
{
    RTL_CLASS(TStaticText)
  public:
    explicit TStaticText(TComponent* Owner);
    static const TPropertyTable& Published();
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AutoSize = true;
    TStaticBorderStyle BorderStyle = TStaticBorderStyle::sbsNone;
    bool ShowAccelChar = true;
    bool Transparent = true;
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t BevelKind = 0;  // bkNone
    int BevelWidth = 1;

  private:
    TComponentLink<TWinControl> FFocusControl;
};

} // namespace rtl
