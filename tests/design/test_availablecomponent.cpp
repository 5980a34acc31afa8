// The control picker: what it offers, where it opens, and moving its new rules into the editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DesignSupport.h"
#include <korvane/design/AvailableComponent.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/UserActions.h>

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// Drives the picker through the editor's popup menu and checks its contents, its position and what
// a double click, Enter or Escape does to both lists. The set-up opens an editor on two stored
// rules, which leaves five controls of the shared form to offer. A new rule travels as a pointer
// in the Objects slot of a picker item until the editor takes it over, so the tests can compare
// addresses as well as texts.
class AvailableComponent : public TDesignTest
{
  protected:
    // The editor lists edtName and a rule of edtAge stored when it was a memo.
    void SetUp() override
    {
        // The base set-up must run first: it creates the form that OpenEditor hands to the dialog.
        TDesignTest::SetUp();
        // Stored rules carry severity Warning and a field name starting with "Field ", which tells
        // them apart from the picker's new rules.
        Stored = Rules(StoredRule("edtName", "TEdit"), StoredRule("edtAge", "TMemo"));
        Editor = OpenEditor(*Stored);
    }

    // The reference is to the picker opened last and dangles once that picker closes, because
    // closing frees it.
    TfrmAvailableComponent& OpenPicker()
    {
        EXPECT_TRUE(user::ChoosePopup(*Editor->lstComponent, "Add Component"));
        return *frmAvailableComponent;
    }

    // Declared ahead of the editor, so it is destroyed after the dialog that was filled from it.
    std::unique_ptr<TValidationList> Stored;
    std::unique_ptr<TfrmValidationEditor> Editor;
};

TEST_F(AvailableComponent, LayoutLoadsAndBindsItsHandlers)
{
    TfrmAvailableComponent& P = OpenPicker();
    EXPECT_EQ(P.Name(), "frmAvailableComponent");
    EXPECT_EQ(P.Caption(), "Components");
    EXPECT_EQ(P.BorderStyle(), rtl::TFormBorderStyle::bsSizeToolWin);
    EXPECT_EQ(P.Width(), 139);
    EXPECT_EQ(P.Height(), 210);
    // The rectangles only carry four numbers here: the last two are width and height, not right
    // and bottom.
    EXPECT_EQ((rtl::TRect{P.lstComponent->Left(), P.lstComponent->Top(), P.lstComponent->Width(),
                          P.lstComponent->Height()}),
              (rtl::TRect{0, 0, 131, 183}));
    EXPECT_TRUE(P.lstComponent->Sorted());
    EXPECT_FALSE(P.lstComponent->MultiSelect());
    EXPECT_EQ(P.OnShow.MethodName(), "FormShow");
    EXPECT_EQ(P.OnClose.MethodName(), "FormClose");
    EXPECT_EQ(P.lstComponent->OnDblClick.MethodName(), "lstComponentDblClick");
    EXPECT_EQ(P.lstComponent->OnKeyUp.MethodName(), "lstComponentKeyUp");
    EXPECT_TRUE(P.Visible());
    // Not modal, so the editor stays usable while the picker is open; the selection test depends
    // on this.
    EXPECT_FALSE(P.Modal());
}

TEST_F(AvailableComponent, OffersUnlistedEditsCombosCheckBoxesAndRadioButtonsOnly)
{
    AddControl<rtl::TMemo>(*Form, "memNotes");
    AddControl<rtl::TRichEdit>(*Form, "rchText");
    AddControl<rtl::TSpinEdit>(*Form, "spnCount");
    AddControl<rtl::TPanel>(*Form, "pnlBottom");
    // The form owns the menu, so it is among the form's components and the picker has to pass over
    // it.
    new rtl::TPopupMenu(Form.get()); // non-visual, unnamed
    TfrmAvailableComponent& P = OpenPicker();
    // edtName is listed; edtAge is listed as a memo, so the edit is offered again.
    EXPECT_EQ(ItemTexts(*P.lstComponent),
              (std::vector<std::string>{"chkAgree : TCheckBox", "cmbColour : TComboBox", "edtAge : TEdit",
                                        "memNotes : TMemo", "mskDate : TMaskEdit", "rbYes : TRadioButton",
                                        "rchText : TRichEdit", "spnCount : TSpinEdit"}));
    const TValidComp& Rule = *static_cast<TValidComp*>(P.lstComponent->Items().Objects(0));
    // The whole record is compared, so fields not set here must still have their defaults.
    TValidComp Expected;
    Expected.Name = "chkAgree";
    Expected.ClassName = "TCheckBox";
    Expected.FieldName = "chkAgree";
    Expected.Severity = TSeverity::svError;
    Expected.DataTypeRec.DataType = TDataType::dtNone;
    EXPECT_EQ(Rule, Expected);

    // Filled once: showing it again adds nothing.
    P.Hide();
    P.Show();
    // Five controls of the shared form plus the memo, rich edit and spin edit; the panel is not
    // offered.
    EXPECT_EQ(P.lstComponent->Items().Count(), 8);
}

