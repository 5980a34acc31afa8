#pragma once
// A validator's rules and expression edited by script, as the Validation Editor, the control picker and
// the data type dialog would let a developer edit them, refused with their messages otherwise; and the
// edit of a form file that changes only the validator's own lines.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <korvane/platform/components/KeptReport.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tooling
{

// Each setting counts only when given.
struct TRuleOptions
{
    std::string FieldName, Severity, Type, Case, Mask;
    std::string DateFormat, DateSeparator, DateLower, DateUpper;
    std::string TimeFormat, TimeSeparator, TimeLower, TimeUpper;
    std::string Lower, Upper;
    int MinLength = 0, Decimals = 0;
    bool AllowNegative = false, AllowZero = false;
    std::set<std::string> Given; // the long option names given, e.g. "--min-length"

    bool Has(const std::string& Name) const { return Given.count(Name) > 0; }
};

// A rule for a control the control picker would offer and that has no rule yet, made as the picker makes
// it, then changed by the options.
void AddRule(rtl::TComponent& Root, TKorvane& Validator, const std::string& Control,
             const TRuleOptions& Options);
// The control's one rule, changed by the options.
void SetRule(rtl::TComponent& Root, TKorvane& Validator, const std::string& Control,
             const TRuleOptions& Options);
// Every rule of the control.
void RemoveRule(TKorvane& Validator, const std::string& Control);

// A form file's text before and after an edit. A binary form is edited as its text.
struct TFormEdit
{
    std::string Text;
    std::string NewText;
    bool Binary = false;
};
using TValidatorEdit = std::function<void(rtl::TComponent& Root, TKorvane& Validator)>;
// How an edit reads the form: over its ancestor forms (oldest first; only the form's own file is
// written), keeping what the platform does not model unless Strict, which refuses it. OnRead is told
// what was kept once the form is read, before the edit.
struct TEditReading
{
    std::vector<std::string> Ancestors;
    bool Strict = false;
    std::function<void(const rtl::TKeptList& Kept)> OnRead;
};
// One edit: the form read, its validator (named Component, or the first) changed by Edit, the lines of
// the properties and rules it changed replaced in the file's text (the others keep their bytes), the
// result read back to prove it. With MayCreate a form without a
// validator gets a new one, its lines put before the root's end.
TFormEdit EditForm(const std::string& Path, const std::string& Component, bool MayCreate,
                   const TValidatorEdit& Edit, const TEditReading& Reading = {});
// The edited form written to Out in the format it was read in; the old file stays whole if this fails.
void WriteEdit(const TFormEdit& Edit, const std::string& Path, const std::string& Out);

} // namespace korvane::tooling
