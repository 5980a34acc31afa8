#pragma once
// What the korvane commands share: exit codes, and the tool's library under the names the commands use.
#include <memory>
#include <string>
#include <vector>

#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/Messages.h>
#include <korvane/tooling/RunReport.h>
#include <korvane/tooling/ValidationRun.h>

namespace korvane::tool
{

constexpr int ExitPassed = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

using tooling::ApplySetting;
using tooling::DataTypeText;
using tooling::DumpJson;
using tooling::EditTexts;
using tooling::FindControl;
using tooling::FindValidator;
using tooling::ParseMoment;
using tooling::ParseThreshold;
using tooling::PrintBox;
using tooling::ReportJson;
using tooling::RunReportJson;
using tooling::RunValidation;
using tooling::SeverityText;
using tooling::SeverityWords;
using tooling::SplitAssignment;
using tooling::TLoadMode;
using tooling::TUsageError;
using tooling::TValidationRun;

// LoadForm on standard input, telling what it keeps on stderr.
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, TLoadMode Mode,
                                          const std::vector<std::string>& Ancestors = {});
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, bool SkipUnknown);

} // namespace korvane::tool
