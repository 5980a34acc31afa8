#pragma once
// The format settings that the conversion routines read.
// Defaults are those of an English (United Kingdom) locale.
//
// Threads: the settings in force are per thread. FormatSettings() is the calling thread's own copy,
// which that thread may change freely (a validation run installs its rules' formats there) and which
// no other thread ever sees. A thread's copy starts, on its first use, as a copy of the process-wide
// defaults; SetDefaultFormatSettings changes those for threads that have not used their settings yet
// (so a program sets them at start, before it starts threads). The defaults themselves are locked, so
// reading or setting them from any thread is safe.
#include <array>
#include <string>

namespace rtl
{

struct TFormatSettings
{
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dd mmmm yyyy";
    char DateSeparator = '/';
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    char TimeSeparator = ':';
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    // Money (%m): CurrencyFormat 0 "£1", 1 "1£", 2 "£ 1", 3 "1 £"; NegCurrFormat 0 to 15 are the classic
    // layouts "(£1)", "-£1", "£-1", "£1-", "(1£)", "-1£", "1-£", "1£-", "-1 £", "-£ 1", "1 £-", "£ 1-",
    // "£ -1", "1- £", "(£ 1)", "(1 £)".
    std::string CurrencyString = "\xC2\xA3"; // the pound sign, UTF-8
    int CurrencyFormat = 0;
    int NegCurrFormat = 1;
    int CurrencyDecimals = 2;
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    int TwoDigitYearCenturyWindow = 50;
    // January first; Sunday first, as the classic tables are ordered.
    std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
    std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
};

// The calling thread's settings.
TFormatSettings& FormatSettings();
// The process-wide defaults each thread's settings start from (a copy, taken under the lock).
TFormatSettings DefaultFormatSettings();
void SetDefaultFormatSettings(const TFormatSettings& Settings);

// Restores every setting of the calling thread to its value at construction, on every path out of
// the scope. Construct and destroy it on the same thread.
class TFormatSettingsGuard
{
  public:
    TFormatSettingsGuard() : FSaved(FormatSettings()) {}
    ~TFormatSettingsGuard() { FormatSettings() = FSaved; }
    TFormatSettingsGuard(const TFormatSettingsGuard&) = delete;
    TFormatSettingsGuard& operator=(const TFormatSettingsGuard&) = delete;

  private:
    TFormatSettings FSaved;
};

} // namespace rtl
