/*
 * Builds the property tables and the behaviour of edits with a bound label or end buttons, and of
 * the lists that offer named colours. A labeled edit passes its parent, bounds and visibility on
 * to its label, and each change of place or spacing ends in one placing routine. The colour lists
 * are filled from one constant table filtered by style bits. The combo box fills its list at
 * construction and again after loading, when the style read is known, and then looks up the
 * selected colour.
 */
#include <korvane/platform/controls/ExtCtrlsEdits.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

// The abstract form goes to the two classes that live as parts of an edit: TLabeledEdit creates
// its label and TButtonedEdit holds its two buttons as fields.
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TBoundLabel, TCustomLabel)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TLabeledEdit, TCustomEdit)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TEditButton, TPersistent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TButtonedEdit, TCustomEdit)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TColorBox, TCustomComboBox)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TColorListBox, TCustomListBox)

// ---- labeled edits ----

const TPropertyTable& TBoundLabel::Published()
{
    // Built once, on the first call. Deriving calls the base's Published() first, so the base
    // table exists whatever order the classes are used in.
    static const TPropertyTable Table = []
    {
        // Where the label sits follows from the edit: its position is not the label's own.
        auto Never = [](const TPersistent&) { return false; };
        TPropertyTable T =
            TPropertyTable::Derive(TLabel::Published()).StoredIf("Left", Never).StoredIf("Top", Never);
        return T;
    }();
    return Table;
}

TLabeledEdit::TLabeledEdit(TComponent* Owner) : TCustomEdit(Owner), FLabel(new TBoundLabel(this))
{
    // The label is created in the initializer list, before this call, because SetBounds
    // dereferences FLabel through PlaceLabel.
    SetBoundsDefault(121, 21);
}

const TPropertyTable& TLabeledEdit::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TLabeledEdit;
        TPropertyTable T =
            TPropertyTable::Derive(TEdit::Published())
                .Object("EditLabel", &C::EditLabel)
                .Enum("LabelPosition", &C::LabelPosition, &C::SetLabelPosition, LabelPositionNames, 0)
                .Integer("LabelSpacing", &C::LabelSpacing, &C::SetLabelSpacing, 3);
        return T;
    }();
    return Table;
}

void TLabeledEdit::SetLabelPosition(TLabelPosition Value)
{
    FLabelPosition = Value;
    PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int Value)
{
    FLabelSpacing = Value;
    PlaceLabel();
}

// The label becomes a sibling of the edit, not its child, so both use the same parent's
// coordinates and PlaceLabel can work from the edit's Left and Top. A null parent is passed on to
// the label too.
void TLabeledEdit::SetParent(TWinControl* Value)
{
    TCustomEdit::SetParent(Value);
    FLabel->SetParent(Value);
    PlaceLabel();
}

void TLabeledEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TCustomEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    PlaceLabel();
}

// Being a sibling, the label would stay on screen if only the edit were hidden.
void TLabeledEdit::SetVisible(bool Value)
{
    TCustomEdit::SetVisible(Value);
    FLabel->SetVisible(Value);
}

// Computes the label's corner from the edit's current bounds and keeps the label's own size.
// Callers must store the new bounds, position or spacing first. With the edit at (10, 50), sized
// 121 by 21, a label 40 by 13 and spacing 3, lpAbove gives (10, 34) and lpBelow gives (10, 74).
void TLabeledEdit::PlaceLabel()
{
    const int W = FLabel->Width();
    const int H = FLabel->Height();
    int L = Left();
    int T = Top();
    switch (FLabelPosition)
    {
    case TLabelPosition::lpAbove:
        T = Top() - H - FLabelSpacing;
        break;
    case TLabelPosition::lpBelow:
        T = Top() + Height() + FLabelSpacing;
        break;
    case TLabelPosition::lpLeft:
        L = Left() - W - FLabelSpacing;
        // Centres the label on the edit's height: with heights 21 and 13 it starts 4 pixels below
        // the edit's top. A label taller than the edit gives a negative offset and starts above
        // it.
        T = Top() + (Height() - H) / 2;
        break;
    case TLabelPosition::lpRight:
        L = Left() + Width() + FLabelSpacing;
        T = Top() + (Height() - H) / 2;
        break;
    }
    FLabel->SetBounds(L, T, W, H);
}

