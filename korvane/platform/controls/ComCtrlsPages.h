#pragma once
// Tabbed controls: the page control with its tab sheets, the tab control (a row of tabs over one
// area) and the header control with its sections.
//
// A page control shows only its active sheet: the other sheets are not visible, so the controls on them
// are not showing and cannot take the focus. ActivePage is the sheet shown; a sheet whose tab is hidden
// (TabVisible false) cannot be the active one, and hiding the tab of the active sheet shows the next one.
#include <string>

#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

class TPageControl;

enum class TTabPosition : std::uint8_t
{
    tpTop,
    tpBottom,
    tpLeft,
    tpRight
};
inline constexpr const char* TabPositionNames[] = {"tpTop", "tpBottom", "tpLeft", "tpRight"};

enum class TTabStyle : std::uint8_t
{
    tsTabs,
    tsButtons,
    tsFlatButtons
};
inline constexpr const char* TabStyleNames[] = {"tsTabs", "tsButtons", "tsFlatButtons"};

// What a tab control and a page control share: the tab row's look and its images.
class TCustomTabControl : public TWinControl
{
    RTL_CLASS(TCustomTabControl)
  public:
    explicit TCustomTabControl(TComponent* Owner);
    TRect ClientRect() const override;
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value) { FMultiLine = Value; }
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool Value) { FOwnerDraw = Value; }
    bool RaggedRight() const { return FRaggedRight; }
    void SetRaggedRight(bool Value) { FRaggedRight = Value; }
    bool ScrollOpposite() const { return FScrollOpposite; }
    void SetScrollOpposite(bool Value) { FScrollOpposite = Value; }
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle Value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int Value) { FTabHeight = Value; }
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int Value) { FTabWidth = Value; }

    TNotifyEvent OnChange;
    TEvent<TObject*, bool&> OnChanging;
    // Kept as read.
    bool DockSite = false;
    TNotifyEvent OnDrawTab;
    TNotifyEvent OnGetImageIndex;

  protected:
    static void AddTabProperties(TPropertyTable& T);

  private:
    TComponentLink<TCustomImageList> FImages;
    bool FMultiLine = false;
    bool FHotTrack = false;
    bool FOwnerDraw = false;
    bool FRaggedRight = false;
    bool FScrollOpposite = false;
    TTabStyle FStyle = TTabStyle::tsTabs;
    TTabPosition FTabPosition = TTabPosition::tpTop;
    int FTabHeight = 0;
    int FTabWidth = 0;
};

// A row of tabs (Tabs) over one client area; TabIndex is the selected tab (-1: none).
class TTabControl : public TCustomTabControl
{
    RTL_CLASS(TTabControl)
  public:
    explicit TTabControl(TComponent* Owner);
    static const TPropertyTable& Published();
    TStringList& Tabs() { return FTabs; }
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int Value);
    // The user clicked a tab: OnChanging may refuse, then TabIndex changes and OnChange fires.
    void UserSelect(int Index);
    // Kept as read.
    bool MultiSelect = false;

  private:
    TStringList FTabs;
    int FTabIndex = -1;
};

// One page of a page control; its bounds follow the page control's client area and are not stored.
class TTabSheet : public TWinControl
{
    RTL_CLASS(TTabSheet)
  public:
    explicit TTabSheet(TComponent* Owner);
    // Leaves its page control's page list first.
    ~TTabSheet() override;
    static const TPropertyTable& Published();
    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);
    void SetParent(TWinControl* Value) override;
    // Position among the page control's sheets.
    int PageIndex() const;
    void SetPageIndex(int Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    bool Highlighted() const { return FHighlighted; }
    void SetHighlighted(bool Value) { FHighlighted = Value; }
    // Kept as read.
    std::string ImageName;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

  private:
    friend class TPageControl;
    void Place(const TRect& R) { SetBoundsCore(R.Left, R.Top, R.Width(), R.Height()); }
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
    bool FHighlighted = false;
    int FImageIndex = 0;
};

class TPageControl : public TCustomTabControl
{
    RTL_CLASS(TPageControl)
  public:
    explicit TPageControl(TComponent* Owner);
    ~TPageControl() override;
    static const TPropertyTable& Published();
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int Index) const; // EListError out of bounds
    TTabSheet* ActivePage() const { return FActivePage; }
    // Shows Value and hides the sheet shown before; null shows none. A sheet of another page control
    // or one whose tab is hidden is refused with EInvalidOperation.
    void SetActivePage(TTabSheet* Value);
    // Index of the active sheet among the sheets with visible tabs, as the tab row counts; -1 without one.
    int TabIndex() const;
    void SetTabIndex(int Value);
    int ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }
    void SetActivePageIndex(int Value)
    {
        SetActivePage(Value >= 0 && Value < PageCount() ? Pages(Value) : nullptr);
    }
    // The next (or previous) sheet after Current with a visible tab, wrapping; null when there is none.
    TTabSheet* FindNextPage(TTabSheet* Current, bool GoForward) const;
    void SelectNextPage(bool GoForward);
    // The user clicked the tab of a sheet: OnChanging may refuse, then the sheet shows and OnChange fires.
    void UserSelect(TTabSheet* Page);
    void Loaded() override;

  protected:
    void BoundsChanged() override;

  private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void PlacePage(TTabSheet* Page);
    void ChangeActivePage(TTabSheet* Page);
    std::vector<TTabSheet*> FPages; // the sheets in page order; they are child controls too
    TTabSheet* FActivePage = nullptr;
};

enum class THeaderSectionStyle : std::uint8_t
{
    hsText,
    hsOwnerDraw
};
inline constexpr const char* HeaderSectionStyleNames[] = {"hsText", "hsOwnerDraw"};

class THeaderSection : public TCollectionItem
{
    RTL_CLASS(THeaderSection)
  public:
    static const TPropertyTable& Published();
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AllowClick = true;
    bool AutoSize = false;
    int ImageIndex = -1;
    int MaxWidth = 10000;
    int MinWidth = 0;
    THeaderSectionStyle Style = THeaderSectionStyle::hsText;
    std::string Text;
    int Width = 50;
};

enum class THeaderStyle : std::uint8_t
{
    hsButtons,
    hsFlat
};
inline constexpr const char* HeaderStyleNames[] = {"hsButtons", "hsFlat"};

class THeaderControl : public TWinControl
{
    RTL_CLASS(THeaderControl)
  public:
    explicit THeaderControl(TComponent* Owner);
    static const TPropertyTable& Published();
    TOwnedCollection<THeaderSection>& Sections() { return FSections; }
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    THeaderStyle Style() const { return FStyle; }
    void SetStyle(THeaderStyle Value) { FStyle = Value; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    void DefineProperties(TFiler& Filer) override;

    TEvent<TObject*, THeaderSection*> OnSectionClick;

  private:
    TOwnedCollection<THeaderSection> FSections;
    TComponentLink<TCustomImageList> FImages;
    bool FHotTrack = false;
    THeaderStyle FStyle = THeaderStyle::hsButtons;
};

} // namespace rtl
