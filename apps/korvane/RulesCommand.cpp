// korvane rules: the rules of a form's validator, as text or JSON.
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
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

// Value as Doc.dump(2) writes it nested Level deep: each line after the first indented two spaces a level.
void AppendDump(std::string& Out, const json& Value, int Level)
{
    const std::string Text = Value.dump(2, ' ', false, json::error_handler_t::replace);
    const std::string Indent(static_cast<std::size_t>(Level) * 2, ' ');
    std::size_t From = 0;
    for (std::size_t Eol; (Eol = Text.find('\n', From)) != std::string::npos; From = Eol + 1)
        (Out.append(Text, From, Eol + 1 - From)) += Indent; // a string's line break is written "\n"
    Out.append(Text, From);
}

// Key (with what goes before it) and a string value, as the dump writes them. Plain printable ASCII, what
// names and settings nearly always are, is written as it is; anything else is escaped by the dump itself.
void AppendField(std::string& Out, std::string_view Key, std::string_view Value)
{
    (Out += Key) += ": ";
    const bool Plain = std::all_of(Value.begin(), Value.end(),
                                   [](char C) { return C >= 0x20 && C < 0x7F && C != '"' && C != '\\'; });
    if (Plain)
        ((Out += '"') += Value) += '"';
    else
        Out += json(std::string(Value)).dump(-1, ' ', false, json::error_handler_t::replace);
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
        // Written as the document's dump(2) would write it, a rule at a time: a tree of thousands of rules
        // costs more to build and free than to print.
        std::string Out = "{\n  \"format\": 1,\n  \"rules\": ";
        const auto& Rules = *Validator.GetValidationList();
        Out += Rules.Count() == 0 ? "[]" : "[\n";
        const korvane::TDataTypeRec* LastRec = nullptr;
        std::string RecText; // the last record's "dataTypeRec" as dumped
        bool First = true;
        for (const korvane::TValidComp* R : Rules)
        {
            if (!First) Out += ",\n";
            First = false;
            AppendField(Out, "    {\n      \"name\"", R->Name);
            AppendField(Out, ",\n      \"className\"", R->ClassName);
            AppendField(Out, ",\n      \"fieldName\"", R->FieldName);
            AppendField(Out, ",\n      \"severity\"", SeverityText(R->Severity));
            AppendField(Out, ",\n      \"dataType\"", DataTypeText(R->DataTypeRec.DataType));
            AppendField(Out, ",\n      \"summary\"", Summaries.Of(R->DataTypeRec));
            if (!LastRec || !(*LastRec == R->DataTypeRec))
            {
                RecText.clear();
                AppendDump(RecText, DataTypeRecJson(R->DataTypeRec), 3);
                LastRec = &R->DataTypeRec;
            }
            ((Out += ",\n      \"dataTypeRec\": ") += RecText) += "\n    }";
        }
        if (Rules.Count() > 0) Out += "\n  ]";
        Out += ",\n  \"expression\": ";
        AppendDump(Out,
                   json{{"text", Validator.Expression()},
                        {"message", Validator.ExpressionMessage()},
                        {"severity", SeverityText(Validator.ExpressionSeverity())}},
                   1);
        AppendField(Out, ",\n  \"component\"", Validator.Name());
        Out += Validator.ValidateVisible() ? ",\n  \"validateVisible\": true"
                                           : ",\n  \"validateVisible\": false";
        Out += ",\n  \"kept\": ";
        AppendDump(Out, KeptJson(Kept), 1);
        Out += "\n}\n";
        std::cout.write(Out.data(), static_cast<std::streamsize>(Out.size()));
        LeaveToExit(Root);
        return ExitPassed;
    }
    // One buffer written once: a form may hold thousands of rules.
    std::string Out;
    for (const korvane::TValidComp* R : *Validator.GetValidationList())
    {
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
    std::cout.write(Out.data(), static_cast<std::streamsize>(Out.size()));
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
