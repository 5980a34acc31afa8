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

class TQtPeerHost;

// Opens Menu for Control at GlobalPos (OnPopup first) and runs the chosen item, if any. The menu's own
// loop is a nested loop of Host.
void PopupMenu(TPopupMenu& Menu, TControl& Control, TQtPeerHost& Host, QWidget* Parent,
               const QPoint& GlobalPos);

} // namespace rtl::qt