// ---- buttoned edits ----

const TPropertyTable& TEditButton::Published()
{
    using C = TEditButton;
    // The defaults repeat the field initializers in the class and must change with them, or a
    // value left out as default would read back differently.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Integer("DisabledImageIndex", &C::DisabledImageIndex, &C::DisabledImageIndex, -1)
            .Component("DropDownMenu", &C::DropDownMenu, &C::SetDropDownMenu)
            .Boolean("Enabled", &C::Enabled, &C::Enabled, true)
            .String("Hint", &C::Hint, &C::Hint)
            .Integer("HotImageIndex", &C::HotImageIndex, &C::HotImageIndex, -1)
            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
            .String("ImageName", &C::ImageName, &C::ImageName)
            .Integer("PressedImageIndex", &C::PressedImageIndex, &C::PressedImageIndex, -1)
            .Boolean("Visible", &C::Visible, &C::Visible, false);
    return Table;
}

TButtonedEdit::TButtonedEdit(TComponent* Owner) : TCustomEdit(Owner)
{
    SetBoundsDefault(121, 21);
}

const TPropertyTable& TButtonedEdit::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TButtonedEdit;
        TPropertyTable T = TPropertyTable::Derive(TEdit::Published())
                               .Component("Images", &C::Images, &C::SetImages)
                               .Object("LeftButton", &C::LeftButton)
                               .Object("RightButton", &C::RightButton)
                               .Event("OnLeftButtonClick", &C::OnLeftButtonClick)
                               .Event("OnRightButtonClick", &C::OnRightButtonClick);
        return T;
    }();
    return Table;
}

void TButtonedEdit::SetImages(TCustomImageList* Value)
{
    // Setting the same list again sends no change notification.
    if (FImages == Value) return;
    FImages = Value;
    Changed(TChange::Images);
}

// A click counts only if the button is visible and enabled and the edit itself is enabled. Buttons
// start with Visible false, so a new edit ignores clicks on both. The handler receives the edit as
// sender, not the button; which event fires tells the side.
void TButtonedEdit::UserClickButton(bool Right)
{
    const TEditButton& B = Right ? FRight : FLeft;
    if (!B.Visible || !B.Enabled || !Enabled()) return;
    (Right ? OnRightButtonClick : OnLeftButtonClick)(this);
}

// ---- colour boxes ----

namespace
{
struct TNamedColor
{
    TColor Color;
    const char* Name;
    TColorBoxStyle Group; // bit of the style that offers it
};
// The order here is the order of the items in the lists. Groups 1, 2 and 4 are the first three
// bits of ColorBoxStyleNames, so the default style 0x7 offers all 26 entries.
constexpr TNamedColor NamedColors[] = {
    {clBlack, "clBlack", 1},
    {clMaroon, "clMaroon", 1},
    {clGreen, "clGreen", 1},
    {clOlive, "clOlive", 1},
    {clNavy, "clNavy", 1},
    {clPurple, "clPurple", 1},
    {clTeal, "clTeal", 1},
    {clGray, "clGray", 1},
    {clSilver, "clSilver", 1},
    {clRed, "clRed", 1},
    {clLime, "clLime", 1},
    {clYellow, "clYellow", 1},
    {clBlue, "clBlue", 1},
    {clFuchsia, "clFuchsia", 1},
    {clAqua, "clAqua", 1},
    {clWhite, "clWhite", 1},
    {0xC0DCC0, "clMoneyGreen", 2},
    {0xF0CAA6, "clSkyBlue", 2},
    {0xF0FBFF, "clCream", 2},
    {0xA4A0A0, "clMedGray", 2},
    {clBtnFace, "clBtnFace", 4},
    {clWindow, "clWindow", 4},
    {clWindowText, "clWindowText", 4},
    {clHighlight, "clHighlight", 4},
    {clBtnText, "clBtnText", 4},
    {clGrayText, "clGrayText", 4},
};
} // namespace

