#pragma once
// Popup menus and a form's menu bar as QMenus, built from the model's items each time a menu opens, so
// they always show the items' and actions' current captions and states. Choosing an item runs its Click.
// Captions mark their accelerators with '&' as Qt does; an item's short cut (its own, else its action's)
// is shown after its caption, only shown: the form's own key handling runs it.
#include <QPoint>
#include <functional>
#include <string>

class QMenuBar;
class QWidget;

namespace rtl
{
class TControl;
class TMenuItem;
class TPopupMenu;
} // namespace rtl

namespace rtl::qt
{

class TQtPeerHost;

// Opens Menu for Control at GlobalPos (OnPopup first) and runs the chosen item, if any. The menu's own
// loop is a nested loop of Host.
void PopupMenu(TPopupMenu& Menu, TControl& Control, TQtPeerHost& Host, QWidget* Parent,
               const QPoint& GlobalPos);

// Fills Bar with the items under the root item that Root gives (null: the menu is gone), one entry each;
// an item with sub-items drops down its menu. Live: the entries open and choosing one runs the item's
// Click (the model's loop work follows through Host); otherwise the bar only shows the captions, as a
// form being designed does.
void FillMenuBar(QMenuBar& Bar, const std::function<TMenuItem*()>& Root, TQtPeerHost& Host, bool Live);

// A classic short cut code as a menu shows it: 16462 (scCtrl + 'N') is "Ctrl+N", 24654 "Shift+Ctrl+N",
// 32804 "Alt+Home"; "" for 0 or a key without a name.
std::string ShortCutText(int ShortCut);

} // namespace rtl::qt
