#pragma once
// The process-wide settings a date, time or float check may touch, to compare before and after.
#include <tuple>

#include <korvane/platform/runtime/FormatSettings.h>

namespace korvane::test
{

inline auto SettingsSnapshot()
{
    const rtl::TFormatSettings& FS = rtl::FormatSettings();
    return std::make_tuple(FS.ShortDateFormat, FS.DateSeparator, FS.ShortTimeFormat, FS.LongTimeFormat,
                           FS.TimeSeparator, FS.DecimalSeparator);
}

} // namespace korvane::test
