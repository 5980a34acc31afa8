// The tests the data type dialog runs when it is closed, and what they leave in force.
#include "tests/design/DataTypeDialogSupport.h"

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// ---- the tests on closing ----

TEST_F(DataTypeDialog, ASettingHoldingTheRuleLineSeparatorIsRefused)
{
    Run(Filled(TDataType::dtText),
        [](TfrmProperties& Dlg)
        {
            user::Type(*Dlg.mskMask, "a;b");
            TAttempt First = AttemptClose(Dlg);
            EXPECT_FALSE(First.Closed);
            EXPECT_EQ(First.Errors, std::vector<std::string>{"The settings may not contain \";\"."});
            user::Retype(*Dlg.mskMask, "ab");
            EXPECT_TRUE(AttemptClose(Dlg).Closed);
        });
}

const char* const LowerZero = "The lower boundary is not allowed to zero!";
const char* const UpperZero = "The upper boundary is not allowed to zero!";
const char* const Order = "The lower boundary should be less than or equal to the upper boundary!";

struct TNumberCase
{
    const char* Name;
    TDataType DataType; // dtInteger or dtFloat
    const char* Lower;
    const char* Upper;
    bool AllowNegative;
    bool AllowZero;
    std::vector<std::string> Errors; // none: the dialog closes
};

TEST_F(DataTypeDialog, NumberBoundsOnClose)
{
    const TDataType I = TDataType::dtInteger;
    const TDataType F = TDataType::dtFloat;
    const TNumberCase Cases[] = {
        {"NegativeLowerAndUnreadableUpper",
         I,
         "-5",
         "abc",
         false,
         true,
         {"The lower boundary is not allowed to be a negative integer!",
          "The upper boundary is not a valid integer!"}},
        {"LowerAboveUpper", I, "10", "5", true, true, {Order}},
        {"EqualBoundsClose", I, "5", "5", true, true, {}},
        {"ZeroLower", I, "0", "", true, false, {LowerZero}},
        {"ZeroUpper", I, "", "0", true, false, {UpperZero}},
        {"NegativeUpper",
         I,
         "",
         "-1",
         false,
         true,
         {"The upper boundary is not allowed to be a negative integer!"}},
        {"ZeroIsNotNegative", I, "0", "0", false, true, {}},
        {"OrderNotShownAfterAnEarlierMessage", I, "0", "-1", true, false, {LowerZero}},
        {"BeyondThirtyTwoBits",
         I,
         "2147483648",
         "",
         true,
         true,
         {"The lower boundary is not a valid integer!"}},
        {"EmptyBoundsAreNotTested", I, "", "", false, false, {}},
        {"UnreadableFloatLower", F, "1,5", "", true, true, {"The lower boundary is not a valid float!"}},
        {"NegativeFloatBounds",
         F,
         "-2.5",
         "-0.5",
         false,
         true,
         {"The lower boundary is not allowed to be a negative float!",
          "The upper boundary is not allowed to be a negative float!"}},
        {"ZeroFloatUpper", F, "", "0.0", true, false, {UpperZero}},
        {"FloatLowerAboveUpper", F, "1.5", "1.25", true, true, {Order}},
        {"FloatUnreadableUpperHidesOrder",
         F,
         "9",
         "x",
         true,
         true,
         {"The upper boundary is not a valid float!"}},
        {"FloatBoundsInOrder", F, "-1.5", "1E3", true, true, {}},
    };
    for (const TNumberCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const bool Int = C.DataType == I;
        TAttempt First;
        Run(TDataTypeRec{},
            [&](TfrmProperties& D)
            {
                user::Pick(*D.grpData, static_cast<int>(C.DataType));
                user::Tick(Int ? *D.chkIntNegative : *D.chkFltNegative, C.AllowNegative);
                user::Tick(Int ? *D.chkIntZero : *D.chkFltZero, C.AllowZero);
                user::Retype(Int ? *D.edtIntLower : *D.edtFltLower, C.Lower);
                user::Retype(Int ? *D.edtIntUpper : *D.edtFltUpper, C.Upper);
                First = AttemptClose(D);
            });
        EXPECT_EQ(First.Errors, C.Errors);
        EXPECT_EQ(First.Closed, C.Errors.empty());
    }
}

