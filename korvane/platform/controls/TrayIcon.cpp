/*
 * Publishes the tray icon's settings, pictures and events, and stores its links to an image list
 * and a popup menu. Nothing here shows an icon or runs the animation; the class holds the values
 * for other code to act on.
 */
#include <korvane/platform/controls/TrayIcon.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTrayIcon, TComponent)

const TPropertyTable& TTrayIcon::Published()
{
    using C = TTrayIcon;
    // Built on the first call and shared by all tray icons. Visible defaults to false, so an icon
    // has to be switched on explicitly.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Boolean("Animate", &C::Animate, &C::Animate, false)
            .Integer("AnimateInterval", &C::AnimateInterval, &C::AnimateInterval, 1000)
            .Enum("BalloonFlags", &C::BalloonFlags, &C::BalloonFlags, BalloonFlagsNames, 0)
            .String("BalloonHint", &C::BalloonHint, &C::BalloonHint)
            .Integer("BalloonTimeout", &C::BalloonTimeout, &C::BalloonTimeout, 3000)
            .String("BalloonTitle", &C::BalloonTitle, &C::BalloonTitle)
            .String("Hint", &C::Hint, &C::Hint)
            .Object("Icon", &C::Icon)
            .Integer("IconIndex", &C::IconIndex, &C::IconIndex, 0)
            .Component("Icons", &C::Icons, &C::SetIcons)
            .Component("PopupMenu", &C::PopupMenu, &C::SetPopupMenu)
            .Boolean("Visible", &C::Visible, &C::Visible, false)
            .Event("OnAnimate", &C::OnAnimate)
            .Event("OnBalloonClick", &C::OnBalloonClick)
            .Event("OnClick", &C::OnClick)
            .Event("OnDblClick", &C::OnDblClick);
    return Table;
}

void TTrayIcon::SetIcons(TCustomImageList* Value)
{
    // Stores the link only and sends no change notice, and SetPopupMenu does the same.
    FIcons = Value;
}

void TTrayIcon::SetPopupMenu(TPopupMenu* Value)
{
    FPopupMenu = Value;
}

} // namespace rtl
