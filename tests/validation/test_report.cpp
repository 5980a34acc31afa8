// The run's report, the presenter seam and the opt-in feedback, on the example form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/validation/Feedback.h>
#include <korvane/validation/Korvane.h>
#include <korvane/validation/Presenter.h>

namespace korvane
{
namespace
{

// The example form, filled in badly: a short name, an age below the bound, a budget written loosely,
// no country, the terms not accepted. Three rules more show the kinds of skipped rules: one for a
// label, one for a control the form lacks, and the reminder field hidden.
class Report : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::RegisterPlatformClasses();
        RegisterValidationClasses();
        rtl::HeadlessBackend()->ClearTranscript();
        Form = Load();
        K = dynamic_cast<TKorvane*>(Form->FindComponent("Korvane1"));
        ASSERT_NE(K, nullptr);
        AddRule("lblName", "TLabel");
        AddRule("edtGhost", "TEdit");
        Edit("edtAlarm").SetVisible(false);
        Edit("edtName").SetText("a");
        Edit("edtAge").SetText("17");
        Edit("edtBudget").SetText("12.5");
        Edit("edtBirth").SetText("01/02/1990");
        Edit("edtStart").SetText("31/12/2099 10:00");
    }

    static std::unique_ptr<rtl::TComponent> Load()
    {
        rtl::TReadOptions Options;
        Options.OnUnknownMethod = [](const std::string&) { return true; };
        Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
        { return &rtl::TForm::StaticClass(); };
        return rtl::LoadFormFile(KORVANE_TEST_DATA "/../../examples/signup.dfm", Options);
    }
    void AddRule(const std::string& Name, const std::string& ClassName)
    {
        K->GetValidationList()->Add(NewValidComp(Name, ClassName));
    }
    rtl::TCustomEdit& Edit(const std::string& Name)
    {
        return dynamic_cast<rtl::TCustomEdit&>(*Form->FindComponent(Name));
    }
    const TRuleReport& Rule(const std::string& Name) const
    {
        for (const TRuleReport& R : K->LastReport().Rules)
            if (R.Name == Name) return R;
        throw std::runtime_error("no rule " + Name);
    }
    static std::vector<rtl::TMessageRecord> AsRecords(const std::vector<TBoxReport>& Boxes)
    {
        std::vector<rtl::TMessageRecord> Records;
        for (const TBoxReport& B : Boxes)
            Records.push_back({B.DlgType, B.Text});
        return Records;
    }

    std::unique_ptr<rtl::TComponent> Form;
    TKorvane* K = nullptr;
};

