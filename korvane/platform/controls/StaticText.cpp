/*
 * Gives a windowed label its starting size and colour and builds, once, the property table through
 * which its fields are set by name.
 */
#include <korvane/platform/controls/StaticText.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TStaticText, TWinControl)

TStaticText::TStaticText(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(65, 17);
    // Matches the clBtnFace and ParentColor true given in the table below; change them together,
    // or a new control no longer has what the table calls the default.
    SetColorDefault(clBtnFace, true);
}

const TPropertyTable& TStaticText::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TStaticText;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        // Reader and writer are the same field pointer, so a value set through the table goes
        // straight into the field; FocusControl below goes through its setter.
        T.Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, 0)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, true)
            .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, StaticBorderStyleNames, 0);
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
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
        props::Bevels<C>(T);
        return T;
    }();
    return Table;
}

void TStaticText::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
}

} // namespace rtl
