/*
 * Declares the classes as settings with two kinds of members. Those that affect size, grouping or
 * appearance mostly sit behind setters that resize buttons or send a change notice, while the
 * public fields are just stored, and writing them tells nobody. Links to other components, such as
 * menus, image lists and a band's control, are held as TComponentLink members. Bars and buttons
 * refer to each other through the parent and child lists, so there is no separate button list to
 * keep in step.
 */
#pragma once
// Tool bars and their buttons, and the cool bar whose bands hold other controls. Buttons keep the
// positions the form file gives them; a tool bar does not lay them out again. A button's picture is
// ImageIndex in the tool bar's Images.
#include <string>

#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

using TEdgeBorders = std::uint8_t;
// Bit n of TEdgeBorders is the name at index n, so ebTop is 2 and all four edges together are 15.
inline constexpr const char* EdgeBorderNames[] = {"ebLeft", "ebTop", "ebRight", "ebBottom"};
enum class TEdgeStyle : std::uint8_t
{
    esNone,
    esRaised,
    esLowered
};
// Indexed by the ordinals of TEdgeStyle; the same holds for the other enum name arrays in this
// header, so reorder an enum and its names together.
inline constexpr const char* EdgeStyleNames[] = {"esNone", "esRaised", "esLowered"};

// A windowed control with edges (the base of tool bars and cool bars).
class TToolWindow : public TWinControl
{
    RTL_CLASS(TToolWindow)
  public:
    using TWinControl::TWinControl;
    TEdgeBorders EdgeBorders = 1 << 1; // [ebTop]
    TEdgeStyle EdgeInner = TEdgeStyle::esRaised;
    TEdgeStyle EdgeOuter = TEdgeStyle::esLowered;

  protected:
    // For the Published() of derived classes: it appends the three edge rows to a table under
    // construction.
    static void AddEdgeProperties(TPropertyTable& T);
};

enum class TToolButtonStyle : std::uint8_t
{
    tbsButton,
    tbsCheck,
    tbsDropDown,
    tbsSeparator,
    tbsDivider,
    tbsTextButton,
    tbsWholeDropDown
};
inline constexpr const char* ToolButtonStyleNames[] = {"tbsButton",       "tbsCheck",   "tbsDropDown",
                                                       "tbsSeparator",    "tbsDivider", "tbsTextButton",
                                                       "tbsWholeDropDown"};

enum class TTBDrawingStyle : std::uint8_t
{
    dsNormal,
    dsGradient
};
inline constexpr const char* TBDrawingStyleNames[] = {"dsNormal", "dsGradient"};

class TToolBar;

class TToolButton : public TGraphicControl
{
    RTL_CLASS(TToolButton)
  public:
    explicit TToolButton(TComponent* Owner);
    static const TPropertyTable& Published();
    // Looked up from the parent on each call and not cached, so it stays right when the button
    // moves; null outside a tool bar.
    TToolBar* ToolBar() const;
    TToolButtonStyle Style() const { return FStyle; }
    // Leaving a separator style makes the button take the bar's width, so a width set earlier is
    // lost.
    void SetStyle(TToolButtonStyle Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    const std::string& ImageName() const { return FImageName; }
    // Stores the name only: ImageIndex is not changed and no notice is sent.
    void SetImageName(const std::string& Value) { FImageName = Value; }
    // Checked look of a check button; in a group (Grouped, neighbouring check buttons) one is down.
    bool Down() const { return FDown; }
    // Pressing a grouped check button releases its neighbours through this same method, so one
    // call can send several change notices.
    void SetDown(bool Value);
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* Value);
    TMenuItem* MenuItem() const { return FMenuItem; }
    void SetMenuItem(TMenuItem* Value);
    // Overridden so that a button takes its size as soon as it joins a bar.
    void SetParent(TWinControl* Value) override;
    // A check button's click toggles Down (or, grouped, makes it the one down), then fires OnClick.
    void Click() override;

    // Kept as read.
    bool AllowAllUp = false;
    bool AutoSize = false;
    bool EnableDropdown = false;
    // Read when Down is set and not when this flag changes: turning it on for buttons that are
    // already down releases none of them.
    bool Grouped = false;
    bool Indeterminate = false;
    bool Marked = false;
    bool Wrap = false;

  private:
    TToolButtonStyle FStyle = TToolButtonStyle::tbsButton;
    // -1 stands for no picture, as 0 is the first one in an image list.
    int FImageIndex = -1;
    std::string FImageName;
    bool FDown = false;
    TComponentLink<TPopupMenu> FDropdownMenu;
    TComponentLink<TMenuItem> FMenuItem;
};