TEST_F(AvailableComponent, AFormWithoutEligibleControlsGivesAnEmptyPicker)
{
    rtl::TForm Bare(nullptr);
    AddControl<rtl::TButton>(Bare, "btnOK");
    AddControl<rtl::TListBox>(Bare, "lstItems");
    // Must be set before the picker opens, since the list is filled from the editor's form when it
    // is first shown.
    Editor->EditedForm = &Bare;
    EXPECT_EQ(OpenPicker().lstComponent->Items().Count(), 0);
}

TEST_F(AvailableComponent, OpensLeftOfTheEditorWithinTheScreen)
{
    struct TCase
    {
        rtl::TRect EditorAt; // left, top, and the editor's own size
        int Left;
        int Top;
    };
    // Left is the editor's left minus the picker's width of 139, and neither coordinate goes below
    // 0. For example 500 - 139 = 361, while 100 - 139 = -39 becomes 0.
    for (const TCase& C :
         std::vector<TCase>{{{500, 120, 413, 400}, 361, 120},
                            {{139, 0, 413, 400}, 0, 0},
                            {{100, 50, 413, 400}, 0, 50}, // nearer than its width: over the editor
                            {{300, -20, 413, 400}, 161, 0}})
    {
        Editor->SetBounds(C.EditorAt.Left, C.EditorAt.Top, C.EditorAt.Right, C.EditorAt.Bottom);
        TfrmAvailableComponent& P = OpenPicker();
        EXPECT_EQ(P.Left(), C.Left) << C.EditorAt.Left;
        EXPECT_EQ(P.Top(), C.Top) << C.EditorAt.Top;
        // Closing frees this picker, so each case positions a new one.
        user::CloseForm(P);
    }
}

TEST_F(AvailableComponent, DoubleClickMovesTheRuleIntoTheEditorAndStaysOpen)
{
    TfrmAvailableComponent& P = OpenPicker();
    // Fetched before the double click, which removes the item from the picker.
    auto* Rule = static_cast<TValidComp*>(P.lstComponent->Items().Objects(0));
    ASSERT_TRUE(user::DoubleClickItem(*P.lstComponent, 0)); // chkAgree
    EXPECT_EQ(ItemTexts(*Editor->lstComponent),
              (std::vector<std::string>{"chkAgree : TCheckBox", "edtAge : TMemo", "edtName : TEdit"}));
    EXPECT_EQ(Editor->Rule(0), Rule); // the very record
    EXPECT_EQ(P.lstComponent->ItemIndexOf("chkAgree : TCheckBox"), -1);
    EXPECT_TRUE(P.Visible());

    // The moved rule as the editor shows it.
    user::Pick(*Editor->lstComponent, 0);
    EXPECT_EQ(Editor->cmbSeverity->Text(), "Error");
    EXPECT_EQ(Editor->edtFieldName->Text(), "chkAgree");
    EXPECT_EQ(Editor->lblSummary->Caption(), "");
    EXPECT_FALSE(Editor->btnAdvanced->Enabled());

    // A control replaced by one of another class gets a second rule for its name.
    user::Pick(*P.lstComponent, "edtAge : TEdit");
    // Enter acts on the selected item, hence the pick before it, and moves the rule as a double
    // click does.
    user::PressKey(*P.lstComponent, rtl::VK_RETURN);
    EXPECT_EQ(ItemTexts(*Editor->lstComponent),
              (std::vector<std::string>{"chkAgree : TCheckBox", "edtAge : TEdit", "edtAge : TMemo",
                                        "edtName : TEdit"}));
}

