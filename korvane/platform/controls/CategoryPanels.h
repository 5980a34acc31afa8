#pragma once
// The category panel group: a scrolling column of panels, each with a header that collapses it, and the
// page scroller, which scrolls one wide (or tall) control through arrow buttons. The model keeps their
// settings; the panels and the scrolled control keep the bounds they were read with.
#include <string>

#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Pictures.h>

namespace rtl
{

class TCustomImageList;

enum class TGradientDirection : std::uint8_t
{
    gdHorizontal,
    gdVertical
};
inline constexpr const char* GradientDirectionNames[] = {"gdHorizontal", "gdVertical"};
enum class THeaderStyle2 : std::uint8_t
{
    hsGradient,
    hsImage,
    hsThemed
};
inline constexpr const char* CategoryHeaderStyleNames[] = {"hsGradient", "hsImage", "hsThemed"};

class TCategoryPanelGroup : public TWinControl
{
    RTL_CLASS(TCategoryPanelGroup)
  public:
    explicit TCategoryPanelGroup(TComponent* Owner);
    ~TCategoryPanelGroup() override;
    static const TPropertyTable& Published();
    TFont& HeaderFont() { return FHeaderFont; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);

    TAlignment ChevronAlignment = TAlignment::taRightJustify;
    TColor ChevronColor = clDefault;
    TColor ChevronHotColor = clDefault;
    TColor GradientBaseColor = clWhite;
    TColor GradientColor = clBtnFace;
    TGradientDirection GradientDirection = TGradientDirection::gdVertical;
    TAlignment HeaderAlignment = TAlignment::taLeftJustify;
    int HeaderHeight = 24;
    THeaderStyle2 HeaderStyle = THeaderStyle2::hsGradient;
    TPicture HeaderImage;
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t BevelKind = 0;  // bkNone
    int BevelWidth = 1;
    TControlScrollBar VertScrollBar;

  private:
    TFont FHeaderFont;
    TComponentLink<TCustomImageList> FImages;
};

// A panel of the group: its header's pictures by state, collapsed to the header or expanded.
class TCategoryPanel : public TWinControl
{
    RTL_CLASS(TCategoryPanel)
  public:
    explicit TCategoryPanel(TComponent* Owner);
    static const TPropertyTable& Published();
    bool Collapsed() const { return FCollapsed; }
    // Fires OnCollapse or OnExpand once loaded.
    void SetCollapsed(bool Value);

    int CollapsedHotImageIndex = -1;
    int CollapsedImageIndex = -1;
    int CollapsedPressedImageIndex = -1;
    int ExpandedHotImageIndex = -1;
    int ExpandedImageIndex = -1;
    int ExpandedPressedImageIndex = -1;
    std::string CollapsedHotImageName;
    std::string CollapsedImageName;
    std::string CollapsedPressedImageName;
    std::string ExpandedHotImageName;
    std::string ExpandedImageName;
    std::string ExpandedPressedImageName;
    TNotifyEvent OnCollapse;
    TNotifyEvent OnExpand;

  private:
    bool FCollapsed = false;
};

enum class TPageScrollerOrientation : std::uint8_t
{
    soHorizontal,
    soVertical
};
inline constexpr const char* PageScrollerOrientationNames[] = {"soHorizontal", "soVertical"};

class TPageScroller : public TWinControl
{
    RTL_CLASS(TPageScroller)
  public:
    explicit TPageScroller(TComponent* Owner);
    static const TPropertyTable& Published();
    TWinControl* Control() const { return FControl; }
    void SetControl(TWinControl* Value);

    bool AutoScroll = false;
    int ButtonSize = 12;
    int Margin = 0;
    TPageScrollerOrientation Orientation = TPageScrollerOrientation::soHorizontal;
    int Position = 0;
    TNotifyEvent OnScroll;

  private:
    TComponentLink<TWinControl> FControl;
};

} // namespace rtl
