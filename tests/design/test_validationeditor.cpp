// The Validation Editor: its layout, listing the rules, the details of the selected rule, removal,
// composing and checking the expression.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DesignSupport.h"
#include <korvane/design/AvailableComponent.h>
#include <korvane/design/DataTypeDialog.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// Exercises the dialog on its own, outside the modal flow, opened on a stored list of four rules.
// Simulated clicks and key presses run the handlers bound by the layout, and the tests then read
// the controls, the rule records or the recorded message boxes. The list box is sorted, so an
// index means a position in the box, and Rule maps it back to the record. Two pieces of state link
// the handlers: SelectedIndex, which decides what the details edit, and CaretPos, which decides
// where text enters the expression.
class ValidationEditor : public TDesignTest
{
  protected:
    // edtName, edtAge, chkAgree and cmbColour listed; nothing selected.
    void SetUp() override
    {
        TDesignTest::SetUp();
        // edtAge alone gets svNone, so that selecting it after a rule with a warning has to change
        // the severity box.
        Stored = Rules(StoredRule("edtName", "TEdit"), StoredRule("edtAge", "TEdit", TSeverity::svNone),
                       StoredRule("chkAgree", "TCheckBox"), StoredRule("cmbColour", "TComboBox"));
        Editor = OpenEditor(*Stored);
    }

    // Searches the rules the dialog lists, not those in Stored, and compares names exactly.
    // Returns the live record, so a test can prepare it before selecting or read it after an edit.
    // An unlisted name throws, which ends the test.
    TValidComp& RuleNamed(const std::string& Name)
    {
        for (int I = 0; I < Editor->lstComponent->Items().Count(); ++I)
            if (Editor->Rule(I)->Name == Name) return *Editor->Rule(I);
        throw std::runtime_error("no rule " + Name);
    }
    // Rebuilds the item text from the record, for example "edtAge : TEdit", and clicks it as a
    // user would. The assertion leaves only this helper when it fails; the calling test goes on.
    void Select(const std::string& Name)
    {
        ASSERT_TRUE(user::Pick(*Editor->lstComponent, Name + " : " + RuleNamed(Name).ClassName));
    }

    // Declared before Editor and therefore destroyed after it, since the dialog works on records
    // that this list holds.
    std::unique_ptr<TValidationList> Stored;
    std::unique_ptr<TfrmValidationEditor> Editor;
};

// ---- layout ----

