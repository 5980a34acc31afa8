/*
 * Builds the property tables of the tool bar and cool bar classes and keeps tool buttons in step
 * with their bar. A button finds its bar through its parent, and the bar imposes its button size
 * whenever a button is parented, changes to a non-separator style, or the bar's own size settings
 * change. Check buttons form groups purely by standing next to each other in child order, so the
 * bar's indexed button access also decides which buttons exclude one another. The cool bar streams
 * its bands as a collection and resolves their control references once loading is done.
 */
#include <korvane/platform/controls/ToolWin.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

// TToolWindow has no property table of its own, so the tables of its descendants pull in the edge
// rows through AddEdgeProperties.
RTL_IMPLEMENT_ABSTRACT(TToolWindow, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TToolButton, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TToolBar, TToolWindow)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TCoolBand, TCollectionItem)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TCoolBar, TToolWindow)

void TToolWindow::AddEdgeProperties(TPropertyTable& T)
{
    // The defaults repeat the field initialisers in ToolWin.h, where 1 << 1 is the bit of ebTop;
    // change both places together.
    T.Set("EdgeBorders", &TToolWindow::EdgeBorders, &TToolWindow::EdgeBorders, EdgeBorderNames, 1 << 1)
        .Enum("EdgeInner", &TToolWindow::EdgeInner, &TToolWindow::EdgeInner, EdgeStyleNames,
              static_cast<int>(TEdgeStyle::esRaised))
        .Enum("EdgeOuter", &TToolWindow::EdgeOuter, &TToolWindow::EdgeOuter, EdgeStyleNames,
              static_cast<int>(TEdgeStyle::esLowered));
}

// ---- tool buttons ----

TToolButton::TToolButton(TComponent* Owner) : TGraphicControl(Owner)
{
    // The same 23 by 22 as a new bar's button size, so a button put on a bar with default settings
    // does not change size.
    SetBoundsDefault(23, 22);
}

const TPropertyTable& TToolButton::Published()
{
    // Built once, on the first call. The lambda gives the props helpers a local table they can
    // extend by reference before it becomes const.
    static const TPropertyTable Table = []
    {
        using C = TToolButton;
        // The tool bar sizes its buttons: only a separator's width is the button's own.
        auto OwnWidth = [](const TPersistent& P)
        {
            const auto Style = static_cast<const TToolButton&>(P).Style();
            return Style == TToolButtonStyle::tbsSeparator || Style == TToolButtonStyle::tbsDivider;
        };
        // StoredIf narrows rows inherited from TControl, so it has to follow Derive. Height is
        // left out for separators too, because SizeButton sets it from the bar for every style.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published())
                               .StoredIf("Width", OwnWidth)
                               .StoredIf("Height", [](const TPersistent&) { return false; });
        props::Action(T);
        T.Boolean("AllowAllUp", &C::AllowAllUp, &C::AllowAllUp, false)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false);
        props::Caption(T);
        props::Common(T);
        T.Boolean("Down", &C::Down, &C::SetDown, false)
            .Component("DropdownMenu", &C::DropdownMenu, &C::SetDropdownMenu)
            .Boolean("EnableDropdown", &C::EnableDropdown, &C::EnableDropdown, false);
        props::Enabled(T);
        T.Boolean("Grouped", &C::Grouped, &C::Grouped, false)
            .Integer("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1)
            .String("ImageName", &C::ImageName, &C::SetImageName)
            .Boolean("Indeterminate", &C::Indeterminate, &C::Indeterminate, false)
            .Boolean("Marked", &C::Marked, &C::Marked, false)
            .Component("MenuItem", &C::MenuItem, &C::SetMenuItem);
        props::PopupMenu(T);
        T.Enum("Style", &C::Style, &C::SetStyle, ToolButtonStyleNames, 0);
        props::Visible(T);
        T.Boolean("Wrap", &C::Wrap, &C::Wrap, false);
        props::MouseEvents(T);
        props::ActionLinked(T);
        return T;
    }();
    return Table;
}

