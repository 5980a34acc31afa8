// korvane rules: the rules of a form's validator, as text or JSON.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include <korvane/tooling/JsonText.h>
#include <korvane/validation/Summary.h>

namespace korvane::tool
{

namespace
{

using json = nlohmann::ordered_json;

struct TRulesArgs
{
    std::string Form;
    std::string Component;
    bool Json = false;
    TReadArgs Read;
};

// The record's data type and the settings of that type alone: a text rule's text settings, a date rule's
// date settings (a date-and-time rule both the date's and the time's).
json DataTypeRecJson(const korvane::TDataTypeRec& D)
{
    static const char* Cases[] = {"none", "upper", "lower", "nice"};
    const auto Case = static_cast<std::size_t>(D.Text.CaseConversion);
    auto Moment = [](const auto& M) {
        return json{{"format", M.Format}, {"separator", M.Separator}, {"lower", M.Lower}, {"upper", M.Upper}};
    };
    json Rec = {{"dataType", DataTypeText(D.DataType)}};
    using enum korvane::TDataType;
    if (D.DataType == dtText)
        Rec["text"] = {{"caseConversion", Case < std::size(Cases) ? Cases[Case] : "none"},
                       {"minLength", D.Text.MinLength},
                       {"mask", D.Text.Mask}};
    if (D.DataType == dtDate || D.DataType == dtDateTime) Rec["date"] = Moment(D.Date);
    if (D.DataType == dtTime || D.DataType == dtDateTime) Rec["time"] = Moment(D.Time);
    if (D.DataType == dtFloat)
        Rec["float"] = {{"allowNegative", D.Float.AllowNegative},
                        {"allowZero", D.Float.AllowZero},
                        {"decimals", D.Float.Decimals},
                        {"lower", D.Float.Lower},
                        {"upper", D.Float.Upper}};
    if (D.DataType == dtInteger)
        Rec["integer"] = {{"allowNegative", D.Integer.AllowNegative},
                          {"allowZero", D.Integer.AllowZero},
                          {"lower", D.Integer.Lower},
                          {"upper", D.Integer.Upper}};
    return Rec;
}

// A rule's summary, made once for a run of rules with the same data type settings, as a large form's
// generated rules often are.
class TSummaries
{
  public:
    const std::string& Of(const korvane::TDataTypeRec& Rec)
    {
        if (!FLast || !(*FLast == Rec))
        {
            FText = korvane::Summary(Rec);
            FLast = &Rec;
        }
        return FText;
    }

  private:
    const korvane::TDataTypeRec* FLast = nullptr; // the rules outlive the listing
    std::string FText;
};

int RunRules(const TRulesArgs& A)
{
    rtl::TKeptList Kept;
    std::unique_ptr<rtl::TComponent> Root = LoadForm(A.Form, A.Read, &Kept);
    TKorvane& Validator = FindValidator(*Root, A.Component);
    TSummaries Summaries;
    if (A.Json)
    {
        // Written a rule at a time: a tree of thousands of rules costs more to build and free than to print.
        tooling::TJsonText J(2, &std::cout);
        J.BeginObject();
        J.Key("format").Int(1);
        J.Key("rules").BeginArray();
        const korvane::TDataTypeRec* LastRec = nullptr;
        std::string RecText; // the last record's "dataTypeRec", as written at a rule's depth
        for (const korvane::TValidComp* R : *Validator.GetValidationList())
        {
            J.BeginObject();
            J.Key("name").String(R->Name);
            J.Key("className").String(R->ClassName);
            J.Key("fieldName").String(R->FieldName);
            J.Key("severity").String(SeverityText(R->Severity));
            J.Key("dataType").String(DataTypeText(R->DataTypeRec.DataType));
            J.Key("summary").String(Summaries.Of(R->DataTypeRec));
            if (!LastRec || !(*LastRec == R->DataTypeRec))
            {
                RecText = J.Dump(DataTypeRecJson(R->DataTypeRec));
                LastRec = &R->DataTypeRec;
            }
            J.Key("dataTypeRec").Dumped(RecText);
            J.EndObject();
        }
        J.EndArray();
        J.Key("expression").BeginObject();
        J.Key("text").String(Validator.Expression());
        J.Key("message").String(Validator.ExpressionMessage());
        J.Key("severity").String(SeverityText(Validator.ExpressionSeverity()));
        J.EndObject();
        J.Key("component").String(Validator.Name());
        J.Key("validateVisible").Bool(Validator.ValidateVisible());
        J.Key("kept").Value(KeptJson(Kept));
        J.EndObject();
        J.Text() += '\n';
        J.Flush();
        LeaveToExit(Root);
        return ExitPassed;
    }
    // Through one buffer, written a few pages at a time: a form may hold thousands of rules.
    std::string Out;
    auto Write = [&Out]
    {
        std::cout.write(Out.data(), static_cast<std::streamsize>(Out.size()));
        Out.clear();
    };
    for (const korvane::TValidComp* R : *Validator.GetValidationList())
    {
        if (Out.size() >= 64 * 1024) Write();
        (((Out += R->Name) += " : ") += R->ClassName) += "\n";
        ((Out += "  field name: ") += R->FieldName) += "\n";
        ((Out += "  severity:   ") += SeverityText(R->Severity)) += "\n";
        ((Out += "  data type:  ") += DataTypeText(R->DataTypeRec.DataType)) += "\n";
        if (const std::string& Summary = Summaries.Of(R->DataTypeRec); !Summary.empty())
            ((Out += "  summary:    ") += Summary) += "\n";
    }
    ((Out += "expression: ") += Validator.Expression()) += "\n";
    ((Out += "  message:  ") += Validator.ExpressionMessage()) += "\n";
    ((Out += "  severity: ") += SeverityText(Validator.ExpressionSeverity())) += "\n";
    Write();
    LeaveToExit(Root);
    return ExitPassed;
}

} // namespace

TCommand AddRulesCommand(CLI::App& App)
{
    auto A = std::make_shared<TRulesArgs>();
    CLI::App* Rules = App.add_subcommand("rules", "list the rules of the form's validator");
    Rules->add_option("FORM", A->Form, "the form file ('-': standard input)")->required();
    Rules->add_option("--component", A->Component, "the TKorvane to list, when the form has several");
    Rules->add_flag("--json", A->Json, "print one JSON document");
    AddReadOptions(Rules, A->Read);
    TCommandHelp Help{"0 listed, 2 usage error or unreadable form file (with --strict: a form holding what "
                      "this platform does not model)",
                      {"korvane rules signup.dfm", "korvane rules signup.dfm --json",
                       "korvane rules child.dfm --ancestor base.dfm --verbose",
                       "cat signup.dfm | korvane rules -"},
                      ReadingNotes};
    return {Rules, [A] { return RunRules(*A); }, std::move(Help)};
}

} // namespace korvane::tool