TEST_F(ValidationEditor, LayoutLoadsWithItsGeometryAndStartsWithoutSelection)
{
    TfrmValidationEditor& E = *Editor;
    EXPECT_EQ(E.Name(), "frmValidationEditor");
    EXPECT_EQ(E.Caption(), "Validation Editor");
    EXPECT_EQ(E.BorderStyle(), rtl::TFormBorderStyle::bsSizeable);
    EXPECT_EQ((rtl::TRect{E.Left(), E.Top(), E.Width(), E.Height()}), (rtl::TRect{211, 108, 413, 400}));
    EXPECT_EQ(E.Font().Name(), "MS Sans Serif");
    // Pairs a control with its expected place, so that one loop checks them all and names the
    // offender.
    struct TBounds
    {
        rtl::TControl* Control;
        rtl::TRect Expected; // left, top, width, height
    };
    // Positions are relative to the parent, and neighbours have to meet without gaps: the list
    // ends at 2 + 144 = 146, where the splitter starts, and the details box starts at 146 + 3 =
    // 149. The lower group starts at 204, the height of the upper one.
    for (const TBounds& B : std::vector<TBounds>{{E.GroupBox2, {0, 0, 405, 204}},
                                                 {E.lstComponent, {2, 15, 144, 187}},
                                                 {E.Splitter1, {146, 15, 3, 187}},
                                                 {E.GroupBox3, {149, 15, 254, 187}},
                                                 {E.cmbSeverity, {80, 32, 145, 21}},
                                                 {E.btnAdvanced, {90, 80, 75, 17}},
                                                 {E.GroupBox4, {2, 100, 250, 85}},
                                                 {E.lblSummary, {2, 15, 246, 68}},
                                                 {E.GroupBox1, {0, 204, 405, 169}},
                                                 {E.rchExpression, {2, 15, 401, 62}},
                                                 {E.edtExprMessage, {64, 80, 338, 21}},
                                                 {E.btnBracket, {200, 148, 40, 17}}})
        EXPECT_EQ((rtl::TRect{B.Control->Left(), B.Control->Top(), B.Control->Width(), B.Control->Height()}),
                  B.Expected)
            << B.Control->Name();

    // Sorting is a property of the box, so indices used in the other tests follow the alphabet and
    // not the stored order.
    EXPECT_TRUE(E.lstComponent->Sorted());
    EXPECT_FALSE(E.lstComponent->MultiSelect());
    EXPECT_EQ(E.lstComponent->PopupMenu(), E.popComponent);
    for (rtl::TComboBox* Combo : {E.cmbSeverity, E.cmbExprSeverity})
    {
        EXPECT_EQ(Combo->Style(), rtl::TComboBoxStyle::csDropDownList);
        // The order matters as well as the text, because index 0 stands for svNone. The space
        // after None is part of the entry.
        EXPECT_EQ(Combo->Items().Text(), "None \r\nWarning\r\nError\r\n");
    }
    // The menu entries take their command from the actions, so the menu and the action cannot
    // drift apart in caption or handler.
    EXPECT_EQ(E.AddComponent1->Action(), E.acnAdd);
    EXPECT_EQ(E.RemoveComponent1->Action(), E.acnRemove);
    EXPECT_EQ(E.acnAdd->Caption(), "&Add Component");
    EXPECT_EQ(E.acnRemove->Caption(), "&Remove Component");
    EXPECT_TRUE(E.rchExpression->PlainText());
    EXPECT_TRUE(E.lblSummary->WordWrap());
    // Collected in the order of the controls below and compared as one list, so both lists must be
    // kept in step. The caption "and " ends in a space, but what the button inserts is a text of
    // its own.
    std::vector<std::string> Captions;
    for (rtl::TControl* C :
         std::vector<rtl::TControl*>{E.btnInsertComponent, E.btnEvaluate, E.btnAnd, E.btnOr, E.btnNot,
                                     E.btnXor, E.btnBracket, E.btnAdvanced, E.Label1, E.Label3, E.Label2,
                                     E.Label6, E.Label5, E.GroupBox2, E.GroupBox3, E.GroupBox4, E.GroupBox1})
        Captions.push_back(C->Caption());
    EXPECT_EQ(Captions, (std::vector<std::string>{"Insert Component", "Evaluate", "and ", "or", "not", "xor",
                                                  "( )", "Advanced", "Name:", "Severity:", "Field Name:",
                                                  "Message:", "Severity:", "Compulsory Components", "Details",
                                                  "Summary", "Expressions"}));

    // The initial state.
    EXPECT_FALSE(E.btnAdvanced->Enabled());
    // -1 stands for no rule, and a caret of 0 means that a first insertion goes to the front of
    // the expression.
    EXPECT_EQ(E.SelectedIndex(), -1);
    EXPECT_EQ(E.CaretPos(), 0);
    EXPECT_EQ(E.lstComponent->ItemIndex(), -1);
}