TToolBar* TToolButton::ToolBar() const
{
    // Null when there is no parent or the parent is some other control, so callers test the result
    // before using it.
    return dynamic_cast<TToolBar*>(Parent());
}

void TToolButton::SetParent(TWinControl* Value)
{
    // The base call comes first because ToolBar() reads the parent: asked earlier, it would find
    // the old bar. Removing the button from a bar leaves its size alone.
    TGraphicControl::SetParent(Value);
    if (TToolBar* Bar = ToolBar()) Bar->SizeButton(*this);
}

void TToolBar::SizeButton(TToolButton& Button)
{
    const auto Style = Button.Style();
    const bool Separator = Style == TToolButtonStyle::tbsSeparator || Style == TToolButtonStyle::tbsDivider;
    // Position is kept and only the size is imposed. With the defaults a plain button becomes 23
    // by 22, while a separator 8 wide becomes 8 by 22.
    Button.SetBounds(Button.Left(), Button.Top(), Separator ? Button.Width() : FButtonWidth, FButtonHeight);
}

void TToolBar::SizeButtons()
{
    // Buttons(I) scans the children from the start each time, so the work grows with the square of
    // the count; that is fine for the few buttons of a bar.
    for (int I = 0; I < ButtonCount(); ++I)
        SizeButton(*Buttons(I));
}

void TToolButton::SetStyle(TToolButtonStyle Value)
{
    // An unchanged style ends here without resizing. Turning a separator 8 wide into a tbsButton
    // on a default bar widens it to 23; the opposite change keeps the 23 until a width is set.
    if (!SetAndNotify(FStyle, Value, TChange::Style)) return;
    // A separator read from the file keeps the width read after it; a button takes the bar's size.
    if (TToolBar* Bar = ToolBar();
        Bar && FStyle != TToolButtonStyle::tbsSeparator && FStyle != TToolButtonStyle::tbsDivider)
        Bar->SizeButton(*this);
}

void TToolButton::SetImageIndex(int Value)
{
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    Changed(TChange::ImageIndex);
}

void TToolButton::SetDown(bool Value)
{
    // This early return also lets a click on a button that is already down in its group pass
    // without a notice.
    if (FDown == Value) return;
    FDown = Value;
    Changed(TChange::Down);
    // Grouped check buttons next to each other: one down at a time.
    TToolBar* Bar = ToolBar();
    // Releasing a button never touches its neighbours, which also stops the SetDown(false) calls
    // below from recursing. While loading, the exclusion is skipped so that the Down values being
    // read do not release one another.
    if (!Value || !Grouped || FStyle != TToolButtonStyle::tbsCheck || !Bar || IsLoading()) return;
    const int Count = Bar->ButtonCount();
    int Self = 0;
    // Finds the button's index among the tool buttons, the numbering that the walk below uses.
    while (Self < Count && Bar->Buttons(Self) != this)
        ++Self;
    auto InGroup = [](const TToolButton* B)
    { return B->Grouped && B->Style() == TToolButtonStyle::tbsCheck; };
    // Walks left, then right, until a button outside the group or the end of the bar. With grouped
    // checks at 0, 1 and 2, a separator at 3 and a grouped check at 4, pressing 1 releases 0 and 2
    // but leaves 4 alone.
    for (int Dir : {-1, 1})
        for (int I = Self + Dir; I >= 0 && I < Count && InGroup(Bar->Buttons(I)); I += Dir)
            Bar->Buttons(I)->SetDown(false);
}

void TToolButton::SetDropdownMenu(TPopupMenu* Value)
{
    FDropdownMenu = Value;
}

void TToolButton::SetMenuItem(TMenuItem* Value)
{
    FMenuItem = Value;
}

void TToolButton::Click()
{
    // Down changes before the inherited Click, so an OnClick handler sees the new state. In a
    // group without AllowAllUp the click can only press, so a button already down stays down; with
    // AllowAllUp, or ungrouped, it toggles.
    if (FStyle == TToolButtonStyle::tbsCheck) SetDown(Grouped && !AllowAllUp ? true : !FDown);
    TGraphicControl::Click();
}

