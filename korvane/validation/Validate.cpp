// One validation run: every rule against its control, then the expression over the rules' results,
// then the messages grouped by severity, handed to the presenter (by default up to three boxes).
// The run keeps what it did in LastReport.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include <korvane/expression/Compiler.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Checks.h>
#include <korvane/validation/FormControls.h>
#include <korvane/validation/Korvane.h>
#include <korvane/validation/Presenter.h>

namespace korvane
{

namespace
{
// Whether the owner, when it is a form, owns an edit control of exactly this name (what
// HasAdvancedProperty answers).
bool IsEditRule(rtl::TComponent* Owner, bool OnForm, const std::string& Name)
{
    return OnForm && OwnsEditControl(*Owner, Name);
}

// Why a rule's control was not checked.
TRuleOutcome SkipReason(rtl::TComponent* Owner, const std::string& Name)
{
    rtl::TComponent* C = Owner ? Owner->FindComponent(Name) : nullptr;
    if (!C || C->Name() != Name) return TRuleOutcome::roNoControl;
    if (!dynamic_cast<rtl::TWinControl*>(C)) return TRuleOutcome::roNotWindowed;
    return TRuleOutcome::roCannotFocus;
}
} // namespace

TValidationPresenter& TKorvane::Presenter() const
{
    return FPresenter ? *FPresenter : DefaultPresenter();
}

bool TKorvane::Validate(TSeverity Threshold)
{
    const TRunSettings Settings(*this);
    if (FBeforeValidate) FBeforeValidate(this);
    FErrorList->Clear();
    FLastReport = TValidationReport();
    FLastReport.Threshold = Threshold;
    CheckControls(Threshold);
    const bool ExpressionResult = ValidateExpression(Threshold);
    const bool Result = CombineResults(ExpressionResult);
    FLastReport.Passed = Result;
    ShowMessages();
    if (FAfterValidate) FAfterValidate(this);
    return Result;
}

void TKorvane::CheckControls(TSeverity Threshold)
{
    std::vector<TRuleReport>& Reports = FLastReport.Rules;
    Reports.resize(static_cast<std::size_t>(FValidationList->Count()));
    int Checks = 0;
    if (rtl::TComponent* Form = Owner())
    {
        // Each rule's control by its exact name; the rules are checked in the order of their controls in
        // the form, the rules of one control in list order.
        struct TCheck
        {
            int ControlIndex, RuleIndex;
            rtl::TWinControl* Control;
        };
        std::vector<TCheck> Order;
        Order.reserve(static_cast<std::size_t>(FValidationList->Count()));
        for (int I = 0; I < FValidationList->Count(); ++I)
        {
            const std::string& Name = FValidationList->Items(I)->Name;
            rtl::TComponent* C = Form->FindComponent(Name);
            if (auto* Control = C && C->Name() == Name && C->InheritsFrom(rtl::TWinControl::StaticClass())
                                    ? static_cast<rtl::TWinControl*>(C)
                                    : nullptr)
                Order.push_back({Control->ComponentIndex(), I, Control});
        }
        const auto Before = [](const TCheck& A, const TCheck& B) {
            return A.ControlIndex != B.ControlIndex ? A.ControlIndex < B.ControlIndex
                                                    : A.RuleIndex < B.RuleIndex;
        };
        // Rules are mostly made in the order of their controls.
        if (!std::is_sorted(Order.begin(), Order.end(), Before))
            std::sort(Order.begin(), Order.end(), Before);
        for (const TCheck& Check : Order)
        {
            if (FValidateVisible && !Check.Control->CanFocus()) continue;
            TValidComp& Rule = *FValidationList->Items(Check.RuleIndex);
            TRuleReport& Report = Reports[static_cast<std::size_t>(Check.RuleIndex)];
            Rule.Valid = RuleResult(CheckComp(*Check.Control, Rule, &Report), Rule.Severity, Threshold);
            Report.CheckIndex = Checks++;
        }
    }
    // A rule whose control is not checked in this run (missing, not windowed, or skipped because it
    // cannot take the focus) counts as passed, so that it cannot fail a run without a message.
    for (int I = 0; I < FValidationList->Count(); ++I)
    {
        TValidComp& Rule = *FValidationList->Items(I);
        TRuleReport& Report = Reports[static_cast<std::size_t>(I)];
        Report.Name = Rule.Name;
        Report.ClassName = Rule.ClassName;
        Report.FieldName = Rule.FieldName;
        Report.Severity = Rule.Severity;
        if (Report.CheckIndex >= 0) continue;
        Report.Outcome = SkipReason(Owner(), Rule.Name);
        Rule.Valid = true;
    }
}

bool TKorvane::CombineResults(bool ExpressionResult)
{
    bool Result = ExpressionResult;
    // Edit-control rules enter the answer; when the expression holds, the messages of those that
    // count as valid are dropped. Only names that have a message can lose one: the names dropped are
    // looked for among those alone.
    std::unordered_set<std::string_view> WithMessage, Dropped;
    for (const TErrorComp* Entry : *FErrorList)
        WithMessage.insert(Entry->Name);
    for (const TRuleReport& Report : FLastReport.Rules)
        if (!Report.Message.empty()) WithMessage.insert(Report.Name);
    rtl::TComponent* Form = Owner();
    const bool OnForm = dynamic_cast<rtl::TCustomForm*>(Form) != nullptr;
    for (const TValidComp* Rule : *FValidationList)
    {
        if (!IsEditRule(Form, OnForm, Rule->Name)) continue;
        Result = Result && Rule->Valid;
        if (Rule->Valid && ExpressionResult && WithMessage.count(Rule->Name)) Dropped.insert(Rule->Name);
    }
    if (!Dropped.empty())
        for (int I = FErrorList->Count() - 1; I >= 0; --I)
            if (Dropped.count(FErrorList->Items(I)->Name)) FErrorList->Delete(I);
    for (int I = 0; I < FValidationList->Count(); ++I)
    {
        TRuleReport& Report = FLastReport.Rules[static_cast<std::size_t>(I)];
        Report.Valid = FValidationList->Items(I)->Valid;
        Report.MessageShown = !Report.Message.empty() && !Dropped.count(Report.Name);
    }
    return Result;
}

void TKorvane::ShowMessages()
{
    std::string Texts[3];
    for (const TErrorComp* Entry : *FErrorList)
    {
        std::string& Text = Texts[std::min(static_cast<int>(Entry->Severity), 2)];
        Text += Entry->Message;
        Text += "\r\n";
    }
    const rtl::TMsgDlgType Types[3] = {rtl::TMsgDlgType::mtInformation, rtl::TMsgDlgType::mtWarning,
                                       rtl::TMsgDlgType::mtError};
    for (int I = 0; I < 3; ++I)
        if (!Texts[I].empty())
        {
            FLastReport.Boxes.push_back({Types[I], Texts[I]});
            Presenter().Summary(Types[I], Texts[I]);
        }
    Presenter().Finished(FLastReport);
}

bool TKorvane::ValidateExpression(TSeverity Threshold)
{
    TExpressionReport& Report = FLastReport.Expression;
    Report = TExpressionReport();
    Report.Text = FExpression;
    Report.Severity = FExpressionSeverity;
    bool Result = false;
    auto Compiler = std::make_unique<TCompiler>();
    Compiler->OnError = [this, &Report](const std::string& Message)
    {
        Report.CompilerMessages.push_back(Message);
        FLastReport.Boxes.push_back({rtl::TMsgDlgType::mtError, Message});
        Presenter().CompilerMessage(Message);
    };
    // An empty expression compiles and runs without looking a name up: its keywords are not made.
    TKeyword Keyword;
    if (!FExpression.empty())
        for (const TValidComp* Rule : *FValidationList)
        {
            Keyword.Name = Rule->Name;
            Keyword.Value = Rule->Valid;
            Compiler->AddKeyword(Keyword);
        }
    Report.Compiled = Compiler->Compile(FExpression, true);
    if (Report.Compiled) Result = Compiler->Run(FExpression);
    Report.Value = Result;
    if (!Result)
    {
        if (!FExpressionMessage.empty())
        {
            FErrorList->Add(std::make_unique<TErrorComp>(
                TErrorComp{std::string(), FExpressionMessage, FExpressionSeverity}));
            Report.Message = FExpressionMessage;
        }
        Result = FExpressionSeverity < Threshold;
    }
    Report.Result = Result;
    // A rule named in the expression is judged by the expression, no longer by its own check.
    for (int I = 0; I < FValidationList->Count(); ++I)
    {
        TValidComp* Rule = FValidationList->Items(I);
        const bool Named = Compiler->IsToken(Rule->Name);
        if (Named) Rule->Valid = true;
        if (static_cast<std::size_t>(I) < FLastReport.Rules.size())
            FLastReport.Rules[static_cast<std::size_t>(I)].InExpression = Named;
    }
    return Result;
}

} // namespace korvane
