#pragma once
// The platform's format settings as a QLocale writes dates, times and numbers. Nothing is installed:
// the caller decides, e.g. rtl::FormatSettings() = FormatSettingsFromLocale(QLocale::system()).
//   en_GB: ShortDateFormat "dd/mm/yyyy", DateSeparator '/', ShortTimeFormat "hh:nn", DecimalSeparator '.'
//   de_DE: ShortDateFormat "dd/mm/yy", DateSeparator '.', ShortTimeFormat "hh:nn", DecimalSeparator ','
// Qt's pattern letters become the classic tokens (M -> m, m -> n, H -> h, AP -> ampm); the first
// separator between the short date's fields becomes DateSeparator and is written '/' in the short
// format (and ':' for the time), so that a rule's own separator can replace it. Quoted text stays
// literal; a time zone is dropped. A separator that is not one byte in UTF-8 becomes a blank.
#include <QLocale>

#include <korvane/platform/runtime/FormatSettings.h>

namespace korvane::qtwidgets
{

rtl::TFormatSettings FormatSettingsFromLocale(const QLocale& Locale);

// A Qt date or time pattern in the classic tokens; with Separator set, each run of separator characters
// between fields becomes '/' (for a date) or ':' (for a time) and the first run's character is stored
// there. "dd.MM.yy" gives "dd/mm/yy" with '.'.
std::string ClassicPattern(const QString& Pattern, char Generic = 0, char* Separator = nullptr);

} // namespace korvane::qtwidgets