TEST_F(AvailableComponent, TheEditorsSelectionFollowsItsRuleThroughInsertions)
{
    user::Pick(*Editor->lstComponent, "edtName : TEdit");
    // The list is sorted, so edtAge has index 0 and edtName index 1.
    ASSERT_EQ(Editor->SelectedIndex(), 1);
    TfrmAvailableComponent& P = OpenPicker();
    user::DoubleClickItem(*P.lstComponent, 0); // chkAgree, ahead of edtName
    // Index 0 again: with chkAgree gone, cmbColour has moved up to the top.
    user::DoubleClickItem(*P.lstComponent, 0); // cmbColour, ahead too
    // Two insertions ahead of it shift the selection from 1 to 3.
    ASSERT_EQ(Editor->SelectedIndex(), 3);
    EXPECT_EQ(Editor->Rule(3)->Name, "edtName");
    EXPECT_EQ(Editor->lblComponentName->Caption(), "edtName");
    // Had the selection stayed at index 1, these edits would land in the new cmbColour rule.
    user::Retype(*Editor->edtFieldName, "Field edtName?");
    user::Pick(*Editor->cmbSeverity, "None ");
    EXPECT_EQ(Editor->Rule(3)->FieldName, "Field edtName?");
    EXPECT_EQ(Editor->Rule(3)->Severity, TSeverity::svNone);
    EXPECT_EQ(Editor->Rule(0)->FieldName, "chkAgree");
    EXPECT_EQ(Editor->Rule(0)->Severity, TSeverity::svError);
}

TEST_F(AvailableComponent, EnterWithoutASelectionMovesNothingAndEscapeCloses)
{
    TfrmAvailableComponent& P = OpenPicker();
    // Focus alone selects no item, so Enter has nothing to move.
    user::Focus(*P.lstComponent);
    user::PressKey(*P.lstComponent, rtl::VK_RETURN);
    EXPECT_EQ(P.lstComponent->Items().Count(), 5);
    EXPECT_EQ(Editor->lstComponent->Items().Count(), 2);

    // With an item selected, the unchanged editor count shows that Escape does not move it.
    user::Pick(*P.lstComponent, 0);
    user::PressKey(*P.lstComponent, rtl::VK_ESCAPE); // closes and frees it, with the rules it still offers
    EXPECT_EQ(frmAvailableComponent, nullptr);
    EXPECT_EQ(Editor->lstComponent->Items().Count(), 2);
    // The null global alone would not prove the picker is gone, so the editor's components are
    // searched too.
    for (int I = 0; I < Editor->ComponentCount(); ++I)
        EXPECT_EQ(dynamic_cast<TfrmAvailableComponent*>(Editor->Components(I)), nullptr);
}

TEST_F(AvailableComponent, TwoPickersMoveTheSameControlOnce)
{
    TfrmAvailableComponent& First = OpenPicker();
    // The global now refers to this second picker, but the first stays open and its reference
    // stays valid.
    TfrmAvailableComponent& Second = OpenPicker();
    ASSERT_NE(&First, &Second);
    auto* Moved = static_cast<TValidComp*>(First.lstComponent->Items().Objects(0));
    user::DoubleClickItem(*First.lstComponent, 0);
    EXPECT_EQ(Second.lstComponent->Items()[0], "chkAgree : TCheckBox"); // it does not see the move
    // The editor already has this name and class, so its list stays at three items while the
    // picker still drops its own.
    user::DoubleClickItem(*Second.lstComponent, 0);
    EXPECT_EQ(ItemTexts(*Editor->lstComponent),
              (std::vector<std::string>{"chkAgree : TCheckBox", "edtAge : TMemo", "edtName : TEdit"}));
    EXPECT_EQ(Second.lstComponent->ItemIndexOf("chkAgree : TCheckBox"), -1);
    EXPECT_EQ(Editor->Rule(0), Moved); // the second picker's record was released instead
}

} // namespace
} // namespace korvane::test
