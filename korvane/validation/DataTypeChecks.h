#pragma once
// What the data type dialog refuses, as pure functions: the messages its close test shows, in the order
// it shows them. The dialog shows each in an error box; the command-line tool reports them.
//   integer, negatives refused, bounds "-5" and "abc": "The lower boundary is not allowed to be a
//     negative integer!", then "The upper boundary is not a valid integer!"
//   date and time: the time settings are tested only once the date settings pass
// The date and time tests install the settings' format and separator while they run and put back the
// platform's own settings on every path.
#include <string>
#include <vector>

#include <korvane/validation/Records.h>

namespace korvane
{

// Shown when a text setting holds the rule line's field separator.
inline constexpr const char* SemicolonMessage = "The settings may not contain \";\".";

using TMessages = std::vector<std::string>;

// The settings the data type dialog shows for a type a rule did not have: its layout's design values
// ("System Default" formats and separators, negatives and zero allowed, two decimals, no bounds).
TDataTypeRec DesignDataType(TDataType Type);

TMessages IntegerSettingsMessages(const TTypeInteger& Settings);
TMessages FloatSettingsMessages(const TTypeFloat& Settings);
// The format must write today's date and read it back; bounds are "Today" or dates in that format.
TMessages DateSettingsMessages(const TTypeDate& Settings);
// As for dates, with the current time, TimeToStr and "Now".
TMessages TimeSettingsMessages(const TTypeTime& Settings);

// The whole close test for a record: a setting of its type that holds ";" gives SemicolonMessage alone;
// then the tests of its DataType. Text and dtNone settings are never refused.
TMessages DataTypeMessages(const TDataTypeRec& DataType);

} // namespace korvane
