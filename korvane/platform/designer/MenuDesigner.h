#pragma once
// The menu designer: the items of a main or popup menu edited in place on a designed form. Every change
// goes through the form designer (Modified), so each is a step that Undo takes back; the items stay owned
// by the form and nested in their parents, and the form writes them nested as before. New items are
// named as the classic designer names them: "N1" while they have no caption, after the caption once it
// is typed ("&File" makes File1), a separator "N2".
//
//   TMenuDesigner M(Designer, *MainMenu1);
//   TMenuItem* File = M.Insert(nullptr);     // N1, at the end of the bar
//   M.SetCaption(*File, "&File");            // renamed File1
//   M.AddChild(*File);                       // N1 again, under File1
//
// EditMenu shows it as a dialog; the component editor registered for TMainMenu and TPopupMenu opens it.
#include <string>
#include <vector>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/designer/DesignIntf.h>

namespace rtl
{

class TButton;
class TEdit;
class TFormDesigner;
class TLabel;
class TListBox;

// A name for an item of Caption unique in Root: its letters, digits and underscores ("N" for none, or
// before a leading digit), then the lowest number from 1 that no component of Root has.
std::string MenuItemName(const TComponent& Root, const std::string& Caption);

class TMenuDesigner
{
  public:
    // Designer may be null (no undo, nothing told); the menu's owner is the root that owns the items.
    TMenuDesigner(IFormDesigner* Designer, TMenu& Menu);

    TMenu& Menu() const { return FMenu; }
    // The items as the dialog lists them: depth first, each with its depth (0 on the menu itself).
    struct TRow
    {
        TMenuItem* Item;
        int Depth;
    };
    std::vector<TRow> Rows() const;

    // A new item before Before, among its siblings; null Before: the last item of the menu itself.
    TMenuItem* Insert(TMenuItem* Before);
    // A new last sub-item of Parent: Parent becomes a submenu.
    TMenuItem* AddChild(TMenuItem& Parent);
    // The item and its sub-items go; the packages are told of each.
    void Delete(TMenuItem& Item);
    // One place earlier or later among its siblings; false at the end already.
    bool MoveUp(TMenuItem& Item);
    bool MoveDown(TMenuItem& Item);
    // An item still named as made (N1) or after its old caption takes the name of the new one.
    void SetCaption(TMenuItem& Item, const std::string& Caption);

  private:
    TMenuItem* NewItem(TMenuItem& Parent, int Index);
    bool Move(TMenuItem& Item, int By);
    void Changed();
    IFormDesigner* FDesigner;
    TMenu& FMenu;
};

// The dialog: the items indented by depth, Insert, Add Child, Delete, Move Up and Move Down, the
// selected item's caption to edit and its name.
class TfrmMenuDesigner : public TForm
{
    RTL_CLASS(TfrmMenuDesigner)
  public:
    TfrmMenuDesigner(IFormDesigner* Designer, TMenu& Menu);
    TMenuDesigner& Logic() { return FLogic; }
    // The selected item, or null.
    TMenuItem* Selected() const;
    void Select(TMenuItem* Item);

    TListBox* lstItems = nullptr;
    TButton* btnInsert = nullptr;
    TButton* btnAddChild = nullptr;
    TButton* btnDelete = nullptr;
    TButton* btnUp = nullptr;
    TButton* btnDown = nullptr;
    TLabel* lblCaption = nullptr;
    TEdit* edtCaption = nullptr;
    TLabel* lblName = nullptr;
    TButton* btnClose = nullptr;

  private:
    void Refresh(TMenuItem* Select);
    void ShowSelected();
    TMenuDesigner FLogic;
    std::vector<TMenuItem*> FItems; // the list's rows
    bool FRefreshing = false;
};

// Runs the dialog for Menu modally.
void EditMenu(TMenu& Menu, IFormDesigner* Designer);

// Registers the menu designer for TMainMenu and TPopupMenu ("Menu Designer...", also on a double-click).
void RegisterMenuDesigner();

} // namespace rtl
