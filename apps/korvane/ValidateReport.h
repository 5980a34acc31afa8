#pragma once
// One validation run as `validate` and `run` report it: the boxes shown, each rule's outcome and the
// edit texts the rules rewrote.
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tool
{

struct TValidationRun
{
    bool Passed = false;
    std::vector<rtl::TMessageRecord> Boxes;
    std::map<std::string, std::string> Rewritten; // edit name: its text after the run
};

// The name and text of every edit control the root owns, in component order.
std::vector<std::pair<std::string, std::string>> EditTexts(rtl::TComponent& Root);
// Runs Validate; the caller records the boxes into the result as they are shown.
void RunValidation(TKorvane& Validator, rtl::TComponent& Root, TSeverity Threshold, TValidationRun& Run);

// Box texts end every message with CR LF; printed as the box type, then one message a line.
void PrintBox(std::ostream& Out, const rtl::TMessageRecord& Box);

// The document `validate --json` prints (ReportJson.h).
nlohmann::ordered_json ReportJson(const TValidationRun& Run, const TKorvane& Validator);
// The document as printed: indented by two, invalid UTF-8 replaced.
std::string DumpJson(const nlohmann::ordered_json& Doc);

} // namespace korvane::tool