// Opened in German, the layout's captions are translated once loaded; the severity lists hold values,
// which stay, and the summary of the selected rule is German too.
TEST_F(ValidationEditor, GermanLayoutTranslatesCaptionsButNotValues)
{
    const rtl::TLanguageGuard Guard;
    rtl::SetLanguage("de");
    auto Age = StoredRule("edtAge", "TEdit");
    Age->DataTypeRec.DataType = TDataType::dtInteger;
    // Of the two flags the second is set, which the summary words as "nicht negativ". The "18"
    // becomes the lower bound, and the empty last string adds no upper bound to the sentence.
    Age->DataTypeRec.Integer = {false, true, "18", ""};
    auto List = Rules(std::move(Age));
    auto German = OpenEditor(*List);
    EXPECT_EQ(German->Caption(), "Validierungseditor");
    EXPECT_EQ(German->GroupBox2->Caption(), "Pflichtkomponenten");
    EXPECT_EQ(German->btnEvaluate->Caption(), "Auswerten");
    // The two escapes are the UTF-8 bytes of the u with umlaut. A hex escape runs on for as long
    // as hex digits follow, and it ends properly here because g is not one.
    EXPECT_EQ(German->acnAdd->Caption(), "Komponente &hinzuf\xC3\xBCgen");
    EXPECT_EQ(German->btnBracket->Caption(), "( )");
    EXPECT_EQ(German->cmbSeverity->Items().Text(), "None \r\nWarning\r\nError\r\n");
    ASSERT_TRUE(user::Pick(*German->lstComponent, "edtAge : TEdit"));
    EXPECT_EQ(
        German->lblSummary->Caption(),
        "Diese Komponente erwartet eine beliebige ganze Zahl (nicht negativ) mit einer Untergrenze von 18.");
    // The editor opened before, in English, is left as it was.
    EXPECT_EQ(Editor->Caption(), "Validation Editor");
}

// The layout names its handlers as text, so a renamed method would compile and still be lost.
// Comparing the stored names catches that for each binding in the table.
TEST_F(ValidationEditor, LayoutBindsEveryHandlerByName)
{
    TfrmValidationEditor& E = *Editor;
    struct TBinding
    {
        const char* Where;
        // A reference to the name held by the event, so the table must not be used after the
        // editor is gone.
        const std::string& Method;
        const char* Expected;
    };
    const std::vector<TBinding> Bindings{
        {"form OnCreate", E.OnCreate.MethodName(), "FormCreate"},
        {"list OnClick", E.lstComponent->OnClick.MethodName(), "lstComponentClick"},
        {"list OnDblClick", E.lstComponent->OnDblClick.MethodName(), "lstComponentDblClick"},
        {"list OnKeyUp", E.lstComponent->OnKeyUp.MethodName(), "lstComponentKeyUp"},
        {"severity OnChange", E.cmbSeverity->OnChange.MethodName(), "cmbSeverityChange"},
        {"field name OnChange", E.edtFieldName->OnChange.MethodName(), "edtFieldNameChange"},
        {"advanced OnClick", E.btnAdvanced->OnClick.MethodName(), "btnAdvancedClick"},
        {"add OnExecute", E.acnAdd->OnExecute.MethodName(), "acnAddExecute"},
        {"remove OnExecute", E.acnRemove->OnExecute.MethodName(), "acnRemoveExecute"},
        {"insert OnClick", E.btnInsertComponent->OnClick.MethodName(), "btnInsertComponentClick"},
        {"and OnClick", E.btnAnd->OnClick.MethodName(), "btnAndClick"},
        {"or OnClick", E.btnOr->OnClick.MethodName(), "btnOrClick"},
        {"not OnClick", E.btnNot->OnClick.MethodName(), "btnNotClick"},
        {"xor OnClick", E.btnXor->OnClick.MethodName(), "btnXorClick"},
        {"bracket OnClick", E.btnBracket->OnClick.MethodName(), "btnBracketClick"},
        {"evaluate OnClick", E.btnEvaluate->OnClick.MethodName(), "btnEvaluateClick"},
        {"expression OnEnter", E.rchExpression->OnEnter.MethodName(), "rchExpressionEnter"},
        {"expression OnExit", E.rchExpression->OnExit.MethodName(), "rchExpressionExit"},
    };
    for (const TBinding& B : Bindings)
        EXPECT_EQ(B.Method, B.Expected) << B.Where;
    // The boxes read back when the dialog closes have no handlers of their own.
    EXPECT_FALSE(E.edtExprMessage->OnChange.Assigned());
    EXPECT_FALSE(E.cmbExprSeverity->OnChange.Assigned());
    EXPECT_FALSE(E.rchExpression->OnChange.Assigned());
}

// ---- listing the rules ----

