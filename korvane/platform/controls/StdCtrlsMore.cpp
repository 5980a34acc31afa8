/*
 * Gives the speed button, static text and scroll box their default size and colours, their tables
 * of published properties and the few setters that do more than store a value. Most properties are
 * plain public fields that the tables read and write directly. The real logic is in the speed
 * button, where Click works out the new state and SetDown keeps one button of a group down by
 * releasing its siblings on the same parent.
 */
#include <korvane/platform/controls/StdCtrlsMore.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSpeedButton, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TStaticText, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TScrollBox, TWinControl)

namespace
{
// Indexed by the plain number in TScrollBox::BorderStyle, so the order matters: 0 is bsNone and 1
// is bsSingle.
constexpr const char* ScrollBoxBorderNames[] = {"bsNone", "bsSingle"};
} // namespace

// ---- speed buttons ----

TSpeedButton::TSpeedButton(TComponent* Owner) : TGraphicControl(Owner)
{
    SetBoundsDefault(23, 22);
    // Drawing into the bitmap returned by Glyph() is reported here, since such an edit passes
    // through no setter of the button.
    FGlyph.OnChange = [this] { Changed(TChange::Glyph); };
}

const TPropertyTable& TSpeedButton::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TSpeedButton;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Action(T);
        props::Align(T);
        // Passing the field as both getter and setter means that the table writes it directly,
        // with no check and no Changed call. Down, GroupIndex, Flat and Images go through their
        // methods instead.
        T.Boolean("AllowAllUp", &C::AllowAllUp, &C::AllowAllUp, false);
        props::Caption(T);
        props::Common(T);
        // Applied in this order outside loading, a Down of true is kept; with GroupIndex still 0,
        // SetDown would turn it into false.
        T.Integer("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0)
            .Boolean("Down", &C::Down, &C::SetDown, false);
        props::Enabled(T);
        T.Boolean("Flat", &C::Flat, &C::SetFlat, false);
        props::Font(T);
        T.Object("Glyph", static_cast<TBitmap& (C::*)()>(&C::Glyph))
            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
            .String("ImageName", &C::ImageName, &C::ImageName)
            .Component("Images", &C::Images, &C::SetImages)
            .Enum("Layout", &C::Layout, &C::Layout, ButtonLayoutNames, 0)
            .Integer("Margin", &C::Margin, &C::Margin, -1)
            .Integer("NumGlyphs", &C::NumGlyphs, &C::NumGlyphs, 1);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Integer("Spacing", &C::Spacing, &C::Spacing, 4)
            .Boolean("Transparent", &C::Transparent, &C::Transparent, true);
        props::Visible(T);
        props::MouseEvents(T);
        props::ActionLinked(T);
        return T;
    }();
    return Table;
}

void TSpeedButton::SetDown(bool Value)
{
    // Outside a group a button cannot stay down.
    if (FGroupIndex == 0 && !IsLoading()) Value = false;
    // Siblings are released only when this button has just gone down. An unchanged value, a
    // release or a missing parent ends here, and during loading each button keeps the state it was
    // given.
    if (!SetAndNotify(FDown, Value, TChange::Down) || !Value || !Parent() || IsLoading()) return;
    // With A, B and C in group 1 and A down, pressing B releases A, while C is already up and does
    // not change. The cast skips controls of other kinds, and buttons with another GroupIndex are
    // left alone.
    for (int I = 0; I < Parent()->ControlCount(); ++I)
        if (auto* Other = dynamic_cast<TSpeedButton*>(Parent()->Controls(I));
            Other && Other != this && Other->FGroupIndex == FGroupIndex)
            Other->SetAndNotify(Other->FDown, false, TChange::Down);
}

void TSpeedButton::SetFlat(bool Value)
{
    SetAndNotify(FFlat, Value, TChange::Flat);
}

void TSpeedButton::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

void TSpeedButton::Click()
{
    // In a group, a button that is down comes up only with AllowAllUp; in the other cases it is
    // set down, which changes nothing if it already was. This runs before the inherited Click, so
    // code called from there sees the new state.
    if (FGroupIndex != 0) SetDown(FDown && AllowAllUp ? false : true);
    TGraphicControl::Click();
}

// ---- static texts ----

TStaticText::TStaticText(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(65, 17);
    // The colour and the flag must agree with the defaults that Published gives for Color and
    // ParentColor.
    SetColorDefault(clBtnFace, true);
}

const TPropertyTable& TStaticText::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TStaticText;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, 0)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, true)
            .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, StaticBorderStyleNames, 0);
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
        // FocusControl goes through its methods because the field behind it is a private link, not
        // a plain pointer.
        T.Component("FocusControl", &C::FocusControl, &C::SetFocusControl);
        props::Font(T);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ShowAccelChar", &C::ShowAccelChar, &C::ShowAccelChar, true);
        props::TabOrder(T);
        props::TabStop(T, false);
        T.Boolean("Transparent", &C::Transparent, &C::Transparent, true);
        props::Visible(T);
        props::MouseEvents(T);
        return T;
    }();
    return Table;
}

void TStaticText::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
}

// ---- scroll boxes ----

TScrollBox::TScrollBox(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(185, 41);
    SetColorDefault(clBtnFace, true);
    // Agrees with the default of false that Published gives for ParentBackground.
    SetParentBackground(false);
}

const TPropertyTable& TScrollBox::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TScrollBox;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Boolean("AutoScroll", &C::AutoScroll, &C::AutoScroll, true)
            .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, ScrollBoxBorderNames, 1);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
        props::Font(T);
        // Each scroll bar is a member object of the box, so it is published without a setter or a
        // default.
        T.Object("HorzScrollBar", &C::HorzScrollBar);
        props::Padding(T);
        props::ParentBackground(T, false);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        T.Object("VertScrollBar", &C::VertScrollBar);
        props::Visible(T);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

} // namespace rtl
