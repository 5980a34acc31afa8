#pragma once
// The scroll box: a container whose children may lie beyond its edges.
#include <korvane/platform/controls/Controls.h>

namespace rtl
{

class TScrollBox : public TWinControl
{
    RTL_CLASS(TScrollBox)
  public:
    explicit TScrollBox(TComponent* Owner);
    static const TPropertyTable& Published();
    bool AutoScroll = true;
    std::uint8_t BorderStyle = 1; // bsSingle
    TControlScrollBar HorzScrollBar;
    TControlScrollBar VertScrollBar;
};

} // namespace rtl
