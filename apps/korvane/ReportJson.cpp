#include "apps/korvane/ReportJson.h"

#include "apps/korvane/Common.h"

namespace korvane::tool
{

using json = nlohmann::ordered_json;

namespace
{
json RuleJson(const TValidComp& Rule, const TRuleReport* Report)
{
    // "valid" is whether the rule counts as valid for the run's answer, "outcome" what its check found:
    // a failure below the threshold, a rule the expression vouches for and a skipped rule are valid.
    json R = {{"name", Rule.Name}, {"valid", Rule.Valid}};
    if (!Report)
    {
        R["fieldName"] = Rule.FieldName;
        return R;
    }
    R["outcome"] = RuleOutcomeName(Report->Outcome);
    const bool Checked =
        Report->Outcome == TRuleOutcome::roPassed || Report->Outcome == TRuleOutcome::roFailed;
    R["severity"] = SeverityText(Report->Severity);
    R["message"] = Report->Message;
    R["shown"] = Report->MessageShown;
    R["inExpression"] = Report->InExpression;
    if (Report->HasText)
    {
        R["before"] = Report->TextBefore;
        R["after"] = Report->TextAfter;
    }
    R["fieldName"] = Rule.FieldName;
    if (!Checked) R["skipped"] = true; // the outcome is the reason
    return R;
}
} // namespace

json RunReportJson(const TKorvane& Validator, const std::vector<rtl::TMessageRecord>& Boxes,
                   const std::map<std::string, std::string>& Rewritten)
{
    const TValidationReport& Report = Validator.LastReport();
    json Doc;
    Doc["passed"] = Report.Passed;
    Doc["boxes"] = json::array();
    for (const auto& Box : Boxes)
        Doc["boxes"].push_back({{"type", rtl::MsgDlgTypeName(Box.DlgType)}, {"text", Box.Text}});
    Doc["rules"] = json::array();
    const TValidationList& Rules = *Validator.GetValidationList();
    for (int I = 0; I < Rules.Count(); ++I)
    {
        const auto Index = static_cast<std::size_t>(I);
        Doc["rules"].push_back(
            RuleJson(*Rules.Items(I), Index < Report.Rules.size() ? &Report.Rules[Index] : nullptr));
    }
    Doc["rewritten"] = json::object();
    for (const auto& [Name, Text] : Rewritten)
        Doc["rewritten"][Name] = Text;
    const TExpressionReport& E = Report.Expression;
    Doc["threshold"] = SeverityText(Report.Threshold);
    Doc["expression"] = {{"text", E.Text},
                         {"compiled", E.Compiled},
                         {"value", E.Value},
                         {"result", E.Result},
                         {"message", E.Message},
                         {"severity", SeverityText(E.Severity)},
                         {"compilerMessages", E.CompilerMessages}};
    Doc["format"] = 1; // last: the keys before it keep their places
    return Doc;
}

} // namespace korvane::tool
