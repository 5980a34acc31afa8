#pragma once
// Popup menus as QMenus, built from the model's items each time the menu opens, so they always show
// the items' and actions' current captions and states. Choosing an item runs its Click.
#include <QPoint>

class QWidget;

namespace rtl
{
class TControl;
class TPopupMenu;
} // namespace rtl

namespace rtl::qt
{

// Opens Menu for Control at GlobalPos (OnPopup first) and runs the chosen item, if any.
void PopupMenu(TPopupMenu& Menu, TControl& Control, QWidget* Parent, const QPoint& GlobalPos);

} // namespace rtl::qt
