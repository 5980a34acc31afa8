/*
 * Edits the items of a menu on a designed form in two layers: a logic class that changes the menu,
 * and a modal dialog that lists the items and calls it. Each button takes the selected row, asks
 * the logic for the change and rebuilds the list with the item to select next. A change made by
 * the logic ends in the form designer's Modified, which turns it into an undo step. The rows hold
 * plain pointers to items, so the list has to be rebuilt after items are added, deleted or moved.
 * A component editor registered for main and popup menus opens the dialog.
 */
#include <korvane/platform/designer/MenuDesigner.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TfrmMenuDesigner, TForm)

namespace
{

// What a caption gives a name before its number: "&Open..." is Open, "-" and "" are N.
std::string NameBase(const std::string& Caption)
{
    std::string Base;
    for (char C : Caption)
        if (std::isalnum(static_cast<unsigned char>(C)) || C == '_') Base += C;
    // An identifier cannot start with a digit: "3D View" gives N3DView, and its first item is
    // named N3DView1.
    if (Base.empty() || std::isdigit(static_cast<unsigned char>(Base[0]))) Base.insert(0, "N");
    return Base;
}

// Base followed by a number only.
bool NamedAfter(const std::string& Name, const std::string& Base)
{
    // The name must be longer than Base, so at least one digit follows: File12 is named after
    // File, while File and FileOpen1 are not.
    if (Name.size() <= Base.size() || !SameText(Name.substr(0, Base.size()), Base)) return false;
    return std::all_of(Name.begin() + static_cast<std::ptrdiff_t>(Base.size()), Name.end(),
                       [](char C) { return std::isdigit(static_cast<unsigned char>(C)); });
}

TComponent& RootOf(TMenu& Menu)
{
    // A menu without an owner is its own root: new items are then owned by the menu and their
    // names are unique within it.
    return Menu.Owner() ? *Menu.Owner() : Menu;
}

std::vector<TMenuItem*> Children(const TMenuItem& Parent)
{
    // A copy, so that callers can rearrange it and Reorder can empty Parent while walking it.
    std::vector<TMenuItem*> List;
    for (int I = 0; I < Parent.Count(); ++I)
        List.push_back(Parent.Items(I));
    return List;
}

// The menu item has no insertion at a place: its sub-items are taken out and added back in order.
void Reorder(TMenuItem& Parent, const std::vector<TMenuItem*>& Order)
{
    // Order must hold all sub-items of Parent: one left out would stay in place and end up ahead
    // of the others. It may also hold an item that Parent does not have yet, which is how NewItem
    // inserts.
    for (TMenuItem* Item : Order)
        Parent.Remove(Item);
    for (TMenuItem* Item : Order)
        Parent.Add(Item);
}

int IndexIn(const TMenuItem& Parent, const TMenuItem& Item)
{
    // Compares addresses among the direct sub-items only; -1 when Item is nested deeper or sits
    // elsewhere.
    for (int I = 0; I < Parent.Count(); ++I)
        if (Parent.Items(I) == &Item) return I;
    return -1;
}

} // namespace

std::string MenuItemName(const TComponent& Root, const std::string& Caption)
{
    const std::string Base = NameBase(Caption);
    // Takes the first free number, so gaps are filled: with File1 and File3 present the result is
    // File2. The root's own name counts as taken too.
    for (int N = 1;; ++N)
    {
        std::string Name = Base + std::to_string(N);
        if (!Root.FindComponent(Name) && !SameText(Root.Name(), Name)) return Name;
    }
}

TMenuDesigner::TMenuDesigner(IFormDesigner* Designer, TMenu& Menu) : FDesigner(Designer), FMenu(Menu)
{
}

std::vector<TMenuDesigner::TRow> TMenuDesigner::Rows() const
{
    std::vector<TRow> List;
    // A std::function, because the lambda has to call itself. An item is listed before its
    // sub-items, which gives the order the dialog shows.
    std::function<void(const TMenuItem&, int)> Walk = [&](const TMenuItem& Parent, int Depth)
    {
        for (int I = 0; I < Parent.Count(); ++I)
        {
            List.push_back({Parent.Items(I), Depth});
            Walk(*Parent.Items(I), Depth + 1);
        }
    };
    Walk(FMenu.Items(), 0);
    return List;
}

