#pragma once
// The checks of one control's text against its rule, as pure functions over the text, the rule and the
// process-wide format settings. The control adapter writes NewText back when Rewrite is set and turns a
// non-empty Message into an error entry.
//
// There is one message slot: every failing step overwrites it, so the last failing step wins.
//   integer, negatives refused, Lower "1", text "-5": only "The value -5 for Age is less than the
//     minimum value of 1." (the negative message is overwritten)
//   float, 2 decimals, text "3.14159": passes, NewText "3.14"; text "-1" with negatives refused:
//     the negative message, and still NewText "-1.00"
//   date, format "dd/mm/yyyy", separator "-", text "2024": "... not a valid date in the format
//     dd-mm-yyyy."; the platform's own settings are back in force afterwards
#include <string>

#include <korvane/validation/Records.h>

namespace korvane
{

struct TEditCheck
{
    std::string Message;  // empty when the text passed
    bool Rewrite = false; // whether the control's text becomes NewText
    std::string NewText;
};

// Dispatches by the rule's DataType; dtNone passes untouched. Conversion errors never escape: they
// become the message of the data type. Date and time checks install the rule's formats and separators
// for their duration and restore the previous settings on every path.
TEditCheck CheckEditText(const std::string& Text, const TValidComp& Rule);

TEditCheck CheckText(const std::string& Text, const TValidComp& Rule);
// Reads with the rule's date and time formats and separators installed, rewrites in the composed
// format (date format, a blank, time format), tests Date.Lower/Upper against the value's date and
// Time.Lower/Upper against its time of day. An unreadable value or bound gets the date-and-time
// message, whose format shows the rule's separators as the date and time checks show theirs.
TEditCheck CheckDateTime(const std::string& Text, const TValidComp& Rule);
TEditCheck CheckDate(const std::string& Text, const TValidComp& Rule);
TEditCheck CheckTime(const std::string& Text, const TValidComp& Rule);
TEditCheck CheckFloat(const std::string& Text, const TValidComp& Rule);
TEditCheck CheckInteger(const std::string& Text, const TValidComp& Rule);

// The message for a combo box without a chosen item; it names the control (Name), not FieldName.
std::string ComboBoxMessage(const TValidComp& Rule);

// A control's result under a run's threshold: a failure counts only when the rule's severity is at
// least the threshold. RuleResult(true, svNone, svWarning) is true; RuleResult(true, svError, svError) false.
bool RuleResult(bool Failed, TSeverity RuleSeverity, TSeverity Threshold);

} // namespace korvane
