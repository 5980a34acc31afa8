// korvane rules: the rules of a form's validator, as text or JSON.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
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

int RunRules(const TRulesArgs& A)
{
    rtl::TKeptList Kept;
    std::unique_ptr<rtl::TComponent> Root = LoadForm(A.Form, A.Read, &Kept);
    TKorvane& Validator = FindValidator(*Root, A.Component);
    if (A.Json)
    {
        json Doc;
        Doc["format"] = 1;
        Doc["rules"] = json::array();
        for (const korvane::TValidComp* R : *Validator.GetValidationList())
            Doc["rules"].push_back({{"name", R->Name},
                                    {"className", R->ClassName},
                                    {"fieldName", R->FieldName},
                                    {"severity", SeverityText(R->Severity)},
                                    {"dataType", DataTypeText(R->DataTypeRec.DataType)},
                                    {"summary", korvane::Summary(R->DataTypeRec)},
                                    {"dataTypeRec", DataTypeRecJson(R->DataTypeRec)}});
        Doc["expression"] = {{"text", Validator.Expression()},
                             {"message", Validator.ExpressionMessage()},
                             {"severity", SeverityText(Validator.ExpressionSeverity())}};
        Doc["component"] = Validator.Name();
        Doc["validateVisible"] = Validator.ValidateVisible();
        Doc["kept"] = KeptJson(Kept);
        std::cout << Doc.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
        return ExitPassed;
    }
    for (const korvane::TValidComp* R : *Validator.GetValidationList())
    {
        std::cout << R->Name << " : " << R->ClassName << "\n"
                  << "  field name: " << R->FieldName << "\n"
                  << "  severity:   " << SeverityText(R->Severity) << "\n"
                  << "  data type:  " << DataTypeText(R->DataTypeRec.DataType) << "\n";
        std::string Summary = korvane::Summary(R->DataTypeRec);
        if (!Summary.empty()) std::cout << "  summary:    " << Summary << "\n";
    }
    std::cout << "expression: " << Validator.Expression() << "\n"
              << "  message:  " << Validator.ExpressionMessage() << "\n"
              << "  severity: " << SeverityText(Validator.ExpressionSeverity()) << "\n";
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