TMenuItem* TMenuDesigner::NewItem(TMenuItem& Parent, int Index)
{
    TComponent& Root = RootOf(FMenu);
    auto* Item = new TMenuItem(&Root); // the root owns it; its parent item takes it out when it goes
    Item->SetState(csDesigning);
    // The empty caption gives the base N, so a new item is N1, or N2 when N1 is taken. SetCaption
    // recognises such names later and replaces them.
    Item->SetName(MenuItemName(Root, ""));
    std::vector<TMenuItem*> Order = Children(Parent);
    // The clamp keeps the position valid: -1 from IndexIn inserts first, and a number past the end
    // inserts last.
    Order.insert(Order.begin() + std::clamp(Index, 0, static_cast<int>(Order.size())), Item);
    Reorder(Parent, Order);
    Changed();
    return Item;
}

TMenuItem* TMenuDesigner::Insert(TMenuItem* Before)
{
    // An item without a parent item is treated as one on the menu itself. For a null Before the
    // index is the count, one past the last item.
    TMenuItem* Parent = Before ? Before->ParentItem() : nullptr;
    if (!Parent)
        return NewItem(FMenu.Items(), Before ? IndexIn(FMenu.Items(), *Before) : FMenu.Items().Count());
    return NewItem(*Parent, IndexIn(*Parent, *Before));
}

TMenuItem* TMenuDesigner::AddChild(TMenuItem& Parent)
{
    return NewItem(Parent, Parent.Count());
}

void TMenuDesigner::Delete(TMenuItem& Item)
{
    // The names are collected before the delete, since the items can no longer be asked
    // afterwards. Deleting File1 with Open1 and Exit1 below it gives all three, the parent first.
    std::vector<std::string> Names;
    std::function<void(const TMenuItem&)> Collect = [&](const TMenuItem& I)
    {
        if (!I.Name().empty()) Names.push_back(I.Name());
        for (int K = 0; K < I.Count(); ++K)
            Collect(*I.Items(K));
    };
    Collect(Item);
    // The designer's selection must not keep an item that is gone.
    if (auto* Form = dynamic_cast<TFormDesigner*>(FDesigner))
    {
        const auto& Selection = Form->Selection();
        // A selected sub-item counts as well as Item itself. The menu is selected instead because
        // it outlives the delete.
        const bool Held = std::any_of(
            Selection.begin(), Selection.end(),
            [&](TComponent* C) { return std::find(Names.begin(), Names.end(), C->Name()) != Names.end(); });
        if (Held) Form->Select(&FMenu);
    }
    delete &Item; // takes its sub-items, and leaves its parent and owner
    for (const std::string& Name : Names)
        NotifyComponentDeleted(RootOf(FMenu), Name);
    Changed();
}

bool TMenuDesigner::Move(TMenuItem& Item, int By)
{
    TMenuItem* Parent = Item.ParentItem();
    if (!Parent) return false;
    std::vector<TMenuItem*> Order = Children(*Parent);
    const int From = IndexIn(*Parent, Item);
    const int To = From + By;
    // At either end nothing changes and no undo step is made: the last of three items moved down
    // would go to 3, which is outside 0 to 2.
    if (To < 0 || To >= static_cast<int>(Order.size())) return false;
    std::swap(Order[static_cast<std::size_t>(From)], Order[static_cast<std::size_t>(To)]);
    Reorder(*Parent, Order);
    Changed();
    return true;
}

bool TMenuDesigner::MoveUp(TMenuItem& Item)
{
    return Move(Item, -1);
}

bool TMenuDesigner::MoveDown(TMenuItem& Item)
{
    return Move(Item, 1);
}