// ---- tool bars ----

TToolBar::TToolBar(TComponent* Owner) : TToolWindow(Owner)
{
    SetBoundsDefault(150, 29);
    SetAlign(TAlign::alTop);
}

const TPropertyTable& TToolBar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TToolBar;
        // Starts from TControl's rows, so everything a windowed control adds has to be listed
        // here, through helpers such as CommonWin and TabOrder.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T, TAlign::alTop);
        T.Boolean("AllowTextButtons", &C::AllowTextButtons, &C::AllowTextButtons, false)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false);
        props::BorderWidth(T);
        T.Integer("ButtonHeight", &C::ButtonHeight, &C::SetButtonHeight, 22)
            .Integer("ButtonWidth", &C::ButtonWidth, &C::SetButtonWidth, 23);
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        T.Boolean("Customizable", &C::Customizable, &C::Customizable, false)
            .Component("DisabledImages", &C::DisabledImages, &C::SetDisabledImages)
            .Enum("DrawingStyle", &C::DrawingStyle, &C::DrawingStyle, TBDrawingStyleNames, 0);
        AddEdgeProperties(T);
        props::Enabled(T);
        T.Boolean("Flat", &C::Flat, &C::SetFlat, true);
        props::Font(T);
        // Idents refers to the Integer row of the same name, so it comes after that row; it
        // supplies the conversions between colour values and names.
        T.Integer("GradientEndColor", &C::GradientEndColor, &C::GradientEndColor, clBtnFace)
            .Idents("GradientEndColor", ColorToIdent, IdentToColor)
            .Integer("GradientStartColor", &C::GradientStartColor, &C::GradientStartColor, clWindow)
            .Idents("GradientStartColor", ColorToIdent, IdentToColor)
            .Boolean("HideClippedButtons", &C::HideClippedButtons, &C::HideClippedButtons, false)
            .Component("HotImages", &C::HotImages, &C::SetHotImages)
            .Integer("HotTrackColor", &C::HotTrackColor, &C::HotTrackColor, 0xEFD3C6)
            .Idents("HotTrackColor", ColorToIdent, IdentToColor)
            .Component("Images", &C::Images, &C::SetImages)
            .Integer("Indent", &C::Indent, &C::Indent, 0)
            .Boolean("List", &C::List, &C::SetList, false)
            .Component("Menu", &C::Menu, &C::SetMenu);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ShowCaptions", &C::ShowCaptions, &C::SetShowCaptions, false);
        props::TabOrder(T);
        props::TabStop(T, false);
        T.Boolean("Transparent", &C::Transparent, &C::Transparent, false);
        props::Visible(T);
        T.Boolean("Wrapable", &C::Wrapable, &C::Wrapable, true)
            .Event("OnAdvancedCustomDraw", &C::OnAdvancedCustomDraw)
            .Event("OnAdvancedCustomDrawButton", &C::OnAdvancedCustomDrawButton)
            .Event("OnCustomDraw", &C::OnCustomDraw)
            .Event("OnCustomDrawButton", &C::OnCustomDrawButton);
        props::MouseEvents(T);
        // Takes the class as a parameter because DockSite is a field declared in TToolBar itself.
        props::DockSite<C>(T);
        return T;
    }();
    return Table;
}

int TToolBar::ButtonCount() const
{
    int N = 0;
    for (int I = 0; I < ControlCount(); ++I)
        if (dynamic_cast<TToolButton*>(Controls(I))) ++N;
    return N;
}

