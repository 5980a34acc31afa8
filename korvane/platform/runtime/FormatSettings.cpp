#include <korvane/platform/runtime/FormatSettings.h>

namespace rtl
{

TFormatSettings& FormatSettings()
{
    static TFormatSettings Settings;
    return Settings;
}

} // namespace rtl