void TMenuDesigner::SetCaption(TMenuItem& Item, const std::string& Caption)
{
    // An equal caption must not leave an empty undo step.
    if (Item.Caption() == Caption) return;
    const std::string OldName = Item.Name();
    // Has to be worked out while the item still has its old caption. File1 with the caption
    // "&File" was generated and may change; a name such as mnuOpen was chosen by hand and stays.
    const bool Generated = NamedAfter(OldName, "N") || NamedAfter(OldName, NameBase(Item.Caption()));
    Item.SetCaption(Caption);
    // A name that still fits is kept: File1 stays when "&File" becomes "File...". As "&File" is
    // typed into a new item N1, "&" keeps N1, "&F" gives F1, "&Fi" gives Fi1, and so on up to
    // File1.
    if (Generated && !NamedAfter(OldName, NameBase(Caption)))
    {
        Item.SetName(MenuItemName(RootOf(FMenu), Caption));
        if (auto* Form = dynamic_cast<TFormDesigner*>(FDesigner))
            Form->ComponentRenamed(OldName, Item.Name());
    }
    Changed();
}

void TMenuDesigner::Changed()
{
    if (FDesigner) FDesigner->Modified();
}

// ---- the dialog ----

namespace
{
template <class T> T* Make(TfrmMenuDesigner& Form, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* C = new T(&Form); // the dialog owns them
    C->SetName(Name);
    C->SetBounds(Left, Top, Width, Height);
    C->SetParent(&Form);
    return C;
}
} // namespace

TfrmMenuDesigner::TfrmMenuDesigner(IFormDesigner* Designer, TMenu& Menu)
    : TForm(nullptr), FLogic(Designer, Menu)
{
    SetName("frmMenuDesigner");
    SetCaption(Menu.Name() + " - Menu Designer");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetClientWidth(420);
    SetClientHeight(330);

    lstItems = Make<TListBox>(*this, "lstItems", 8, 8, 290, 250);
    lstItems->OnClick = [this](TObject*) { ShowSelected(); };
    btnInsert = Make<TButton>(*this, "btnInsert", 306, 8, 106, 25);
    btnInsert->SetCaption("&Insert");
    // With no row selected Insert gets null and adds at the end of the menu itself.
    btnInsert->OnClick = [this](TObject*) { Refresh(FLogic.Insert(Selected())); };
    btnAddChild = Make<TButton>(*this, "btnAddChild", 306, 38, 106, 25);
    btnAddChild->SetCaption("Add &Child");
    btnAddChild->OnClick = [this](TObject*)
    {
        // Without a selected item there is no parent to add to, so the new item goes to the end of
        // the menu itself.
        TMenuItem* Item = Selected();
        Refresh(Item ? FLogic.AddChild(*Item) : FLogic.Insert(nullptr));
    };
    btnDelete = Make<TButton>(*this, "btnDelete", 306, 68, 106, 25);
    btnDelete->SetCaption("&Delete");
    btnDelete->OnClick = [this](TObject*)
    {
        TMenuItem* Item = Selected();
        if (!Item) return;
        // The next sibling, else the one before, else the parent keeps the place.
        TMenuItem* Parent = Item->ParentItem();
        // Chosen before the delete, while Item still has its place: of three items, deleting the
        // second selects the third, and deleting the third selects the second. The menu's own root
        // item has no row, so it is not chosen as the parent to select.
        TMenuItem* Next = nullptr;
        if (Parent)
        {
            const int I = IndexIn(*Parent, *Item);
            if (I + 1 < Parent->Count())
                Next = Parent->Items(I + 1);
            else if (I > 0)
                Next = Parent->Items(I - 1);
            else if (Parent != &FLogic.Menu().Items())
                Next = Parent;
        }
        FLogic.Delete(*Item);
        Refresh(Next);
    };
    btnUp = Make<TButton>(*this, "btnUp", 306, 108, 106, 25);
    btnUp->SetCaption("Move &Up");
    btnUp->OnClick = [this](TObject*)
    {
        if (TMenuItem* Item = Selected(); Item && FLogic.MoveUp(*Item)) Refresh(Item);
    };
    btnDown = Make<TButton>(*this, "btnDown", 306, 138, 106, 25);
    btnDown->SetCaption("Move Do&wn");
    btnDown->OnClick = [this](TObject*)
    {
        if (TMenuItem* Item = Selected(); Item && FLogic.MoveDown(*Item)) Refresh(Item);
    };

    lblCaption = Make<TLabel>(*this, "lblCaption", 8, 270, 60, 13);
    lblCaption->SetCaption("Caption:");
    edtCaption = Make<TEdit>(*this, "edtCaption", 70, 266, 228, 21);
    edtCaption->OnChange = [this](TObject*)
    {
        // Setting the edit's text from code can run this handler too; the flag keeps that from
        // being taken for typing. After a real edit the list is rebuilt, as the caption and
        // perhaps the name have changed.
        TMenuItem* Item = Selected();
        if (FRefreshing || !Item) return;
        FLogic.SetCaption(*Item, edtCaption->Text());
        Refresh(Item);
    };
    lblName = Make<TLabel>(*this, "lblName", 8, 298, 290, 13);
    btnClose = Make<TButton>(*this, "btnClose", 306, 296, 106, 25);
    btnClose->SetCaption("Close");
    // Each edit is already in the menu by now, so closing has nothing to apply or take back.
    btnClose->SetModalResult(mrOk);
    btnClose->SetCancel(true);
    // Comes last, because it reads and sets the controls made above.
    Refresh(nullptr);
}