// Appends without clearing, so a caller that refills a list must empty it first. Bit 6 is
// cbPrettyNames: it drops the first two characters, turning "clBlack" into "Black", which relies
// on every name in the table starting with "cl". A style with none of the three group bits adds
// nothing.
void AddColorNames(TStringList& Items, TColorBoxStyle Style)
{
    for (const TNamedColor& C : NamedColors)
        if (Style & C.Group) Items.Add(Style & (1 << 6) ? std::string(C.Name + 2) : std::string(C.Name));
}

TColorBox::TColorBox(TComponent* Owner) : TCustomComboBox(Owner)
{
    SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    SetBoundsDefault(145, 22);
    AddColorNames(Items(), ColorStyle);
}

// ColorStyle is a plain field, so reading it does not refill the list; that happens here.
// SetSelected must come after the refill, since item positions depend on the style: clBtnFace is
// item 20 with the default style but item 0 with system colours alone.
void TColorBox::Loaded()
{
    TCustomComboBox::Loaded();
    Items().Clear();
    AddColorNames(Items(), ColorStyle);
    SetSelected(FSelected);
}

const TPropertyTable& TColorBox::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TColorBox;
        // Items and ItemIndex are not stored because they follow from Style and Selected. Style
        // here names the set of colour groups, not the combo box style, which the constructor
        // fixes.
        TPropertyTable T =
            TPropertyTable::Derive(TComboBox::Published())
                .StoredIf("Items", [](const TPersistent&) { return false; })
                .StoredIf("ItemIndex", [](const TPersistent&) { return false; })
                .Integer("DefaultColorColor", &C::DefaultColorColor, &C::DefaultColorColor, clBlack)
                .Idents("DefaultColorColor", ColorToIdent, IdentToColor)
                .Integer("NoneColorColor", &C::NoneColorColor, &C::NoneColorColor, clBlack)
                .Idents("NoneColorColor", ColorToIdent, IdentToColor)
                .Integer("Selected", &C::Selected, &C::SetSelected, clBlack)
                .Idents("Selected", ColorToIdent, IdentToColor)
                .Set("Style", &C::ColorStyle, &C::ColorStyle, ColorBoxStyleNames, DefaultColorBoxStyle);
        props::CommonWin(T);
        return T;
    }();
    return Table;
}

// While loading, only the colour is kept; Loaded calls again to find its item once the list is
// final.
void TColorBox::SetSelected(TColor Value)
{
    FSelected = Value;
    std::string Name;
    if (!IsLoading() && ColorToIdent(Value, Name)) SetItemIndex(ItemIndexOf(Name));
}

TColorListBox::TColorListBox(TComponent* Owner) : TCustomListBox(Owner)
{
    AddColorNames(Items(), ColorStyle);
}

const TPropertyTable& TColorListBox::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TColorListBox;
        TPropertyTable T =
            TPropertyTable::Derive(TListBox::Published())
                .StoredIf("Items", [](const TPersistent&) { return false; })
                .Integer("DefaultColorColor", &C::DefaultColorColor, &C::DefaultColorColor, clBlack)
                .Idents("DefaultColorColor", ColorToIdent, IdentToColor)
                .Integer("NoneColorColor", &C::NoneColorColor, &C::NoneColorColor, clBlack)
                .Idents("NoneColorColor", ColorToIdent, IdentToColor)
                .Integer("Selected", &C::Selected, &C::SetSelected, clBlack)
                .Idents("Selected", ColorToIdent, IdentToColor)
                .Set("Style", &C::ColorStyle, &C::ColorStyle, ColorBoxStyleNames, DefaultColorBoxStyle);
        return T;
    }();
    return Table;
}

} // namespace rtl
