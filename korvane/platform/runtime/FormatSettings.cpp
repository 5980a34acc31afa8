/*
 * Keeps one mutex-guarded set of process-wide defaults and gives each thread its own copy, taken
 * under that lock at its first FormatSettings call.
 */
#include <korvane/platform/runtime/FormatSettings.h>

#include <mutex>

namespace rtl
{

namespace
{
struct TDefaults
{
    std::mutex Lock;
    TFormatSettings Settings;
};

TDefaults& Defaults()
{
    // Built on first use, so static initialisers in other source files may call in early.
    static TDefaults Instance;
    return Instance;
}
} // namespace

TFormatSettings& FormatSettings()
{
    thread_local TFormatSettings Settings = DefaultFormatSettings();
    return Settings;
}

TFormatSettings DefaultFormatSettings()
{
    TDefaults& D = Defaults();
    const std::lock_guard<std::mutex> Hold(D.Lock);
    return D.Settings;
}

void SetDefaultFormatSettings(const TFormatSettings& Settings)
{
    TDefaults& D = Defaults();
    const std::lock_guard<std::mutex> Hold(D.Lock);
    D.Settings = Settings;
}

} // namespace rtl
