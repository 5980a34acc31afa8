#include <korvane/tooling/RunReport.h>

#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/tooling/FormLookup.h>

namespace korvane::tooling
{

using json = nlohmann::ordered_json;

namespace
{
// Why the rule counts as valid or not, never at odds with "valid": a failed check the run still
// counts as valid says whether the expression judged it or its severity was below the threshold.
const char* OutcomeText(const TValidComp& Rule, const TRuleReport& Report)
{
    if (!Rule.Valid) return "failed";
    switch (Report.Outcome)
    {
    case TRuleOutcome::roPassed:
        return "passed";
    case TRuleOutcome::roFailed:
        return Report.InExpression ? "vouched" : "tolerated";
    default:
        return "skipped";
    }
}

json RuleJson(const TValidComp& Rule, const TRuleReport* Report)
{
    json R = {{"name", Rule.Name}, {"valid", Rule.Valid}};
    if (!Report)
    {
        R["fieldName"] = Rule.FieldName;
        return R;
    }
    R["outcome"] = OutcomeText(Rule, *Report);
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
    if (!Checked)
    {
        R["skipped"] = true;
        R["reason"] = RuleOutcomeName(Report->Outcome);
    }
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

void PrintBox(std::ostream& Out, const rtl::TMessageRecord& Box)
{
    Out << rtl::MsgDlgTypeName(Box.DlgType) << ":\n";
    std::string Text = rtl::StringReplace(Box.Text, "\r\n", "\n", rtl::rfReplaceAll);
    std::size_t Start = 0;
    while (Start < Text.size())
    {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string::npos) End = Text.size();
        Out << "  " << Text.substr(Start, End - Start) << "\n";
        Start = End + 1;
    }
}

json ReportJson(const TValidationRun& Run, const TKorvane& Validator)
{
    return RunReportJson(Validator, Run.Boxes, Run.Rewritten);
}

std::string DumpJson(const json& Doc)
{
    return Doc.dump(2, ' ', false, json::error_handler_t::replace);
}

} // namespace korvane::tooling
