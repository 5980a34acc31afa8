#pragma once
// The JSON document of one validation run, as `korvane validate --json` prints it: whether it passed,
// the boxes as shown, each rule with its outcome, the texts the run rewrote, and the expression.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tool
{

nlohmann::ordered_json RunReportJson(const TKorvane& Validator, const std::vector<rtl::TMessageRecord>& Boxes,
                                     const std::map<std::string, std::string>& Rewritten);

} // namespace korvane::tool
