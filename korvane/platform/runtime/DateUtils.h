#pragma once
// Dates and times as the classic run-time library keeps them: days since 1899-12-30,
// the time of day as the fraction. A date before 1899-12-30 is negative with a positive
// time part: -1.25 is 1899-12-29 06:00.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <korvane/platform/runtime/Exceptions.h>

namespace rtl
{

using TDateTime = double;

// Raise EConvertError for values outside their ranges: years 1 to 9999, hours 0 to 23
// (24:00 is not a time), minutes and seconds 0 to 59, milliseconds 0 to 999.
TDateTime EncodeDate(int Year, int Month, int Day);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Value);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Value);
// Both round the value to the nearest millisecond first, so 23:59:59.9996 decodes as the next day.
// A date before 0001-01-01 decodes as 0-0-0.
void DecodeDate(TDateTime Value, int& Year, int& Month, int& Day);
void DecodeTime(TDateTime Value, int& Hour, int& Min, int& Sec, int& MSec);
bool IsLeapYear(int Year);

// The current moment comes from a clock that tests may replace; an empty function restores the system clock.
// One clock serves every thread: set it before threads start (as the tool's --now does), and give a
// clock that may be called from several threads at once.
using TClock = std::function<TDateTime()>;
void SetClock(TClock Clock);
TDateTime Now();
TDateTime Date(); // today without a time part
TDateTime Time(); // the time of day without a date part

// Classic scanning under the process-wide settings. Blanks (spaces only) may stand before,
// after and between the parts.
//
// StrToDate: the order of day, month and year is that of the first d, m and y in ShortDateFormat;
// only DateSeparator separates; one trailing separator is allowed. Two numbers are day and month
// of the current year. A year of one or two digits lies in the TwoDigitYearCenturyWindow around the
// current year, three or more digits are taken as written. With dd/mm/yyyy, window 50, in 2026:
// "31/12/24" is 2024-12-31, "1/1/75" is 2075-01-01, "1/1/76" is 1976-01-01, "5/3" is 2026-03-05,
// "1/1/100" is the year 100; "5", "5-3-2024" and "29/2/2023" are not dates.
//
// StrToTime: hours, then optional minutes and seconds after TimeSeparator, then optional
// milliseconds after DecimalSeparator as an integer count; TimeAMString/TimePMString or AM/PM
// (any case) before or after. "10" is 10:00, "12:30:45.1" is 1 ms past, "12:30 am" is 00:30,
// "1:30pm" is 13:30; "24:00", "13:00 PM", "10:" and "1:30 p" are not times.
//
// StrToDateTime: a date optionally followed by a time, or a time alone. For a negative date
// the time is subtracted, keeping the time part positive.
//
// Raise EConvertError "'x' is not a valid date" / "... valid time" / "... valid date and time".
TDateTime StrToDate(std::string_view S);
TDateTime StrToTime(std::string_view S);
TDateTime StrToDateTime(std::string_view S);
bool TryStrToDate(std::string_view S, TDateTime& Value);
bool TryStrToTime(std::string_view S, TDateTime& Value);
bool TryStrToDateTime(std::string_view S, TDateTime& Value);

// The classic specifiers, letters in any case:
//   d dd ddd dddd ddddd(short date) dddddd(long date), m mm mmm mmmm, yy yyyy, h hh, n nn, s ss,
//   z zzz, t(short time) tt(long time), c(short date and, unless midnight, long time),
//   am/pm a/p (copied in the case written) ampm (TimeAMString/TimePMString),
//   '/' and ':' as DateSeparator and TimeSeparator, '...' and "..." copied as they stand.
// An am/pm code anywhere in a format puts its hours on a 12-hour clock. An m after an hour code
// is minutes, also across separators or quoted text; a space or another code breaks that link.
// Other letters are copied as written. An empty format behaves like c.
// 14:30 on 31 December: "hh:mm" gives "14:30", "hh mm" gives "14 12", "hh:mm pm" gives "14:30 p12",
// "h:nn am/pm" gives "2:30 pm"; c at midnight gives "31/12/2024".
std::string FormatDateTime(std::string_view Format, TDateTime Value);
std::string DateToStr(TDateTime Value); // by ShortDateFormat
std::string TimeToStr(TDateTime Value); // by LongTimeFormat
std::string DateTimeToStr(TDateTime Value);

} // namespace rtl