// Registering is the program's call, not the editor's: opened before it, the editor names that call.
TEST_F(ValidationEditor, OpenedBeforeItsClassesAreRegisteredItNamesTheRegisteringCall)
{
    // Puts the class registry in the state of a program that has not registered its classes yet.
    // The editor opened in SetUp is already loaded and not concerned.
    rtl::UnRegisterClass(rtl::TRichEdit::StaticClass());
    try
    {
        // The constructor loads the layout, so the missing class shows up here as an exception and
        // no half-built dialog is left.
        TfrmValidationEditor Early(nullptr);
        ADD_FAILURE() << "opened without TRichEdit registered";
    }
    catch (const rtl::EReadError& E)
    {
        const std::string Message = E.what();
        // Searches for the two parts that matter, so the rest of the message can be worded freely.
        EXPECT_NE(Message.find("Class TRichEdit not found"), std::string::npos) << Message;
        EXPECT_NE(Message.find("korvane::RegisterPackageClasses()"), std::string::npos) << Message;
    }
    // The class registry is shared by the whole process, so later tests could not open an editor
    // without this. The failure above is not fatal, so this line is reached in that case too.
    rtl::RegisterPlatformClasses();
}

TEST_F(ValidationEditor, ListsRulesOfExistingWindowedControlsOnceUnderTheirStoredClass)
{
    auto Given =
        Rules(StoredRule("edtName", "TEdit"), StoredRule("edtGone", "TEdit"), // the control was deleted
              StoredRule("EDTAGE", "TEdit"),                                  // renamed by letter case only
              StoredRule("lblTitle", "TLabel"),                               // not a windowed control
              StoredRule("mskDate", "TEdit"),      // now of another class: stored class shown
              StoredRule("rbYes", "TRadioButton"), //
              StoredRule("RBYES", "TRadioButton"), // another name, not listed: no such control
              StoredRule("edtName", "TEDIT"));     // the same item text ignoring case
    // The first and the last rule are both called edtName, so only their addresses tell which of
    // them is listed and which stays behind.
    TValidComp* Name = Given->Items(0);
    TValidComp* Duplicate = Given->Items(7);
    auto E = OpenEditor(*Given);
    EXPECT_EQ(ItemTexts(*E->lstComponent),
              (std::vector<std::string>{"edtName : TEdit", "mskDate : TEdit", "rbYes : TRadioButton"}));
    EXPECT_EQ(E->Rule(0), Name);
    // Joins name and class with their letter case kept, so that "TEdit" and "TEDIT" remain
    // distinguishable in the comparisons below.
    auto Texts = [](const TValidationList& List)
    {
        std::vector<std::string> Result;
        for (TValidComp* R : List)
            Result.push_back(R->Name + " : " + R->ClassName);
        return Result;
    };
    EXPECT_EQ(Given->Count(), 8); // listing takes nothing away

    // GetList takes the listed rules out; the list they came from keeps the others.
    auto Back = E->GetList();
    EXPECT_EQ(Texts(*Back),
              (std::vector<std::string>{"edtName : TEdit", "mskDate : TEdit", "rbYes : TRadioButton"}));
    // The record is moved from one list to the other, not copied, so pointers held elsewhere stay
    // valid.
    EXPECT_EQ(Back->Items(0), Name);
    EXPECT_EQ(Texts(*Given),
              (std::vector<std::string>{"edtGone : TEdit", "EDTAGE : TEdit", "lblTitle : TLabel",
                                        "RBYES : TRadioButton", "edtName : TEDIT"}));
    // Taking out positions 0, 4 and 5 leaves 1, 2, 3, 6 and 7 in their old order, so the duplicate
    // moves from 7 to 4.
    EXPECT_EQ(Given->IndexOf(Duplicate), 4);
    EXPECT_EQ(E->lstComponent->Items().Count(), 0); // handed over: nothing left for the dialog
}

TEST_F(ValidationEditor, ItemsAreSortedIgnoringCase)
{
    // edtName was stored first and comes last, so a stored position must not be used as an index
    // into the box.
    EXPECT_EQ(ItemTexts(*Editor->lstComponent),
              (std::vector<std::string>{"chkAgree : TCheckBox", "cmbColour : TComboBox", "edtAge : TEdit",
                                        "edtName : TEdit"}));
}