TEST_F(Report, HoldsEveryKindOfOutcome)
{
    EXPECT_FALSE(K->Validate(TSeverity::svError));
    const TValidationReport& R = K->LastReport();
    EXPECT_EQ(R.Threshold, TSeverity::svError);
    EXPECT_FALSE(R.Passed);
    ASSERT_EQ(R.Rules.size(), 12u);

    struct TExpected
    {
        const char* Name;
        TRuleOutcome Outcome;
        bool HasMessage;
    };
    const TExpected Expected[] = {
        {"edtName", TRuleOutcome::roFailed, true},       {"edtBirth", TRuleOutcome::roPassed, false},
        {"edtStart", TRuleOutcome::roPassed, false},     {"edtAlarm", TRuleOutcome::roCannotFocus, false},
        {"edtBudget", TRuleOutcome::roPassed, false},    {"edtAge", TRuleOutcome::roFailed, true},
        {"cmbCountry", TRuleOutcome::roFailed, true},    {"rbEmail", TRuleOutcome::roFailed, false},
        {"rbPhone", TRuleOutcome::roFailed, false},      {"chkAgree", TRuleOutcome::roFailed, false},
        {"lblName", TRuleOutcome::roNotWindowed, false}, {"edtGhost", TRuleOutcome::roNoControl, false},
    };
    for (const TExpected& E : Expected)
    {
        SCOPED_TRACE(E.Name);
        EXPECT_EQ(Rule(E.Name).Outcome, E.Outcome) << RuleOutcomeName(Rule(E.Name).Outcome);
        EXPECT_EQ(!Rule(E.Name).Message.empty(), E.HasMessage);
        EXPECT_EQ(Rule(E.Name).CheckIndex >= 0,
                  E.Outcome == TRuleOutcome::roPassed || E.Outcome == TRuleOutcome::roFailed);
    }
    // Skipped rules count as passed; the expression judges the rules it names.
    EXPECT_TRUE(Rule("edtGhost").Valid);
    EXPECT_TRUE(Rule("chkAgree").InExpression);
    EXPECT_TRUE(Rule("chkAgree").Valid);
    EXPECT_FALSE(Rule("edtName").InExpression);

    // The age fails below the threshold: its message is dropped only when the expression holds.
    EXPECT_TRUE(Rule("edtName").MessageShown);
    EXPECT_TRUE(Rule("edtAge").MessageShown);
    EXPECT_EQ(Rule("edtAge").Severity, TSeverity::svWarning);
    EXPECT_EQ(Rule("edtBudget").TextBefore, "12.5");
    EXPECT_EQ(Rule("edtBudget").TextAfter, "12.50");
    EXPECT_EQ(Rule("edtName").TextBefore, "a");
    EXPECT_EQ(Rule("edtName").TextAfter, "A"); // the rule writes names with a capital

    EXPECT_EQ(R.Expression.Text, "chkAgree and (rbEmail or rbPhone)");
    EXPECT_TRUE(R.Expression.Compiled);
    EXPECT_FALSE(R.Expression.Value);
    EXPECT_FALSE(R.Expression.Result);
    EXPECT_EQ(R.Expression.Message, "Please accept the terms and choose how we may contact you.");
    EXPECT_TRUE(R.Expression.CompilerMessages.empty());

    // The boxes as shown: the report and the classic boxes agree.
    EXPECT_EQ(AsRecords(R.Boxes), rtl::HeadlessBackend()->Transcript());
    ASSERT_EQ(R.Boxes.size(), 2u);
    EXPECT_EQ(R.Boxes[0].DlgType, rtl::TMsgDlgType::mtWarning);
    EXPECT_EQ(R.Boxes[1].DlgType, rtl::TMsgDlgType::mtError);
    EXPECT_EQ(R.FirstShownFailure()->Name, "edtName");
}

TEST_F(Report, DroppedMessagesAreNotShown)
{
    Edit("edtName").SetText("Ada");
    dynamic_cast<rtl::TCheckBox&>(*Form->FindComponent("chkAgree")).SetChecked(true);
    dynamic_cast<rtl::TRadioButton&>(*Form->FindComponent("rbEmail")).SetChecked(true);
    EXPECT_TRUE(K->Validate(TSeverity::svError));
    // The expression holds: the age fails below the threshold and its message goes.
    EXPECT_EQ(Rule("edtAge").Outcome, TRuleOutcome::roFailed);
    EXPECT_FALSE(Rule("edtAge").Message.empty());
    EXPECT_FALSE(Rule("edtAge").MessageShown);
    EXPECT_TRUE(K->LastReport().Expression.Result);
    EXPECT_TRUE(K->LastReport().Expression.Message.empty());
}

TEST_F(Report, CollectingPresenterGetsTheSameMessagesAndShowsNone)
{
    K->Validate(TSeverity::svError);
    const std::vector<rtl::TMessageRecord> Classic = rtl::HeadlessBackend()->Transcript();
    rtl::HeadlessBackend()->ClearTranscript();

    TCollectingPresenter Collect;
    K->SetPresenter(&Collect);
    Edit("edtBudget").SetText("12.5");
    K->Validate(TSeverity::svError);
    EXPECT_TRUE(rtl::HeadlessBackend()->Transcript().empty());
    EXPECT_EQ(AsRecords(Collect.Boxes), Classic);
    K->SetPresenter(nullptr);
}

TEST_F(Report, SyntaxErrorsGoToThePresenterBeforeTheSummary)
{
    K->SetExpression("chkAgree and bogus");
    TCollectingPresenter Collect;
    K->SetPresenter(&Collect);
    K->Validate(TSeverity::svError);
    const TExpressionReport& E = K->LastReport().Expression;
    EXPECT_FALSE(E.Compiled);
    ASSERT_FALSE(E.CompilerMessages.empty());
    ASSERT_GE(Collect.Boxes.size(), E.CompilerMessages.size() + 1);
    for (std::size_t I = 0; I < E.CompilerMessages.size(); ++I)
        EXPECT_EQ(Collect.Boxes[I].Text, E.CompilerMessages[I]);
    EXPECT_EQ(AsRecords(Collect.Boxes), AsRecords(K->LastReport().Boxes));
    K->SetPresenter(nullptr);
}