TEST_F(DataTypeDialog, RefusedDialogKeepsItsContentsUntilCorrected)
{
    TAttempt First, Second;
    auto D = Run(TDataTypeRec{},
                 [&](TfrmProperties& Dlg)
                 {
                     user::Pick(*Dlg.grpData, 5);
                     user::Tick(*Dlg.chkIntNegative, false);
                     user::Retype(*Dlg.edtIntLower, "-5");
                     user::Retype(*Dlg.edtIntUpper, "abc");
                     First = AttemptClose(Dlg);
                     EXPECT_TRUE(Dlg.Visible());
                     EXPECT_EQ(Dlg.edtIntLower->Text(), "-5");
                     user::Retype(*Dlg.edtIntLower, "5");
                     user::Retype(*Dlg.edtIntUpper, "50");
                     Second = AttemptClose(Dlg);
                 });
    EXPECT_EQ(First.Errors.size(), 2u);
    EXPECT_FALSE(First.Closed);
    EXPECT_TRUE(Second.Errors.empty());
    EXPECT_TRUE(Second.Closed);
    TDataTypeRec Expected = OfType(TDataType::dtInteger);
    Expected.Integer = {false, true, "5", "50"};
    EXPECT_EQ(D->BuildSelection(), Expected);
}

struct TMomentTexts
{
    // Typed over the design value; null leaves it.
    const char* Format = nullptr;
    const char* Separator = nullptr;
    const char* Lower = nullptr;
    const char* Upper = nullptr;
};

struct TMomentCase
{
    const char* Name;
    TDataType DataType;
    TMomentTexts Date;
    TMomentTexts Time;
    std::vector<std::string> Errors; // none: the dialog closes
};

