#pragma once
// What the korvane commands share: exit codes, and the tool's library under the names the commands use.
#include <memory>
#include <string>
#include <vector>

#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/Messages.h>

namespace korvane::tool
{

constexpr int ExitPassed = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

using tooling::ApplySetting;
using tooling::DataTypeText;
using tooling::FindControl;
using tooling::FindValidator;
using tooling::ParseMoment;
using tooling::ParseThreshold;
using tooling::SeverityText;
using tooling::SeverityWords;
using tooling::SplitAssignment;
using tooling::TLoadMode;
using tooling::TUsageError;

// LoadForm on standard input, telling what it keeps on stderr.
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, TLoadMode Mode,
                                          const std::vector<std::string>& Ancestors = {});
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, bool SkipUnknown);

} // namespace korvane::tool