TEST_F(Report, FirstFailingControlInFormOrderTakesTheFocus)
{
    // List order puts the age first; the form's order puts the name first.
    auto& List = *K->GetValidationList();
    List.Insert(0, List.Extract(5));
    ASSERT_EQ(List.Items(0)->Name, "edtAge");
    K->Validate(TSeverity::svError);
    EXPECT_TRUE(FocusFirstFailure(*K));
    EXPECT_TRUE(dynamic_cast<rtl::TWinControl&>(Edit("edtName")).Focused());

    Edit("edtName").SetText("Ada");
    K->Validate(TSeverity::svError);
    EXPECT_TRUE(FocusFirstFailure(*K));
    EXPECT_TRUE(dynamic_cast<rtl::TWinControl&>(Edit("edtAge")).Focused());
}

TEST_F(Report, InlineMarksStayUntilTheControlChanges)
{
    TCollectingPresenter Boxes;
    TInlinePresenter Inline(*K, &Boxes);
    K->SetPresenter(&Inline);
    Edit("edtBudget").SetMark("stale");
    K->Validate(TSeverity::svError);
    EXPECT_EQ(Edit("edtName").Mark(), Rule("edtName").Message);
    EXPECT_EQ(Edit("edtAge").Mark(), Rule("edtAge").Message);
    EXPECT_EQ(Edit("edtBudget").Mark(), "");
    // Only the expression's message, which belongs to no control, comes as a box.
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(Boxes.Boxes[0].DlgType, rtl::TMsgDlgType::mtError);
    EXPECT_EQ(Boxes.Boxes[0].Text, "Please accept the terms and choose how we may contact you.\r\n");

    rtl::user::Retype(Edit("edtName"), "Ada");
    EXPECT_EQ(Edit("edtName").Mark(), "");
    EXPECT_NE(Edit("edtAge").Mark(), "");
    K->SetPresenter(nullptr);
}

TEST_F(Report, LiveValidationChecksAControlWhenItLosesTheFocus)
{
    TCollectingPresenter Collect;
    K->SetPresenter(&Collect);
    int OwnExits = 0;
    auto& Age = dynamic_cast<rtl::TWinControl&>(Edit("edtAge"));
    Age.OnExit = [&](rtl::TObject*) { ++OwnExits; };
    {
        TLiveValidation Live(*K, TSeverity::svError);
        Age.SetFocus();
        dynamic_cast<rtl::TWinControl&>(Edit("edtName")).SetFocus();
        EXPECT_EQ(OwnExits, 1);
        ASSERT_EQ(Collect.LiveChecks.size(), 1u);
        EXPECT_EQ(Collect.LiveChecks[0].Name, "edtAge");
        EXPECT_EQ(Collect.LiveChecks[0].Outcome, TRuleOutcome::roFailed);
        EXPECT_FALSE(Collect.LiveChecks[0].Message.empty());
        // A warning under an error threshold: failed, yet valid for the run.
        EXPECT_TRUE(Collect.LiveChecks[0].Valid);
        // No box, and the latest run's entries stay as they were.
        EXPECT_TRUE(Collect.Boxes.empty());
        EXPECT_EQ(K->ErrorList().Count(), 0);
    }
    // Gone: the control's own handler alone again.
    Age.SetFocus();
    dynamic_cast<rtl::TWinControl&>(Edit("edtName")).SetFocus();
    EXPECT_EQ(OwnExits, 2);
    EXPECT_EQ(Collect.LiveChecks.size(), 1u);
    K->SetPresenter(nullptr);
}

TEST_F(Report, LiveValidationOutlivedByNothingItHooks)
{
    auto Live = std::make_unique<TLiveValidation>(*K, TSeverity::svError);
    Form.reset(); // the controls and the validator go first
    Live.reset();
}

} // namespace
} // namespace korvane
