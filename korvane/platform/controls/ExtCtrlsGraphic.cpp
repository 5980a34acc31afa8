/*
 * Implements the constructors, property tables and notifying setters of the drawing controls. Each
 * constructor sets a default size, and each table starts from TControl's and adds the control's
 * own properties plus shared groups. Setters pass the field, the new value and a change kind to
 * SetAndNotify, so whoever displays the control learns what to refresh.
 */
#include <korvane/platform/controls/ExtCtrlsGraphic.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TImage, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TShape, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TBevel, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPaintBox, TGraphicControl)

namespace
{
// The property groups shared by the image, the shape and the paint box. The bevel does not use it:
// it publishes alignment, common properties and visibility, but no Enabled, popup menu or mouse
// events.
void AddGraphicBasics(TPropertyTable& T)
{
    props::Align(T);
    props::Common(T);
    props::Enabled(T);
    props::PopupMenu(T);
    props::Visible(T);
    props::MouseEvents(T);
}
} // namespace

TImage::TImage(TComponent* Owner) : TGraphicControl(Owner)
{
    SetBoundsDefault(105, 105);
    // Edits made inside the picture bypass the setters of the image, so they are forwarded from
    // here. The handler captures this; the picture is a member, so it lives no longer than the
    // image.
    FPicture.OnChange = [this] { Changed(TChange::Picture); };
}

const TPropertyTable& TImage::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TImage;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // Picture has a const and a non-const overload, so the cast is needed to choose the one
        // that returns a modifiable reference. AutoSize, IncrementalDisplay and Transparent are
        // bound to plain fields and change without a notification from this class.
        T.Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
            .Boolean("Center", &C::Center, &C::SetCenter, false)
            .Boolean("IncrementalDisplay", &C::IncrementalDisplay, &C::IncrementalDisplay, false)
            .Object("Picture", static_cast<TPicture& (C::*)()>(&C::Picture))
            .Boolean("Proportional", &C::Proportional, &C::SetProportional, false)
            .Boolean("Stretch", &C::Stretch, &C::SetStretch, false)
            .Boolean("Transparent", &C::Transparent, &C::Transparent, false)
            .Event("OnProgress", &C::OnProgress);
        AddGraphicBasics(T);
        return T;
    }();
    return Table;
}

// Center, Stretch and Proportional all report the same change kind as a new picture, so a listener
// handles layout and content in one place.
void TImage::SetCenter(bool Value)
{
    SetAndNotify(FCenter, Value, TChange::Picture);
}

void TImage::SetStretch(bool Value)
{
    SetAndNotify(FStretch, Value, TChange::Picture);
}

void TImage::SetProportional(bool Value)
{
    SetAndNotify(FProportional, Value, TChange::Picture);
}

// ---- shapes ----

TShape::TShape(TComponent* Owner) : TGraphicControl(Owner)
{
    SetBoundsDefault(65, 65);
}

const TPropertyTable& TShape::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TShape;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // Brush and Pen are published as nested objects; the casts pick their non-const overloads,
        // as for the image's picture.
        T.Object("Brush", static_cast<TBrush& (C::*)()>(&C::Brush))
            .Object("Pen", static_cast<TPen& (C::*)()>(&C::Pen))
            .Enum("Shape", &C::Shape, &C::SetShape, ShapeTypeNames, 0);
        AddGraphicBasics(T);
        return T;
    }();
    return Table;
}

void TShape::SetShape(TShapeType Value)
{
    SetAndNotify(FShape, Value, TChange::Shape);
}

// ---- bevels ----

TBevel::TBevel(TComponent* Owner) : TGraphicControl(Owner)
{
    SetBoundsDefault(50, 50);
}

const TPropertyTable& TBevel::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TBevel;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Enum("Shape", &C::Shape, &C::SetShape, BevelShapeNames, 0)
            .Enum("Style", &C::Style, &C::SetStyle, BevelStyleNames, 0);
        props::Align(T);
        props::Common(T);
        props::Visible(T);
        return T;
    }();
    return Table;
}

void TBevel::SetShape(TBevelShape Value)
{
    SetAndNotify(FShape, Value, TChange::Shape);
}

void TBevel::SetStyle(TBevelStyle Value)
{
    SetAndNotify(FStyle, Value, TChange::Style);
}

// ---- paint boxes ----

TPaintBox::TPaintBox(TComponent* Owner) : TGraphicControl(Owner)
{
    SetBoundsDefault(105, 105);
    // This default colour and parent-colour flag must agree with those given to props::Color and
    // props::ParentColor in the table below.
    SetColorDefault(clBtnFace, true);
}

const TPropertyTable& TPaintBox::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Color(T, clBtnFace);
        props::Font(T);
        props::ParentColor(T, true);
        props::ParentFont(T);
        AddGraphicBasics(T);
        T.Event("OnPaint", &TPaintBox::OnPaint);
        return T;
    }();
    return Table;
}

} // namespace rtl
