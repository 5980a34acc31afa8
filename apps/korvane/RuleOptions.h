#pragma once
// The options of korvane rule add and rule set, and what they do to a rule: what the Validation Editor
// and the data type dialog would let a developer do, refused with their messages otherwise.
#include <CLI/CLI.hpp>
#include <string>
#include <utility>
#include <vector>

#include <korvane/validation/Korvane.h>

namespace korvane::tool
{

// Each option counts only when given.
struct TRuleOptions
{
    std::string FieldName, Severity, Type, Case, Mask;
    std::string DateFormat, DateSeparator, DateLower, DateUpper;
    std::string TimeFormat, TimeSeparator, TimeLower, TimeUpper;
    std::string Lower, Upper;
    int MinLength = 0, Decimals = 0;
    bool AllowNegative = false, AllowZero = false;
    std::vector<std::pair<std::string, CLI::Option*>> Given; // by long name, one per subcommand

    bool Has(const std::string& Name) const;
};

void AddRuleOptions(CLI::App* Sub, TRuleOptions& Options);

// A rule for a control the control picker would offer and that has no rule yet, made as the picker makes
// it, then changed by the options.
void AddRule(rtl::TComponent& Root, TKorvane& Validator, const std::string& Control,
             const TRuleOptions& Options);
// The control's one rule, changed by the options.
void SetRule(rtl::TComponent& Root, TKorvane& Validator, const std::string& Control,
             const TRuleOptions& Options);
// Every rule of the control.
void RemoveRule(TKorvane& Validator, const std::string& Control);

// A usage error of several lines, each told as "korvane: MESSAGE".
[[noreturn]] void Refuse(const std::vector<std::string>& Messages);
TSeverity SeverityOf(const std::string& Text, const char* Option);

} // namespace korvane::tool