class TToolBar : public TToolWindow
{
    RTL_CLASS(TToolBar)
  public:
    explicit TToolBar(TComponent* Owner);
    static const TPropertyTable& Published();
    // Counts the children afresh on each call, leaving out those that are not tool buttons.
    int ButtonCount() const;
    // Throws EListError for an index outside 0 to ButtonCount() - 1.
    TToolButton* Buttons(int Index) const; // the tool buttons in child order
    TCustomImageList* Images() const { return FImages[0]; }
    void SetImages(TCustomImageList* Value) { SetImageList(0, Value); }
    TCustomImageList* DisabledImages() const { return FImages[1]; }
    void SetDisabledImages(TCustomImageList* Value) { SetImageList(1, Value); }
    TCustomImageList* HotImages() const { return FImages[2]; }
    void SetHotImages(TCustomImageList* Value) { SetImageList(2, Value); }
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int Value);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool Value);
    bool List() const { return FList; }
    void SetList(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // Buttons take ButtonWidth x ButtonHeight; separators keep their width.
    void SizeButton(TToolButton& Button);
    // Needed after a change of button size; both size setters call it themselves.
    void SizeButtons();

    // Kept as read.
    bool DockSite = false;
    TNotifyEvent OnAdvancedCustomDraw;
    TNotifyEvent OnAdvancedCustomDrawButton;
    TNotifyEvent OnCustomDraw;
    TNotifyEvent OnCustomDrawButton;
    bool AllowTextButtons = false;
    bool AutoSize = false;
    bool Customizable = false;
    bool HideClippedButtons = false;
    bool Transparent = false;
    bool Wrapable = true;
    int Indent = 0;
    TTBDrawingStyle DrawingStyle = TTBDrawingStyle::dsNormal;
    TColor GradientEndColor = clBtnFace;
    TColor GradientStartColor = clWindow;
    TColor HotTrackColor = 0xEFD3C6;

  private:
    void SetImageList(int Which, TCustomImageList* Value);
    // Order fixed by the accessors above: normal, disabled, hot.
    TComponentLink<TCustomImageList> FImages[3];
    TComponentLink<TMainMenu> FMenu;
    // Height and width match the initial bounds in TToolButton's constructor, so change them
    // together.
    int FButtonHeight = 22;
    int FButtonWidth = 23;
    bool FShowCaptions = false;
    bool FList = false;
    bool FFlat = true;
};

class TCoolBand : public TCollectionItem
{
    RTL_CLASS(TCoolBand)
  public:
    static const TPropertyTable& Published();
    TWinControl* Control() const { return FControl; }
    void SetControl(TWinControl* Value) { FControl = Value; }
    bool Break = true;
    bool FixedBackground = true;
    bool FixedSize = false;
    bool HorizontalOnly = false;
    // A plain field here, unlike the tool button's index, so changing it sends no notice.
    int ImageIndex = -1;
    int MinHeight = 25;
    int MinWidth = 0;
    bool ParentBitmap = true;
    bool ParentColor = true;
    std::string Text;
    bool Visible = true;
    int Width = 0;

  private:
    // A link to the control and not a member object: the band does not hold the control by value.
    TComponentLink<TWinControl> FControl;
};

enum class TCoolBandMaximize : std::uint8_t
{
    bmNone,
    bmClick,
    bmDblClick
};
inline constexpr const char* CoolBandMaximizeNames[] = {"bmNone", "bmClick", "bmDblClick"};

class TCoolBar : public TToolWindow
{
    RTL_CLASS(TCoolBar)
  public:
    explicit TCoolBar(TComponent* Owner);
    static const TPropertyTable& Published();
    // The bar's own collection, by reference; the bands end with the bar, so do not keep the
    // reference longer.
    TOwnedCollection<TCoolBand>& Bands() { return FBands; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    void DefineProperties(TFiler& Filer) override;
    // Completes the bands' control references after the base class has finished its own loading
    // step.
    void Loaded() override;

    bool AutoSize = false;
    // Ordinal 1, the number given as the default in the property table.
    TCoolBandMaximize BandMaximize = TCoolBandMaximize::bmClick;
    bool FixedOrder = false;
    bool FixedSize = false;
    bool ShowText = true;
    bool Vertical = false;
    TNotifyEvent OnChange;

  private:
    TOwnedCollection<TCoolBand> FBands;
    TComponentLink<TCustomImageList> FImages;
};

} // namespace rtl