TMenuItem* TfrmMenuDesigner::Selected() const
{
    // The index is -1 without a selection. The upper check covers moments when the list box and
    // FItems are not equally long.
    const int I = lstItems->ItemIndex();
    return I >= 0 && I < static_cast<int>(FItems.size()) ? FItems[static_cast<std::size_t>(I)] : nullptr;
}

void TfrmMenuDesigner::Select(TMenuItem* Item)
{
    Refresh(Item);
}

void TfrmMenuDesigner::Refresh(TMenuItem* Select)
{
    // FItems and the list's lines are filled in step, so that a row number means the same item in
    // both. Index stays -1, no selection, when Select is null or not in the menu.
    FRefreshing = true;
    FItems.clear();
    TStringList& Lines = lstItems->Items();
    Lines.Clear();
    int Index = -1;
    for (const TMenuDesigner::TRow& Row : FLogic.Rows())
    {
        if (Row.Item == Select) Index = static_cast<int>(FItems.size());
        FItems.push_back(Row.Item);
        const std::string& Caption = Row.Item->Caption();
        // Four spaces for each level; an item without a caption shows its name in brackets, such
        // as (N1).
        Lines.Add(std::string(static_cast<std::size_t>(Row.Depth) * 4, ' ') +
                  (Caption.empty() ? "(" + Row.Item->Name() + ")" : Caption));
    }
    lstItems->SetItemIndex(Index);
    FRefreshing = false;
    ShowSelected();
}

void TfrmMenuDesigner::ShowSelected()
{
    TMenuItem* Item = Selected();
    FRefreshing = true;
    // The text is set only when it differs, so the edit is left alone while the user types in it:
    // by then the item already has that caption.
    if (!Item || edtCaption->Text() != Item->Caption()) edtCaption->SetText(Item ? Item->Caption() : "");
    FRefreshing = false;
    edtCaption->SetEnabled(Item != nullptr);
    lblName->SetCaption(Item ? "Name: " + Item->Name() : "");
    btnDelete->SetEnabled(Item != nullptr);
    btnUp->SetEnabled(Item != nullptr);
    btnDown->SetEnabled(Item != nullptr);
}

void EditMenu(TMenu& Menu, IFormDesigner* Designer)
{
    auto Dialog = std::make_unique<TfrmMenuDesigner>(Designer, Menu);
    Dialog->ShowModal();
}

namespace
{
// Offers one verb, which opens the dialog for the edited component when that is a menu.
class TMenuEditor : public TComponentEditor
{
    RTL_CLASS(TMenuEditor)
  public:
    using TComponentEditor::TComponentEditor;
    int GetVerbCount() override { return 1; }
    std::string GetVerb(int Index) override { return Index == 0 ? "Menu Designer..." : std::string(); }
    void ExecuteVerb(int Index) override
    {
        if (auto* Menu = dynamic_cast<TMenu*>(Component()); Menu && Index == 0) EditMenu(*Menu, Designer());
    }
};
RTL_IMPLEMENT_ABSTRACT(TMenuEditor, TComponentEditor)
} // namespace

void RegisterMenuDesigner()
{
    RegisterComponentEditor<TMenuEditor>(TMainMenu::StaticClass());
    RegisterComponentEditor<TMenuEditor>(TPopupMenu::StaticClass());
}

} // namespace rtl
