// The dialog's close test as a pure function: what it refuses for a whole record, without a dialog.
// The dialog's own tests cover each message; these cover what the record-level test adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Settings.h"
#include <korvane/platform/controls/Backend.h>
#include <korvane/validation/DataTypeChecks.h>

namespace korvane
{
namespace
{

// Passes whole records to the checks and compares the returned messages as exact lists, so their
// number and order count as well as their wording. Records start from a common base, and most
// cases then change only the fields they are about. The second test calls the date check directly
// and confirms that it opens no message box and leaves the settings as they were.
TDataTypeRec OfType(TDataType Type)
{
    TDataTypeRec R;
    R.DataType = Type;
    // An empty format is itself refused, so the base uses SystemDefault to keep that message out
    // of the date and time cases.
    R.Date = {SystemDefault, SystemDefault, "", ""};
    R.Time = {SystemDefault, SystemDefault, "", ""};
    return R;
}

TEST(DataTypeChecks, RecordLevelOrderAndScope)
{
    struct TCase
    {
        const char* Name;
        TDataTypeRec Record;
        TMessages Expected;
    };
    // Both halves are wrong, yet only the date message is expected: the time is not tested until
    // the date passes.
    TDataTypeRec BadDateAndTime = OfType(TDataType::dtDateTime);
    BadDateAndTime.Date.Lower = "soon";
    BadDateAndTime.Time.Lower = "later";
    TDataTypeRec BadTimeOnly = OfType(TDataType::dtDateTime);
    BadTimeOnly.Time.Upper = "later";
    TDataTypeRec SemicolonAndBadBound = OfType(TDataType::dtInteger);
    // The lower bound holds a semicolon and the upper is no number; only the semicolon is
    // reported.
    SemicolonAndBadBound.Integer = {true, true, "1;2", "x"};
    TDataTypeRec TextHoldingSemicolon = OfType(TDataType::dtText);
    TextHoldingSemicolon.Text.Mask = "a;b";
    // Settings of another type are not stored, so a ";" in them does not matter.
    TDataTypeRec OtherTypeHoldsSemicolon = OfType(TDataType::dtFloat);
    OtherTypeHoldsSemicolon.Integer.Lower = ";";
    TDataTypeRec NegativeText = OfType(TDataType::dtText);
    NegativeText.Text.MinLength = -3;
    const TCase Cases[] = {
        {"DateFaultsHideTheTimeTest", BadDateAndTime, {"The lower boundary is not a valid date!"}},
        {"TimeTestedOnceTheDatePasses", BadTimeOnly, {"The upper boundary is not a valid time!"}},
        {"SeparatorComesAloneAndFirst", SemicolonAndBadBound, {SemicolonMessage}},
        {"TextSeparatorRefused", TextHoldingSemicolon, {SemicolonMessage}},
        {"OtherTypesSettingsIgnored", OtherTypeHoldsSemicolon, {}},
        {"TextNeverRefused", NegativeText, {}},
        {"NoneNeverRefused", OfType(TDataType::dtNone), {}},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(DataTypeMessages(C.Record), C.Expected);
    }
}

TEST(DataTypeChecks, ShowsNothingAndLeavesTheSettings)
{
    rtl::SetBackend(nullptr);
    // Taken before the first check, so a format or separator left behind in the settings would
    // show up as a difference.
    const auto Before = test::SettingsSnapshot();
    // Both bounds fit the format, so only their order is at fault: January 2024 comes after
    // January 2023.
    TTypeDate Date{"yyyy-mm-dd", "-", "2024-01-31", "2023-01-01"};
    EXPECT_EQ(DateSettingsMessages(Date),
              TMessages{"The lower boundary should be less than or equal to the upper boundary!"});
    EXPECT_EQ(DateSettingsMessages({"", "", "", ""}), TMessages{"The format is not a valid date format!"});
    EXPECT_EQ(test::SettingsSnapshot(), Before);
    EXPECT_TRUE(rtl::HeadlessBackend()->Transcript().empty());
}

} // namespace
} // namespace korvane
