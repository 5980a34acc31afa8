#include "apps/korvane/ValidateReport.h"

#include <algorithm>
#include <map>
#include <vector>

#include "apps/korvane/ReportJson.h"
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane::tool
{

// The edit controls' texts in component order, to tell what a run rewrote (a check may normalise a text).
std::vector<std::pair<std::string, std::string>> EditTexts(rtl::TComponent& Root)
{
    std::vector<std::pair<std::string, std::string>> Texts;
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* Edit = dynamic_cast<rtl::TCustomEdit*>(Root.Components(I)))
            Texts.emplace_back(Edit->Name(), Edit->Text());
    return Texts;
}

void RunValidation(TKorvane& Validator, rtl::TComponent& Root, TSeverity Threshold, TValidationRun& Run)
{
    const auto Before = EditTexts(Root);
    Run.Passed = Validator.Validate(Threshold);
    const auto After = EditTexts(Root);
    const bool SameControls = std::equal(Before.begin(), Before.end(), After.begin(), After.end(),
                                         [](const auto& A, const auto& B) { return A.first == B.first; });
    if (SameControls)
    {
        for (std::size_t I = 0; I < After.size(); ++I)
            if (Before[I].second != After[I].second) Run.Rewritten[After[I].first] = After[I].second;
        return;
    }
    // A handler added or took controls: matched by name.
    const std::map<std::string, std::string> Old(Before.begin(), Before.end());
    for (const auto& [Name, Text] : After)
        if (auto It = Old.find(Name); It != Old.end() && It->second != Text) Run.Rewritten[Name] = Text;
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

nlohmann::ordered_json ReportJson(const TValidationRun& Run, const TKorvane& Validator)
{
    return RunReportJson(Validator, Run.Boxes, Run.Rewritten);
}

std::string DumpJson(const nlohmann::ordered_json& Doc)
{
    return Doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace korvane::tool