TToolButton* TToolBar::Buttons(int Index) const
{
    int N = 0;
    // N advances only on tool buttons, as the test of B comes first. For the children button,
    // edit, button, index 1 skips the edit and returns the third child.
    for (int I = 0; I < ControlCount(); ++I)
        if (auto* B = dynamic_cast<TToolButton*>(Controls(I)); B && N++ == Index) return B;
    // Reached for a negative index as well as for one at or past ButtonCount().
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

void TToolBar::SetImageList(int Which, TCustomImageList* Value)
{
    // Which is 0 for Images, 1 for DisabledImages and 2 for HotImages, and is not range checked.
    // All three send the same notice, so a listener cannot tell from it which list changed.
    if (FImages[Which] == Value) return;
    FImages[Which] = Value;
    Changed(TChange::Images);
}

void TToolBar::SetButtonHeight(int Value)
{
    // Existing buttons are resized only on a real change; buttons added later take the size in
    // SetParent.
    if (SetAndNotify(FButtonHeight, Value, TChange::ButtonHeight)) SizeButtons();
}

void TToolBar::SetButtonWidth(int Value)
{
    if (SetAndNotify(FButtonWidth, Value, TChange::ButtonWidth)) SizeButtons();
}

void TToolBar::SetShowCaptions(bool Value)
{
    if (FShowCaptions == Value) return;
    FShowCaptions = Value;
    Changed(TChange::ShowCaptions);
}

void TToolBar::SetList(bool Value)
{
    if (FList == Value) return;
    FList = Value;
    Changed(TChange::List);
}

void TToolBar::SetFlat(bool Value)
{
    if (FFlat == Value) return;
    FFlat = Value;
    Changed(TChange::Flat);
}

void TToolBar::SetMenu(TMainMenu* Value)
{
    FMenu = Value;
}

// ---- cool bars ----

const TPropertyTable& TCoolBand::Published()
{
    using C = TCoolBand;
    // Width is the one integer row given without a default; the others repeat the initialisers in
    // ToolWin.h.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Boolean("Break", &C::Break, &C::Break, true)
            .Component("Control", &C::Control, &C::SetControl)
            .Boolean("FixedBackground", &C::FixedBackground, &C::FixedBackground, true)
            .Boolean("FixedSize", &C::FixedSize, &C::FixedSize, false)
            .Boolean("HorizontalOnly", &C::HorizontalOnly, &C::HorizontalOnly, false)
            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
            .Integer("MinHeight", &C::MinHeight, &C::MinHeight, 25)
            .Integer("MinWidth", &C::MinWidth, &C::MinWidth, 0)
            .Boolean("ParentBitmap", &C::ParentBitmap, &C::ParentBitmap, true)
            .Boolean("ParentColor", &C::ParentColor, &C::ParentColor, true)
            .String("Text", &C::Text, &C::Text)
            .Boolean("Visible", &C::Visible, &C::Visible, true)
            .Integer("Width", &C::Width, &C::Width);
    return Table;
}

// The collection gets the bar as its owner while the bar is still under construction.
TCoolBar::TCoolBar(TComponent* Owner) : TToolWindow(Owner), FBands(this)
{
    SetBoundsDefault(150, 75);
    SetAlign(TAlign::alTop);
}

const TPropertyTable& TCoolBar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TCoolBar;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T, TAlign::alTop);
        T.Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
            .Enum("BandMaximize", &C::BandMaximize, &C::BandMaximize, CoolBandMaximizeNames, 1);
        props::BorderWidth(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        AddEdgeProperties(T);
        props::Enabled(T);
        T.Boolean("FixedOrder", &C::FixedOrder, &C::FixedOrder, false)
            .Boolean("FixedSize", &C::FixedSize, &C::FixedSize, false);
        props::Font(T);
        T.Component("Images", &C::Images, &C::SetImages);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ShowText", &C::ShowText, &C::ShowText, true)
            .Boolean("Vertical", &C::Vertical, &C::Vertical, false);
        props::Visible(T);
        T.Event("OnChange", &C::OnChange);
        props::MouseEvents(T);
        return T;
    }();
    return Table;
}

void TCoolBar::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

void TCoolBar::DefineProperties(TFiler& Filer)
{
    TToolWindow::DefineProperties(Filer);
    // Bands is not a row of the published table: the collection is streamed here, after whatever
    // the base class defines.
    FBands.DefineProperty(Filer, "Bands");
}

void TCoolBar::Loaded()
{
    TToolWindow::Loaded();
    // A band's Control can name a control that is read after the band itself, so the names are
    // resolved only once loading has finished.
    FBands.ResolveReferences();
}

} // namespace rtl
