/*
 * Puts a rule's date and time formats into the runtime's shared format settings and gives back
 * those formats as text for display. The separators in force at construction are remembered, so
 * the object must exist before Install is called.
 */
#include <korvane/validation/SettingsScope.h>

#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{

namespace
{
// SystemDefault leaves a setting as it stands, and so does a separator that is not exactly one
// character long.
void Put(std::string& FormatSetting, char& SeparatorSetting, const std::string& Format,
         const std::string& Separator)
{
    if (Format != SystemDefault) FormatSetting = Format;
    if (Separator != SystemDefault && Separator.size() == 1) SeparatorSetting = Separator[0];
}

// With '/' before and '.' now, "dd/mm/yyyy" is shown as "dd.mm.yyyy"; equal separators change
// nothing.
std::string Shown(const std::string& Format, char Before, char Now)
{
    return rtl::StringReplace(Format, std::string(1, Before), std::string(1, Now), rtl::rfReplaceAll);
}
} // namespace

TRuleSettingsScope::TRuleSettingsScope()
    : FDateSeparatorBefore(rtl::FormatSettings().DateSeparator),
      FTimeSeparatorBefore(rtl::FormatSettings().TimeSeparator)
{
}

void TRuleSettingsScope::Install(const TTypeDate& Date)
{
    rtl::TFormatSettings& FS = rtl::FormatSettings();
    Put(FS.ShortDateFormat, FS.DateSeparator, Date.Format, Date.Separator);
}

void TRuleSettingsScope::Install(const TTypeTime& Time)
{
    rtl::TFormatSettings& FS = rtl::FormatSettings();
    Put(FS.ShortTimeFormat, FS.TimeSeparator, Time.Format, Time.Separator);
}

std::string TRuleSettingsScope::DateFormatShown() const
{
    const rtl::TFormatSettings& FS = rtl::FormatSettings();
    return Shown(FS.ShortDateFormat, FDateSeparatorBefore, FS.DateSeparator);
}

std::string TRuleSettingsScope::TimeFormatShown() const
{
    const rtl::TFormatSettings& FS = rtl::FormatSettings();
    return Shown(FS.ShortTimeFormat, FTimeSeparatorBefore, FS.TimeSeparator);
}

} // namespace korvane