// ---- the selected rule ----

TEST_F(ValidationEditor, WithoutASelectionTheDetailsChangeNoRule)
{
    // The box accepts typing even without a selection; the text must simply not reach a rule.
    ASSERT_TRUE(user::Type(*Editor->edtFieldName, "typed"));
    ASSERT_TRUE(user::Pick(*Editor->cmbSeverity, "Error"));
    user::Click(*Editor->btnInsertComponent);
    user::Click(*Editor->btnAdvanced); // disabled
    bool Opened = false;
    Headless().ModalHandler = [&](rtl::TCustomForm& F)
    {
        Opened = true;
        user::CloseForm(F);
    };
    Editor->btnAdvancedClick(Editor->btnAdvanced); // even when called: no rule, no dialog
    EXPECT_FALSE(Opened);
    EXPECT_EQ(Editor->rchExpression->Text(), "");
    for (int I = 0; I < Editor->lstComponent->Items().Count(); ++I)
    {
        // StoredRule gives each rule this field name, so a difference here means that the typed
        // text leaked into a record.
        EXPECT_EQ(Editor->Rule(I)->FieldName, "Field " + Editor->Rule(I)->Name);
        // None of the four rules starts with svError, so finding it could only come from the pick
        // above.
        EXPECT_NE(Editor->Rule(I)->Severity, TSeverity::svError);
    }
}

TEST_F(ValidationEditor, ClickShowsTheRuleAndTheDetailsEditIt)
{
    // Set before selecting, because the summary is worked out from the record when the rule is
    // shown.
    RuleNamed("edtName").DataTypeRec.DataType = TDataType::dtText;
    RuleNamed("edtName").DataTypeRec.Text.MinLength = 3;
    Select("edtName");
    // The order in the box is chkAgree 0, cmbColour 1, edtAge 2, edtName 3.
    EXPECT_EQ(Editor->SelectedIndex(), 3);
    EXPECT_EQ(Editor->lblComponentName->Caption(), "edtName");
    EXPECT_EQ(Editor->cmbSeverity->Text(), "Warning");
    EXPECT_EQ(Editor->edtFieldName->Text(), "Field edtName");
    EXPECT_EQ(Editor->lblSummary->Caption(), "This component expects text with a minimum length of 3.");
    EXPECT_TRUE(Editor->btnAdvanced->Enabled());

    // Each change is written to the record while typing; no button or change of selection is
    // needed to store it.
    user::Retype(*Editor->edtFieldName, "Field edtName!");
    user::Pick(*Editor->cmbSeverity, "None ");
    EXPECT_EQ(RuleNamed("edtName").FieldName, "Field edtName!");
    EXPECT_EQ(RuleNamed("edtName").Severity, TSeverity::svNone);
    // The rule next to it must be untouched, which shows that the edit follows the selection.
    EXPECT_EQ(RuleNamed("edtAge").FieldName, "Field edtAge");

    Select("edtAge");
    EXPECT_EQ(Editor->edtFieldName->Text(), "Field edtAge");
    EXPECT_EQ(Editor->cmbSeverity->ItemIndex(), 0);
    EXPECT_EQ(Editor->lblSummary->Caption(), ""); // dtNone
}

TEST_F(ValidationEditor, FieldNameRefusesTheRuleLineSeparatorAsItIsTyped)
{
    Select("edtName");
    // Only the semicolon is dropped and the space after it stays, so "Name; first" becomes "Name
    // first". The box and the record are both checked because they have to agree.
    user::Retype(*Editor->edtFieldName, "Name; first");
    EXPECT_EQ(Editor->edtFieldName->Text(), "Name first");
    EXPECT_EQ(RuleNamed("edtName").FieldName, "Name first");
}

