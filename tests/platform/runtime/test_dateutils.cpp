/*
 * Checks how dates and times are encoded, read from text and written as text, all on a count of
 * days whose zero is 30 December 1899. Most expectations sit in tables whose rows run one by one
 * through a shared test body, which puts a row's settings into FormatSettings(), calls the routine
 * and compares the decoded fields. Those settings and the replaceable clock are shared state, so
 * the fixture fixes the time and saves the settings before a body runs and undoes both afterwards.
 * The last tests write values under several formats and read them back, which ties the two
 * directions together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/FormatSettings.h>

namespace rtl
{
namespace
{

// Expected values were observed with Free Pascal under the default settings, "today" being 2026-12-22.
// Rows whose comment says so hold the classic answer where Free Pascal gives another.

// Every test runs on a fixed clock with the default settings and leaves both as it found them.
class TDateFixture : public ::testing::Test
{
  protected:
    // FGuard is already constructed when this runs, so the settings are saved before a test body
    // can touch them.
    void SetUp() override
    {
        // The date matters as much as the time: "5/3" borrows its year and becomes 5 March 2026,
        // and the span for two-digit years is counted from 2026. Moving it would change expected
        // values in the tables below.
        SetClock([] { return EncodeDate(2026, 12, 22) + EncodeTime(10, 15, 30, 250); });
    }
    // A null clock hands Now, Date and Time back to the system clock. GoogleTest calls this even
    // when an ASSERT has left the body early, so a failing row does not leak the fixed time into
    // later tests.
    void TearDown() override { SetClock(nullptr); }

    // Saves the settings when constructed and puts them back when destroyed. GoogleTest builds a
    // new fixture object for each test, so a row that sets a dash as separator cannot affect the
    // row after it.
    TFormatSettingsGuard FGuard;
};

// Plain numbers without checks, so that a row can also hold impossible dates such as month 13 or
// year 10000.
struct TYmd
{
    int Year, Month, Day;
};

// Hours, minutes, seconds, milliseconds; Hour -1 marks a text that must be refused.
struct THmsz
{
    int Hour, Min, Sec, MSec;
};

// Year 0 can serve as the mark for a refusal because EncodeDate rejects it; the first valid day is
// 1 January of year 1.
constexpr TYmd NotADate{0, 0, 0};
// The mark has to be negative, since hour 0 is midnight and a valid answer.
constexpr THmsz NotATime{-1, 0, 0, 0};

// A value below the supported range gives 0-0-0, the same fields as NotADate, rather than an
// exception.
TYmd YmdOf(TDateTime Value)
{
    TYmd R{};
    DecodeDate(Value, R.Year, R.Month, R.Day);
    return R;
}

// DecodeTime rounds to the millisecond, so floating-point noise far below that still gives the
// expected whole fields.
THmsz HmszOf(TDateTime Value)
{
    THmsz R{};
    DecodeTime(Value, R.Hour, R.Min, R.Sec, R.MSec);
    return R;
}

// Comparing these texts instead of the structs makes a failed check print both dates whole.
// Nothing is padded: 5 March 2024 is "2024-3-5".
std::string Show(TYmd D)
{
    return std::to_string(D.Year) + "-" + std::to_string(D.Month) + "-" + std::to_string(D.Day);
}
// The last part is a count of milliseconds, not a decimal fraction: 5 ms after ten o'clock shows
// as "10:0:0.5".
std::string Show(THmsz T)
{
    return std::to_string(T.Hour) + ":" + std::to_string(T.Min) + ":" + std::to_string(T.Sec) + "." +
           std::to_string(T.MSec);
}

// GoogleTest needs these names to be non-empty, unique within a table and free of blanks and
// punctuation, so the Name of a new row must keep to that.
template <typename TRow> std::string RowName(const ::testing::TestParamInfo<TRow>& Info)
{
    return Info.param.Name;
}

// ---- Calendar ----

TEST(TCalendar, EncodesAndDecodesAroundTheEpochAndTheRangeEnds)
{
    struct TCase
    {
        TYmd Date;
        // Days since 30 December 1899, negative before it. 31 December is 1, which makes 1 January
        // 1900 number 2.
        double Serial;
    };
    const TCase Cases[] = {{{1899, 12, 30}, 0},    {{1899, 12, 29}, -1},     {{1900, 1, 1}, 2},
                           {{2024, 2, 29}, 45351}, {{2024, 12, 31}, 45657},  {{1, 1, 1}, -693593},
                           {{100, 1, 1}, -657434}, {{9999, 12, 31}, 2958465}};
    for (const TCase& C : Cases)
    {
        // Whole days are exact in a double, so plain equality is right here.
        EXPECT_EQ(EncodeDate(C.Date.Year, C.Date.Month, C.Date.Day), C.Serial) << Show(C.Date);
        EXPECT_EQ(Show(YmdOf(C.Serial)), Show(C.Date));
    }
}

TEST(TCalendar, InvalidArgumentsRaiseTheClassicMessages)
{
    // Each date has a single fault: a day past the end of its month (1900 is no leap year), a
    // month or day outside its range, or a year just beyond 1 to 9999.
    const TYmd BadDates[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                             {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const TYmd& D : BadDates)
    {
        try
        {
            // If the call returns, ADD_FAILURE records the accepted date and the loop still goes
            // on to the next one.
            EncodeDate(D.Year, D.Month, D.Day);
            ADD_FAILURE() << Show(D);
        }
        catch (const EConvertError& E)
        {
            EXPECT_STREQ(E.what(), "Invalid argument to date encode");
        }
    }
    // The first four rows put one field a step past its limit: 23 hours, 59 minutes, 59 seconds,
    // 999 milliseconds. The last shows that a negative hour is refused, not wrapped.
    const THmsz BadTimes[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
    for (const THmsz& T : BadTimes)
    {
        try
        {
            EncodeTime(T.Hour, T.Min, T.Sec, T.MSec);
            ADD_FAILURE() << Show(T);
        }
        catch (const EConvertError& E)
        {
            EXPECT_STREQ(E.what(), "Invalid argument to time encode");
        }
    }
}

// A century year is a leap year only if 400 divides it: 2000 passes and 1900 does not, though 4
// divides both.
TEST(TCalendar, LeapYearsFollowTheGregorianRule)
{
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
}

TEST(TCalendar, TimesRoundToTheMillisecondAndCarryIntoTheDate)
{
    EXPECT_EQ(Show(HmszOf(EncodeTime(23, 59, 59, 999))), "23:59:59.999");
    // The missing 0.00000001 of a day is 0.864 ms, which rounds to one whole millisecond before
    // midnight.
    EXPECT_EQ(Show(HmszOf(45356.99999999)), "23:59:59.999");
    // Less than half a millisecond before midnight is already the next day.
    EXPECT_EQ(Show(HmszOf(45356.9999999999)), "0:0:0.0");
    // DecodeDate has to round just as DecodeTime does. If it merely dropped the fraction, this
    // value would read as midnight at the start of 5 March, a full day early.
    EXPECT_EQ(Show(YmdOf(45356.9999999999)), "2024-3-6");
    // Before the epoch the day counts down and the time of day still counts up.
    EXPECT_EQ(Show(YmdOf(-1.25)), "1899-12-29");
    // The whole part -1 is 29 December, and the fraction counts forward without its sign: 0.25 of
    // a day is 6:00, not 18:00.
    EXPECT_EQ(Show(HmszOf(-1.25)), "6:0:0.0");
    // One day below -693593, which is 1 January of year 1. Decoding answers with zeros instead of
    // raising.
    EXPECT_EQ(Show(YmdOf(-693594)), "0-0-0");
}

TEST_F(TDateFixture, ClockSeamFixesNowDateAndTime)
{
    EXPECT_EQ(Date(), EncodeDate(2026, 12, 22));
    EXPECT_EQ(Show(HmszOf(Time())), "10:15:30.250");
    EXPECT_LT(Time(), 1.0);
    // Exact equality requires that Date and Time split the clock's value without losing a bit of
    // it.
    EXPECT_EQ(Now(), Date() + Time());
    // Kept before the clock is taken away, to show below that Now no longer returns it.
    const TDateTime Fixed = Now();
    SetClock(nullptr);
    // Back on the system's local time.
    const std::time_t Stamp = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Stamp, &Local);
    // std::tm counts years from 1900 and months from 0, while EncodeDate takes the calendar year
    // and months 1 to 12.
    EXPECT_EQ(Date(), EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday));
    EXPECT_NE(Now(), Fixed);
}

// ---- StrToDate ----

struct TDateRow
{
    const char* Name;
    const char* Text;
    // With NotADate, TryStrToDate must return false and StrToDate must raise EConvertError.
    TYmd Expected;
    // The columns from here on may be left out of a row. They are positional, so a row with its
    // own Window has to spell out Format and Separator as well.
    const char* Format = "dd/mm/yyyy";
    char Separator = '/';
    // How many years before the current one the hundred-year span for short years begins. With 10
    // it runs from 2016 to 2115, so "16" is 2016 and "15" is 2115. With 0 the century stays as it
    // is, and "99" is 2099.
    int Window = 50;
};

// GoogleTest finds this overload through the namespace of the row and describes a failing row with
// it; otherwise the message would show the raw bytes of the struct.
void PrintTo(const TDateRow& Row, std::ostream* OS)
{
    *OS << Row.Name << " \"" << Row.Text << "\"";
}

class TStrToDate : public TDateFixture, public ::testing::WithParamInterface<TDateRow>
{
};

TEST_P(TStrToDate, ReadsAsTheClassicScanner)
{
    const TDateRow& Row = GetParam();
    // The reader takes no format argument and looks these settings up itself, so they must be in
    // place before the call.
    FormatSettings().ShortDateFormat = Row.Format;
    FormatSettings().DateSeparator = Row.Separator;
    FormatSettings().TwoDigitYearCenturyWindow = Row.Window;
    TDateTime Value = 0;
    const bool Read = TryStrToDate(Row.Text, Value);
    if (Row.Expected.Year == 0)
    {
        EXPECT_FALSE(Read) << Show(YmdOf(Value));
        EXPECT_THROW(StrToDate(Row.Text), EConvertError);
    }
    else
    {
        // ASSERT rather than EXPECT: after a refusal Value says nothing, and comparing it would
        // add misleading failures.
        ASSERT_TRUE(Read);
        EXPECT_EQ(Show(YmdOf(Value)), Show(Row.Expected));
        // The decoded year, month and day would not reveal a stray time part, hence this extra
        // check.
        EXPECT_EQ(Value, std::trunc(Value)) << "a date has no time part";
    }
}

// To trace a row: MonthFirstDayAndMonth reads "3/5" under "mm/dd/yyyy". The m comes first, so 3 is
// the month and 5 the day, and the clock supplies the year, which gives 5 March 2026. The NotADate
// rows count as much as the others, since they keep the reader from growing lenient.
const TDateRow DateRows[] = {
    {"Normal", "31/12/2024", {2024, 12, 31}},
    {"LeadingZerosAnywhere", "005/003/02024", {2024, 3, 5}},
    {"LeapDay", "29/02/2024", {2024, 2, 29}},
    {"NoLeapDay", "29/02/2023", NotADate},
    {"CenturyNoLeapDay", "29/02/1900", NotADate},
    {"ThirtyFirstOfApril", "31/04/2024", NotADate},
    {"ThirtyFirstOfNovember", "31/11/2024", NotADate},
    {"ThirtiethOfNovember", "30/11/2024", {2024, 11, 30}},
    {"MonthThirteen", "5/13/2024", NotADate},
    {"DayZero", "0/3/2024", NotADate},
    {"YearZero", "1/1/0000", NotADate},
    {"LastYear", "31/12/9999", {9999, 12, 31}},
    {"FiveDigitYear", "1/1/10000", NotADate},
    // Two numbers are day and month of the current year, also with a trailing separator.
    {"DayAndMonth", "5/3", {2026, 3, 5}},
    {"DayAndMonthTrailingSeparator", "5/3/", {2026, 3, 5}},
    {"TrailingSeparator", "5/3/2024/", {2024, 3, 5}},
    {"TwoTrailingSeparators", "5/3/2024//", NotADate},
    // Free Pascal reads a single number as a day of this month; the classic routine does not.
    {"SingleNumber", "5", NotADate},
    {"Empty", "", NotADate},
    {"BlanksAround", "  5/3/2024  ", {2024, 3, 5}},
    {"BlanksBetween", "5 / 3 / 2024", {2024, 3, 5}},
    {"OnlyBlanks", "   ", NotADate},
    {"LeadingTab", "\t5/3/2024", NotADate},
    // Blanks are spaces only (Free Pascal also lets trailing tabs pass).
    {"TrailingTab", "5/3/2024\t", NotADate},
    {"BlankInsteadOfSeparator", "5/3 2024", NotADate},
    {"TrailingText", "5/3/2024 x", NotADate},
    {"TimeAfterDate", "05/03/2024 10:00", NotADate},
    {"EmptyField", "5//2024", NotADate},
    {"LeadingSeparator", "/5/3", NotADate},
    {"SignedDay", "+5/3/2024", NotADate},
    {"NegativeDay", "-5/3/2024", NotADate},
    {"NegativeYear", "1/1/-1", NotADate},
    {"FourFields", "5/3/24/1", NotADate},
    // Years of one or two digits fall in 1976..2075 (window 50 around 2026); longer ones are literal.
    {"TwoDigitYearThisCentury", "1/1/24", {2024, 1, 1}},
    {"TwoDigitYearWindowStart", "1/1/76", {1976, 1, 1}},
    {"TwoDigitYearWindowEnd", "1/1/75", {2075, 1, 1}},
    {"OneDigitYear", "1/1/9", {2009, 1, 1}},
    {"YearZeroZero", "1/1/00", {2000, 1, 1}},
    {"ThreeDigitYearLiteral", "1/1/100", {100, 1, 1}},
    {"FourDigitsWithLeadingZero", "1/1/0999", {999, 1, 1}},
    {"WindowZeroKeepsThisCentury", "1/1/99", {2099, 1, 1}, "dd/mm/yyyy", '/', 0},
    {"WindowTenStart", "1/1/16", {2016, 1, 1}, "dd/mm/yyyy", '/', 10},
    {"WindowTenWrapsForward", "1/1/15", {2115, 1, 1}, "dd/mm/yyyy", '/', 10},
    {"WindowHundredStart", "1/1/26", {1926, 1, 1}, "dd/mm/yyyy", '/', 100},
    {"WindowHundredWraps", "1/1/25", {2025, 1, 1}, "dd/mm/yyyy", '/', 100},
    // Only the separator in force separates.
    {"DashSeparator", "5-3-2024", {2024, 3, 5}, "dd/mm/yyyy", '-'},
    {"DashSeparatorRefusesSlash", "5/3/2024", NotADate, "dd/mm/yyyy", '-'},
    {"SlashSeparatorRefusesDash", "5-3-2024", NotADate},
    {"DotSeparator", "5.3.2024", {2024, 3, 5}, "dd/mm/yyyy", '.'},
    {"DotSeparatorDayAndMonth", "5.3.", {2026, 3, 5}, "dd/mm/yyyy", '.'},
    {"FormatPunctuationIsNotTheSeparator", "5/3/24", {2024, 3, 5}, "d-m-y"},
    // The order is that of d, m and y in the format.
    {"MonthFirst", "12/31/24", {2024, 12, 31}, "mm/dd/yyyy"},
    {"MonthFirstRefusesDayFirst", "31/12/2024", NotADate, "mm/dd/yyyy"},
    {"MonthFirstDayAndMonth", "3/5", {2026, 3, 5}, "mm/dd/yyyy"},
    {"YearFirst", "2024/3/5", {2024, 3, 5}, "yyyy/mm/dd"},
    {"YearFirstTwoDigits", "24/3/5", {2024, 3, 5}, "y/m/d"},
    {"YearFirstDayAndMonthIsMonthFirst", "3/5", {2026, 3, 5}, "yyyy/mm/dd"},
    {"YearFirstRefusesDayFirst", "5/3/2024", NotADate, "yyyy/mm/dd"},
    {"YearDayMonth", "2024/5/3", {2024, 3, 5}, "yyyy-dd-mm"},
    {"DayYearMonth", "5/2024/3", {2024, 3, 5}, "d/y/m"},
    {"WeekdayBeforeDay", "5/3/2024", {2024, 3, 5}, "ddd dd/mm/yyyy"},
    {"MonthNameFormat", "3/5/2024", {2024, 3, 5}, "mmm d, yyyy"},
    {"UpperCaseFormat", "3/5/2024", {2024, 3, 5}, "MM/DD/YYYY"},
    // Without separators the digits are one number, and one number is not a date.
    {"CompactFormat", "20240305", NotADate, "yyyymmdd"},
    {"CompactFormatWithSeparators", "2024/03/05", {2024, 3, 5}, "yyyymmdd"},
    {"FormatWithoutYearRefusesThreeNumbers", "5/3/2024", NotADate, "d/m"},
    {"FormatWithoutYearReadsDayAndMonth", "5/3", {2026, 3, 5}, "d/m"},
    {"FormatWithoutFields", "5/3/2024", NotADate, "abc"},
    {"EmptyFormat", "5/3", NotADate, ""},
};

// A row can be run alone by its full name, such as
// Rows/TStrToDate.ReadsAsTheClassicScanner/LeapDay.
INSTANTIATE_TEST_SUITE_P(Rows, TStrToDate, ::testing::ValuesIn(DateRows), RowName<TDateRow>);

// ---- StrToTime ----

struct TTimeRow
{
    const char* Name;
    const char* Text;
    THmsz Expected;
    char Separator = ':';
    // Stands between seconds and milliseconds and is independent of Separator, so a comma here
    // makes "10:00:00.5" unreadable.
    char Decimal = '.';
    // Local texts are accepted beside the English ones: with "nm" as PM, both "1:30 nm" and "1:30
    // PM" give 13:30. An empty text must match nothing, or "13:30" would be taken for a 12-hour
    // time and refused.
    const char* AM = "AM";
    const char* PM = "PM";
};

void PrintTo(const TTimeRow& Row, std::ostream* OS)
{
    *OS << Row.Name << " \"" << Row.Text << "\"";
}

class TStrToTime : public TDateFixture, public ::testing::WithParamInterface<TTimeRow>
{
};

TEST_P(TStrToTime, ReadsAsTheClassicScanner)
{
    const TTimeRow& Row = GetParam();
    FormatSettings().TimeSeparator = Row.Separator;
    FormatSettings().DecimalSeparator = Row.Decimal;
    FormatSettings().TimeAMString = Row.AM;
    FormatSettings().TimePMString = Row.PM;
    TDateTime Value = 0;
    const bool Read = TryStrToTime(Row.Text, Value);
    // Tests the sign and not zero, because "12:30 AM" rightly gives hour 0.
    if (Row.Expected.Hour < 0)
    {
        EXPECT_FALSE(Read) << Show(HmszOf(Value));
        EXPECT_THROW(StrToTime(Row.Text), EConvertError);
    }
    else
    {
        ASSERT_TRUE(Read);
        EXPECT_EQ(Show(HmszOf(Value)), Show(Row.Expected));
        // Decoding ignores whole days, so a result shifted by a day would pass the comparison
        // above.
        EXPECT_LT(Value, 1.0) << "a time has no date part";
    }
}

// A marker demands an hour from 1 to 12, so "13:30 PM" and "0:30 AM" are refused. PM then adds 12
// except to 12 itself: "1:30 pm" is 13:30 but "12:30PM" stays 12:30. Milliseconds are a number up
// to 999, so ".1" means 1 and ".1000" is out of range.
const TTimeRow TimeRows[] = {
    {"HoursAndMinutes", "10:30", {10, 30, 0, 0}},
    {"WithSeconds", "1:2:3", {1, 2, 3, 0}},
    {"HourAlone", "10", {10, 0, 0, 0}},
    {"Midnight", "0:0", {0, 0, 0, 0}},
    {"LastMillisecond", "23:59:59.999", {23, 59, 59, 999}},
    {"MillisecondsAreACount", "12:30:45.1", {12, 30, 45, 1}},
    {"MillisecondsFiveIsFive", "10:00:00.5", {10, 0, 0, 5}},
    {"ThousandMilliseconds", "10:00:00.1000", NotATime},
    {"MillisecondsNeedSeconds", "10:00.5", NotATime},
    {"TwentyFourHundred", "24:00", NotATime},
    {"SixtyMinutes", "10:60", NotATime},
    {"SixtySeconds", "10:00:60", NotATime},
    {"HourNinetyNine", "99", NotATime},
    {"HourHundred", "100:00", NotATime},
    {"Empty", "", NotATime},
    {"DanglingSeparator", "10:", NotATime},
    {"LeadingSeparator", ":10", NotATime},
    {"EmptyField", "10::00", NotATime},
    {"FourFields", "10:00:00:00", NotATime},
    {"WrongSeparator", "10.00", NotATime},
    {"BlanksAround", "  10:00  ", {10, 0, 0, 0}},
    {"BlanksBetween", "10 : 00", {10, 0, 0, 0}},
    {"TrailingText", "1:30 pm extra", NotATime},
    // AM/PM after or before, any case, the blank optional; 12 AM is midnight.
    {"Pm", "1:30 pm", {13, 30, 0, 0}},
    {"PmWithoutBlank", "12:30PM", {12, 30, 0, 0}},
    {"TwelveAmIsMidnight", "12:30 AM", {0, 30, 0, 0}},
    {"TwelvePmIsNoon", "12:30 PM", {12, 30, 0, 0}},
    {"PmBefore", "PM 1:30", {13, 30, 0, 0}},
    {"AmWithSeconds", "1:30:15 am", {1, 30, 15, 0}},
    {"ThirteenPm", "13:30 PM", NotATime},
    {"ZeroAm", "0:30 AM", NotATime},
    {"SingleLetterP", "1:30 p", NotATime},
    {"SingleLetterA", "1:30 a", NotATime},
    {"PmFollowedByText", "1:30 PMx", NotATime},
    {"LocalPmString", "1:30 nm", {13, 30, 0, 0}, ':', '.', "vm", "nm"},
    {"LocalPmStringAnyCase", "1:30 NM", {13, 30, 0, 0}, ':', '.', "vm", "nm"},
    {"EnglishPmBesideLocal", "1:30 PM", {13, 30, 0, 0}, ':', '.', "vm", "nm"},
    {"EmptyAmStringMatchesNothing", "13:30", {13, 30, 0, 0}, ':', '.', "", ""},
    {"DotSeparator", "10.30", {10, 30, 0, 0}, '.'},
    {"DotSeparatorRefusesColon", "10:30", NotATime, '.'},
    {"CommaDecimal", "10:00:00,5", {10, 0, 0, 5}, ':', ','},
    {"CommaDecimalRefusesDot", "10:00:00.5", NotATime, ':', ','},
};

INSTANTIATE_TEST_SUITE_P(Rows, TStrToTime, ::testing::ValuesIn(TimeRows), RowName<TTimeRow>);

// ---- StrToDateTime ----

struct TDateTimeRow
{
    const char* Name;
    // Read under the default settings, as the rows have no columns for others: day first, with
    // slash and colon as separators.
    const char* Text;
    TYmd Date;
    // Its Hour decides whether the whole text must be refused; Date is then left empty and not
    // looked at.
    THmsz Time;
};

void PrintTo(const TDateTimeRow& Row, std::ostream* OS)
{
    *OS << Row.Name << " \"" << Row.Text << "\"";
}

class TStrToDateTime : public TDateFixture, public ::testing::WithParamInterface<TDateTimeRow>
{
};

TEST_P(TStrToDateTime, ReadsADateWithAnOptionalTimeOrATimeAlone)
{
    const TDateTimeRow& Row = GetParam();
    TDateTime Value = 0;
    const bool Read = TryStrToDateTime(Row.Text, Value);
    if (Row.Time.Hour < 0)
    {
        EXPECT_FALSE(Read) << Show(YmdOf(Value)) << " " << Show(HmszOf(Value));
        EXPECT_THROW(StrToDateTime(Row.Text), EConvertError);
    }
    else
    {
        ASSERT_TRUE(Read);
        // The two halves are compared apart, so a failure tells which one was misread.
        EXPECT_EQ(Show(YmdOf(Value)), Show(Row.Date));
        EXPECT_EQ(Show(HmszOf(Value)), Show(Row.Time));
    }
}

// Day zero, which is what the date half decodes to when a text holds a time alone: "10:30" is
// 0.4375.
constexpr TYmd Epoch{1899, 12, 30};

// In "5/3/2024 10:30:15.5 PM" the date gives day 45356, and the marker turns hour 10 into 22,
// followed by 30 minutes, 15 seconds and 5 ms. "5/3/202410:30" fails because nothing parts the
// digits of the year from those of the hour.
const TDateTimeRow DateTimeRows[] = {
    {"DateAndTime", "5/3/2024 10:30", {2024, 3, 5}, {10, 30, 0, 0}},
    {"DateAlone", "5/3/2024", {2024, 3, 5}, {0, 0, 0, 0}},
    {"TimeAlone", "10:30", Epoch, {10, 30, 0, 0}},
    // A time alone is read as a time, with its AM/PM prefix too (Free Pascal refuses the prefix here).
    {"PmTimeAlone", "PM 1:30", Epoch, {13, 30, 0, 0}},
    {"HourAlone", "5", Epoch, {5, 0, 0, 0}},
    {"FullTimeWithPm", "5/3/2024 10:30:15.5 PM", {2024, 3, 5}, {22, 30, 15, 5}},
    {"HourAfterDate", "5/3/2024 10", {2024, 3, 5}, {10, 0, 0, 0}},
    {"DayAndMonthWithTime", "5/3 10:30", {2026, 3, 5}, {10, 30, 0, 0}},
    {"TwoDigitYearWithPm", "5/3/24 1:30 pm", {2024, 3, 5}, {13, 30, 0, 0}},
    {"ExtraBlanks", "  5/3/2024   10:30 ", {2024, 3, 5}, {10, 30, 0, 0}},
    // The date may end in its separator, as when read alone (Free Pascal refuses this one).
    {"TimeAfterTrailingSeparator", "5/3/2024/10:30", {2024, 3, 5}, {10, 30, 0, 0}},
    // The time of a date before the epoch is subtracted, so that it still reads forwards.
    {"NegativeDateWithTime", "1/1/100 18:00", {100, 1, 1}, {18, 0, 0, 0}},
    {"TwentyFourHundred", "5/3/2024 24:00", {}, NotATime},
    {"InvalidDateWithTime", "29/2/2023 10:00", {}, NotATime},
    {"DigitsRunIntoTime", "5/3/202410:30", {}, NotATime},
    {"TextAfterDate", "5/3/2024 x", {}, NotATime},
    {"TimeBeforeDate", "10:30 5/3/2024", {}, NotATime},
    // One number is no date, so this is a time with text after it.
    {"SingleNumberAndTime", "5 10:30", {}, NotATime},
    {"Blanks", "  ", {}, NotATime},
};

INSTANTIATE_TEST_SUITE_P(Rows, TStrToDateTime, ::testing::ValuesIn(DateTimeRows), RowName<TDateTimeRow>);

TEST_F(TDateFixture, NegativeDateTimeKeepsTheTimeFractionPositive)
{
    // The date is -657434 and 18:00 is 0.75, combined by subtraction. Adding them would give
    // -657433.25, which decodes to 6:00 on 2 January of year 100.
    EXPECT_EQ(StrToDateTime("1/1/100 18:00"), -657434.75);
    EXPECT_EQ(StrToDateTime("29/12/1899 06:00"), -1.25);
}

TEST_F(TDateFixture, ConversionErrorsQuoteTheText)
{
    struct TCase
    {
        // The three readers share this signature, which lets one table and one loop serve them.
        TDateTime (*Read)(std::string_view);
        const char* Text;
        const char* Message;
    };
    // The message quotes the text as it was given, even when it is empty, and its ending tells
    // which reader refused it.
    const TCase Cases[] = {{StrToDate, "5", "'5' is not a valid date"},
                           {StrToDate, "29/02/2023", "'29/02/2023' is not a valid date"},
                           {StrToDate, "", "'' is not a valid date"},
                           {StrToTime, "24:00", "'24:00' is not a valid time"},
                           {StrToDateTime, "5/3/2024 x", "'5/3/2024 x' is not a valid date and time"}};
    for (const TCase& C : Cases)
    {
        try
        {
            C.Read(C.Text);
            ADD_FAILURE() << C.Text;
        }
        catch (const EConvertError& E)
        {
            EXPECT_STREQ(E.what(), C.Message);
        }
    }
}

// ---- FormatDateTime ----

// Tuesday 5 March 2024, 14:07:09.045.
const TDateTime Sample = 45356 + (((14 * 60 + 7) * 60 + 9) * 1000 + 45) / 86400000.0;

struct TFormatRow
{
    const char* Name;
    const char* Format;
    const char* Expected;
    // The sample's fields all differ (day 5, month 3, year 24, hour 14, minute 7, second 9, 45
    // ms), so a code that writes the wrong field shows up.
    TDateTime Value = Sample;
};

void PrintTo(const TFormatRow& Row, std::ostream* OS)
{
    *OS << Row.Name << " \"" << Row.Format << "\"";
}

class TFormatDateTime : public TDateFixture, public ::testing::WithParamInterface<TFormatRow>
{
};

TEST_P(TFormatDateTime, WritesTheClassicSpecifiers)
{
    EXPECT_EQ(FormatDateTime(GetParam().Format, GetParam().Value), GetParam().Expected);
}

// A whole number, so hour, minute and second are zero, which is when "c" leaves out its time.
const TDateTime Midnight = 45356;
// Here "c" must write a time, and a 12-hour format must write 12 pm rather than 0 pm.
const TDateTime Noon = 45356.5;

// Two rows traced: in "xyz d" the x is copied, y gives the year 24 and z the milliseconds 45,
// hence "x2445 5". In "h:m:m" the first m follows an hour and is the minute 7, while the second
// follows a minute and is the month 3. As for the values, 0.999 of a day is 23:58, and 86 ms past
// midnight still counts as midnight for "c".
const TFormatRow FormatRows[] = {
    {"C", "c", "05/03/2024 14:07:09"},
    {"EmptyIsC", "", "05/03/2024 14:07:09"},
    {"CAtMidnightLeavesOutTheTime", "c", "05/03/2024", Midnight},
    {"EmptyAtMidnight", "", "05/03/2024", Midnight},
    {"CIgnoresMilliseconds", "c", "05/03/2024", Midnight + 86 / 86400000.0},
    {"CAtNoon", "c", "05/03/2024 12:00:00", Noon},
    {"CRunIsOneC", "ccc", "05/03/2024 14:07:09"},
    {"Day", "d", "5"},
    {"DayPadded", "dd", "05"},
    {"ShortDayName", "ddd", "Tue"},
    {"LongDayName", "dddd", "Tuesday"},
    {"ShortDate", "ddddd", "05/03/2024"},
    {"LongDate", "dddddd", "05 March 2024"},
    {"LongerRunIsLongDate", "dddddddd", "05 March 2024"},
    {"Month", "m", "3"},
    {"MonthPadded", "mm", "03"},
    {"ShortMonthName", "mmm", "Mar"},
    {"LongMonthName", "mmmm", "March"},
    {"LongerRunIsLongMonthName", "mmmmmm", "March"},
    {"OneYearLetterIsTwoDigits", "y", "24"},
    {"TwoDigitYear", "yy", "24"},
    {"ThreeYearLettersAreFourDigits", "yyy", "2024"},
    {"FourDigitYear", "yyyy", "2024"},
    {"FourDigitYearPadded", "dd/mm/yyyy", "01/01/0100", -657434},
    {"Hour", "h", "14"},
    {"HourPadded", "hh", "14"},
    {"HourRunIsPadded", "hhhh", "14"},
    {"Minute", "n", "7"},
    {"MinutePadded", "nn", "07"},
    {"Second", "s", "9"},
    {"SecondPadded", "ss", "09"},
    {"Millisecond", "z", "45"},
    {"MillisecondPadded", "zzz", "045"},
    {"TwoZsArePadded", "zz", "045"},
    {"ShortTime", "t", "14:07"},
    {"LongTime", "tt", "14:07:09"},
    {"UpperCaseCodes", "DD/MM/YYYY HH:NN:SS.ZZZ", "05/03/2024 14:07:09.045"},
    {"MixedCaseRun", "HhmM", "1407"},
    {"Compact", "yyyymmdd", "20240305"},
    // am/pm codes are written in the case of the format and switch the whole format to 12 hours.
    {"AmPmLower", "am/pm", "pm"},
    {"AmPmUpper", "AM/PM", "PM"},
    {"AmPmMixed", "Am/Pm", "Pm"},
    {"AmPmMixedOther", "aM/pM", "pM"},
    {"AP", "a/p", "p"},
    {"APUpper", "A/P", "P"},
    {"APMixed", "A/p", "p"},
    {"AmPmFromSettings", "ampm", "PM"},
    {"TwelveHourClock", "hh:mm am/pm", "02:07 pm"},
    {"TwelveHourWithSeconds", "hh:mm:ss am/pm", "02:07:09 pm"},
    {"AmPmBeforeHour", "ampm h", "PM 2"},
    {"AmPmAffectsEveryHour", "h h ampm", "2 2 PM"},
    {"MidnightIsTwelveAm", "h am/pm", "12 am", Midnight},
    {"NoonIsTwelvePm", "h am/pm", "12 pm", Noon},
    {"JustAfterMidnight", "h:nn ampm", "12:57 AM", Midnight + 0.04},
    {"JustBeforeMidnight", "h:nn am/pm", "11:58 pm", Midnight + 0.999},
    {"QuotedAmPmIsText", "h 'am/pm'", "14 am/pm"},
    {"QuotedQuoteDoesNotHideAmPm", "h \"'\" ampm", "2 ' PM"},
    // Letters that are not codes are copied as written (Free Pascal upper-cases them, and refuses a
    // lonely a); pm is no code, so its m is the month.
    {"PmIsNotACodeInDecember", "hh:mm pm", "14:30 p12", 45657 + 14.5 / 24},
    {"PmIsNotACode", "hh:mm pm", "14:07 p3"},
    {"PmIsNotACodeWithSeconds", "hh:mm:ss pm", "14:07:09 p3"},
    {"AmIsNotACode", "am", "a3"},
    {"HalfAmPm", "am/p", "a3/p"},
    {"LonelyA", "a/", "a/"},
    {"LettersAsWritten", "xyz d", "x2445 5"},
    {"OtherLetters", "Q e g", "Q e g"},
    // m after an hour is minutes, across separators and quoted text; a space or another code breaks it.
    {"MinuteAfterHour", "hh:mm", "14:07"},
    {"MinuteAfterHourUnpadded", "h:m", "14:7"},
    {"MinuteRunAfterHour", "hmmm", "1407"},
    {"MonthAfterSpace", "hh mm", "14 03"},
    {"MonthAfterSpaces", "h  :m", "14  :3"},
    {"MinuteAcrossDash", "hh-mm", "14-07"},
    {"MinuteAcrossSlash", "hh/mm", "14/07"},
    {"MinuteAcrossQuoted", "hh'x'mm", "14x07"},
    {"MinuteAcrossDoubleQuoted", "hh\"x\"mm", "14x07"},
    {"MinuteAcrossQuotedBlank", "h' 'm", "14 7"},
    {"MinuteAcrossLiteralLetter", "hxm", "14x7"},
    {"MinuteAcrossAmPm", "hampmm", "2PM7"},
    {"MonthAfterQuotedThenSpace", "h'x' m", "14x 3"},
    {"SecondMIsMonth", "h:m:m", "14:7:3"},
    {"MonthAfterMinuteCode", "hh:nn:mm", "14:07:03"},
    {"MonthAfterOtherCode", "hdm", "1453"},
    {"MonthAfterShortTime", "tmm", "14:0703"},
    {"MonthAfterC", "c:mm", "05/03/2024 14:07:09:03"},
    {"MonthBeforeHour", "mm hh", "03 14"},
    // Quoted text stands as written, separators included; an open quote runs to the end.
    {"QuotedText", "'quoted d' d", "quoted d 5"},
    {"DoubleQuotedText", "\"quoted\" d", "quoted 5"},
    {"QuotedSeparators", "'a/b:c'", "a/b:c"},
    {"AdjacentQuotes", "'a''b'", "ab"},
    {"UnterminatedQuote", "'unterminated", "unterminated"},
    {"OpenQuoteAtEnd", "hh:mm'", "14:07"},
    {"Separators", "//::", "//::"},
    // Values away from today.
    {"EpochDay", "dddd dd mmmm yyyy", "Saturday 30 December 1899", 0},
    {"DayBeforeEpoch", "c", "29/12/1899", -1},
    {"NegativeWithTime", "dd/mm/yyyy hh:nn", "29/12/1899 06:00", -1.25},
    {"LastSecond", "c", "31/12/9999 23:59:59", 2958465.99999},
    {"RoundingCarriesIntoTheDay", "hh:nn:ss.zzz dd", "00:00:00.000 06", 45356.9999999999},
    {"LeapDay", "ddd d mmm yyyy", "Thu 29 Feb 2024", 45351},
};

INSTANTIATE_TEST_SUITE_P(Rows, TFormatDateTime, ::testing::ValuesIn(FormatRows), RowName<TFormatRow>);

TEST_F(TDateFixture, SlashAndColonWriteTheSeparatorsInForce)
{
    FormatSettings().DateSeparator = '-';
    FormatSettings().TimeSeparator = '.';
    // "c" works through ShortDateFormat and LongTimeFormat, so the slashes and colons inside those
    // are replaced too.
    EXPECT_EQ(FormatDateTime("c", Sample), "05-03-2024 14.07.09");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", Sample), "05-03-2024 14.07");
    EXPECT_EQ(FormatDateTime("'a/b:c'", Sample), "a/b:c");
}

TEST_F(TDateFixture, NestedFormatsFollowTheSettings)
{
    // A reference to the live settings, so each assignment below acts on the calls after it.
    TFormatSettings& FS = FormatSettings();
    FS.LongTimeFormat = "hh:nn:ss am/pm";
    // The outer hour is not on the 12-hour clock of the nested format.
    EXPECT_EQ(FormatDateTime("h tt", Sample), "14 02:07:09 pm");
    EXPECT_EQ(FormatDateTime("c", Sample), "05/03/2024 02:07:09 pm");
    FS.LongTimeFormat = "";
    EXPECT_EQ(FormatDateTime("tt", Sample), "");
    // The blank between date and time depends on the value having a time of day, not on the time
    // format writing something.
    EXPECT_EQ(FormatDateTime("c", Sample), "05/03/2024 ");
    // A format that refers to itself stops after one level.
    FS.ShortDateFormat = "ddddd";
    // The outer code expands ShortDateFormat, and the ddddd found there writes nothing.
    EXPECT_EQ(FormatDateTime("ddddd", Sample), "");
    FS.ShortDateFormat = "c";
    FS.LongTimeFormat = "hh:nn:ss";
    // The outer "c" expands the date format, which is "c" again. Inside it the date and time stay
    // empty and just its joining blank is left; the outer blank and the time follow, hence two
    // blanks.
    EXPECT_EQ(FormatDateTime("c", Sample), "  14:07:09");
    // The array counts from 0, so March is element 2.
    FS.ShortMonthNames[2] = "mrt";
    EXPECT_EQ(FormatDateTime("d mmm", Sample), "5 mrt");
}

TEST_F(TDateFixture, ToStrRoutinesUseTheirFormats)
{
    EXPECT_EQ(DateToStr(Sample), "05/03/2024");
    EXPECT_EQ(TimeToStr(Sample), "14:07:09");
    EXPECT_EQ(DateTimeToStr(Sample), "05/03/2024 14:07:09");
    EXPECT_EQ(DateTimeToStr(Midnight), "05/03/2024");
    // TimeToStr writes midnight in full, whereas DateTimeToStr leaves it out.
    EXPECT_EQ(TimeToStr(Midnight), "00:00:00");
    FormatSettings().ShortDateFormat = "yyyy-mm-dd";
    FormatSettings().LongTimeFormat = "hh:mm:ss am/pm";
    // These dashes are text from the format itself; DateSeparator is still a slash.
    EXPECT_EQ(DateToStr(Sample), "2024-03-05");
    EXPECT_EQ(TimeToStr(Sample), "02:07:09 pm");
    // Unlike FormatDateTime, an empty format writes nothing.
    FormatSettings().ShortDateFormat = "";
    EXPECT_EQ(DateToStr(Sample), "");
}

// The data type dialog accepts a date format when today's date, written and read back, survives;
// every format it offers but the compact one must therefore round-trip across the window.
TEST_F(TDateFixture, OfferedDateFormatsReadBackWhatTheyWrite)
{
    // A slash in a format is written as DateSeparator, so "y/m/d" with a dash gives "24-3-5", and
    // the reader then splits at the dash.
    const char* Formats[] = {"yyyy/mm/dd", "yy/mm/dd", "y/m/d", "mm/dd/yyyy", "dd/mm/yyyy", "d/m/y", "m/d/y"};
    const char Separators[] = {'/', '-'};
    for (const char* Format : Formats)
        for (const char Separator : Separators)
        {
            TFormatSettingsGuard Guard;
            FormatSettings().ShortDateFormat = Format;
            FormatSettings().DateSeparator = Separator;
            // The range is the hundred years in which two digits name a single year under the
            // fixed clock. A day in 1975 written as "75" would come back as 2075. Steps of 13 days
            // try 2810 days for each combination.
            for (TDateTime Day = EncodeDate(1976, 1, 1); Day <= EncodeDate(2075, 12, 31); Day += 13)
                ASSERT_EQ(StrToDate(DateToStr(Day)), Day)
                    << Format << " " << Separator << " " << DateToStr(Day);
        }
    FormatSettings().ShortDateFormat = "yyyymmdd";
    // Today is written as "20261222", which the reader sees as one number and therefore refuses.
    EXPECT_THROW(StrToDate(DateToStr(Date())), EConvertError);
}

TEST_F(TDateFixture, OfferedTimeFormatsReadBackWhatTheyWrite)
{
    const char* Formats[] = {"hh:nn:ss", "hh:mm:ss am/pm", "h:nn:ss ampm", "HH:mm:ss"};
    for (const char* Format : Formats)
    {
        FormatSettings().LongTimeFormat = Format;
        // 7 shares no factor with 60, so the seconds field takes each value from 0 to 59 over the
        // day.
        for (int Second = 0; Second < 86400; Second += 7)
        {
            // For example, 3668 is 1 hour, 61 % 60 = 1 minute and 8 seconds.
            const TDateTime Value = EncodeTime(Second / 3600, Second / 60 % 60, Second % 60, 0);
            ASSERT_EQ(StrToTime(TimeToStr(Value)), Value) << Format << " " << TimeToStr(Value);
        }
    }
}

// ---- Settings guard ----

TEST(TFormatSettingsGuard, RestoresEverySettingWhenAnExceptionLeavesTheScope)
{
    // A copy, because a reference would follow the changes and the checks below would compare the
    // settings with themselves.
    const TFormatSettings Before = FormatSettings();
    try
    {
        // Declared inside the try block, so that unwinding destroys it before the handler and the
        // checks run.
        TFormatSettingsGuard Guard;
        FormatSettings().ShortDateFormat = "yyyy-mm-dd";
        FormatSettings().DateSeparator = '-';
        FormatSettings().ShortTimeFormat = "HH:mm";
        FormatSettings().TimeSeparator = '.';
        FormatSettings().LongMonthNames[0] = "Januar";
        StrToDate("not a date");
        ADD_FAILURE();
    }
    catch (const EConvertError&)
    {
    }
    const TFormatSettings& After = FormatSettings();
    EXPECT_EQ(After.ShortDateFormat, Before.ShortDateFormat);
    EXPECT_EQ(After.DateSeparator, Before.DateSeparator);
    EXPECT_EQ(After.ShortTimeFormat, Before.ShortTimeFormat);
    EXPECT_EQ(After.TimeSeparator, Before.TimeSeparator);
    EXPECT_EQ(After.LongMonthNames, Before.LongMonthNames);
    // A literal as well, since a comparison with Before would pass even if an earlier test had
    // left altered settings behind.
    EXPECT_EQ(After.ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(DateToStr(45356), "05/03/2024");
}

} // namespace
} // namespace rtl
