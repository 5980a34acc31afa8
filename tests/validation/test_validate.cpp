#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{
namespace
{

using rtl::TMessageRecord;
using rtl::TMsgDlgType;
using V = TSeverity;

// What a failing rule says when its field name is left as the component's name and its least
// length is 3, as EditRule sets it; the combo box has a text of its own. MsgExpr is not built in:
// the tests hand it to the validator.
const std::string MsgA = "The field edtA expects text with a minimum length of 3 characters.";
const std::string MsgB = "The field edtB expects text with a minimum length of 3 characters.";
const std::string MsgC = "A value for cmbC should be chosen from the list.";
const std::string MsgExpr = "Check the form.";

// One box: every message followed by CR LF, the last one included.
TMessageRecord Box(TMsgDlgType Type, std::initializer_list<std::string> Messages)
{
    std::string Text;
    for (const std::string& M : Messages)
        Text += M + "\r\n";
    return {Type, Text};
}
// Severity none is shown as information, and warning and error as boxes of the same kind, so a
// test picks the helper by the severity of the messages it expects.
TMessageRecord Info(std::initializer_list<std::string> M)
{
    return Box(TMsgDlgType::mtInformation, M);
}
TMessageRecord Warn(std::initializer_list<std::string> M)
{
    return Box(TMsgDlgType::mtWarning, M);
}
TMessageRecord Err(std::initializer_list<std::string> M)
{
    return Box(TMsgDlgType::mtError, M);
}

const std::vector<TMessageRecord>& Transcript()
{
    return rtl::HeadlessBackend()->Transcript();
}

// A text rule that an empty edit fails with MsgA / MsgB, or any rule made as the picker makes it.
TValidComp& AddRule(TKorvane& K, const std::string& Name, const std::string& ClassName, TSeverity Severity,
                    int MinLength = -1)
{
    // A MinLength of 0 or more makes a text rule with that least length; the default of -1 leaves
    // the rule's settings as NewValidComp made them.
    auto Rule = NewValidComp(Name, ClassName);
    Rule->Severity = Severity;
    if (MinLength >= 0)
    {
        Rule->DataTypeRec.DataType = TDataType::dtText;
        Rule->DataTypeRec.Text.MinLength = MinLength;
    }
    // Taken before the move, since Rule is empty afterwards. The rule itself stays where it is, so
    // the reference is good while the list holds it.
    TValidComp& Ref = *Rule;
    K.GetValidationList()->Add(std::move(Rule));
    return Ref;
}

// A form owning, in this order: edits edtA and edtB (empty), combo box cmbC (items, none chosen),
// check box chkD and radio button rbE (unticked), then the validator.
struct TRunForm
{
    // Declared first because the members below are initialised in order and need the form as their
    // owner. The form frees them, so the plain pointers must not be deleted or used after it.
    std::unique_ptr<rtl::TForm> Form = std::make_unique<rtl::TForm>(nullptr);
    rtl::TEdit* edtA = Make<rtl::TEdit>("edtA");
    rtl::TEdit* edtB = Make<rtl::TEdit>("edtB");
    rtl::TComboBox* cmbC = Make<rtl::TComboBox>("cmbC");
    rtl::TCheckBox* chkD = Make<rtl::TCheckBox>("chkD");
    rtl::TRadioButton* rbE = Make<rtl::TRadioButton>("rbE");
    TKorvane* K = new TKorvane(Form.get());

