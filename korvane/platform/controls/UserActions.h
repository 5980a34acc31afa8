#pragma once
// Acting on the model as a user would, for tests and tools under the headless backend. Each action
// first gives the control the focus where a real user's would (clicking a button or a list takes the
// focus from the edit that had it, firing its OnExit), then reports the action through the control's
// User... method, then runs ProcessMessages as the message loop would. An action on a control the user
// cannot reach (hidden or disabled, itself or a parent) does nothing and returns false.
#include <string>
#include <string_view>

#include <korvane/platform/controls/Controls.h>

namespace rtl
{
class TCustomEdit;
class TCustomComboBox;
class TCustomListBox;
class TCustomRadioGroup;
class TCustomCheckBox;
class TCustomForm;
class TMenuItem;
class TPopupMenu;
} // namespace rtl

namespace rtl::user
{

// Types Text at the caret, one character a keystroke (OnChange after each), replacing the selection
// first. Characters beyond MaxLength are dropped, as the window system does.
bool Type(TCustomEdit& Edit, std::string_view Text);
bool Type(TCustomComboBox& Combo, std::string_view Text);
// Selects all the text and types Text over it (an OnChange for the deletion, then one a keystroke).
bool Retype(TCustomEdit& Edit, std::string_view Text);
bool Retype(TCustomComboBox& Combo, std::string_view Text);
// Puts the caret (for edits: before the first Position characters).
bool PlaceCaret(TCustomEdit& Edit, int Position);

bool Click(TControl& Control);
bool DoubleClick(TControl& Control);
// Key down and key up with a virtual key code (VK_RETURN, VK_DELETE...), to the focused control.
bool PressKey(TWinControl& Control, Word Key, TShiftState Shift = 0);

// Focus: Focus gives the control the focus; Leave moves it on to the next control in tab order.
bool Focus(TWinControl& Control);
bool Leave(TWinControl& Control);

// Choosing items: a combo box's drop-down list, a list box (Shift: ssCtrl toggles in a multi-selection
// list), a radio group's buttons. By index or by the item's text (EListError when no item has it).
bool Pick(TCustomComboBox& Combo, int Index);
bool Pick(TCustomComboBox& Combo, std::string_view ItemText);
bool Pick(TCustomListBox& List, int Index, TShiftState Shift = 0);
bool Pick(TCustomListBox& List, std::string_view ItemText, TShiftState Shift = 0);
bool DoubleClickItem(TCustomListBox& List, int Index);
bool Pick(TCustomRadioGroup& Group, int Index);
// Ticks or unticks a check box with a click when it is not already so.
bool Tick(TCustomCheckBox& Box, bool Checked = true);

// Chooses a menu item (its OnClick, or its action).
bool Choose(TMenuItem& Item);
// Opens a control's popup menu and chooses the item of that caption (ignoring '&').
bool ChoosePopup(TControl& Control, std::string_view Caption);

// The window's close button: the close query, OnClose and the close action.
bool CloseForm(TCustomForm& Form);

} // namespace rtl::user
