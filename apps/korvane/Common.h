#pragma once
// What the korvane commands share: exit codes, usage errors, reading a form, finding its parts.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tool
{

constexpr int ExitPassed = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// A usage error or an unreadable form: reported on stderr, exit status 2.
struct TUsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// "NAME=VALUE" of the option --Option.
std::pair<std::string, std::string> SplitAssignment(const std::string& Arg, const char* Option);
enum class TLoadMode
{
    lmStrict,      // an unknown class, property or reference is an error
    lmSkipUnknown, // kept as read (unknown objects as panels), each reported on stderr
    lmKeep         // kept as read, quietly: for commands that save the form back losslessly
};
// Reads a form file (text or binary; "-": standard input) with every class registered, on top of its ancestor
// forms (an inherited form; the oldest first) when given.
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, TLoadMode Mode,
                                          const std::vector<std::string>& Ancestors = {});
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, bool SkipUnknown);
// The form's TKorvane named Name, or its first one when Name is empty.
TKorvane& FindValidator(rtl::TComponent& Root, const std::string& Name);
rtl::TControl& FindControl(rtl::TComponent& Root, const std::string& Name);
TSeverity ParseThreshold(const std::string& Text);
const char* SeverityText(TSeverity Severity);
const char* DataTypeText(TDataType Type);
// "2024-12-31T14:30:00" or with ".250" milliseconds.
rtl::TDateTime ParseMoment(const std::string& Text);
// "NAME=VALUE" of --setting: one process-wide format setting.
void ApplySetting(const std::string& Arg);

} // namespace korvane::tool
