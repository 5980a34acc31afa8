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
    // Kept as read and written back with the classic defaults.
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelKind = 0;  // bkNone
    std::uint8_t BevelOuter = 1; // bvLowered
    int BevelWidth = 1;
    bool AutoScroll = true;
    bool AutoSize = false;
    bool DockSite = false;
    std::uint8_t BorderStyle = 1; // bsSingle
    TControlScrollBar HorzScrollBar;
    TControlScrollBar VertScrollBar;
};

} // namespace rtl
