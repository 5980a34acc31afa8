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
#include <korvane/tooling/ValidationRun.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tool
{

using tooling::EditTexts;
using tooling::RunValidation;
using tooling::TValidationRun;

// Box texts end every message with CR LF; printed as the box type, then one message a line.
void PrintBox(std::ostream& Out, const rtl::TMessageRecord& Box);

// The document `validate --json` prints (ReportJson.h).
nlohmann::ordered_json ReportJson(const TValidationRun& Run, const TKorvane& Validator);
// The document as printed: indented by two, invalid UTF-8 replaced.
std::string DumpJson(const nlohmann::ordered_json& Doc);

} // namespace korvane::tool
