#include <korvane/platform/qt/QtMenus.h>

#include <QMenu>
#include <QPointer>
#include <vector>

#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/qt/QtPeerHost.h>

namespace rtl::qt
{

namespace
{
using TPath = std::vector<int>;

QString QtText(const std::string& S)
{
    return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size()));
}

void AddItems(QMenu& Menu, const TMenuItem& Parent, TPath& Path,
              std::vector<std::pair<QAction*, TPath>>& Actions)
{
    for (int I = 0; I < Parent.Count(); ++I)
    {
        const TMenuItem& Item = *Parent.Items(I);
        const TCustomAction* Action = Item.Action();
        if (!Item.Visible() || (Action && !Action->Visible())) continue;
        const std::string Caption = Item.Caption().empty() && Action ? Action->Caption() : Item.Caption();
        Path.push_back(I);
        if (Caption == "-")
            Menu.addSeparator();
        else if (Item.Count() > 0)
        {
            QMenu* Sub = Menu.addMenu(QtText(Caption));
            AddItems(*Sub, Item, Path, Actions);
        }
        else
        {
            QAction* A = Menu.addAction(QtText(Caption));
            A->setEnabled(Item.Enabled() && (!Action || Action->Enabled()));
            A->setCheckable(Item.Checked());
            A->setChecked(Item.Checked());
            Actions.emplace_back(A, Path);
        }
        Path.pop_back();
    }
}

TMenuItem* Find(TMenuItem& Root, const TPath& Path)
{
    TMenuItem* Item = &Root;
    for (int I : Path)
    {
        if (I >= Item->Count()) return nullptr;
        Item = Item->Items(I);
    }
    return Item;
}
} // namespace

void PopupMenu(TPopupMenu& Menu, TControl& Control, TQtPeerHost& Host, QWidget* Parent,
               const QPoint& GlobalPos)
{
    Menu.SetPopupComponent(&Control);
    const QPoint Local = Parent ? Parent->mapFromGlobal(GlobalPos) : GlobalPos;
    Menu.Popup(Local.x(), Local.y());
    QMenu Shown(Parent);
    std::vector<std::pair<QAction*, TPath>> Actions;
    TPath Path;
    AddItems(Shown, Menu.Items(), Path, Actions);
    if (Actions.empty()) return;
    // Handlers run after the menu's own loop is over; the items are looked up again by position, as
    // the loop may have let the program change the menu.
    Host.EnterNestedLoop();
    QAction* Chosen = Shown.exec(GlobalPos);
    Host.LeaveNestedLoop();
    for (const auto& [A, P] : Actions)
        if (A == Chosen)
            if (TMenuItem* Item = Find(Menu.Items(), P)) Item->Click();
}

} // namespace rtl::qt
