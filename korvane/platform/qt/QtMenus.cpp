/*
 * Turns the model's tree of menu items into Qt menus and leads a chosen action back to its item.
 * An item is remembered by its path, the child indexes from the root down, and not by pointer, so
 * a model that changes while a menu is open leaves no stale pointer behind; Find walks the path
 * again at the moment of the click. AddItems builds the entries for drop-downs and popups alike. A
 * drop-down then connects each action to a handler, while a popup compares its actions with the
 * one its own loop returned.
 */
#include <korvane/platform/qt/QtMenus.h>

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <utility>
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

// The item's own caption wins and the action's fills in only for an empty one, so a separator's
// "-" can come from either.
std::string ShownCaption(const TMenuItem& Item)
{
    const TCustomAction* Action = Item.Action();
    return Item.Caption().empty() && Action ? Action->Caption() : Item.Caption();
}

int ShownShortCut(const TMenuItem& Item)
{
    const TCustomAction* Action = Item.Action();
    return Item.ShortCut == 0 && Action ? Action->ShortCut : Item.ShortCut;
}

// An action can hide an item but not show one that is itself invisible: both must agree, as they
// must for ItemEnabled.
bool Shown(const TMenuItem& Item)
{
    return Item.Visible() && (!Item.Action() || Item.Action()->Visible());
}

bool ItemEnabled(const TMenuItem& Item)
{
    return Item.Enabled() && (!Item.Action() || Item.Action()->Enabled());
}

// Walks depth first with Path as one shared stack: an item pushes its index, a leaf stores a copy,
// and the pop hands Path back as it came. Hidden items and separators still use up an index, so
// with item 0 hidden the next one is stored as 1, which is where Find looks for it.
void AddItems(QMenu& Menu, const TMenuItem& Parent, TPath& Path,
              std::vector<std::pair<QAction*, TPath>>& Actions)
{
    for (int I = 0; I < Parent.Count(); ++I)
    {
        const TMenuItem& Item = *Parent.Items(I);
        if (!Shown(Item)) continue;
        const std::string Caption = ShownCaption(Item);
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
            // After a tab, which a menu shows at the right as the item's keys.
            const std::string Keys = ShortCutText(ShownShortCut(Item));
            QAction* A = Menu.addAction(QtText(Keys.empty() ? Caption : Caption + "\t" + Keys));
            A->setEnabled(ItemEnabled(Item));
            // Checkable only while checked, so an unchecked item is an ordinary entry. The state
            // is read from the model again at the next filling.
            A->setCheckable(Item.Checked());
            A->setChecked(Item.Checked());
            Actions.emplace_back(A, Path);
        }
        Path.pop_back();
    }
}

// Gives null when an index lies past the end because the menu has shrunk since the path was
// stored. An empty path gives Root itself.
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
// Choosing A runs the item at Path under the root of that time.
void ConnectClick(QAction& A, const std::function<TMenuItem*()>& Root, const TPath& Path, TQtPeerHost& Host)
{
    // A is also the connection's context, so the handler goes when the action is deleted. Root and
    // Path are copied into it, but Host is held by reference and must outlive the action.
    QObject::connect(&A, &QAction::triggered, &A,
                     [Root, Path, &Host]
                     {
                         if (TMenuItem* R = Root())
                             if (TMenuItem* Item = Find(*R, Path))
                             {
                                 Item->Click();
                                 Host.SchedulePump();
                             }
                     });
}

// The drop-down of the bar's entry Index, as the model's items are now.
void FillDropDown(QMenu& Menu, int Index, const std::function<TMenuItem*()>& Root, TQtPeerHost& Host)
{
    // Sub-menus are children of the menu, which clear() leaves behind.
    for (QMenu* Sub : Menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        Sub->deleteLater();
    Menu.clear();
    TMenuItem* R = Root();
    if (!R || Index >= R->Count()) return;
    // Braces make a path of one element holding Index; parentheses would make Index zeros. The
    // path starts at the root, so AddItems extends it to full paths that ConnectClick can use.
    TPath Path{Index};
    std::vector<std::pair<QAction*, TPath>> Actions;
    AddItems(Menu, *R->Items(Index), Path, Actions);
    for (const auto& [A, P] : Actions)
        ConnectClick(*A, Root, P, Host);
}
} // namespace