TEST_F(ValidationEditor, AdvancedIsEnabledOnlyForRulesOfEditControls)
{
    auto Given = Rules(StoredRule("edtName", "TEdit"), StoredRule("mskDate", "TMaskEdit"),
                       StoredRule("chkAgree", "TCheckBox"), StoredRule("rbYes", "TRadioButton"),
                       StoredRule("cmbColour", "TComboBox"), StoredRule("lstChoices", "TListBox"),
                       StoredRule("edtAge", "TCheckBox"));
    auto E = OpenEditor(*Given);
    struct TCase
    {
        const char* Item;
        bool Enabled;
    };
    // The order switches between enabled and disabled almost every time, so a button that merely
    // kept its last state would fail.
    for (const TCase& C :
         std::vector<TCase>{{"chkAgree : TCheckBox", false},
                            {"edtName : TEdit", true},
                            {"rbYes : TRadioButton", false},
                            {"mskDate : TMaskEdit", true},
                            {"cmbColour : TComboBox", false},
                            {"lstChoices : TListBox", false},
                            {"edtAge : TCheckBox", true}}) // the control's class decides, not the stored one
    {
        user::Pick(*E->lstComponent, C.Item);
        EXPECT_EQ(E->btnAdvanced->Enabled(), C.Enabled) << C.Item;
    }
    // The name is matched exactly, so a different letter case counts as no such control. An
    // unknown name gives false and does not throw.
    EXPECT_TRUE(E->ShowAdvanced("edtName"));
    EXPECT_FALSE(E->ShowAdvanced("EDTNAME"));
    EXPECT_FALSE(E->ShowAdvanced("edtGone"));
}

TEST_F(ValidationEditor, AdvancedEditsTheDataConversionAndRefreshesTheSummary)
{
    // edtAge starts without a data type and therefore with an empty summary, so any text shown
    // later comes from the dialog.
    Select("edtAge");
    int Shown = 0;
    Headless().ModalHandler = [&](rtl::TCustomForm& F)
    {
        auto& Dialog = dynamic_cast<TfrmProperties&>(F);
        ++Shown;
        // The editor owns the data type dialog, which matters for the last check of this test.
        EXPECT_EQ(Dialog.Owner(), Editor.get());
        user::Pick(*Dialog.grpData, 5); // Integer
        user::CloseForm(Dialog);
    };
    user::Click(*Editor->btnAdvanced);
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(RuleNamed("edtAge").DataTypeRec.DataType, TDataType::dtInteger);
    // The rule is not selected again, so the handler itself has to refresh the summary once the
    // dialog has closed.
    EXPECT_EQ(Editor->lblSummary->Caption(), "This component expects any integer.");
    // Without an explicit release the dialog would stay among the editor's components until the
    // editor is destroyed, one more for each click.
    for (int I = 0; I < Editor->ComponentCount(); ++I) // the data type dialog is gone again
        EXPECT_EQ(dynamic_cast<TfrmProperties*>(Editor->Components(I)), nullptr);
}

// ---- removing ----

TEST_F(ValidationEditor, RemovingReleasesTheRuleAndEmptiesTheDetails)
{
    Select("edtAge");
    // The menu text is given without the ampersand that marks the access key in the action's
    // caption.
    ASSERT_TRUE(user::ChoosePopup(*Editor->lstComponent, "Remove Component"));
    EXPECT_EQ(ItemTexts(*Editor->lstComponent),
              (std::vector<std::string>{"chkAgree : TCheckBox", "cmbColour : TComboBox", "edtName : TEdit"}));
    // edtName has moved up to index 2, where edtAge was. A selection kept at 2 would make the next
    // edit change the wrong rule.
    EXPECT_EQ(Editor->SelectedIndex(), -1);
    EXPECT_EQ(Editor->lblComponentName->Caption(), "");
    EXPECT_EQ(Editor->cmbSeverity->ItemIndex(), -1);
    EXPECT_EQ(Editor->edtFieldName->Text(), "");
    EXPECT_EQ(Editor->lblSummary->Caption(), "");
    EXPECT_TRUE(Editor->btnAdvanced->Enabled()); // keeps its state, but acts on nothing

    user::Type(*Editor->edtFieldName, "x");
    user::Click(*Editor->btnInsertComponent);
    // Here the button is still enabled, so the click does reach the handler, and it is the missing
    // selection that has to stop it.
    user::Click(*Editor->btnAdvanced);
    EXPECT_EQ(Editor->rchExpression->Text(), "");
    for (int I = 0; I < Editor->lstComponent->Items().Count(); ++I)
        EXPECT_EQ(Editor->Rule(I)->FieldName, "Field " + Editor->Rule(I)->Name);
}

