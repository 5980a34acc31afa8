/*
 * Publishes the timer's settings with their defaults and turns a played interval into an OnTimer
 * event.
 */
#include <korvane/platform/controls/Timer.h>

#include <korvane/platform/components/Properties.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTimer, TComponent)

const TPropertyTable& TTimer::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
            .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
            .Event("OnTimer", &TTimer::OnTimer);
    return Table;
}

void TTimer::UserTimer()
{
    // An interval of zero or less silences the timer even while it is enabled.
    if (FEnabled && FInterval > 0) OnTimer(this);
}

} // namespace rtl
