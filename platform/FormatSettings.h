#pragma once
// The process-wide format settings that the conversion routines read.
// Defaults are those of an English (United Kingdom) locale.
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
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    int TwoDigitYearCenturyWindow = 50;
};

// The one instance the whole process shares (the user-interface thread is the only thread).
TFormatSettings& FormatSettings();

// Restores every setting to its value at construction, on every path out of the scope.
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