TEST_F(ValidationEditor, DeleteKeyRemovesTheSelectedRuleAndNothingWithoutOne)
{
    // The key needs the focus but no selection, so this press reaches the handler with nothing to
    // remove.
    ASSERT_TRUE(user::Focus(*Editor->lstComponent));
    user::PressKey(*Editor->lstComponent, rtl::VK_DELETE);
    EXPECT_EQ(Editor->lstComponent->Items().Count(), 4);

    Select("chkAgree");
    user::PressKey(*Editor->lstComponent, rtl::VK_DELETE);
    EXPECT_EQ(ItemTexts(*Editor->lstComponent),
              (std::vector<std::string>{"cmbColour : TComboBox", "edtAge : TEdit", "edtName : TEdit"}));
    // The details were emptied by the removal; a second Delete changes nothing more.
    user::Type(*Editor->edtFieldName, "kept");
    user::PressKey(*Editor->lstComponent, rtl::VK_DELETE);
    EXPECT_EQ(Editor->lstComponent->Items().Count(), 3);
    // A removal empties the details, so the surviving text shows that the second key press stopped
    // before that step.
    EXPECT_EQ(Editor->edtFieldName->Text(), "kept");
}

TEST_F(ValidationEditor, AddOpensAnotherPickerEachTime)
{
    user::ChoosePopup(*Editor->lstComponent, "Add Component");
    // The global names only the latest picker, so the first has to be remembered before the second
    // is opened.
    TfrmAvailableComponent* First = frmAvailableComponent;
    user::Focus(*Editor->lstComponent);
    user::PressKey(*Editor->lstComponent, rtl::VK_INSERT);
    TfrmAvailableComponent* Second = frmAvailableComponent;
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    EXPECT_NE(First, Second);
    EXPECT_EQ(First->Owner(), Editor.get());
    EXPECT_TRUE(First->Visible());
    EXPECT_TRUE(Second->Visible());
    // The picker must not block the editor, since the rest of this test goes on working in the
    // list behind it.
    EXPECT_FALSE(First->Modal());
    // From here on First and Second point to destroyed forms, so only the global may be looked at.
    // It has to be reset to null, or the next user of it would reach a dead picker.
    Editor.reset(); // both pickers go with the editor
    EXPECT_EQ(frmAvailableComponent, nullptr);
}

// ---- composing the expression ----

TEST_F(ValidationEditor, EachOperatorButtonInsertsItsTextAndMovesTheCaretPastIt)
{
    struct TCase
    {
        // A pointer to member and not to a button, because the editor it applies to is created
        // anew in each pass.
        rtl::TBitBtn* TfrmValidationEditor::*Button;
        const char* Inserted;
    };
    for (const TCase& C : std::vector<TCase>{{&TfrmValidationEditor::btnAnd, " and "},
                                             {&TfrmValidationEditor::btnOr, " or "},
                                             {&TfrmValidationEditor::btnNot, " not "},
                                             {&TfrmValidationEditor::btnXor, " xor "},
                                             {&TfrmValidationEditor::btnBracket, "()"}})
    {
        // A fresh editor starts with the caret at 0; a reused one would carry over the position
        // from the previous button. It can share Stored with the fixture's editor because listing
        // leaves the rules in their list.
        auto E = OpenEditor(*Stored);
        E->rchExpression->SetText("edtName");
        user::Click(*(E.get()->*C.Button));
        // The caret was never placed: the insertion goes before the existing text.
        EXPECT_EQ(E->rchExpression->Text(), std::string(C.Inserted) + "edtName");
        // The caret moves by the length of the inserted text: 5 for " and ", 4 for " or ", 2 for
        // "()".
        EXPECT_EQ(E->CaretPos(), static_cast<int>(std::string(C.Inserted).size())) << C.Inserted;
    }
}

