// One validation run: every rule against its control, then the expression over the rules' results,
// then the messages grouped by severity in up to three boxes.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "expression/Compiler.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"
#include "validation/Korvane.h"

namespace korvane
{

namespace
{
// Rules by exact control name, each name's rules in list order, so that a run finds the rules of a
// control without walking the whole list.
std::unordered_map<std::string_view, std::vector<TValidComp*>> RulesByName(const TValidationList& List)
{
    std::unordered_map<std::string_view, std::vector<TValidComp*>> Map;
    Map.reserve(static_cast<std::size_t>(List.Count()));
    for (TValidComp* Rule : List)
        Map[Rule->Name].push_back(Rule);
    return Map;
}

// The names of the edit controls that the owner owns, when the owner is a form (what
// HasAdvancedProperty answers, once for the whole run).
std::unordered_set<std::string_view> EditControlNames(rtl::TComponent* Owner)
{
    std::unordered_set<std::string_view> Names;
    if (!dynamic_cast<rtl::TCustomForm*>(Owner)) return Names;
    for (int I = 0; I < Owner->ComponentCount(); ++I)
    {
        rtl::TComponent* C = Owner->Components(I);
        if (dynamic_cast<rtl::TCustomEdit*>(C)) Names.insert(C->Name());
    }
    return Names;
}
} // namespace

bool TKorvane::Validate(TSeverity Threshold)
{
    if (FBeforeValidate) FBeforeValidate(this);
    FErrorList->Clear();

    // A rule whose control is not checked in this run (missing, not windowed, or skipped because it
    // cannot take the focus) counts as passed, so that it cannot fail a run without a message.
    std::unordered_set<const TValidComp*> Checked;
    if (rtl::TComponent* Form = Owner())
    {
        const auto Rules = RulesByName(*FValidationList);
        for (int I = 0; I < Form->ComponentCount(); ++I)
        {
            auto* Control = dynamic_cast<rtl::TWinControl*>(Form->Components(I));
            if (!Control) continue;
            auto It = Rules.find(Control->Name());
            if (It == Rules.end()) continue;
            if (FValidateVisible && !Control->CanFocus()) continue;
            for (TValidComp* Rule : It->second)
            {
                Rule->Valid = ValidateComp(*Control, *Rule, Threshold);
                Checked.insert(Rule);
            }
        }
    }
    for (TValidComp* Rule : *FValidationList)
        if (!Checked.count(Rule)) Rule->Valid = true;

    const bool ExpressionResult = ValidateExpression(Threshold);
    bool Result = ExpressionResult;

    // Edit-control rules enter the answer; when the expression holds, the messages of those that
    // count as valid are dropped.
    const auto EditNames = EditControlNames(Owner());
    std::unordered_set<std::string_view> Dropped;
    for (const TValidComp* Rule : *FValidationList)
    {
        if (!EditNames.count(Rule->Name)) continue;
        Result = Result && Rule->Valid;
        if (Rule->Valid && ExpressionResult) Dropped.insert(Rule->Name);
    }
    if (!Dropped.empty())
        for (int I = FErrorList->Count() - 1; I >= 0; --I)
            if (Dropped.count(FErrorList->Items(I)->Name)) FErrorList->Delete(I);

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
        if (!Texts[I].empty()) rtl::MessageDlg(Texts[I], Types[I], rtl::mbOK, 0);

    if (FAfterValidate) FAfterValidate(this);
    return Result;
}

bool TKorvane::ValidateExpression(TSeverity Threshold)
{
    bool Result = false;
    auto Compiler = std::make_unique<TCompiler>();
    TKeyword Keyword;
    for (const TValidComp* Rule : *FValidationList)
    {
        Keyword.Name = Rule->Name;
        Keyword.Value = Rule->Valid;
        Compiler->AddKeyword(Keyword);
    }
    if (Compiler->Compile(FExpression, true)) Result = Compiler->Run(FExpression);
    if (!Result)
    {
        if (!FExpressionMessage.empty())
            FErrorList->Add(new TErrorComp{std::string(), FExpressionMessage, FExpressionSeverity});
        Result = FExpressionSeverity < Threshold;
    }
    // A rule named in the expression is judged by the expression, no longer by its own check.
    for (TValidComp* Rule : *FValidationList)
        if (Compiler->IsToken(Rule->Name)) Rule->Valid = true;
    return Result;
}

} // namespace korvane