    TRunForm()
    {
        cmbC->Items().Add("one");
        cmbC->Items().Add("two");
        K->SetName("Korvane1");
    }
    template <class T> T* Make(const char* Name)
    {
        auto* C = new T(Form.get());
        C->SetName(Name);
        // The owner makes the control findable by name; the parent places it on the form. Without
        // a parent it could not take the focus, and a run would skip it by default.
        C->SetParent(Form.get());
        return C;
    }
    // The edits start empty, so this rule fails with MsgA or MsgB until the text has three
    // characters.
    TValidComp& EditRule(const char* Name, TSeverity Severity)
    {
        return AddRule(*K, Name, "TEdit", Severity, 3);
    }
    TValidComp& Rule(const char* Name, const char* ClassName, TSeverity Severity = V::svError)
    {
        return AddRule(*K, Name, ClassName, Severity);
    }
    void Expression(const char* Text, TSeverity Severity, const std::string& Message = "")
    {
        K->SetExpression(Text);
        K->SetExprSeverity(Severity);
        K->SetExpressionMessage(Message);
    }
};

class Validate : public ::testing::Test
{
  protected:
    // Tests compare the whole transcript, and EventsFrameTheRun leaves a handler on the backend
    // that refers to its own locals. Hence the same reset before and after each test.
    void SetUp() override { rtl::SetBackend(nullptr); }
    void TearDown() override { rtl::SetBackend(nullptr); }
};

std::vector<bool> ValidFlags(const TKorvane& K)
{
    std::vector<bool> Flags;
    for (const TValidComp* R : *K.GetValidationList())
        Flags.push_back(R->Valid);
    return Flags;
}

struct TRunCase
{
    const char* Case;
    std::function<void(TRunForm&)> Setup;
    TSeverity Threshold;
    bool Passed;
    std::vector<TMessageRecord> Boxes; // the whole transcript, in order
    std::vector<bool> Valid;           // each rule's Valid after the run, in list order
};

TEST_F(Validate, RunsOnAFormFixture)
{
    auto None = [](TRunForm&) {};
    // An empty expression counts as failed, but a failed expression fails the run only when its
    // severity reaches the threshold. With severity none it therefore passes under error and
    // warning and fails under none, while its message is shown all three times.
    auto WithMessage = [](TRunForm& F) { F.Expression("", V::svNone, MsgExpr); };
    auto OneEdit = [](TSeverity S) { return [S](TRunForm& F) { F.EditRule("edtA", S); }; };
    // edtA fails, edtB passes.
    auto TwoEdits = [](const char* Expr, TSeverity ExprSeverity)
    {
        return [=](TRunForm& F)
        {
            F.edtB->SetText("long enough");
            F.EditRule("edtA", V::svError);
            F.EditRule("edtB", V::svError);
            // Being named in the expression makes both rules count as valid, whatever their own
            // result. When "and" fails, the expression's severity decides: below the threshold
            // edtA's message is dropped and MsgExpr stays; at the threshold both are shown and the
            // run fails.
            F.Expression(Expr, ExprSeverity, MsgExpr);
        };
    };
    const TRunCase Cases[] = {
        {"nothing at all, threshold error", None, V::svError, true, {}, {}},
        {"nothing at all, threshold warning", None, V::svWarning, true, {}, {}},
        {"nothing at all, threshold none: the empty expression fails", None, V::svNone, false, {}, {}},
        {"expression message, threshold error", WithMessage, V::svError, true, {Info({MsgExpr})}, {}},
        {"expression message, threshold warning", WithMessage, V::svWarning, true, {Info({MsgExpr})}, {}},
        {"expression message, threshold none", WithMessage, V::svNone, false, {Info({MsgExpr})}, {}},

        {"error rule fails under error", OneEdit(V::svError), V::svError, false, {Err({MsgA})}, {false}},
        {"warning rule under error: counts as valid, message dropped",
         OneEdit(V::svWarning),
         V::svError,
         true,
         {},
         {true}},
        {"warning rule under warning", OneEdit(V::svWarning), V::svWarning, false, {Warn({MsgA})}, {false}},
        {"none rule under warning: valid, message dropped",
         OneEdit(V::svNone),
         V::svWarning,
         true,
         {},
         {true}},
        {"none rule under none", OneEdit(V::svNone), V::svNone, false, {Info({MsgA})}, {false}},

        {"A or B, ExpressionSeverity none",
         TwoEdits("edtA or edtB", V::svNone),
         V::svError,
         true,
         {},
         {true, true}},
        {"A or B, ExpressionSeverity warning",
         TwoEdits("edtA or edtB", V::svWarning),
         V::svError,
         true,
         {},
         {true, true}},
        {"A or B, ExpressionSeverity error",
         TwoEdits("edtA or edtB", V::svError),
         V::svError,
         true,
         {},
         {true, true}},
        {"A and B, ExpressionSeverity none: only the message, informing",
         TwoEdits("edtA and edtB", V::svNone),
         V::svError,
         true,
         {Info({MsgExpr})},
         {true, true}},
        {"A and B, ExpressionSeverity warning: only the message, warning",
         TwoEdits("edtA and edtB", V::svWarning),
         V::svError,
         true,
         {Warn({MsgExpr})},
         {true, true}},
        {"A and B, ExpressionSeverity error: A's message, then the expression's",
         TwoEdits("edtA and edtB", V::svError),
         V::svError,
         false,
         {Err({MsgA, MsgExpr})},
         {true, true}},
        {"A and B, ExpressionSeverity warning under threshold warning",
         TwoEdits("edtA and edtB", V::svWarning),
         V::svWarning,
         false,
         {Warn({MsgExpr}), Err({MsgA})},
         {true, true}},
        {"an edit rule the expression does not name still counts",
         [](TRunForm& F)
         {
             // The ticked box satisfies the expression, but edtA is not named in it and keeps its
             // own failure, which is enough to fail the run.
             F.EditRule("edtA", V::svError);
             F.Rule("chkD", "TCheckBox");
             F.chkD->SetChecked(true);
             F.Expression("chkD", V::svError);
         },
         V::svError,
         false,
         {Err({MsgA})},
         {false, true}},

        {"combo box without a chosen item, not named: message, answer unchanged",
         [](TRunForm& F) { F.Rule("cmbC", "TComboBox"); },
         V::svError,
         true,
         {Err({MsgC})},
         {false}},
        {"combo box named in the expression: its message stays",
         [](TRunForm& F)
         {
             // Naming the combo box hands its judgement to the expression: Valid becomes true, yet
             // the run fails because the expression is false at severity error. No expression
             // message is set, so only the combo box's own is shown.
             F.Rule("cmbC", "TComboBox");
             F.Expression("cmbC", V::svError);
         },
         V::svError,
         false,
         {Err({MsgC})},
         {true}},
        {"combo box with a chosen item",
         [](TRunForm& F)
         {
             F.Rule("cmbC", "TComboBox");
             F.cmbC->SetItemIndex(1);
         },
         V::svError,
         true,
         {},
         {true}},
        {"unticked check box, not named: no message, no effect",
         [](TRunForm& F) { F.Rule("chkD", "TCheckBox"); },
         V::svError,
         true,
         {},
         {false}},
        {"unticked radio button named in the expression fails it",
         [](TRunForm& F)
         {
             // An unticked radio button brings no message of its own, so the expression's is the
             // only one shown.
             F.Rule("rbE", "TRadioButton");
             F.Expression("rbE", V::svError, MsgExpr);
         },
         V::svError,
         false,
         {Err({MsgExpr})},
         {true}},
        {"ticked check box or radio button in the expression",
         [](TRunForm& F)
         {
             F.Rule("chkD", "TCheckBox");
             F.Rule("rbE", "TRadioButton");
             F.rbE->SetChecked(true);
             F.Expression("chkD or rbE", V::svError, MsgExpr);
         },
         V::svError,
         true,
         {},
         {true, true}},

        {"three severities: information, warning, error, in that order",
         [](TRunForm& F)
         {
             // Messages are sorted into one box for each severity. MsgC and MsgExpr are both
             // warnings and share a box, the expression's last. Under threshold none, even edtB's
             // rule of severity none fails.
             F.Rule("cmbC", "TComboBox", V::svWarning);
             F.EditRule("edtB", V::svNone);
             F.EditRule("edtA", V::svError);
             F.Expression("", V::svWarning, MsgExpr);
         },
         V::svNone,
         false,
         {Info({MsgB}), Warn({MsgC, MsgExpr}), Err({MsgA})},
         {false, false, false}},
        {"messages follow the form's component order, not the list's",
         [](TRunForm& F)
         {
             // The list runs C, B, A on purpose; the messages still come out A, B, C.
             F.Rule("cmbC", "TComboBox");
             F.EditRule("edtB", V::svError);
             F.EditRule("edtA", V::svError);
         },
         V::svError,
         false,
         {Err({MsgA, MsgB, MsgC})},
         {false, false, false}},
        {"two rules on one control, checked in list order",
         [](TRunForm& F)
         {
             // Four characters fall short of both 5 and 6, so both rules report. The field names
             // replace the component's name in the messages and tell the two apart.
             F.edtA->SetText("abcd");
             AddRule(*F.K, "edtA", "TEdit", V::svError, 5).FieldName = "first";
             AddRule(*F.K, "edtA", "TEdit", V::svError, 6).FieldName = "second";
         },
         V::svError,
         false,
         {Err({"The field first expects text with a minimum length of 5 characters.",
               "The field second expects text with a minimum length of 6 characters."})},
         {false, false}},
        {"the valid one of two rules on a control drops the other's message as well",
         [](TRunForm& F)
         {
             F.EditRule("edtA", V::svWarning);
             AddRule(*F.K, "edtA", "TEdit", V::svError, 4).FieldName = "other";
         },
         V::svError,
         false,
         {},
         {true, false}},

        // A rule whose control is not checked counts as passed.
        {"hidden edit: not checked",
         [](TRunForm& F)
         {
             // Starting from false shows that the run itself sets Valid for a skipped rule.
             F.EditRule("edtA", V::svError).Valid = false;
             F.edtA->SetVisible(false);
         },
         V::svError,
         true,
         {},
         {true}},
        {"disabled edit: not checked",
         [](TRunForm& F)
         {
             F.EditRule("edtA", V::svError);
             F.edtA->SetEnabled(false);
         },
         V::svError,
         true,
         {},
         {true}},
        {"hidden edit with ValidateVisible false: checked",
         [](TRunForm& F)
         {
             F.EditRule("edtA", V::svError);
             F.edtA->SetVisible(false);
             F.K->SetValidateVisible(false);
         },
         V::svError,
         false,
         {Err({MsgA})},
         {false}},
        {"hidden check box in the expression counts as ticked",
         [](TRunForm& F)
         {
             F.Rule("chkD", "TCheckBox");
             // The box is unticked, but a skipped rule counts as passed, and the expression reads
             // that as true.
             F.chkD->SetVisible(false);
             F.Expression("chkD", V::svError, MsgExpr);
         },
         V::svError,
         true,
         {},
         {true}},
        {"missing control, misspelt case, control that is not windowed: not checked",
         [](TRunForm& F)
         {
             // Three ways to be skipped: there is no component edtGone, EDTA does not match edtA
             // because the case of a name matters, and the validator is not a windowed control.
             // All three count as true, so the expression holds.
             F.Rule("edtGone", "TEdit");
             F.EditRule("EDTA", V::svError);
             F.Rule("Korvane1", "TKorvane");
             F.Expression("edtGone and EDTA and Korvane1", V::svError, MsgExpr);
         },
         V::svError,
         true,
         {},
         {true, true, true}},
    };
    for (const TRunCase& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        rtl::HeadlessBackend()->ClearTranscript();
        TRunForm F;
        C.Setup(F);
        EXPECT_EQ(F.K->Validate(C.Threshold), C.Passed);
        EXPECT_EQ(Transcript(), C.Boxes);
        EXPECT_EQ(ValidFlags(*F.K), C.Valid);
    }
}

TEST_F(Validate, SkippedControlsKeepTheirText)
{
    TRunForm F;
    // Case conversion writes to the control, so the text shows whether the edit was checked: abc
    // becomes ABC if it was. The run passes either way, so its answer alone would prove nothing.
    AddRule(*F.K, "edtA", "TEdit", V::svError, 0).DataTypeRec.Text.CaseConversion = TCaseConversion::ccUpper;
    F.edtA->SetText("abc");
    F.edtA->SetVisible(false);
    EXPECT_TRUE(F.K->Validate(V::svError));
    EXPECT_EQ(F.edtA->Text(), "abc");

    // A control inside a disabled container cannot take the focus either.
    auto* Box = F.Make<rtl::TGroupBox>("grpBox");
    F.edtA->SetParent(Box);
    F.edtA->SetVisible(true);
    Box->SetEnabled(false);
    EXPECT_TRUE(F.K->Validate(V::svError));
    EXPECT_EQ(F.edtA->Text(), "abc");

    Box->SetEnabled(true);
    EXPECT_TRUE(F.K->Validate(V::svError));
    EXPECT_EQ(F.edtA->Text(), "ABC");

    F.edtA->SetText("xyz");
    F.edtA->SetVisible(false);
    F.K->SetValidateVisible(false);
    EXPECT_TRUE(F.K->Validate(V::svError));
    EXPECT_EQ(F.edtA->Text(), "XYZ");
}

// The expression's box and the compiler's boxes come back on every run; the error list is replaced.
TEST_F(Validate, EveryRunStartsAfresh)
{
    TRunForm F;
    F.EditRule("edtA", V::svError);
    F.Expression("edtA and bogus", V::svWarning, MsgExpr);
    // The unknown word is reported in capitals and in a box of its own, without the CR LF that
    // ends the messages in the other boxes.
    const TMessageRecord Compiler{TMsgDlgType::mtError, "BOGUS is not a valid component!"};
    // The unknown word fails the expression; edtA is named, so it counts as valid under the warning.
    const std::vector<TMessageRecord> OneRun = {Compiler, Warn({MsgExpr})};
    EXPECT_TRUE(F.K->Validate(V::svError));
    EXPECT_EQ(Transcript(), OneRun);
    // The one entry is the expression's message; the compiler's box adds none.
    EXPECT_EQ(F.K->ErrorList().Count(), 1);
    EXPECT_TRUE(F.K->Validate(V::svError));
    EXPECT_EQ(F.K->ErrorList().Count(), 1);
    std::vector<TMessageRecord> TwoRuns = OneRun;
    TwoRuns.insert(TwoRuns.end(), OneRun.begin(), OneRun.end());
    EXPECT_EQ(Transcript(), TwoRuns);

    // At the threshold warning the failed expression fails the run and keeps edtA's message.
    rtl::HeadlessBackend()->ClearTranscript();
    EXPECT_FALSE(F.K->Validate(V::svWarning));
    EXPECT_EQ(Transcript(), (std::vector<TMessageRecord>{Compiler, Warn({MsgExpr}), Err({MsgA})}));
    EXPECT_EQ(F.K->ErrorList().Count(), 2);
    EXPECT_TRUE(F.K->GetValidationList()->Items(0)->Valid);

    // Once the text passes and the expression is corrected, nothing is left of the earlier runs.
    rtl::HeadlessBackend()->ClearTranscript();
    // The text has exactly the three characters the rule asks for, and the new expression compiles
    // and holds, so even threshold none is met.
    F.edtA->SetText("abc");
    F.K->SetExpression("edtA");
    EXPECT_TRUE(F.K->Validate(V::svNone));
    EXPECT_TRUE(Transcript().empty());
    EXPECT_EQ(F.K->ErrorList().Count(), 0);
}

TEST_F(Validate, EventsFrameTheRun)
{
    TRunForm F;
    F.EditRule("edtA", V::svError);
    F.Rule("cmbC", "TComboBox", V::svWarning);
    F.Expression("", V::svNone, MsgExpr);
    std::vector<std::string> Log;
    // Boxes go into the same log as the events, so the log shows their order relative to each
    // other.
    rtl::HeadlessBackend()->OnMessage = [&](const TMessageRecord& M)
    { Log.push_back("box " + std::string(rtl::MsgDlgTypeName(M.DlgType))); };
    // No real count is negative, so -1 would reveal a handler that never ran.
    int EntriesSeenBefore = -1;
    F.K->SetBeforeValidate(
        [&](rtl::TObject* Sender)
        {
            EXPECT_EQ(Sender, F.K);
            Log.push_back("before");
            EntriesSeenBefore = F.K->ErrorList().Count();
            F.edtA->SetText("fixed"); // what the handler sets is what the run checks
            F.cmbC->SetItemIndex(0);
        });
    F.K->SetAfterValidate(
        [&](rtl::TObject* Sender)
        {
            EXPECT_EQ(Sender, F.K);
            Log.push_back("after");
        });

    EXPECT_TRUE(F.K->Validate(V::svError));
    EXPECT_EQ(Log, (std::vector<std::string>{"before", "box information", "after"}));
    EXPECT_EQ(EntriesSeenBefore, 0);

    // The handler sees the previous run's entries; the run then empties the list.
    F.K->SetBeforeValidate(
        [&](rtl::TObject*)
        {
            Log.push_back("before");
            EntriesSeenBefore = F.K->ErrorList().Count();
            F.edtA->SetText("");
            F.cmbC->SetItemIndex(-1);
        });
    Log.clear();
    EXPECT_FALSE(F.K->Validate(V::svError));
    EXPECT_EQ(EntriesSeenBefore, 1);
    // All three severities now have a box. The combo box's warning stays although it is below the
    // threshold, unlike the warning edit rule in RunsOnAFormFixture, whose message is dropped.
    EXPECT_EQ(Log,
              (std::vector<std::string>{"before", "box information", "box warning", "box error", "after"}));
    EXPECT_EQ(F.K->ErrorList().Count(), 3);
}

// Owners that are not forms: their controls are checked and shown, but only the expression decides.
TEST_F(Validate, OwnersThatAreNotForms)
{
    {
        SCOPED_TRACE("frame on a form");
        rtl::TForm Host(nullptr);
        auto* Frame = new rtl::TFrame(&Host);
        Frame->SetParent(&Host);
        auto* Edit = new rtl::TEdit(Frame);
        Edit->SetName("edtA");
        Edit->SetParent(Frame);
        auto* K = new TKorvane(Frame);
        AddRule(*K, "edtA", "TEdit", V::svError, 3);
        EXPECT_TRUE(K->Validate(V::svError));
        EXPECT_EQ(Transcript(), std::vector<TMessageRecord>{Err({MsgA})});
        EXPECT_FALSE(K->GetValidationList()->Items(0)->Valid);

        rtl::HeadlessBackend()->ClearTranscript();
        K->SetExpression("edtA");
        // Now the failed edit makes the expression false at severity error, and only that turns
        // the answer to false.
        K->SetExprSeverity(V::svError);
        EXPECT_FALSE(K->Validate(V::svError));
        EXPECT_EQ(Transcript(), std::vector<TMessageRecord>{Err({MsgA})});
    }
    {
        SCOPED_TRACE("frame on no form: nothing can take the focus");
        rtl::HeadlessBackend()->ClearTranscript();
        rtl::TFrame Frame(nullptr);
        auto* Edit = new rtl::TEdit(&Frame);
        Edit->SetName("edtA");
        Edit->SetParent(&Frame);
        auto* K = new TKorvane(&Frame);
        AddRule(*K, "edtA", "TEdit", V::svError, 3);
        EXPECT_TRUE(K->Validate(V::svError));
        EXPECT_TRUE(Transcript().empty());
        // Until now the edit was skipped and nothing was shown. With this off it is checked, fails
        // and shows its message, while the answer stays true.
        K->SetValidateVisible(false);
        EXPECT_TRUE(K->Validate(V::svError));
        EXPECT_EQ(Transcript(), std::vector<TMessageRecord>{Err({MsgA})});
    }
    {
        SCOPED_TRACE("data module");
        rtl::HeadlessBackend()->ClearTranscript();
        rtl::TDataModule Module(nullptr);
        auto* Edit = new rtl::TEdit(&Module);
        Edit->SetName("edtA");
        auto* K = new TKorvane(&Module);
        K->SetValidateVisible(false);
        AddRule(*K, "edtA", "TEdit", V::svError, 3);
        K->SetExpressionMessage(MsgExpr);
        // A warning is below the threshold error, so the failed empty expression shows its message
        // without failing the run.
        K->SetExprSeverity(V::svWarning);
        EXPECT_TRUE(K->Validate(V::svError));
        EXPECT_EQ(Transcript(), (std::vector<TMessageRecord>{Warn({MsgExpr}), Err({MsgA})}));
    }
    {
        SCOPED_TRACE("no owner: no control is checked, the rules count as passed");
        rtl::HeadlessBackend()->ClearTranscript();
        TKorvane K(nullptr);
        AddRule(K, "edtA", "TEdit", V::svError, 3).Valid = false;
        // The skipped rule counts as passed, so edtA is true and its negation false, which fails
        // the run at severity error; the plain edtA further down holds.
        K.SetExpression("not edtA");
        K.SetExprSeverity(V::svError);
        K.SetExpressionMessage(MsgExpr);
        EXPECT_FALSE(K.Validate(V::svError));
        EXPECT_EQ(Transcript(), std::vector<TMessageRecord>{Err({MsgExpr})});
        EXPECT_TRUE(K.GetValidationList()->Items(0)->Valid);
        K.SetExpression("edtA");
        EXPECT_TRUE(K.Validate(V::svError));
    }
}

// An exception from a handler reaches the caller and skips the rest of the run.
TEST_F(Validate, HandlerExceptionsPassThrough)
{
    TRunForm F;
    F.EditRule("edtA", V::svError);
    bool AfterRan = false;
    // Thrown before any control is checked, hence the empty transcript although edtA would fail.
    // The after handler cannot serve for cleanup: it does not run when the run is cut short this
    // way.
    F.K->SetBeforeValidate([](rtl::TObject*) { throw std::runtime_error("stop"); });
    F.K->SetAfterValidate([&](rtl::TObject*) { AfterRan = true; });
    EXPECT_THROW(F.K->Validate(V::svError), std::runtime_error);
    EXPECT_FALSE(AfterRan);
    EXPECT_TRUE(Transcript().empty());
}

} // namespace
} // namespace korvane
