/*
 * Checks texts against single validation rules and compares the message, the rewrite flag and the
 * new text with what is expected. Small builders make a rule for each data type, and RunTable
 * hands each row to CheckEditText and confirms that the format settings come out as they went in.
 * "System Default", "Today" and "Now" depend on process-wide settings and a process-wide clock, so
 * the fixture sets both before a test and resets them after it. The last two tests need neither:
 * they cover the combo box message and how severity and threshold decide a result.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "tests/support/Settings.h"
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/Translate.h>
#include <korvane/validation/Checks.h>

namespace korvane
{
namespace
{

using rtl::FormatSettings;

// The plain auto return type makes the result a value, even if the helper handed out a reference.
// RunTable relies on that: a snapshot that followed the live settings would equal them whatever a
// check had changed.
auto Snapshot()
{
    return test::SettingsSnapshot();
}

// The platform's own settings (dd/mm/yyyy with "/", hh:nn with ":", ".") and a clock fixed at
// 15 June 2024, 14:30:25.500.
class Checks : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Starting from fresh settings keeps a test independent of whatever ran before it in the
        // same process.
        FormatSettings() = rtl::TFormatSettings{};
        rtl::TDateTime Fixed = rtl::EncodeDate(2024, 6, 15) + rtl::EncodeTime(14, 30, 25, 500);
        // Fixed is captured by value because the clock function is called long after SetUp has
        // returned. The tests for "Today" and "Now" count on the exact 14:30:25.500, seconds and
        // milliseconds included.
        rtl::SetClock([Fixed] { return Fixed; });
    }
    void TearDown() override
    {
        // The clock is process-wide as well, so a fixed time left in place would reach tests
        // outside this fixture.
        rtl::SetClock({});
        FormatSettings() = rtl::TFormatSettings{};
    }
};

// One row of a table: the text and rule that go in, and the outcome expected. Message and Rewrite
// are independent, since a text can fail its rule and still be rewritten in normal form.
struct TCase
{
    const char* Case;
    std::string Text;
    TValidComp Rule;
    std::string Message; // empty: passes
    bool Rewrite;
    // Compared only when Rewrite is set, so rows without a rewrite leave it empty.
    std::string NewText;
};

// Runs each case and checks that the process-wide settings are as before, whatever the outcome.
void RunTable(std::initializer_list<TCase> Cases)
{
    for (const TCase& C : Cases)
    {
        // The expectations below are shared by all rows, so a failure would not tell which row it
        // came from without this name.
        SCOPED_TRACE(C.Case);
        // Taken anew for each row, so that one row that leaves the settings changed does not make
        // the following rows fail too.
        auto Before = Snapshot();
        TEditCheck R = CheckEditText(C.Text, C.Rule);
        EXPECT_EQ(R.Message, C.Message);
        EXPECT_EQ(R.Rewrite, C.Rewrite);
        if (C.Rewrite)
        {
            EXPECT_EQ(R.NewText, C.NewText);
        }
        EXPECT_EQ(Snapshot(), Before) << "format settings not restored";
    }
}

// The common part of the rules. The control's name and the field's name differ on purpose: the
// messages must show the field, and a check that used the control's name would print "edtControl"
// instead.
TValidComp Rule(const char* FieldName, TDataType DataType)
{
    TValidComp R;
    R.Name = "edtControl";
    R.FieldName = FieldName;
    R.Severity = TSeverity::svError;
    R.DataTypeRec.DataType = DataType;
    return R;
}

TValidComp TextRule(std::int32_t MinLength, TCaseConversion Case)
{
    TValidComp R = Rule("Name", TDataType::dtText);
    R.DataTypeRec.Text = {Case, MinLength, "the mask plays no part"};
    return R;
}

// The bounds are texts, as a rule stores them, and are converted only during the check. That is
// why a row can pass a bound such as "ten" and expect a conversion error.
TValidComp IntRule(bool AllowNegative, bool AllowZero, const char* Lower, const char* Upper)
{
    TValidComp R = Rule("Age", TDataType::dtInteger);
    R.DataTypeRec.Integer = {AllowNegative, AllowZero, Lower, Upper};
    return R;
}

// Decimals is the number of digits the rewritten text gets after the decimal separator; it does
// not round the value that is compared with the bounds.
TValidComp FloatRule(bool AllowNegative, bool AllowZero, std::int32_t Decimals, const char* Lower,
                     const char* Upper)
{
    TValidComp R = Rule("Price", TDataType::dtFloat);
    R.DataTypeRec.Float = {AllowNegative, AllowZero, Decimals, Lower, Upper};
    return R;
}

// The time half is filled with a useless format, another separator and "Now" as both bounds. A
// date check that looked at it would give a different message or text, so the rows also prove that
// it is ignored.
TValidComp DateRule(const char* Format, const char* Separator, const char* Lower, const char* Upper)
{
    TValidComp R = Rule("Birth", TDataType::dtDate);
    R.DataTypeRec.Date = {Format, Separator, Lower, Upper};
    R.DataTypeRec.Time = {"ignored", ".", "Now", "Now"};
    return R;
}

// The mirror image of DateRule: here the date half is the decoy that must play no part.
TValidComp TimeRule(const char* Format, const char* Separator, const char* Lower, const char* Upper)
{
    TValidComp R = Rule("Alarm", TDataType::dtTime);
    R.DataTypeRec.Time = {Format, Separator, Lower, Upper};
    R.DataTypeRec.Date = {"ignored", "-", "Today", "Today"};
    return R;
}

// Both halves count for this type, so the caller gives both. They are taken by value and moved
// into the rule.
TValidComp DateTimeRule(TTypeDate Date, TTypeTime Time)
{
    TValidComp R = Rule("Start", TDataType::dtDateTime);
    R.DataTypeRec.Date = std::move(Date);
    R.DataTypeRec.Time = std::move(Time);
    return R;
}

// Halves that follow the platform's format and separator and set no bounds, for rows that are
// about the other half or about reading and writing alone.
const TTypeDate DefaultDate{"System Default", "System Default", "", ""};
const TTypeTime DefaultTime{"System Default", "System Default", "", ""};

// The length check and the case conversion do not depend on each other: "abc" under a minimum of 5
// in upper case gives the message and is still rewritten as "ABC". A conversion other than ccNone
// asks for a rewrite even when the text stays the same, as "ABC" in upper case does.
TEST_F(Checks, Text)
{
    const std::string MinLength5 = "The field Name expects text with a minimum length of 5 characters.";
    // Length is counted in characters: the sample of two accented letters, a t and an emoji takes
    // 2 + 1 + 2 + 4 = 9 bytes but counts as 4, so it passes a minimum of 4 and fails one of 5.
    // Case conversion touches ASCII letters only; UTF-8 sequences and lone bytes such as \xE9 come
    // through unchanged. ccNice raises the first character of the whole text and lowers the rest,
    // so when the first is not ASCII only the lowering shows.
    RunTable({
        {"ShortTextMessageAndStillConverted", "abc", TextRule(5, TCaseConversion::ccUpper), MinLength5, true,
         "ABC"},
        {"MinLengthIsInclusive", "abcde", TextRule(5, TCaseConversion::ccNone), "", false, ""},
        {"MinLengthCountsCharactersNotBytes", "\xC3\xA9t\xC3\xA9\xF0\x9F\x98\x80",
         TextRule(5, TCaseConversion::ccNone), MinLength5, false, ""},
        {"FourCharactersOfTenBytesAreFour", "\xC3\xA9t\xC3\xA9\xF0\x9F\x98\x80",
         TextRule(4, TCaseConversion::ccNone), "", false, ""},
        {"ZeroOrNegativeMinLengthNeverFails", "", TextRule(-3, TCaseConversion::ccNone), "", false, ""},
        {"NiceTreatsTheWholeTextAsOneUnit", "hELLO wORLD", TextRule(0, TCaseConversion::ccNice), "", true,
         "Hello world"},
        {"LowerCase", "MiXeD 1", TextRule(0, TCaseConversion::ccLower), "", true, "mixed 1"},
        {"UnchangedTextIsStillWritten", "ABC", TextRule(0, TCaseConversion::ccUpper), "", true, "ABC"},
        {"EmptyTextNice", "", TextRule(1, TCaseConversion::ccNice),
         "The field Name expects text with a minimum length of 1 characters.", true, ""},
        {"NonAsciiUpper", "\xC3\xA9lan \xE9t\xE9", TextRule(0, TCaseConversion::ccUpper), "", true,
         "\xC3\xA9LAN \xE9T\xE9"},
        {"NonAsciiLower", "\xC3\x89LAN \xC9T\xC9", TextRule(0, TCaseConversion::ccLower), "", true,
         "\xC3\x89lan \xC9t\xC9"},
        {"NonAsciiFirstCharacterNice", "\xE9LAN", TextRule(0, TCaseConversion::ccNice), "", true, "\xE9lan"},
    });
}

// The steps run on after a failure and the last one to fail gives the message. With negatives
// refused and a lower bound of 1, "-5" fails both steps and reports the bound. In these rows an
// integer text is left as typed, even " 7" with its leading space.
TEST_F(Checks, Integer)
{
    // A bound that cannot be converted is reported as if the typed value were at fault, and it
    // replaces an earlier message: "0" with zero refused and an upper bound of "ten" ends as "not
    // a valid integer value". The row with percent codes guards the building of messages: typed
    // text must go in as an argument and not be read as a format again.
    RunTable({
        {"LastFailingStepWins", "-5", IntRule(false, true, "1", ""),
         "The value -5 for Age is less than the minimum value of 1.", false, ""},
        {"Negative", "-5", IntRule(false, true, "", ""), "The value for Age is not allowed to be negative.",
         false, ""},
        {"NegativeAllowed", "-5", IntRule(true, false, "", ""), "", false, ""},
        {"Zero", "0", IntRule(true, false, "", ""), "The value for Age is not allowed to be zero.", false,
         ""},
        {"LowerBoundIsInclusive", "10", IntRule(false, false, "10", ""), "", false, ""},
        {"BelowLowerBound", "9", IntRule(false, false, "10", ""),
         "The value 9 for Age is less than the minimum value of 10.", false, ""},
        {"UpperBoundIsInclusive", "20", IntRule(false, false, "", "20"), "", false, ""},
        {"AboveUpperBound", "21", IntRule(false, false, "", "20"),
         "The value 21 for Age is greater than the maximum value of 20.", false, ""},
        {"Unreadable", "12a", IntRule(true, true, "", ""),
         "The value 12a for Age is not a valid integer value.", false, ""},
        {"EmptyIsUnreadable", "", IntRule(true, true, "", ""),
         "The value  for Age is not a valid integer value.", false, ""},
        {"UnreadableBoundReportsTheValue", "5", IntRule(true, true, "", "x"),
         "The value 5 for Age is not a valid integer value.", false, ""},
        {"ConversionErrorReplacesEarlierMessage", "0", IntRule(true, false, "", "ten"),
         "The value 0 for Age is not a valid integer value.", false, ""},
        {"NeverRewrites", " 7", IntRule(true, true, "", ""), "", false, ""},
        {"PercentCodesInTextAppearLiterally", "%s %d %n", IntRule(true, true, "", ""),
         "The value %s %d %n for Age is not a valid integer value.", false, ""},
    });
}

// A text that reads as a number is rewritten whether or not it passes; one that does not read is
// left alone. Minus zero counts as zero and not as negative, so it passes where only negatives are
// refused, fails where zero is refused, and loses its sign when written.
TEST_F(Checks, Float)
{
    // Bounds are compared with the typed value before rounding. "0.49999" is below 0.5 although it
    // is rewritten as "0.50", and "250.01" is above 250 although one decimal makes it "250.0". The
    // message shows the typed text, since the rounded one would seem to contradict it. The bound
    // "1,5" does not convert because the decimal separator in force is a point.
    RunTable({
        {"RoundsToDecimals", "3.14159", FloatRule(true, true, 2, "", ""), "", true, "3.14"},
        {"PadsToDecimals", "7", FloatRule(true, true, 2, "", ""), "", true, "7.00"},
        {"NoDecimalSeparatorForZeroDecimals", "7.6", FloatRule(true, true, 0, "", ""), "", true, "8"},
        {"MinusZeroIsZeroNotNegative", "-0", FloatRule(false, true, 2, "", ""), "", true, "0.00"},
        {"MinusZeroRefusedAsZero", "-0", FloatRule(true, false, 1, "", ""),
         "The value for Price is not allowed to be zero.", true, "0.0"},
        {"NegativeStillRewritten", "-1.5", FloatRule(false, true, 2, "", ""),
         "The value for Price is not allowed to be negative.", true, "-1.50"},
        {"LowerBoundIsInclusive", "0.5", FloatRule(false, false, 2, "0.5", ""), "", true, "0.50"},
        {"BelowLowerBoundShowsTypedText", "0.49999", FloatRule(false, false, 2, "0.5", ""),
         "The value 0.49999 for Price is less than the minimum value of 0.5.", true, "0.50"},
        {"UpperBoundIsInclusive", "250", FloatRule(false, false, 2, "", "250"), "", true, "250.00"},
        {"AboveUpperBound", "250.01", FloatRule(false, false, 1, "", "250"),
         "The value 250.01 for Price is greater than the maximum value of 250.", true, "250.0"},
        {"UnreadableNotRewritten", "abc", FloatRule(true, true, 2, "", ""),
         "The value abc for Price is not a valid floating point value.", false, ""},
        {"UnreadableBoundReportsTheValue", "5", FloatRule(true, true, 2, "", "abc"),
         "The value 5 for Price is not a valid floating point value.", false, ""},
        {"ConversionErrorReplacesEarlierMessage", "-5", FloatRule(false, true, 2, "1,5", ""),
         "The value -5 for Price is not a valid floating point value.", false, ""},
    });
}

// The "/" in a format stands for the separator in force, so "dd/mm/yyyy" with "-" reads, writes
// and reports dd-mm-yyyy, and a text typed with "/" no longer reads. A separator counts only when
// it is a single character: "--" and "system default" in lower case are both ignored, and the
// platform's stays in force.
TEST_F(Checks, Date)
{
    // Once a date has been read, messages show it reformatted: "14-6-2024" appears as 14-06-2024.
    // A stored bound is shown as stored, such as 1-1-2000, while "Today" is shown as a date in the
    // rule's format. "Today" is matched by case, so "today" is an unreadable bound. The upper
    // bound is checked after the lower one, so 01-01-2010, which fails both "Today" and
    // 01-01-2000, reports the upper.
    RunTable({
        {"OwnFormatAndSeparator", "31-12-2024", DateRule("dd/mm/yyyy", "-", "", ""), "", true, "31-12-2024"},
        {"UnreadableShowsFormatWithRuleSeparator", "2024", DateRule("dd/mm/yyyy", "-", "", ""),
         "The value 2024 for Birth is not a valid date in the format dd-mm-yyyy.", false, ""},
        {"PlatformSeparatorNoLongerReads", "31/12/2024", DateRule("dd/mm/yyyy", "-", "", ""),
         "The value 31/12/2024 for Birth is not a valid date in the format dd-mm-yyyy.", false, ""},
        {"SystemDefaultsRewrite", "1/2/2024", DateRule("System Default", "System Default", "", ""), "", true,
         "01/02/2024"},
        {"EmptySeparatorIgnored", "31/12/2024", DateRule("dd/mm/yyyy", "", "", ""), "", true, "31/12/2024"},
        {"TwoCharacterSeparatorIgnored", "31/12/2024", DateRule("dd/mm/yyyy", "--", "", ""), "", true,
         "31/12/2024"},
        {"SystemDefaultInOtherCaseIsNotSpecial", "31/12/2024",
         DateRule("dd/mm/yyyy", "system default", "", ""), "", true, "31/12/2024"},
        {"OwnOrderOfFields", "2024-12-31", DateRule("yyyy/mm/dd", "-", "", ""), "", true, "2024-12-31"},
        {"TodayIsALowerBoundThatPasses", "15-06-2024", DateRule("dd/mm/yyyy", "-", "Today", ""), "", true,
         "15-06-2024"},
        {"YesterdayBelowTodayShowsTodayInRuleFormat", "14-6-2024", DateRule("dd/mm/yyyy", "-", "Today", ""),
         "The value 14-06-2024 for Birth is less than the minimum value of 15-06-2024.", true, "14-06-2024"},
        {"TomorrowAboveToday", "16-06-2024", DateRule("dd/mm/yyyy", "-", "", "Today"),
         "The value 16-06-2024 for Birth is greater than the maximum value of 15-06-2024.", true,
         "16-06-2024"},
        {"TodayInOtherCaseIsAnUnreadableBound", "15-06-2024", DateRule("dd/mm/yyyy", "-", "today", ""),
         "The value 15-06-2024 for Birth is not a valid date in the format dd-mm-yyyy.", true, "15-06-2024"},
        {"LowerBoundIsInclusive", "01-01-2000", DateRule("dd/mm/yyyy", "-", "01-01-2000", ""), "", true,
         "01-01-2000"},
        {"BelowLowerBoundShowsTheBoundAsStored", "31-12-1999", DateRule("dd/mm/yyyy", "-", "1-1-2000", ""),
         "The value 31-12-1999 for Birth is less than the minimum value of 1-1-2000.", true, "31-12-1999"},
        {"UpperBoundIsInclusive", "31/12/2030",
         DateRule("System Default", "System Default", "", "31/12/2030"), "", true, "31/12/2030"},
        {"LastFailingBoundWins", "01-01-2010", DateRule("dd/mm/yyyy", "-", "Today", "01-01-2000"),
         "The value 01-01-2010 for Birth is greater than the maximum value of 01-01-2000.", true,
         "01-01-2010"},
        {"UnreadableBoundShowsReformattedText", "1-1-2000", DateRule("dd/mm/yyyy", "-", "", "soon"),
         "The value 01-01-2000 for Birth is not a valid date in the format dd-mm-yyyy.", true, "01-01-2000"},
    });
}

// A text without seconds means the start of its minute. With the clock at 14:30:25.500, "14:30" is
// 14:30:00, which passes "Now" as an upper bound and fails it as a lower bound.
TEST_F(Checks, Time)
{
    // "Now" is shown with its seconds even when the rule's format has none; otherwise the message
    // would say that 14:30 is less than 14:30. It takes the rule's separator, as in 14.30.25.
    // "9.5" reads as five minutes past nine and is written 09.05, and the format hh:nn:ss fills in
    // the missing seconds as 00.
    RunTable({
        {"NowAsUpperBoundAcceptsTheCurrentMinute", "14:30",
         TimeRule("System Default", "System Default", "", "Now"), "", true, "14:30"},
        {"NowAsLowerBoundRejectsTheStartOfTheMinute", "14:30",
         TimeRule("System Default", "System Default", "Now", ""),
         "The value 14:30 for Alarm is less than the minimum value of 14:30:25.", true, "14:30"},
        {"OwnSeparatorReadsWritesAndShowsNow", "9.5", TimeRule("hh:nn", ".", "Now", ""),
         "The value 09.05 for Alarm is less than the minimum value of 14.30.25.", true, "09.05"},
        {"UnreadableShowsFormatWithRuleSeparator", "1430", TimeRule("hh:nn", ".", "", ""),
         "The value 1430 for Alarm is not a valid time in the format hh.nn.", false, ""},
        {"SeparatorOfOtherLengthIgnored", "14:30", TimeRule("hh:nn:ss", "::", "", ""), "", true, "14:30:00"},
        {"LowerBoundIsInclusive", "08:00", TimeRule("hh:nn", ":", "08:00", ""), "", true, "08:00"},
        {"BelowLowerBound", "07:59", TimeRule("hh:nn", ":", "08:00", ""),
         "The value 07:59 for Alarm is less than the minimum value of 08:00.", true, "07:59"},
        {"UpperBoundIsInclusive", "18:00", TimeRule("hh:nn", ":", "", "18:00"), "", true, "18:00"},
        {"AboveUpperBound", "18:01", TimeRule("hh:nn", ":", "", "18:00"),
         "The value 18:01 for Alarm is greater than the maximum value of 18:00.", true, "18:01"},
        {"UnreadableBound", "18:01", TimeRule("hh:nn", ":", "", "six"),
         "The value 18:01 for Alarm is not a valid time in the format hh:nn.", true, "18:01"},
    });
}

// Each half of the value is held against its own bounds. 15/06/2024 23:59 passes an upper bound of
// "Today" because the time of day is left out, and 16/06/2024 14:00 fails a lower bound of "Now"
// although its date is later than the clock's.
TEST_F(Checks, DateAndTime)
{
    // The time bounds come after the date bounds, so when both fail the time message remains. An
    // unreadable bound in either half is reported with the whole composed format, date and time
    // joined by a space and each with its own separator. In "HH:mm" the mm after the hours means
    // minutes: "1/2/2024 9:05" gives 09:05, not the month.
    RunTable({
        {"SystemDefaultsRewrite", "31/12/2024 14:30", DateTimeRule(DefaultDate, DefaultTime), "", true,
         "31/12/2024 14:30"},
        {"UnreadableShowsComposedFormat", "tomorrow", DateTimeRule(DefaultDate, DefaultTime),
         "The value tomorrow for Start is not a valid date and time in the format dd/mm/yyyy hh:nn.", false,
         ""},
        {"OwnFormatsPlatformSeparators", "1/2/2024 9:05",
         DateTimeRule({"dd/mm/yyyy", "System Default", "", ""}, {"HH:mm", "System Default", "", ""}), "",
         true, "01/02/2024 09:05"},
        {"OwnSeparators", "31-12-2024 14.30",
         DateTimeRule({"System Default", "-", "", ""}, {"System Default", ".", "", ""}), "", true,
         "31-12-2024 14.30"},
        {"UnreadableShowsOwnSeparators", "31/12/2024 14:30",
         DateTimeRule({"System Default", "-", "", ""}, {"System Default", ".", "", ""}),
         "The value 31/12/2024 14:30 for Start is not a valid date and time in the format dd-mm-yyyy hh.nn.",
         false, ""},
        {"DateLowerBoundAgainstTheDate", "14/06/2024 23:59",
         DateTimeRule({"System Default", "System Default", "Today", ""}, DefaultTime),
         "The value 14/06/2024 23:59 for Start is less than the minimum value of 15/06/2024.", true,
         "14/06/2024 23:59"},
        {"DateUpperBoundIgnoresTheTimeOfDay", "15/06/2024 23:59",
         DateTimeRule({"System Default", "System Default", "", "Today"}, DefaultTime), "", true,
         "15/06/2024 23:59"},
        {"TimeLowerBoundAgainstTheTimeOfDay", "16/06/2024 14:00",
         DateTimeRule(DefaultDate, {"System Default", "System Default", "Now", ""}),
         "The value 16/06/2024 14:00 for Start is less than the minimum value of 14:30:25.", true,
         "16/06/2024 14:00"},
        {"TimeUpperBoundIsInclusive", "01/01/2024 18:00",
         DateTimeRule(DefaultDate, {"System Default", "System Default", "", "18:00"}), "", true,
         "01/01/2024 18:00"},
        {"AboveTimeUpperBound", "01/01/2024 18:01",
         DateTimeRule(DefaultDate, {"System Default", "System Default", "", "18:00"}),
         "The value 01/01/2024 18:01 for Start is greater than the maximum value of 18:00.", true,
         "01/01/2024 18:01"},
        {"TimeBoundFailureWinsOverDateBoundFailure", "01/01/2024 07:00",
         DateTimeRule({"System Default", "System Default", "Today", ""},
                      {"System Default", "System Default", "08:00", ""}),
         "The value 01/01/2024 07:00 for Start is less than the minimum value of 08:00.", true,
         "01/01/2024 07:00"},
        {"UnreadableDateBound", "01/01/2024 07:00",
         DateTimeRule({"System Default", "System Default", "01.01.2000", ""}, DefaultTime),
         "The value 01/01/2024 07:00 for Start is not a valid date and time in the format dd/mm/yyyy hh:nn.",
         true, "01/01/2024 07:00"},
    });
}

TEST_F(Checks, PlatformSettingsOtherThanTheDefaultsAreRestored)
{
    // The other tests start from the default settings, where a check that restored the defaults
    // instead of the former values would go unnoticed. These two formats differ from the defaults,
    // so the snapshots in RunTable can tell the two apart.
    FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    FormatSettings().ShortTimeFormat = "hh:nn:ss";
    RunTable({
        {"SystemDefaultUsesThePlatformFormat", "12/31/2024",
         DateRule("System Default", "System Default", "", ""), "", true, "12/31/2024"},
        {"OwnDate", "31-12-2024", DateRule("dd/mm/yyyy", "-", "", ""), "", true, "31-12-2024"},
        {"OwnTimeFailing", "x", TimeRule("hh:nn", ".", "", ""),
         "The value x for Alarm is not a valid time in the format hh.nn.", false, ""},
        {"DateAndTime", "12/31/2024 14:30:15", DateTimeRule(DefaultDate, DefaultTime), "", true,
         "12/31/2024 14:30:15"},
    });
}

TEST_F(Checks, NoDataConversionPassesUntouched)
{
    // A rule fresh from NewValidComp has no data type chosen, so there is nothing to convert or
    // compare and the text is not to be written back.
    TEditCheck R = CheckEditText("anything at all", *NewValidComp("edtFree", "TEdit"));
    EXPECT_EQ(R.Message, "");
    EXPECT_FALSE(R.Rewrite);
}

TEST_F(Checks, MegabyteText)
{
    // 1 << 20 is 1,048,576 characters, fewer than the minimum of 2,000,000 used below, so the text
    // fails on length and must still be converted in full.
    const std::string Big(1 << 20, 'a');
    TEditCheck Text = CheckEditText(Big, TextRule(2000000, TCaseConversion::ccNice));
    EXPECT_EQ(Text.Message, "The field Name expects text with a minimum length of 2000000 characters.");
    // Fatal, so that the look at the first characters is made only on a text of the full size.
    ASSERT_EQ(Text.NewText.size(), Big.size());
    EXPECT_EQ(Text.NewText.substr(0, 3), "Aaa");

    TEditCheck Number = CheckEditText(Big, IntRule(true, true, "", ""));
    // The typed text goes into the message whole, however long it is; nothing here cuts it.
    EXPECT_EQ(Number.Message, "The value " + Big + " for Age is not a valid integer value.");

    TEditCheck Date = CheckEditText(Big, DateRule("dd/mm/yyyy", "-", "", ""));
    EXPECT_EQ(Date.Message, "The value " + Big + " for Birth is not a valid date in the format dd-mm-yyyy.");
}

// The built-in messages in German keep their arguments in order; the rule's own texts (here a field
// named like a caption of the catalog) stay as the application wrote them.
TEST_F(Checks, GermanMessagesTakeTheSameArguments)
{
    // Taken before the language is set, since the language is process-wide and the other tests
    // expect English messages.
    const rtl::TLanguageGuard Guard;
    rtl::SetLanguage("de");
    TValidComp Date = DateRule("dd/mm/yyyy", "-", "", "");
    Date.FieldName = "Date";
    RunTable({
        {"UnreadableDate", "2024", Date,
         "Der Wert 2024 f\xC3\xBCr Date ist kein g\xC3\xBCltiges Datum im Format dd-mm-yyyy.", false, ""},
        {"TooShort", "Al", TextRule(5, TCaseConversion::ccNone),
         "Das Feld Name erwartet einen Text mit einer Mindestl\xC3\xA4nge von 5 Zeichen.", false, ""},
        {"BelowLowerBound", "3", IntRule(true, true, "18", ""),
         "Der Wert 3 f\xC3\xBCr Age ist kleiner als der Mindestwert 18.", false, ""},
    });
    TValidComp Combo = *NewValidComp("cmbCountry", "TComboBox");
    EXPECT_EQ(ComboBoxMessage(Combo),
              "F\xC3\xBCr cmbCountry sollte ein Wert aus der Liste gew\xC3\xA4hlt werden.");
    rtl::SetLanguage("");
    // The same rule object is asked again after the language changes, which shows that the message
    // is put together at each call and not kept in the rule.
    EXPECT_EQ(ComboBoxMessage(Combo), "A value for cmbCountry should be chosen from the list.");
}

TEST(ComboBoxMessage, NamesTheControlNotTheField)
{
    TValidComp R = *NewValidComp("cmbCountry", "TComboBox");
    // Given a value unlike the control's name, so that a message built from the field would differ
    // from the expected one.
    R.FieldName = "Country";
    EXPECT_EQ(ComboBoxMessage(R), "A value for cmbCountry should be chosen from the list.");
}

TEST(RuleResult, FailureCountsOnlyAtOrAboveTheThreshold)
{
    // One combination of outcome, severity and threshold. Result is true when the rule counts as
    // passed, so a failed rule can still have a true result.
    struct TRow
    {
        bool Failed;
        TSeverity Severity;
        TSeverity Threshold;
        bool Result;
    };
    // Severities rank from none through warning to error. A failed warning gives false at a
    // threshold of warning, because equal is enough to count, and true at a threshold of error. At
    // a threshold of none a failed error counts, and a rule that did not fail gives true whatever
    // its severity.
    const TRow Rows[] = {
        {true, TSeverity::svNone, TSeverity::svWarning, true},
        {true, TSeverity::svWarning, TSeverity::svWarning, false},
        {true, TSeverity::svError, TSeverity::svNone, false},
        {true, TSeverity::svWarning, TSeverity::svError, true},
        {false, TSeverity::svError, TSeverity::svNone, true},
    };
    // The enum values index SeverityNames for the failure text, so that table has to keep the
    // order of the enum.
    for (const TRow& R : Rows)
        EXPECT_EQ(RuleResult(R.Failed, R.Severity, R.Threshold), R.Result)
            << int(R.Failed) << " " << SeverityNames[int(R.Severity)] << " "
            << SeverityNames[int(R.Threshold)];
}

} // namespace
} // namespace korvane