void PrintTo(const TMomentCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

const char* const LowerDate = "The lower boundary is not a valid date!";
const char* const UpperDate = "The upper boundary is not a valid date!";
const char* const LowerTime = "The lower boundary is not a valid time!";
const char* const UpperTime = "The upper boundary is not a valid time!";
constexpr TDataType DT = TDataType::dtDateTime;
constexpr TDataType D = TDataType::dtDate;
constexpr TDataType T = TDataType::dtTime;

class MomentSettingsOnClose : public DataTypeDialog, public ::testing::WithParamInterface<TMomentCase>
{
};

// The clock stands at 15/05/2024 14:30:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, MomentSettingsOnClose,
    ::testing::Values(
        TMomentCase{"TodayAndToday", D, {.Lower = "Today", .Upper = "Today"}, {}, {}},
        TMomentCase{"TodayAfterYesterday", D, {.Lower = "Today", .Upper = "14/05/2024"}, {}, {Order}},
        TMomentCase{"TomorrowBeforeToday", D, {.Lower = "16/05/2024", .Upper = "Today"}, {}, {Order}},
        TMomentCase{"TodayUpToTomorrow", D, {.Lower = "Today", .Upper = "16/05/2024"}, {}, {}},
        TMomentCase{"NowIsNotADate", D, {.Lower = "Now", .Upper = ""}, {}, {LowerDate}},
        TMomentCase{"TodayIsCaseSensitive", D, {.Lower = "", .Upper = "today"}, {}, {UpperDate}},
        TMomentCase{"UnreadableLowerHidesOrder", D, {.Lower = "x", .Upper = "01/01/2000"}, {}, {LowerDate}},
        TMomentCase{"FormatThatCannotReadTodayBack",
                    D,
                    {.Format = "yyyy"},
                    {},
                    {"The format is not a valid date format!"}},
        TMomentCase{"BoundsReadInTheRuleFormat",
                    D,
                    {.Format = "yyyy/mm/dd", .Separator = "-", .Lower = "2024-05-01", .Upper = "2024-05-31"},
                    {},
                    {}},
        TMomentCase{"SystemSeparatorRefusedUnderRuleSeparator",
                    D,
                    {.Format = "yyyy/mm/dd", .Separator = "-", .Lower = "2024/05/01", .Upper = ""},
                    {},
                    {LowerDate}},
        TMomentCase{"NowAndNow", T, {}, {.Lower = "Now", .Upper = "Now"}, {}},
        TMomentCase{"NowAfterAnHourAgo", T, {}, {.Lower = "Now", .Upper = "13:30"}, {Order}},
        TMomentCase{"InAnHourBeforeNow", T, {}, {.Lower = "15:30", .Upper = "Now"}, {Order}},
        TMomentCase{"UnreadableUpperTime", T, {}, {.Lower = "", .Upper = "25:00"}, {UpperTime}},
        TMomentCase{"NowIsCaseSensitive", T, {}, {.Lower = "now", .Upper = ""}, {LowerTime}},
        TMomentCase{"TodayIsNotATime", T, {}, {.Lower = "Today", .Upper = ""}, {LowerTime}},
        TMomentCase{
            "TimeFormatFromTheList", T, {}, {.Format = "hh:mm pm", .Lower = "08:00", .Upper = "Now"}, {}},
        TMomentCase{"BoundsReadWithTheRuleSeparator",
                    T,
                    {},
                    {.Separator = "-", .Lower = "10-00", .Upper = "10:30"},
                    {UpperTime}},
        TMomentCase{"TwoCharacterSeparatorIsNotInstalled",
                    T,
                    {},
                    {.Separator = "::", .Lower = "10:00", .Upper = "11:00"},
                    {}},
        TMomentCase{"OtherCaseOfSystemDefaultSeparatorIsIgnored",
                    T,
                    {},
                    {.Separator = "system default", .Lower = "10:00", .Upper = ""},
                    {}},
        TMomentCase{"DateTimeStopsAtTheDate",
                    DT,
                    {.Lower = "x", .Upper = ""},
                    {.Lower = "", .Upper = "y"},
                    {LowerDate}},
        TMomentCase{"DateTimeTestsTheTimeOnceTheDatePasses",
                    DT,
                    {.Lower = "Today", .Upper = ""},
                    {.Lower = "", .Upper = "y"},
                    {UpperTime}},
        TMomentCase{"DateTimeBothValid",
                    DT,
                    {.Lower = "Today", .Upper = "Today"},
                    {.Lower = "Now", .Upper = "Now"},
                    {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(MomentSettingsOnClose, ShowsTheBoxesAndClosesOnlyWithoutOne)
{
    const TMomentCase& C = GetParam();
    const rtl::TFormatSettings Before = rtl::FormatSettings();
    auto Put = [](rtl::TComboBox* Box, const char* Text)
    {
        if (Text) user::Retype(*Box, Text);
    };
    TAttempt First;
    Run(TDataTypeRec{},
        [&](TfrmProperties& Dlg)
        {
            user::Pick(*Dlg.grpData, static_cast<int>(C.DataType));
            Put(Dlg.cmbDateFormat, C.Date.Format);
            Put(Dlg.cmbDateSeparator, C.Date.Separator);
            Put(Dlg.cmbDateLower, C.Date.Lower);
            Put(Dlg.cmbDateUpper, C.Date.Upper);
            Put(Dlg.cmbTimeFormat, C.Time.Format);
            Put(Dlg.cmbTimeSeparator, C.Time.Separator);
            Put(Dlg.cmbTimeLower, C.Time.Lower);
            Put(Dlg.cmbTimeUpper, C.Time.Upper);
            First = AttemptClose(Dlg);
            // Whatever the outcome, the platform's own settings are back once the tests are over.
            EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, Before.ShortDateFormat);
            EXPECT_EQ(rtl::FormatSettings().DateSeparator, Before.DateSeparator);
            EXPECT_EQ(rtl::FormatSettings().ShortTimeFormat, Before.ShortTimeFormat);
            EXPECT_EQ(rtl::FormatSettings().TimeSeparator, Before.TimeSeparator);
        });
    EXPECT_EQ(First.Errors, C.Errors);
    EXPECT_EQ(First.Closed, C.Errors.empty());
}

TEST_F(DataTypeDialog, SystemDefaultMeansTheSettingsInForceAndTheyStay)
{
    rtl::FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    rtl::FormatSettings().DateSeparator = '-';
    TAttempt Refused, Accepted;
    Run(TDataTypeRec{},
        [&](TfrmProperties& Dlg)
        {
            user::Pick(*Dlg.grpData, 2);
            user::Retype(*Dlg.cmbDateLower, "31-12-2023"); // day first: not a date here
            Refused = AttemptClose(Dlg);
            EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "mm/dd/yyyy");
            EXPECT_EQ(rtl::FormatSettings().DateSeparator, '-');
            user::Retype(*Dlg.cmbDateLower, "12-31-2023");
            Accepted = AttemptClose(Dlg);
        });
    EXPECT_EQ(Refused.Errors, std::vector<std::string>{"The lower boundary is not a valid date!"});
    EXPECT_TRUE(Accepted.Closed);
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "mm/dd/yyyy");
    EXPECT_EQ(rtl::FormatSettings().DateSeparator, '-');
}

TEST_F(DataTypeDialog, SeparatorsAreStoredAsTyped)
{
    auto D = Run(TDataTypeRec{},
                 [](TfrmProperties& Dlg)
                 {
                     user::Pick(*Dlg.grpData, 1);
                     user::Retype(*Dlg.cmbDateSeparator, "-."); // one character at most
                     user::Retype(*Dlg.cmbTimeSeparator, "::");
                     EXPECT_TRUE(AttemptClose(Dlg).Closed);
                 });
    const TDataTypeRec R = D->BuildSelection();
    EXPECT_EQ(R.DataType, TDataType::dtDateTime);
    EXPECT_EQ(R.Date.Separator, "-");
    EXPECT_EQ(R.Time.Separator, "::");
    EXPECT_EQ(R.Time.Format, "System Default");
}

} // namespace
} // namespace korvane::test
