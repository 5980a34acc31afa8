// A rule's date and time settings in force for one scope, and the platform's back after it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/Settings.h"
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/validation/SettingsScope.h>

namespace korvane::test
{
namespace
{

TEST(RuleSettingsScope, InstallsWhatTheRuleSetsAndRestoresEverythingOnEveryPathOut)
{
    const auto Before = SettingsSnapshot();
    const rtl::TFormatSettings& FS = rtl::FormatSettings();
    try
    {
        const TRuleSettingsScope Scope(TTypeDate{"yyyy/mm/dd", "-", "", ""},
                                       TTypeTime{SystemDefault, "..", "", ""});
        EXPECT_EQ(FS.ShortDateFormat, "yyyy/mm/dd");
        EXPECT_EQ(FS.DateSeparator, '-');
        EXPECT_EQ(FS.ShortTimeFormat, "hh:nn"); // the platform's: "System Default"
        EXPECT_EQ(FS.TimeSeparator, ':');       // the platform's: not one character
        // The separator that stood in the format is shown as the rule's.
        EXPECT_EQ(Scope.DateFormatShown(), "yyyy-mm-dd");
        EXPECT_EQ(Scope.TimeFormatShown(), "hh:nn");
        throw std::runtime_error("leaving the scope by an exception");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(SettingsSnapshot(), Before);
}

} // namespace
} // namespace korvane::test
