/*
 * Formats validation results for output: a message box as its type with the message lines indented
 * below, and a whole run as a JSON document.
 */
#include "apps/korvane/ValidateReport.h"

#include "apps/korvane/ReportJson.h"
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane::tool
{

void PrintBox(std::ostream& Out, const rtl::TMessageRecord& Box)
{
    Out << rtl::MsgDlgTypeName(Box.DlgType) << ":\n";
    std::string Text = rtl::StringReplace(Box.Text, "\r\n", "\n", rtl::rfReplaceAll);
    std::size_t Start = 0;
    // "A\r\nB\r\n" has become "A\nB\n": Start goes 0, 2, 4 and stops at the size, so the final
    // line break prints no empty line. An empty text prints the type alone.
    while (Start < Text.size())
    {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string::npos) End = Text.size();
        Out << "  " << Text.substr(Start, End - Start) << "\n";
        Start = End + 1;
    }
}

nlohmann::ordered_json ReportJson(const TValidationRun& Run, const TKorvane& Validator)
{
    return RunReportJson(Validator, Run.Boxes, Run.Rewritten);
}

std::string DumpJson(const nlohmann::ordered_json& Doc)
{
    return Doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace korvane::tool
