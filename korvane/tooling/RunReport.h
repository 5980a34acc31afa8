#pragma once
// One validation run as `validate` and `run` report it: the boxes shown, and the JSON document of
// `validate --json`: whether it passed, the boxes as shown, each rule with its outcome, the texts the
// run rewrote, and the expression.
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/tooling/ValidationRun.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tooling
{

// Box texts end every message with CR LF; printed as the box type, then one message a line.
void PrintBox(std::ostream& Out, const rtl::TMessageRecord& Box);

class TJsonText;
// The document's members, into an object J has begun; RunReportJson is the document alone.
void WriteRunReport(TJsonText& J, const TKorvane& Validator, const std::vector<rtl::TMessageRecord>& Boxes,
                    const std::map<std::string, std::string>& Rewritten);
nlohmann::ordered_json RunReportJson(const TKorvane& Validator, const std::vector<rtl::TMessageRecord>& Boxes,
                                     const std::map<std::string, std::string>& Rewritten);
// The document of a run the tool made.
nlohmann::ordered_json ReportJson(const TValidationRun& Run, const TKorvane& Validator);
// The document as printed: indented by two, invalid UTF-8 replaced.
std::string DumpJson(const nlohmann::ordered_json& Doc);

} // namespace korvane::tooling
