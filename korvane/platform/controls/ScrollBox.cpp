/*
 * Sets up a scrolling container's starting look and publishes its properties, with all other
 * behaviour left to TWinControl.
 */
#include <korvane/platform/controls/ScrollBox.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TScrollBox, TWinControl)

namespace
{
// Indexed by BorderStyle, whose default of 1 is bsSingle.
constexpr const char* ScrollBoxBorderNames[] = {"bsNone", "bsSingle"};
} // namespace

TScrollBox::TScrollBox(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(185, 41);
    // The colour and parent settings here repeat the defaults in the table below (clBtnFace,
    // ParentColor true, ParentBackground false). Change both sides together, or a new box would no
    // longer start at its published defaults.
    SetColorDefault(clBtnFace, true);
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
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
            .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, ScrollBoxBorderNames, 1);
        props::Bevels<C>(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
        props::Font(T);
        props::DockSite<C>(T);
        // Published as an object, so the scroll bar's own properties are reached through it.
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
