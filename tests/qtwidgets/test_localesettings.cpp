/*
 * Checks how a QLocale becomes classic format settings, and how a single Qt pattern is translated.
 * The locales are named explicitly, so the results do not depend on the machine's own.
 */
#include <korvane/qtwidgets/LocaleSettings.h>

#include "WidgetTestMain.h"

namespace korvane::qtwidgets
{
namespace
{

// Month names count from January and day names from Sunday, both from index 0, hence Monday at 1.
TEST(FormatSettingsFromLocale, EnglishUnitedKingdom)
{
    const rtl::TFormatSettings FS =
        FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(FS.ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(FS.DateSeparator, '/');
    EXPECT_EQ(FS.ShortTimeFormat, "hh:nn");
    EXPECT_EQ(FS.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(FS.TimeSeparator, ':');
    EXPECT_EQ(FS.DecimalSeparator, '.');
    EXPECT_EQ(FS.ThousandSeparator, ',');
    EXPECT_EQ(FS.LongMonthNames[0], "January");
    EXPECT_EQ(FS.ShortDayNames[0], "Sun");
    EXPECT_EQ(FS.LongDayNames[1], "Monday");
}

TEST(FormatSettingsFromLocale, GermanGermany)
{
    const rtl::TFormatSettings FS = FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FS.ShortDateFormat, "dd/mm/yy");
    // The pattern keeps "/" as the place of the separator, and the real character is held apart in
    // DateSeparator.
    EXPECT_EQ(FS.DateSeparator, '.');
    EXPECT_EQ(FS.LongDateFormat, "dddd, d. mmmm yyyy");
    EXPECT_EQ(FS.ShortTimeFormat, "hh:nn");
    EXPECT_EQ(FS.DecimalSeparator, ',');
    EXPECT_EQ(FS.ThousandSeparator, '.');
    // The name is expected in UTF-8, where the umlaut takes two bytes.
    EXPECT_EQ(FS.LongMonthNames[2], "M\xC3\xA4rz");
    EXPECT_EQ(FS.LongDayNames[0], "Sonntag");
}

TEST(ClassicPattern, TurnsQtLettersIntoTheClassicTokens)
{
    char Separator = 0;
    // Minutes become "nn" because "mm" means the month in the classic format.
    EXPECT_EQ(ClassicPattern("h:mm:ss AP", ':', &Separator), "h:nn:ss ampm");
    EXPECT_EQ(Separator, ':');
    EXPECT_EQ(ClassicPattern("d 'de' MMMM 'de' yyyy"), "d \"de\" mmmm \"de\" yyyy");
    // The time zone letter has no classic token, so it goes together with the space before it.
    EXPECT_EQ(ClassicPattern("HH:mm:ss t"), "hh:nn:ss");
}

} // namespace
} // namespace korvane::qtwidgets

KORVANE_QTWIDGETS_TEST_MAIN
