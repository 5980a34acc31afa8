/*
 * Builds small trees of controls in memory, drives them through their setters and the user::
 * helpers, and compares layout, focus, tab order, selection, text, events and fonts with worked
 * expectations. Where one rule has several cases, a case struct feeds a parameterized fixture: the
 * TEST_P body builds controls from GetParam(), and the instantiation names each run after the
 * case's Name. Controls made with new belong to the form passed to their constructor and go with
 * it, unless a test deletes them sooner. Handlers append to a log or raise a counter, which pins
 * the order and number of events.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>

namespace rtl
{
// GoogleTest finds this by argument-dependent lookup when a comparison of two rectangles fails,
// and then prints the four edges instead of raw bytes. It stands outside the unnamed namespace
// because that lookup does not follow the implicit using-directive of one.
void PrintTo(const TRect& R, std::ostream* Os)
{
    *Os << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}
namespace
{

// ---- alignment ----

struct TAlignChild
{
    TAlign Align;
    // Designed bounds as left, top, width and height, whereas the expected TRect values hold left,
    // top, right and bottom.
    int Left, Top, Width, Height;
    // The default lets a case leave the flag out; only a hidden child has to spell it.
    bool Visible = true;
};
struct TAlignCase
{
    const char* Name;
    std::vector<TAlignChild> Children;
    std::vector<TRect> Expected; // bounds after layout, in child order
};

class AlignLayout : public ::testing::TestWithParam<TAlignCase>
{
};

// Builds one panel per child description, lets the form lay them out in a single pass, then
// compares bounds by child index. Expected therefore needs one rectangle for each entry of
// Children.
TEST_P(AlignLayout, PlacesChildrenInTheClientArea)
{
    TForm Form(nullptr);
    // Without a border the client area equals the form's bounds, so the cases can count on exactly
    // 400 x 300.
    Form.SetBorderStyle(TFormBorderStyle::bsNone);
    Form.SetBounds(0, 0, 400, 300);
    // As the form reader builds a form: the layout happens once loading ends, from the designed bounds.
    Form.SetState(csLoading);
    std::vector<TControl*> Made;
    for (const auto& C : GetParam().Children)
    {
        auto* Panel = new TPanel(&Form);
        Panel->SetBounds(C.Left, C.Top, C.Width, C.Height);
        Panel->SetVisible(C.Visible);
        Panel->SetParent(&Form);
        Panel->SetAlign(C.Align);
        Made.push_back(Panel);
    }
    // Ends the loading state and triggers the one layout. Had the panels been aligned one by one
    // as they were added, earlier passes would have overwritten the designed positions that decide
    // the order.
    Form.Loaded();
    for (std::size_t I = 0; I < Made.size(); ++I)
        EXPECT_EQ(Made[I]->BoundsRect(), GetParam().Expected[I]) << "child " << I;
}

// Top and bottom take their strips at full width first, then left and right share the height left
// over, then client fills the rest: with 50 above and 30 below, client spans 50 to 270. A hidden
// child keeps its designed bounds and yields its room, so the third panel moves up from 147 to 83.
// Among right-aligned children the one further right goes first: the box of width 254 gets 146 to
// 400, and the splitter of width 3 gets 143 to 146.
INSTANTIATE_TEST_SUITE_P(
    Controls, AlignLayout,
    ::testing::Values(
        TAlignCase{
            "TopBottomClient",
            {{TAlign::alTop, 5, 5, 10, 50}, {TAlign::alBottom, 0, 0, 10, 30}, {TAlign::alClient, 0, 0, 1, 1}},
            {{0, 0, 400, 50}, {0, 270, 400, 300}, {0, 50, 400, 270}}},
        TAlignCase{
            "LeftRightShareWhatTopAndBottomLeave",
            {{TAlign::alLeft, 0, 0, 100, 1}, {TAlign::alTop, 0, 0, 1, 20}, {TAlign::alRight, 0, 0, 50, 1}},
            {{0, 20, 100, 300}, {0, 0, 400, 20}, {350, 20, 400, 300}}},
        TAlignCase{"HiddenControlsTakeNoRoom",
                   {{TAlign::alTop, 0, 0, 1, 83},
                    {TAlign::alTop, 0, 83, 1, 64, false},
                    {TAlign::alTop, 0, 147, 1, 60}},
                   {{0, 0, 400, 83}, {0, 83, 1, 147}, {0, 83, 400, 143}}},
        TAlignCase{"SameAlignmentNearerTheEdgeFirst",
                   // The designed order (by Top) decides, not the child order.
                   {{TAlign::alTop, 0, 100, 1, 10}, {TAlign::alTop, 0, 0, 1, 20}},
                   {{0, 20, 400, 30}, {0, 0, 400, 20}}},
        TAlignCase{"RightAlignedRightmostFirst",
                   // A splitter listed before the box it resizes still ends up left of it.
                   {{TAlign::alRight, 146, 0, 3, 1}, {TAlign::alRight, 149, 0, 254, 1}},
                   {{143, 0, 146, 300}, {146, 0, 400, 300}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The client area of a group box is inset by 2 at the left, right and bottom and by 15 at the top
// for the caption, so 405 x 204 leaves 2, 15, 403, 202. At height 100 the list gets 100 - 15 - 2 =
// 83.
TEST(Controls, GroupBoxLaysOutBelowItsCaption)
{
    TForm Form(nullptr);
    auto* Box = new TGroupBox(&Form);
    Box->SetParent(&Form);
    Box->SetBounds(0, 0, 405, 204);
    auto* List = new TListBox(&Form);
    List->SetParent(Box);
    List->SetAlign(TAlign::alClient);
    EXPECT_EQ(List->BoundsRect(), (TRect{2, 15, 403, 202}));
    Box->SetHeight(100); // a resized parent lays out again
    EXPECT_EQ(List->Height(), 83);
}

// ---- focus ----

struct TFocusCase
{
    const char* Name;
    // The table fills these by position, so their order must match the initializers. OnForm
    // chooses whether the panel sits on the form or on a panel that belongs to no form.
    bool OnForm, EditVisible, EditEnabled, PanelVisible, PanelEnabled, FormVisible, FormEnabled;
    bool Expected;
};

class CanFocus : public ::testing::TestWithParam<TFocusCase>
{
};

// Puts an edit on a panel, sets each link of the chain from the case and asks the edit whether it
// can take the focus.
TEST_P(CanFocus, NeedsTheChainBelowTheFormVisibleAndEnabled)
{
    const auto& P = GetParam();
    TForm Form(nullptr);
    TPanel Loose(nullptr);
    auto* Panel = new TPanel(&Form);
    // The cast gives both branches of the conditional a common type; TForm* and TPanel* have none
    // of their own.
    Panel->SetParent(P.OnForm ? static_cast<TWinControl*>(&Form) : &Loose);
    auto* Edit = new TEdit(&Form);
    Edit->SetParent(Panel);
    Edit->SetVisible(P.EditVisible);
    Edit->SetEnabled(P.EditEnabled);
    Panel->SetVisible(P.PanelVisible);
    Panel->SetEnabled(P.PanelEnabled);
    // A form starts out hidden, so leaving Show out is what makes the never-shown case.
    if (P.FormVisible) Form.Show();
    Form.SetEnabled(P.FormEnabled);
    EXPECT_EQ(Edit->CanFocus(), P.Expected);
    Form.Hide();
    // Loose is destroyed before Form, as it was declared later, while the panel is owned by Form
    // and may be a child of Loose. Detaching and deleting the panel here means neither destructor
    // has to deal with it.
    Panel->SetParent(nullptr);
    delete Panel;
}

// The form's own state does not count: never shown or disabled, it still gives true. A hidden or
// disabled edit or panel gives false, and so does a chain that does not end at a form, even with
// all the other switches on.
INSTANTIATE_TEST_SUITE_P(
    Controls, CanFocus,
    ::testing::Values(TFocusCase{"FormNeverShown", true, true, true, true, true, false, true, true},
                      TFocusCase{"FormShown", true, true, true, true, true, true, true, true},
                      TFocusCase{"FormDisabledDoesNotMatter", true, true, true, true, true, false, false,
                                 true},
                      TFocusCase{"HiddenControl", true, false, true, true, true, true, true, false},
                      TFocusCase{"DisabledControl", true, true, false, true, true, true, true, false},
                      TFocusCase{"HiddenParent", true, true, true, false, true, true, true, false},
                      TFocusCase{"DisabledParent", true, true, true, true, false, true, true, false},
                      TFocusCase{"NotOnAForm", false, true, true, true, true, true, true, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Moving the focus across a container's edge fires the container's events too. Going in, the outer
// control comes first (enter Box, enter B); going out, the inner one does (exit B, exit Box). Box
// hears both without having the focus itself.
TEST(Controls, FocusFiresExitOfTheOldControlThenEnterOfTheNew)
{
    TForm Form(nullptr);
    auto* Box = new TGroupBox(&Form);
    Box->SetParent(&Form);
    auto* A = new TEdit(&Form);
    A->SetName("A");
    A->SetParent(&Form);
    auto* B = new TEdit(&Form);
    B->SetName("B");
    B->SetParent(Box);
    std::vector<std::string> Log;
    auto Track = [&Log](TWinControl* C, const std::string& Name)
    {
        // Name is copied into the handler because the parameter refers to a temporary string that
        // is gone once Track returns, while the handler runs later.
        C->OnEnter = [&Log, Name](TObject*) { Log.push_back("enter " + Name); };
        C->OnExit = [&Log, Name](TObject*) { Log.push_back("exit " + Name); };
    };
    Track(A, "A");
    Track(B, "B");
    Track(Box, "Box");
    A->SetFocus();
    B->SetFocus();
    A->SetFocus();
    EXPECT_EQ(Log, (std::vector<std::string>{"enter A", "exit A", "enter Box", "enter B", "exit B",
                                             "exit Box", "enter A"}));
    EXPECT_TRUE(A->Focused());
    // Asking a control that cannot take the focus to do so is an error, not a silent no-op.
    B->SetEnabled(false);
    EXPECT_THROW(B->SetFocus(), EInvalidOperation);
    delete A; // the focused control going away leaves no dangling focus
    EXPECT_EQ(Form.ActiveControl(), nullptr);
}

// The order starts as A, B, C, following the SetParent calls. Moving C to 0 pushes the others back
// by one, so A becomes 1 and B becomes 2; deleting A then closes the gap and B drops to 1.
TEST(Controls, TabOrderReordersSiblings)
{
    TForm Form(nullptr);
    auto* A = new TEdit(&Form);
    auto* B = new TEdit(&Form);
    auto* C = new TEdit(&Form);
    for (auto* E : {A, B, C})
        E->SetParent(&Form);
    C->SetTabOrder(0);
    EXPECT_EQ(C->TabOrder(), 0);
    EXPECT_EQ(A->TabOrder(), 1);
    EXPECT_EQ(B->TabOrder(), 2);
    // The search goes by tab order and not by creation: A was made first, yet it follows C.
    EXPECT_EQ(Form.FindNextControl(C), A);
    delete A;
    EXPECT_EQ(B->TabOrder(), 1);
}

// Children taken out anywhere: the others keep their order, their positions and their tab order.
TEST(Controls, ChildrenTakenOutAnywhereKeepOrderAndTabOrder)
{
    TForm Form(nullptr);
    TPanel Other(nullptr);
    std::vector<TControl*> C;
    for (int I = 0; I < 6; ++I)
    {
        // C2 and C5 become labels, which count as children but have no place in the tab order.
        // Mixing them in makes a child index differ from a tab position, so code that confuses the
        // two fails here.
        C.push_back(I % 3 == 2 ? static_cast<TControl*>(new TLabel(&Form)) : new TEdit(&Form));
        C.back()->SetName("C" + std::to_string(I));
        C.back()->SetParent(&Form);
    }
    static_cast<TWinControl*>(C[4])->SetTabOrder(0); // tab order C4 C0 C1 C3
    auto Children = [&]
    {
        std::string Result;
        for (int I = 0; I < Form.ControlCount(); ++I)
            Result += Form.Controls(I)->Name() + " ";
        return Result;
    };
    auto Tabs = [&]
    {
        // Besides joining the names, this checks that each control's TabOrder equals its position
        // in the list, so a gap or duplicate left by a removal shows up at once.
        std::vector<TWinControl*> List;
        Form.GetTabOrderList(List);
        std::string Result;
        for (std::size_t I = 0; I < List.size(); ++I)
        {
            EXPECT_EQ(List[I]->TabOrder(), static_cast<int>(I));
            Result += List[I]->Name() + " ";
        }
        return Result;
    };
    // Two deletions and a move to another parent, all from the middle of the child list: the order
    // C0 C1 C2 C3 C4 C5 shrinks to C0 C4 C5, and the tab order C4 C0 C1 C3 shrinks to C4 C0.
    delete C[1];
    C[3]->SetParent(&Other);
    delete C[2];
    EXPECT_EQ(Children(), "C0 C4 C5 ");
    EXPECT_EQ(Tabs(), "C4 C0 ");
    // The edit is numbered afresh among its new siblings; being the only one there, it gets 0.
    EXPECT_EQ(static_cast<TWinControl*>(C[3])->TabOrder(), 0);
    C[3]->SetParent(&Form); // last in both
    EXPECT_EQ(Children(), "C0 C4 C5 C3 ");
    EXPECT_EQ(Tabs(), "C4 C0 C3 ");
    delete C[0];
    EXPECT_EQ(Tabs(), "C4 C3 ");
}

// ---- list boxes ----

TEST(ListBox, SortedInsertionIgnoresCaseAndKeepsTheSelectionWithItsItem)
{
    TListBox List(nullptr);
    List.SetSorted(true);
    // Only the addresses of these matter: they serve as distinct object pointers to recognize the
    // items by.
    int Rule1 = 0, Rule2 = 0, Rule3 = 0;
    List.Items().AddObject("edtName : TEdit", &Rule1);
    List.Items().AddObject("cmbCountry : TComboBox", &Rule2);
    List.SetItemIndex(1); // edtName
    // The new item sorts to the front and pushes edtName from 1 to 2. The selection has to follow
    // the item and not the index, and the attached object has to move along with its text.
    List.Items().AddObject("Age : TSpinEdit", &Rule3);
    EXPECT_EQ(List.Items().CommaText(), "Age : TSpinEdit,cmbCountry : TComboBox,edtName : TEdit");
    EXPECT_EQ(List.ItemIndex(), 2);
    EXPECT_EQ(List.Items().Objects(2), &Rule1);
    // Removing the selected item clears the selection; it does not pass to a neighbour.
    List.Items().Delete(2);
    EXPECT_EQ(List.ItemIndex(), -1);
}

struct TFindCase
{
    const char* Name;
    const char* Sought;
    // Index of the match, or -1 for none.
    int Expected;
};

class ListBoxSearch : public ::testing::TestWithParam<TFindCase>
{
};

// Two items share the beginning Edit1, so a search by prefix would give itself away by returning
// an index where -1 is due.
TEST_P(ListBoxSearch, MatchesTheWholeTextIgnoringCase)
{
    TListBox List(nullptr);
    for (const char* S : {"Edit1 : TEdit", "Edit10 : TEdit", "chkAgree : TCheckBox"})
        List.Items().Add(S);
    EXPECT_EQ(List.ItemIndexOf(GetParam().Sought), GetParam().Expected);
}

// Letter case is ignored, but length is not: the bare Edit1 begins items 0 and 1 and still gives
// -1, and a single trailing space is enough to spoil an otherwise exact match.
INSTANTIATE_TEST_SUITE_P(ListBox, ListBoxSearch,
                         ::testing::Values(TFindCase{"Exact", "Edit10 : TEdit", 1},
                                           TFindCase{"OtherCase", "CHKAGREE : tcheckbox", 2},
                                           TFindCase{"PrefixIsNoMatch", "Edit1", -1},
                                           TFindCase{"LongerIsNoMatch", "Edit1 : TEdit ", -1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A plain pick replaces the selection, while one with ssCtrl adds to it: after 0 and ctrl+2 the
// count is 2, and after a plain 1 it is back to 1.
TEST(ListBox, MultiSelectionAndClicks)
{
    TForm Form(nullptr);
    auto* List = new TListBox(&Form);
    List->SetParent(&Form);
    List->SetMultiSelect(true);
    for (const char* S : {"a", "b", "c"})
        List->Items().Add(S);
    int Clicks = 0, DblClicks = 0;
    List->OnClick = [&](TObject*) { ++Clicks; };
    List->OnDblClick = [&](TObject*) { ++DblClicks; };
    user::Pick(*List, 0);
    user::Pick(*List, 2, ssCtrl);
    EXPECT_EQ(List->SelCount(), 2);
    EXPECT_TRUE(List->Selected(0));
    EXPECT_FALSE(List->Selected(1));
    // With several items selected, ItemIndex tells the one picked last, not the first selected.
    EXPECT_EQ(List->ItemIndex(), 2);
    user::Pick(*List, 1);
    EXPECT_EQ(List->SelCount(), 1);
    // A double click also counts as a click, so the three picks and this one make four clicks and
    // one double click.
    user::DoubleClickItem(*List, 0);
    EXPECT_EQ(Clicks, 4);
    EXPECT_EQ(DblClicks, 1);
    // The list got the focus from being picked in; nothing here calls SetFocus.
    EXPECT_TRUE(List->Focused());
}

// ---- radio buttons, check boxes, radio groups ----

TEST(RadioButton, ButtonsOfOneParentExcludeEachOther)
{
    TForm Form(nullptr);
    auto* Box = new TGroupBox(&Form);
    Box->SetParent(&Form);
    auto* A = new TRadioButton(&Form);
    auto* B = new TRadioButton(&Form);
    auto* Other = new TRadioButton(&Form);
    A->SetParent(&Form);
    B->SetParent(&Form);
    // Sitting in the group box puts this button in a group of its own, though it has the same
    // owner as the others.
    Other->SetParent(Box);
    int Clicks = 0;
    B->OnClick = [&](TObject*) { ++Clicks; };
    A->SetChecked(true);
    Other->SetChecked(true);
    // Checking B clears A, its sibling, and leaves Other alone.
    user::Click(*B);
    user::Click(*B); // already checked: nothing happens
    EXPECT_FALSE(A->Checked());
    EXPECT_TRUE(B->Checked());
    EXPECT_TRUE(Other->Checked()); // another parent
    EXPECT_EQ(Clicks, 1);
}

// Tick asks for a state and not for a toggle. The first call clicks the box; the second finds it
// ticked already, returns true and fires nothing, so the count stays 1. On a disabled box the
// request to untick returns false and the tick stays.
TEST(CheckBox, ClickTogglesAndFiresOnClick)
{
    TForm Form(nullptr);
    auto* Box = new TCheckBox(&Form);
    Box->SetParent(&Form);
    int Clicks = 0;
    Box->OnClick = [&](TObject*) { ++Clicks; };
    EXPECT_TRUE(user::Tick(*Box));
    EXPECT_TRUE(Box->Checked());
    EXPECT_TRUE(user::Tick(*Box));
    EXPECT_EQ(Clicks, 1);
    Box->SetEnabled(false);
    EXPECT_FALSE(user::Tick(*Box, false)); // the user cannot reach it
    EXPECT_TRUE(Box->Checked());
}

// Only a real change is reported. Index 1 fires, the repeated 1 does not, 7 is cut to the last
// index, which is 1 again, and so stays silent too; the user's choice of 0 fires. That leaves 1
// and 0.
TEST(RadioGroup, ItemIndexFiresOnClickWhenItChanges)
{
    TRadioGroup Group(nullptr);
    for (const char* S : {"Text", "Date"})
        Group.Items().Add(S);
    std::vector<int> Seen;
    Group.OnClick = [&](TObject*) { Seen.push_back(Group.ItemIndex()); };
    Group.SetItemIndex(1);
    Group.SetItemIndex(1);
    Group.SetItemIndex(7); // beyond the items: the last
    Group.UserSelect(0);
    EXPECT_EQ(Seen, (std::vector<int>{1, 0}));
}

// ---- edits, spin edits, combo boxes ----

TEST(Edit, TypingFiresOnChangePerKeystrokeUpToMaxLength)
{
    TForm Form(nullptr);
    auto* Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetMaxLength(4);
    std::vector<std::string> Seen;
    Edit->OnChange = [&](TObject*) { Seen.push_back(Edit->Text()); };
    // Each accepted letter raises one event with the text so far. The limit of 4 drops e and f
    // without an event.
    user::Type(*Edit, "abcdef");
    EXPECT_EQ(Seen, (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
    user::PlaceCaret(*Edit, 1);
    // Zero means no limit, which lets the fifth character in. It goes in at the caret, after the
    // a, and the caret moves on from 1 to 2.
    Edit->SetMaxLength(0);
    user::Type(*Edit, "X");
    EXPECT_EQ(Edit->Text(), "aXbcd");
    EXPECT_EQ(Edit->SelStart(), 2);
    Edit->SetText("aXbcd"); // unchanged: no event
    // Four events from the first typing and one from the X; the assignment of equal text added
    // none.
    EXPECT_EQ(Seen.size(), 5u);
}

// Setting the whole text counts as one change although it brings two lines, and adding a line is
// the second. Lines are joined with a carriage return and line feed, with none after the last.
TEST(Memo, TextIsTheLinesJoined)
{
    TMemo Memo(nullptr);
    int Changes = 0;
    Memo.OnChange = [&](TObject*) { ++Changes; };
    Memo.SetText("one\r\ntwo");
    EXPECT_EQ(Memo.Lines().Count(), 2);
    Memo.Lines().Add("three");
    EXPECT_EQ(Memo.Text(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(Changes, 2);
}

// A closing line break does not open a second, empty line, yet it must not be lost on reading
// back. When a line is added the existing break serves as the separator, so it is not doubled.
TEST(Memo, TextSetIsReadBackAsSet)
{
    TRichEdit Edit(nullptr);
    Edit.SetText("edtA\r\n"); // a line break typed after an expression stays part of it
    EXPECT_EQ(Edit.Text(), "edtA\r\n");
    EXPECT_EQ(Edit.Lines().Count(), 1);
    Edit.Lines().Add("edtB");
    EXPECT_EQ(Edit.Text(), "edtA\r\nedtB");
}

struct TSpinCase
{
    const char* Name;
    int Min, Max;
    const char* Typed;
    // Expected twice over: as the number read, and as the text after leaving the control.
    int Value;
};

class SpinEditValue : public ::testing::TestWithParam<TSpinCase>
{
};

// The value read is already clamped while the typed text still stands; leaving the control then
// brings the text into line with it.
TEST_P(SpinEditValue, IsClampedToItsRange)
{
    const auto& P = GetParam();
    TSpinEdit Spin(nullptr);
    Spin.SetMinValue(P.Min);
    Spin.SetMaxValue(P.Max);
    Spin.UserSetText(P.Typed);
    EXPECT_EQ(Spin.Value(), P.Value);
    Spin.DoExit(); // leaving rewrites the text
    EXPECT_EQ(Spin.Text(), std::to_string(P.Value));
}

// Equal limits switch the clamping off, so 0 and 0 let 123456 through, and text that is no number
// ends at the minimum. With limits reversed to 10 and 5, 7 is below 10 and becomes 10 although
// that exceeds the maximum, while 20 passes the first test and is cut to 5 by the second.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinEditValue,
    ::testing::Values(TSpinCase{"InRange", 0, 100, "42", 42}, TSpinCase{"AboveMax", 0, 100, "250", 100},
                      TSpinCase{"BelowMin", 5, 100, "-3", 5}, TSpinCase{"NotANumberIsMin", 5, 100, "abc", 5},
                      TSpinCase{"EqualLimitsMeanNone", 0, 0, "123456", 123456},
                      TSpinCase{"Bounds", 0, 999999, "999999", 999999},
                      // Reversed limits, as a form file may hold them: the lower one is tested first.
                      TSpinCase{"ReversedBelowMin", 10, 5, "7", 10},
                      TSpinCase{"ReversedAboveMax", 10, 5, "20", 5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Unlike typing, setting the value in code clamps the text at once: 101 shows as 100. The down key
// then steps by one to 99.
TEST(SpinEdit, SetValueClampsAndArrowKeysStep)
{
    TSpinEdit Spin(nullptr);
    Spin.SetMinValue(0);
    Spin.SetMaxValue(100);
    Spin.SetValue(101);
    EXPECT_EQ(Spin.Text(), "100");
    Spin.UserKeyDown(VK_DOWN, 0);
    EXPECT_EQ(Spin.Value(), 99);
}

// Text set by the program fires nothing and leaves ItemIndex at -1 even where it equals an item.
// Picking an item fires the click before the change, and the text is already the new one when
// OnChange runs.
TEST(ComboBox, ChoosingAndTyping)
{
    TForm Form(nullptr);
    auto* Combo = new TComboBox(&Form);
    Combo->SetParent(&Form);
    for (const char* S : {"System Default", "dd/mm/yyyy"})
        Combo->Items().Add(S);
    std::vector<std::string> Log;
    Combo->OnClick = [&](TObject*) { Log.push_back("click"); };
    Combo->OnChange = [&](TObject*) { Log.push_back("change " + Combo->Text()); };
    Combo->SetText("System Default"); // the program's text selects nothing
    EXPECT_EQ(Combo->ItemIndex(), -1);
    user::Pick(*Combo, 1);
    EXPECT_EQ(Combo->Text(), "dd/mm/yyyy");
    // Retyping first empties the box and then types, hence one change with empty text before the
    // one with x. Typed text that is no item also drops the selection.
    user::Retype(*Combo, "x");
    EXPECT_EQ(Combo->ItemIndex(), -1);
    EXPECT_EQ(Log, (std::vector<std::string>{"click", "change dd/mm/yyyy", "change ", "change x"}));
    // In this style the text follows the index: 0 shows the first item, and -1 empties it.
    Combo->SetStyle(TComboBoxStyle::csDropDownList);
    Combo->SetItemIndex(0);
    EXPECT_EQ(Combo->Text(), "System Default");
    Combo->SetItemIndex(-1);
    EXPECT_EQ(Combo->Text(), "");
}

// ---- tab sheets ----

// A sheet deleted in code leaves its page control's page list at once; the active one hands over to the
// next sheet, and only sheets that stay hear OnShow or OnHide.
struct TSheetDeletion
{
    const char* Name;
    // Index into the three sheets in the order they are made, tshOne being 0; the same goes for
    // Active.
    int Deleted;
    int Active;                         // before
    std::vector<std::string> Remaining; // the page list after
    std::string ActiveAfter;
    // What the sheets' handlers log from the deletion alone, not from the setup before it.
    std::vector<std::string> Events;
};

class TabSheetDeletion : public ::testing::TestWithParam<TSheetDeletion>
{
};

// Deletes one sheet outright, without first taking it off the page control, and checks that the
// page list, active page, child list and page numbers all agree afterwards.
TEST_P(TabSheetDeletion, LeavesThePageListAndHandsOverTheActivePage)
{
    const TSheetDeletion& C = GetParam();
    // Declared before the form so that it outlives the sheets, whose handlers write to it.
    std::vector<std::string> Events;
    TForm Form(nullptr);
    auto* Pages = new TPageControl(&Form);
    Pages->SetParent(&Form);
    std::vector<TTabSheet*> Sheets;
    for (const char* Name : {"tshOne", "tshTwo", "tshThree"})
    {
        auto* Sheet = new TTabSheet(&Form);
        Sheet->SetName(Name);
        Sheet->SetPageControl(Pages);
        // Sheet is captured by value because the variable ends with each round of the loop, while
        // the object lives on.
        Sheet->OnShow = [&Events, Sheet](TObject*) { Events.push_back("show " + Sheet->Name()); };
        Sheet->OnHide = [&Events, Sheet](TObject*) { Events.push_back("hide " + Sheet->Name()); };
        Sheets.push_back(Sheet);
    }
    Pages->SetActivePage(Sheets[static_cast<std::size_t>(C.Active)]);
    // Setting up the pages and choosing the active one may log events too; only those of the
    // deletion are wanted.
    Events.clear();
    delete Sheets[static_cast<std::size_t>(C.Deleted)];
    std::vector<std::string> Names;
    for (int I = 0; I < Pages->PageCount(); ++I)
        Names.push_back(Pages->Pages(I)->Name());
    EXPECT_EQ(Names, C.Remaining);
    EXPECT_EQ(Pages->ActivePage() ? Pages->ActivePage()->Name() : "", C.ActiveAfter);
    EXPECT_EQ(Events, C.Events);
    // The sheet has to leave the general child list as well as the page list.
    EXPECT_EQ(Pages->ControlCount(), 2);
    for (int I = 0; I < Pages->PageCount(); ++I)
        EXPECT_EQ(Pages->Pages(I)->PageIndex(), I);
}

// Deleting an inactive sheet changes nothing for the active one and stays silent. An active sheet
// hands over to the one after it, so tshTwo gives way to tshThree. When the last goes there is
// none after it, and the first takes over, not the one before. In neither case does the deleted
// sheet log a hide.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabSheetDeletion,
    ::testing::Values(TSheetDeletion{"Inactive", 0, 1, {"tshTwo", "tshThree"}, "tshTwo", {}},
                      TSheetDeletion{
                          "ActiveInTheMiddle", 1, 1, {"tshOne", "tshThree"}, "tshThree", {"show tshThree"}},
                      TSheetDeletion{"ActiveLast", 2, 2, {"tshOne", "tshTwo"}, "tshOne", {"show tshOne"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Tears two sheets down in both ways, by deleting the page control and by destroying the form, and
// expects silence. A hand-over from sheet to sheet during the teardown would raise the counter.
TEST(TabSheet, NoSheetShowsOrHidesWhileItsPageControlOrItsFormGoes)
{
    for (const bool WholeForm : {false, true})
    {
        SCOPED_TRACE(WholeForm);
        // Lives outside the inner block, whose end destroys the form, so events fired by the
        // destructors are still counted before the check.
        int Events = 0;
        {
            TForm Form(nullptr);
            auto* Pages = new TPageControl(&Form);
            Pages->SetParent(&Form);
            for (int I = 0; I < 2; ++I)
            {
                auto* Sheet = new TTabSheet(&Form);
                Sheet->SetPageControl(Pages);
                Sheet->OnShow = [&Events](TObject*) { ++Events; };
                Sheet->OnHide = [&Events](TObject*) { ++Events; };
            }
            Pages->SetActivePageIndex(1); // the last made goes first with the form
            Events = 0;
            if (!WholeForm)
            {
                delete Pages;
                EXPECT_EQ(Form.ComponentCount(), 0); // the sheets went with it
            }
        }
        EXPECT_EQ(Events, 0);
    }
}

} // namespace
// Both widths count as zero, so the client-aligned panel covers the whole 400 x 300; taken as it
// stands, -5 would push its edges past the form's.
TEST(Controls, ABorderWidthBelowZeroKeepsNoRoom)
{
    // Outside the classic range (0 and up); the least int once overflowed the layout's sums.
    for (int Border : {-5, std::numeric_limits<int>::min()})
    {
        TForm Form(nullptr);
        Form.SetBorderStyle(TFormBorderStyle::bsNone);
        Form.SetBounds(0, 0, 400, 300);
        Form.SetBorderWidth(Border);
        auto* Panel = new TPanel(&Form);
        Panel->SetParent(&Form);
        Panel->SetAlign(TAlign::alClient);
        EXPECT_EQ(Panel->BoundsRect(), (TRect{0, 0, 400, 300})) << Border;
    }
}

// Controls whose font is the default share one: a change through one of them must reach it alone, and
// following the parent must give the same fonts as every control holding its own copy.
TEST(Font, AControlChangesOnlyItsOwnFontAndChildrenFollowTheirParents)
{
    TForm Form(nullptr);
    auto* Panel = new TPanel(&Form);
    Panel->SetParent(&Form);
    auto* A = new TEdit(&Form);
    auto* B = new TEdit(&Form);
    auto* Own = new TEdit(&Form);
    for (TEdit* E : {A, B, Own})
        E->SetParent(Panel);
    // Stops following the parent but keeps the font it has at this moment, which is why its height
    // is still -11 further down.
    Own->SetParentFont(false);

    // Changing a font through its control also ends the following: A's ParentFont turns false by
    // itself.
    A->Font().SetName("Arial");
    EXPECT_EQ(A->Font().Name(), "Arial");
    EXPECT_FALSE(A->ParentFont());
    // The list type is written out because the four pointers have different classes, from which
    // none could be deduced.
    for (const TControl* C : std::initializer_list<const TControl*>{&Form, Panel, B, Own})
        EXPECT_EQ(C->Font().Name(), "MS Sans Serif") << C->ClassName();
    EXPECT_TRUE(B->ParentFont());

    // A parent's change reaches the followers two levels down, not the controls with fonts of their own.
    Form.Font().SetHeight(-13);
    EXPECT_EQ(Panel->Font().Height(), -13);
    EXPECT_EQ(B->Font().Height(), -13);
    EXPECT_EQ(Own->Font().Height(), -11);
    EXPECT_EQ(A->Font().Height(), -11);
    EXPECT_TRUE(B->ParentFont());

    // A follower taken away keeps the font it had; one following again takes its parent's.
    B->SetParent(nullptr);
    Form.Font().SetHeight(-11);
    EXPECT_EQ(B->Font().Height(), -13);
    EXPECT_EQ(Panel->Font().Height(), -11);
    // Following again replaces the whole font, so Arial goes too and not just the height.
    A->SetParentFont(true);
    EXPECT_EQ(A->Font().Name(), "MS Sans Serif");
    // B still had ParentFont set while it had no parent, so joining the panel is enough to take
    // over -11 in place of -13.
    B->SetParent(Panel);
    EXPECT_EQ(B->Font().Height(), -11);
}

TEST(Font, SizeAndHeightConvertAsTheClassicMulDivOverTheWholeRange)
{
    // Height in pixels at 96 per inch, Size in points; a size whose height does not fit gives MulDiv's -1.
    struct TCase
    {
        int Height;
        int Size;
    };
    // Size is the negated, rounded value of Height x 72 / 96: -11 gives -8.25, rounded to -8 and
    // negated to 8; -13 gives -9.75 and so 10. Both int limits still fit, as three quarters of
    // them is in range.
    for (const TCase& C : {TCase{-11, 8}, TCase{11, -8}, TCase{0, 0}, TCase{-13, 10},
                           TCase{std::numeric_limits<int>::min(), 1610612736},
                           TCase{std::numeric_limits<int>::max(), -1610612735}})
    {
        TFont Font;
        Font.SetHeight(C.Height);
        EXPECT_EQ(Font.Size(), C.Size) << C.Height;
    }
    TFont Font;
    // The other way round Height is the negated Size x 96 / 72: 8 gives 10.67, rounded to 11 and
    // negated to -11.
    Font.SetSize(8);
    EXPECT_EQ(Font.Height(), -11);
    Font.SetSize(-8);
    EXPECT_EQ(Font.Height(), 11);
    Font.SetSize(1610612736); // 96/72 of it does not fit an int
    EXPECT_EQ(Font.Height(), 1);
    Font.SetSize(-1610612736); // gives the int minimum, which negates to itself
    EXPECT_EQ(Font.Height(), std::numeric_limits<int>::min());
}

} // namespace rtl
