#pragma once
// Dates and times as the classic run-time library keeps them: days since 1899-12-30,
// the time of day as the fraction.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"

namespace rtl
{

using TDateTime = double;

// Raise EConvertError for values outside their ranges.
TDateTime EncodeDate(int Year, int Month, int Day);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
void DecodeDate(TDateTime Value, int& Year, int& Month, int& Day);
void DecodeTime(TDateTime Value, int& Hour, int& Min, int& Sec, int& MSec);
bool IsLeapYear(int Year);

// The current moment comes from a clock that tests may replace; an empty function restores the system clock.
using TClock = std::function<TDateTime()>;
void SetClock(TClock Clock);
TDateTime Now();
TDateTime Date(); // today without a time part
TDateTime Time(); // the time of day without a date part

// Classic scanning under the process-wide settings: order from ShortDateFormat, only DateSeparator
// separates, two numbers are day and month of this year, two-digit years by the century window.
// Raise EConvertError "'x' is not a valid date" / "... valid time" / "... valid date and time".
TDateTime StrToDate(std::string_view S);
TDateTime StrToTime(std::string_view S);
TDateTime StrToDateTime(std::string_view S);

// The classic specifiers; "/" and ":" are written as the separators in force.
std::string FormatDateTime(std::string_view Format, TDateTime Value);
std::string DateToStr(TDateTime Value); // by ShortDateFormat
std::string TimeToStr(TDateTime Value); // by LongTimeFormat
std::string DateTimeToStr(TDateTime Value);

} // namespace rtl
