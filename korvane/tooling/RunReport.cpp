/*
 * Turns a finished validation run into a JSON document and prints message boxes as indented text.
 * WriteRunReport streams the members into an object its caller has begun; RunReportJson supplies
 * that object and parses the text back into a tree, which DumpJson can print. Rules and their
 * report entries are paired by index, so the validator must still hold the rule list its last
 * report was made from.
 */
#include <korvane/tooling/RunReport.h>

#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/JsonText.h>

namespace korvane::tooling
{

using json = nlohmann::ordered_json;

namespace
{
// Why the rule counts as valid or not, never at odds with "valid": a failed check the run still
// counts as valid says whether the expression judged it or its severity was below the threshold.
const char* OutcomeText(const TValidComp& Rule, const TRuleReport& Report)
{
    // Valid decides before the outcome does: an invalid rule is "failed" whatever the report
    // holds. A valid rule with roFailed gives "vouched" if InExpression is set and "tolerated" if
    // not.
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

void WriteRule(TJsonText& J, const TValidComp& Rule, const TRuleReport* Report)
{
    J.BeginObject();
    J.Key("name").String(Rule.Name);
    J.Key("valid").Bool(Rule.Valid);
    // Without a report entry only name, valid and fieldName are written, so a reader of the
    // document must treat the other keys as optional.
    if (!Report)
    {
        J.Key("fieldName").String(Rule.FieldName);
        J.EndObject();
        return;
    }
    J.Key("outcome").String(OutcomeText(Rule, *Report));
    const bool Checked =
        Report->Outcome == TRuleOutcome::roPassed || Report->Outcome == TRuleOutcome::roFailed;
    J.Key("severity").String(SeverityText(Report->Severity));
    J.Key("message").String(Report->Message);
    J.Key("shown").Bool(Report->MessageShown);
    J.Key("inExpression").Bool(Report->InExpression);
    // The two texts are left out, not written as empty, when none were recorded; an empty "before"
    // therefore means a text that really was empty.
    if (Report->HasText)
    {
        J.Key("before").String(Report->TextBefore);
        J.Key("after").String(Report->TextAfter);
    }
    J.Key("fieldName").String(Rule.FieldName);
    if (!Checked)
    {
        J.Key("skipped").Bool(true);
        J.Key("reason").String(RuleOutcomeName(Report->Outcome));
    }
    J.EndObject();
}
} // namespace

void WriteRunReport(TJsonText& J, const TKorvane& Validator, const std::vector<rtl::TMessageRecord>& Boxes,
                    const std::map<std::string, std::string>& Rewritten)
{
    const TValidationReport& Report = Validator.LastReport();
    J.Key("passed").Bool(Report.Passed);
    J.Key("boxes").BeginArray();
    for (const auto& Box : Boxes)
    {
        J.BeginObject();
        J.Key("type").String(rtl::MsgDlgTypeName(Box.DlgType));
        J.Key("text").String(Box.Text);
        J.EndObject();
    }
    J.EndArray();
    J.Key("rules").BeginArray();
    const TValidationList& Rules = *Validator.GetValidationList();
    for (int I = 0; I < Rules.Count(); ++I)
    {
        // The report may be shorter than the rule list: with three rules and two entries, the
        // third rule gets nullptr and the short form.
        const auto Index = static_cast<std::size_t>(I);
        WriteRule(J, *Rules.Items(I), Index < Report.Rules.size() ? &Report.Rules[Index] : nullptr);
    }
    J.EndArray();
    J.Key("rewritten").BeginObject();
    for (const auto& [Name, Text] : Rewritten)
        J.Key(Name).String(Text);
    J.EndObject();
    const TExpressionReport& E = Report.Expression;
    J.Key("threshold").String(SeverityText(Report.Threshold));
    J.Key("expression").BeginObject();
    J.Key("text").String(E.Text);
    J.Key("compiled").Bool(E.Compiled);
    J.Key("value").Bool(E.Value);
    J.Key("result").Bool(E.Result);
    J.Key("message").String(E.Message);
    J.Key("severity").String(SeverityText(E.Severity));
    J.Key("compilerMessages").BeginArray();
    for (const std::string& M : E.CompilerMessages)
        J.String(M);
    J.EndArray();
    J.EndObject();
    J.Key("format").Int(1); // last: the keys before it keep their places
}

json RunReportJson(const TKorvane& Validator, const std::vector<rtl::TMessageRecord>& Boxes,
                   const std::map<std::string, std::string>& Rewritten)
{
    // One description of the document: the text the tool prints, read back as a tree.
    TJsonText J(-1);
    // The members need an open object around them, and it must be closed before parsing, since
    // json::parse throws on incomplete text. The ordered json type keeps the keys in the order
    // written.
    J.BeginObject();
    WriteRunReport(J, Validator, Boxes, Rewritten);
    J.EndObject();
    return json::parse(J.Text());
}

void PrintBox(std::ostream& Out, const rtl::TMessageRecord& Box)
{
    Out << rtl::MsgDlgTypeName(Box.DlgType) << ":\n";
    std::string Text = rtl::StringReplace(Box.Text, "\r\n", "\n", rtl::rfReplaceAll);
    std::size_t Start = 0;
    // "A\r\nB\r\n" has become "A\nB\n" here: Start goes 0, 2, 4 and stops at the size, so the
    // closing line break adds no blank third line. Text without a closing break ends through End =
    // Text.size().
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
    // The replace handler matters because dump throws on invalid UTF-8 by default; the false
    // argument leaves non-ASCII characters unescaped.
    return Doc.dump(2, ' ', false, json::error_handler_t::replace);
}

} // namespace korvane::tooling
