/*
 * Implements a flat-capable button that can stay down as one of a group. Click works out the new
 * state and SetDown applies it, releasing the other buttons of the group under the same parent.
 * Button images are created only when first asked for through the non-const accessor.
 */
#include <korvane/platform/controls/SpeedButton.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSpeedButton, TGraphicControl)

TSpeedButton::TSpeedButton(TComponent* Owner) : TGraphicControl(Owner)
{
    SetBoundsDefault(23, 22);
    // Changes inside the glyph are passed on as changes of the button.
    FGlyph.OnChange = [this] { Changed(TChange::Glyph); };
}

TSpeedButton::~TSpeedButton() = default;

const TButtonStateImages& TSpeedButton::StateImages() const
{
    // Reading from a const button shares one empty set and allocates nothing.
    static const TButtonStateImages None;
    return FStateImages ? *FStateImages : None;
}

TButtonStateImages& TSpeedButton::StateImages()
{
    if (!FStateImages) FStateImages = std::make_unique<TButtonStateImages>();
    return *FStateImages;
}

const TPropertyTable& TSpeedButton::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TSpeedButton;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Action(T);
        props::Align(T);
        T.Boolean("AllowAllUp", &C::AllowAllUp, &C::AllowAllUp, false);
        props::Caption(T);
        props::Common(T);
        T.Integer("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0)
            .Boolean("Down", &C::Down, &C::SetDown, false);
        props::Enabled(T);
        T.Boolean("Flat", &C::Flat, &C::SetFlat, false);
        props::Font(T);
        // Glyph is overloaded, so the cast picks the non-const version.
        T.Object("Glyph", static_cast<TBitmap& (C::*)()>(&C::Glyph))
            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
            .String("ImageName", &C::ImageName, &C::ImageName)
            .Component("Images", &C::Images, &C::SetImages)
            .Enum("Layout", &C::Layout, &C::Layout, ButtonLayoutNames, 0)
            .Integer("Margin", &C::Margin, &C::Margin, -1)
            .Integer("NumGlyphs", &C::NumGlyphs, &C::NumGlyphs, 1);
        props::StateImages<C>(T, false);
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
    // While loading, Down stands as read and no neighbour is released.
    if (!SetAndNotify(FDown, Value, TChange::Down) || !Value || !Parent() || IsLoading()) return;
    // Of three buttons in group 1, pressing the second releases the first; group 2 is untouched.
    // Going through SetAndNotify instead of SetDown keeps the release from running this loop
    // again.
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
    // A button already down comes up only with AllowAllUp; otherwise it stays down. The state
    // changes first, so click handlers see the new Down.
    if (FGroupIndex != 0) SetDown(FDown && AllowAllUp ? false : true);
    TGraphicControl::Click();
}

} // namespace rtl
