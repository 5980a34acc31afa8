#pragma once
// The tab set: a row of tabs drawn by itself, usually under another control (TabPosition tpBottom).
#include <korvane/platform/controls/ComCtrlsPages.h>

namespace rtl
{

enum class TTabSetStyle : std::uint8_t
{
    tsStandard,
    tsOwnerDraw,
    tsSoftTabs,
    tsModernTabs,
    tsModernPopout
};
inline constexpr const char* TabSetStyleNames[] = {"tsStandard", "tsOwnerDraw", "tsSoftTabs", "tsModernTabs",
                                                   "tsModernPopout"};

class TTabSet : public TCustomControl
{
    RTL_CLASS(TTabSet)
  public:
    explicit TTabSet(TComponent* Owner);
    static const TPropertyTable& Published();
    TStringList& Tabs() { return FTabs; }
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int Value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    // The user clicked a tab: OnChange may refuse (its AllowChange), then TabIndex changes and OnClick fires.
    void UserSelect(int Index);

    bool AutoScroll = true;
    TColor BackgroundColor = clBtnFace;
    bool DitherBackground = true;
    int EndMargin = 5;
    TColor SelectedColor = clBtnFace;
    bool SoftTop = false;
    int StartMargin = 5;
    TTabSetStyle Style = TTabSetStyle::tsStandard;
    int TabHeight = 20;
    TTabPosition TabPosition = TTabPosition::tpBottom;
    TColor UnselectedColor = clWindow;
    TEvent<TObject*, int, bool&> OnChange;
    TNotifyEvent OnDrawTab;
    TNotifyEvent OnMeasureTab;

  private:
    TStringList FTabs;
    TComponentLink<TCustomImageList> FImages;
    int FTabIndex = -1;
};

} // namespace rtl