TEST_F(ValidationEditor, InsertionsFollowOneAnotherAtTheSavedCaret)
{
    Editor->rchExpression->SetText("edtName or edtAge");
    // Position 7 is just after edtName, in the middle of the text, so insertions at the front or
    // the end would give a different result.
    user::PlaceCaret(*Editor->rchExpression, 7);
    user::Click(*Editor->btnAnd); // takes the focus: the caret position is saved first
    user::Click(*Editor->btnNot);
    Select("chkAgree");
    user::Click(*Editor->btnInsertComponent);
    // Each insertion starts where the last one ended: 7 + 5 for " and " is 12, + 5 for " not " is
    // 17, + 8 for chkAgree is 25. The two spaces in a row come from joining " and " and " not ",
    // which are not merged.
    EXPECT_EQ(Editor->rchExpression->Text(), "edtName and  not chkAgree or edtAge");
    EXPECT_EQ(Editor->CaretPos(), 25);

    // "()" leaves the caret after the closing parenthesis.
    user::Click(*Editor->btnBracket);
    // A double-click selects the item and inserts its name without the class. The caret goes from
    // 25 to 27 with the brackets and to 33 with the six letters of edtAge.
    user::DoubleClickItem(*Editor->lstComponent, 2); // edtAge
    EXPECT_EQ(Editor->rchExpression->Text(), "edtName and  not chkAgree()edtAge or edtAge");
    EXPECT_EQ(Editor->SelectedIndex(), 2);

    // Back in the box, the caret is just after the last insertion.
    user::Focus(*Editor->rchExpression);
    // Entering the box restores the saved position, so typing continues where the buttons left
    // off.
    EXPECT_EQ(Editor->rchExpression->SelStart(), 33);
}

TEST_F(ValidationEditor, AddTextPastTheEndOfAShortenedTextAppends)
{
    Editor->rchExpression->SetText("edtName and edtAge");
    // 18 is the length of the whole text, so the caret stands at its very end.
    user::PlaceCaret(*Editor->rchExpression, 18);
    // Leaving the box is what saves the position; the text set afterwards does not adjust it.
    user::Leave(*Editor->rchExpression);
    Editor->rchExpression->SetText("x");
    EXPECT_EQ(Editor->AddText(" or "), "x or ");
    // The saved position is advanced by the four inserted characters, 18 + 4 = 22, although the
    // text is only five characters long. The insertion tolerates a position beyond the end, so no
    // limit is applied here.
    EXPECT_EQ(Editor->CaretPos(), 22);
}

// ---- checking the syntax ----

TEST_F(ValidationEditor, EvaluateReportsThroughMessageBoxes)
{
    struct TCase
    {
        const char* Expression;
        std::vector<rtl::TMessageRecord> Expected;
    };
    // An empty expression is passed over without a box. Names are found regardless of letter case,
    // as EDTAGE shows, and an unknown one is reported in capitals. edtGone is none of the four
    // listed rules.
    const std::vector<TCase> Cases{
        {"", {}},
        {"edtName and chkAgree", {InfoBox("No errors were detected.")}},
        {"EDTAGE or not (cmbColour)", {InfoBox("No errors were detected.")}},
        {"edtName and edtGone", {ErrorBox("EDTGONE is not a valid component!")}},
        {"edtName and (chkAgree", {ErrorBox("Missing right parentheses \")\" has been detected.")}},
    };
    for (const TCase& C : Cases)
    {
        // The transcript accumulates over the whole test, so without clearing it each case would
        // also see the messages of those before it.
        Headless().ClearTranscript();
        Editor->rchExpression->SetText(C.Expression);
        user::Click(*Editor->btnEvaluate);
        EXPECT_EQ(Transcript(), C.Expected) << C.Expression;
    }
}

} // namespace
} // namespace korvane::test