void FillMenuBar(QMenuBar& Bar, const std::function<TMenuItem*()>& Root, TQtPeerHost& Host, bool Live)
{
    for (QMenu* Sub : Bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        Sub->deleteLater();
    Bar.clear();
    TMenuItem* R = Root();
    if (!R) return;
    for (int I = 0; I < R->Count(); ++I)
    {
        const TMenuItem& Item = *R->Items(I);
        if (!Shown(Item)) continue;
        const QString Caption = QtText(ShownCaption(Item));
        if (ShownCaption(Item) == "-") continue; // a bar has no separators
        // An entry that is not live stays a plain action even if it has sub-items: nothing drops
        // down and nothing is connected.
        if (Live && Item.Count() > 0)
        {
            QMenu* Drop = Bar.addMenu(Caption);
            Drop->menuAction()->setEnabled(ItemEnabled(Item));
            FillDropDown(*Drop, I, Root, Host);
            // Each opening asks Root again, so a root replaced or gone since the bar was filled is
            // noticed. The entry itself is still found by its position I.
            QObject::connect(Drop, &QMenu::aboutToShow, Drop,
                             [Drop, I, Root, &Host] { FillDropDown(*Drop, I, Root, Host); });
        }
        else
        {
            QAction* A = Bar.addAction(Caption);
            A->setEnabled(ItemEnabled(Item));
            if (Live) ConnectClick(*A, Root, TPath{I}, Host);
        }
    }
}

std::string ShortCutText(int ShortCut)
{
    // The low byte is the key and the bits above it are the modifiers: 0x8073 has key 0x73, which
    // is F4 as 0x73 - 0x6F = 4, and bit 0x8000, giving "Alt+F4".
    const int Key = ShortCut & 0xFF;
    std::string Name;
    if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z'))
        Name = std::string(1, static_cast<char>(Key));
    else if (Key >= 0x70 && Key <= 0x87)
        Name = "F" + std::to_string(Key - 0x6F);
    else if (Key >= 0x60 && Key <= 0x69)
        Name = "Num " + std::to_string(Key - 0x60);
    else
    {
        static const std::pair<int, const char*> Names[] = {
            {0x08, "BkSp"}, {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"},
            {0x21, "PgUp"}, {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"}, {0x25, "Left"},
            {0x26, "Up"},   {0x27, "Right"}, {0x28, "Down"},  {0x2D, "Ins"},  {0x2E, "Del"},
            {0x6A, "*"},    {0x6B, "+"},     {0x6D, "-"},     {0xBB, "="},    {0xBC, ","},
            {0xBD, "-"},    {0xBE, "."},     {0xBF, "/"},     {0xDB, "["},    {0xDD, "]"}};
        for (const auto& [Code, Text] : Names)
            if (Code == Key) Name = Text;
    }
    // Without a key name the modifiers are dropped too, so 0x4000 alone gives "" and not "Ctrl+".
    if (Name.empty()) return {};
    return std::string(ShortCut & 0x2000 ? "Shift+" : "") + (ShortCut & 0x4000 ? "Ctrl+" : "") +
           (ShortCut & 0x8000 ? "Alt+" : "") + Name;
}

void PopupMenu(TPopupMenu& Menu, TControl& Control, TQtPeerHost& Host, QWidget* Parent,
               const QPoint& GlobalPos)
{
    // The component is set and Popup called before AddItems reads the items, so what a handler
    // changes there is already in the menu shown.
    Menu.SetPopupComponent(&Control);
    const QPoint Local = Parent ? Parent->mapFromGlobal(GlobalPos) : GlobalPos;
    Menu.Popup(Local.x(), Local.y());
    QMenu Shown(Parent);
    std::vector<std::pair<QAction*, TPath>> Actions;
    TPath Path;
    AddItems(Shown, Menu.Items(), Path, Actions);
    // With no item to choose, for instance when only separators are visible, no menu opens and the
    // host's nested loop is not entered.
    if (Actions.empty()) return;
    // Handlers run after the menu's own loop is over; the items are looked up again by position, as
    // the loop may have let the program change the menu.
    Host.EnterNestedLoop();
    QAction* Chosen = Shown.exec(GlobalPos);
    Host.LeaveNestedLoop();
    // A dismissed menu returns null, which matches no action, so nothing is clicked.
    for (const auto& [A, P] : Actions)
        if (A == Chosen)
            if (TMenuItem* Item = Find(Menu.Items(), P)) Item->Click();
}

} // namespace rtl::qt
