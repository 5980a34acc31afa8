/*
 * Drives controls through their User methods and drains the message queue before returning, so the
 * caller sees the state after the handlers have run. Composite actions end in simpler ones: Retype
 * in Type, Tick in Click, ChoosePopup in Choose, and picking by text in picking by index. The
 * simpler action repeats its own checks, so a handler that changes a control midway can still
 * cause a refusal. A refusal is returned as false, while a text or caption that matches no item
 * throws EListError.
 */
#include <korvane/platform/controls/UserActions.h>

#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl::user
{

namespace
{
// Visible and enabled, and so is every parent below the top-level form (which need not be shown).
bool Reachable(const TControl& Control)
{
    for (const TControl* C = &Control; C; C = C->Parent())
    {
        // This test must come before the visibility test below, or a form that was never shown
        // would make all its controls unreachable. A parentless control that is not a form gets no
        // such exception and must itself be visible.
        if (!C->Parent() && dynamic_cast<const TCustomForm*>(C)) return C->Enabled();
        if (!C->Visible() || !C->Enabled()) return false;
    }
    return true;
}

// Containers (group boxes, panels, frames, forms) do not take the focus when clicked.
bool TakesFocusOnClick(const TControl& Control)
{
    // A control that is not a TWinControl fails the first cast, so clicking it leaves the focus
    // where it was.
    return dynamic_cast<const TWinControl*>(&Control) && !dynamic_cast<const TCustomControl*>(&Control) &&
           !dynamic_cast<const TCustomForm*>(&Control) && !dynamic_cast<const TCustomFrame*>(&Control);
}

void FocusIfPossible(TControl& Control)
{
    auto* Win = dynamic_cast<TWinControl*>(&Control);
    // A control that already has the focus is left alone, so repeated actions on it do not call
    // SetFocus again.
    if (Win && Win->CanFocus() && !Win->Focused()) Win->SetFocus();
}

std::string WithoutAccelerators(std::string_view Caption)
{
    std::string Result;
    for (std::size_t I = 0; I < Caption.size(); ++I)
    {
        // A single '&' marks the next character as the accelerator and is dropped, while a doubled
        // one stands for a literal '&'. So "&Open" becomes "Open", and "Cut && Paste" becomes "Cut
        // & Paste".
        if (Caption[I] == '&' && I + 1 < Caption.size() && Caption[I + 1] != '&') continue;
        if (Caption[I] == '&') ++I;
        Result += Caption[I];
    }
    return Result;
}

// Searches depth first: an item is compared before its submenu, and the submenu before the next
// sibling. When several items share a caption, the first in that order wins. Both captions lose
// their accelerators, so the caller may pass "Open" or "&Open".
TMenuItem* FindItem(TMenuItem& Parent, std::string_view Caption)
{
    for (int I = 0; I < Parent.Count(); ++I)
    {
        TMenuItem* Item = Parent.Items(I);
        if (SameText(WithoutAccelerators(Item->Caption()), WithoutAccelerators(Caption))) return Item;
        if (TMenuItem* Found = FindItem(*Item, Caption)) return Found;
    }
    return nullptr;
}
} // namespace

bool Type(TCustomEdit& Edit, std::string_view Text)
{
    if (!Reachable(Edit) || Edit.ReadOnly()) return false;
    FocusIfPossible(Edit);
    for (char Ch : Text)
    {
        // Text and selection are read again for each character, because a change handler run by
        // the previous one may have altered them.
        std::string Current = Edit.Text();
        const auto Start = static_cast<std::size_t>(Edit.SelStart());
        const auto Length = static_cast<std::size_t>(Edit.SelLength());
        // The limit matters only when nothing is selected, since replacing a selection cannot
        // lengthen the text. A MaxLength of 0 means no limit. With MaxLength 3 and the text "abc",
        // a character is dropped if nothing is selected but accepted if "b" is.
        if (Length == 0 && Edit.MaxLength() > 0 && static_cast<int>(Current.size()) >= Edit.MaxLength())
            continue;
        // Replaces Length characters by one, which is a plain insertion when Length is 0. With
        // "abc", Start 1 and Length 1, typing 'X' gives "aXc" and a caret position of 2, just
        // after the new character.
        Current.replace(Start, Length, 1, Ch);
        Edit.UserSetText(Current, static_cast<int>(Start) + 1);
    }
    ProcessMessages();
    return true;
}

// Unlike the version for edits, this one uses no caret or selection: each character is appended to
// the current text. MaxLength is ignored for a list-style combo.
bool Type(TCustomComboBox& Combo, std::string_view Text)
{
    if (!Reachable(Combo)) return false;
    FocusIfPossible(Combo);
    for (char Ch : Text)
    {
        const std::string Current = Combo.IsListStyle() ? Combo.Text() : Combo.TWinControl::Text();
        if (!Combo.IsListStyle() && Combo.MaxLength() > 0 &&
            static_cast<int>(Current.size()) >= Combo.MaxLength())
            continue;
        Combo.UserSetText(Current + Ch);
    }
    ProcessMessages();
    return true;
}

bool Retype(TCustomEdit& Edit, std::string_view Text)
{
    if (!Reachable(Edit) || Edit.ReadOnly()) return false;
    FocusIfPossible(Edit);
    // An edit that is already empty skips the deletion, so it gets no change report for it. Type
    // then tests the edit again: a change handler that disables it here makes the result false
    // with the old text already gone.
    if (!Edit.Text().empty()) Edit.UserSetText("", 0);
    return Type(Edit, Text);
}

bool Retype(TCustomComboBox& Combo, std::string_view Text)
{
    if (!Reachable(Combo)) return false;
    FocusIfPossible(Combo);
    if (!Combo.IsListStyle() && !Combo.Text().empty()) Combo.UserSetText("");
    return Type(Combo, Text);
}

// ReadOnly is not tested, as moving the caret changes no text. The length of 0 drops an existing
// selection.
bool PlaceCaret(TCustomEdit& Edit, int Position)
{
    if (!Reachable(Edit)) return false;
    FocusIfPossible(Edit);
    Edit.UserSetSelection(Position, 0);
    ProcessMessages();
    return true;
}

bool Click(TControl& Control)
{
    if (!Reachable(Control)) return false;
    // The focus moves before the click is reported, so an exit handler of the control losing it
    // runs ahead of the click handler, which can then rely on what that exit handler stored.
    if (TakesFocusOnClick(Control)) FocusIfPossible(Control);
    Control.UserClick();
    ProcessMessages();
    return true;
}

bool DoubleClick(TControl& Control)
{
    if (!Reachable(Control)) return false;
    if (TakesFocusOnClick(Control)) FocusIfPossible(Control);
    // A double click is a click followed by the double click.
    Control.UserClick();
    Control.UserDblClick();
    ProcessMessages();
    return true;
}

bool PressKey(TWinControl& Control, Word Key, TShiftState Shift)
{
    if (!Reachable(Control)) return false;
    FocusIfPossible(Control);
    // Both halves of the keystroke go to Control, even when the key-down handler moves the focus
    // elsewhere.
    Control.UserKeyDown(Key, Shift);
    Control.UserKeyUp(Key, Shift);
    ProcessMessages();
    return true;
}

bool Focus(TWinControl& Control)
{
    if (!Control.CanFocus()) return false;
    Control.SetFocus();
    ProcessMessages();
    return true;
}

bool Leave(TWinControl& Control)
{
    TCustomForm* Form = Control.ParentForm();
    if (!Form || !Control.CanFocus()) return false;
    // The control must hold the focus first, or moving on to the next one would not count as
    // leaving it.
    if (!Control.Focused()) Control.SetFocus();
    TWinControl* Next = Form->FindNextControl(&Control);
    Form->FocusControl(Next);
    ProcessMessages();
    return true;
}

bool Pick(TCustomComboBox& Combo, int Index)
{
    if (!Reachable(Combo)) return false;
    FocusIfPossible(Combo);
    Combo.UserSelect(Index);
    ProcessMessages();
    return true;
}

bool Pick(TCustomComboBox& Combo, std::string_view ItemText)
{
    // The text is looked up before the combo is tested, so a missing item throws even when the
    // combo is disabled or hidden.
    const int Index = Combo.ItemIndexOf(ItemText);
    if (Index < 0) throw EListError("No item '" + std::string(ItemText) + "' in " + Combo.Name());
    return Pick(Combo, Index);
}

bool Pick(TCustomListBox& List, int Index, TShiftState Shift)
{
    if (!Reachable(List)) return false;
    FocusIfPossible(List);
    List.UserSelect(Index, Shift);
    ProcessMessages();
    return true;
}

bool Pick(TCustomListBox& List, std::string_view ItemText, TShiftState Shift)
{
    const int Index = List.ItemIndexOf(ItemText);
    if (Index < 0) throw EListError("No item '" + std::string(ItemText) + "' in " + List.Name());
    return Pick(List, Index, Shift);
}

bool DoubleClickItem(TCustomListBox& List, int Index)
{
    if (!Reachable(List)) return false;
    FocusIfPossible(List);
    List.UserDblClickItem(Index);
    ProcessMessages();
    return true;
}

bool Pick(TCustomRadioGroup& Group, int Index)
{
    if (!Reachable(Group)) return false;
    FocusIfPossible(Group);
    Group.UserSelect(Index);
    ProcessMessages();
    return true;
}

bool Tick(TCustomCheckBox& Box, bool Checked)
{
    // A box already in the wanted state gets no click, so no click handler runs. The result still
    // tells whether a user could have reached it.
    if (Box.Checked() == Checked) return Reachable(Box);
    return Click(Box);
}

bool Choose(TMenuItem& Item)
{
    if (!Item.Enabled() || !Item.Visible()) return false;
    Item.Click();
    ProcessMessages();
    return true;
}

bool ChoosePopup(TControl& Control, std::string_view Caption)
{
    TPopupMenu* Menu = Control.PopupMenu();
    if (!Menu || !Reachable(Control)) return false;
    // The popup component is set before the menu opens, so that handlers can tell which control it
    // was opened for. The search comes after Popup and therefore sees the items as they stand once
    // the menu is open.
    Menu->SetPopupComponent(&Control);
    Menu->Popup(Control.Left(), Control.Top());
    TMenuItem* Item = FindItem(Menu->Items(), Caption);
    if (!Item) throw EListError("No menu item '" + std::string(Caption) + "' in " + Menu->Name());
    return Choose(*Item);
}

// True means that Close was called, not that the form did close: a close query may keep it open.
bool CloseForm(TCustomForm& Form)
{
    Form.Close();
    ProcessMessages();
    return true;
}

} // namespace rtl::user
