/*
 * Checks the conversions between text and numbers: integers, floats, fixed-point output, currency
 * units, and the wording of their errors. Most cases sit in tables, where one test body runs once
 * per row and compares exact values or exact text. ErrorText turns a thrown EConvertError into its
 * message, so failures are compared like any other result. The decimal separator is state shared
 * by the whole process; tests that change it hold a TFormatSettingsGuard, since the tables here
 * are written for a dot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{
namespace
{

// Gives each table row its own test name. It is generic, so any case struct with a Name member
// will do; googletest wants these names unique within a suite and free of blanks and punctuation.
auto CaseName = [](const auto& Info) { return std::string(Info.param.Name); };

// Runs Call and returns the message of the EConvertError it throws. When nothing is thrown, the
// fallback text matches no expected message, so the comparison fails; an exception of another type
// passes through and fails the test.
std::string ErrorText(const auto& Call)
{
    try
    {
        Call();
    }
    catch (const EConvertError& E)
    {
        return E.Message();
    }
    return "no EConvertError";
}

// ---- StrToInt ----

struct TIntCase
{
    const char* Name;
    // A std::string rather than a plain pointer, so that a row can hold a NUL byte, as TrailingNul
    // does with its explicit length of 3.
    std::string Text;
    bool Valid;
    // Read only when Valid is set, so the error rows leave it out.
    std::int32_t Expected = 0;
};

class StrToIntTest : public testing::TestWithParam<TIntCase>
{
};

// Holds the two entry points to the same verdict: what TryStrToInt refuses, StrToInt must throw
// on. What a refused call leaves in Value is not checked.
TEST_P(StrToIntTest, ReadsTheClassicForms)
{
    const TIntCase& C = GetParam();
    std::int32_t Value = 0;
    EXPECT_EQ(TryStrToInt(C.Text, Value), C.Valid);
    if (C.Valid)
    {
        EXPECT_EQ(Value, C.Expected);
        EXPECT_EQ(StrToInt(C.Text), C.Expected);
    }
    else // The whole text is quoted, NUL bytes included.
        EXPECT_EQ(ErrorText([&] { StrToInt(C.Text); }), "'" + C.Text + "' is not a valid integer value");
}

// Hex digits are a 32-bit pattern: $FFFFFFFF is -1, while the same number in decimal, 4294967295,
// is out of range. A sign before the prefix negates the result, so -$1F is -(16 + 15) = -31. Nine
// digits pass when the first are zeros, but $100000000 needs a 33rd bit. Blanks and tabs may only
// lead: "  -12" is read, "12 " is refused.
INSTANTIATE_TEST_SUITE_P(
    Conversions, StrToIntTest,
    testing::Values(
        TIntCase{"Decimal", "12", true, 12}, TIntCase{"LeadingZeros", "0000000000000000000012", true, 12},
        TIntCase{"Zero", "0", true, 0}, TIntCase{"MinusZero", "-0", true, 0},
        TIntCase{"LeadingBlanks", "  -12", true, -12}, TIntCase{"LeadingTab", " \t 5", true, 5},
        TIntCase{"PlusSign", "+5", true, 5}, TIntCase{"MaxInt", "2147483647", true, 2147483647},
        TIntCase{"MinInt", "-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        TIntCase{"DollarHex", "$1F", true, 31}, TIntCase{"ZeroXHex", "0x1F", true, 31},
        TIntCase{"UpperZeroXMixedDigits", "0X1f", true, 31}, TIntCase{"SignBeforeHex", "-$1F", true, -31},
        TIntCase{"SignBeforeZeroX", "-0x10", true, -16},
        TIntCase{"HexIsA32BitPattern", "$FFFFFFFF", true, -1},
        TIntCase{"HexMinInt", "$80000000", true, std::numeric_limits<std::int32_t>::min()},
        TIntCase{"HexLeadingZerosDoNotCount", "$000000001", true, 1},
        // Errors.
        TIntCase{"AboveMaxInt", "2147483648", false}, TIntCase{"BelowMinInt", "-2147483649", false},
        TIntCase{"FarAboveMaxInt", "4294967295", false},
        TIntCase{"TwentyDigits", "99999999999999999999", false},
        TIntCase{"HexBeyond32Bits", "$100000000", false}, TIntCase{"Empty", "", false},
        TIntCase{"OnlyBlanks", "   ", false}, TIntCase{"TrailingBlank", "12 ", false},
        TIntCase{"InnerBlank", "1 2", false}, TIntCase{"BlankAfterSign", "- 5", false},
        TIntCase{"SignOnly", "-", false}, TIntCase{"PlusOnly", "+", false},
        TIntCase{"DoubleSign", "+-5", false}, TIntCase{"DollarOnly", "$", false},
        TIntCase{"ZeroXOnly", "0x", false}, TIntCase{"SignAfterDollar", "$-1F", false},
        TIntCase{"SignAfterZeroX", "0x-5", false}, TIntCase{"BlankAfterDollar", "$ 1", false},
        TIntCase{"NotAHexDigit", "$G", false}, TIntCase{"BareX", "x1F", false},
        TIntCase{"Octal", "&17", false}, TIntCase{"Binary", "%101", false},
        TIntCase{"DecimalPoint", "1.5", false}, TIntCase{"Exponent", "1e3", false},
        TIntCase{"Letters", "abc", false}, TIntCase{"LeadingNewline", "\n12", false},
        TIntCase{"TrailingNul", std::string("12\0", 3), false}),
    CaseName);

TEST(StrToInt64, ReadsTheSameFormsOver64Bits)
{
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64(" -9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One above the largest 32-bit value, which the table above expects StrToInt to refuse.
    EXPECT_EQ(StrToInt64("2147483648"), 2147483648);
    // All 64 bits set, read as a pattern just as in the 32-bit case; the next line sets only the
    // top bit and so gives the minimum.
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(StrToInt64("0x8000000000000000"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ErrorText([] { StrToInt64("9223372036854775808"); }),
              "'9223372036854775808' is not a valid integer value");
    // This is 2^64, one bit more than the result can hold.
    EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
    EXPECT_THROW(StrToInt64("12 "), EConvertError);
}

// ---- StrToFloat ----

struct TFloatCase
{
    const char* Name;
    std::string Text;
    bool Valid;
    double Expected = 0;
};

class StrToFloatTest : public testing::TestWithParam<TFloatCase>
{
};

// The valid rows demand the very double the compiler makes of the literal, with no tolerance,
// because correct rounding leaves only one right answer.
TEST_P(StrToFloatTest, ReadsCorrectlyRounded)
{
    const TFloatCase& C = GetParam();
    double Value = 0;
    EXPECT_EQ(TryStrToFloat(C.Text, Value), C.Valid);
    if (C.Valid)
    {
        EXPECT_EQ(Value, C.Expected);
        // 0.0 and -0.0 compare equal, so the sign of a zero has to be checked separately.
        EXPECT_EQ(std::signbit(Value), std::signbit(C.Expected));
        EXPECT_EQ(StrToFloat(C.Text), C.Expected);
    }
    else
        EXPECT_EQ(ErrorText([&] { StrToFloat(C.Text); }),
                  "'" + C.Text + "' is not a valid floating point value");
}

// Unlike the integers, a float may be followed by blanks or a NUL. Too small a value becomes a
// zero that keeps its sign, too large a one is an error. LongMantissaWithExponent is 10^-401 times
// 10^400 = 0.1: neither factor fits a double, so the exponent must be combined with the digits
// before the range is judged. HalfwayAboveOne is 1 + 2^-53, midway between 1 and the next double,
// and one more digit at its end tips it upwards.
INSTANTIATE_TEST_SUITE_P(
    Conversions, StrToFloatTest,
    testing::Values(
        TFloatCase{"Plain", "1.5", true, 1.5}, TFloatCase{"Integer", "12", true, 12.0},
        TFloatCase{"BlanksAtBothEnds", " \t1.5 \r\n", true, 1.5},
        TFloatCase{"NulAtEnd", std::string("1.5\0", 4), true, 1.5}, TFloatCase{"Minus", "  -1.5", true, -1.5},
        TFloatCase{"Plus", "+1.5", true, 1.5}, TFloatCase{"MinusZeroKeepsItsSign", "-0", true, -0.0},
        TFloatCase{"LeadingSeparator", ".5", true, 0.5},
        TFloatCase{"SignedLeadingSeparator", "-.5e-2", true, -0.005},
        TFloatCase{"TrailingSeparator", "5.", true, 5.0}, TFloatCase{"Exponent", "1e3", true, 1000.0},
        TFloatCase{"UpperExponent", "1E3", true, 1000.0}, TFloatCase{"SignedExponent", "1e+3", true, 1000.0},
        TFloatCase{"NegativeExponent", "1e-3", true, 0.001},
        TFloatCase{"SeparatorThenExponent", "1.e3", true, 1000.0},
        TFloatCase{"TenthIsNearestDouble", "0.1", true, 0.1}, TFloatCase{"Subnormal", "1e-310", true, 1e-310},
        TFloatCase{"BelowTheRangeIsZero", "1e-400", true, 0.0},
        TFloatCase{"NegativeBelowTheRangeIsMinusZero", "-1e-400", true, -0.0},
        TFloatCase{"LargestDouble", "1.7976931348623157e308", true, 1.7976931348623157e308},
        TFloatCase{"ZeroWithHugeExponent", "0e999999999999999999", true, 0.0},
        // 2^53 + 1 lies halfway between two doubles: the tie goes to the even one, a hair above goes up.
        TFloatCase{"HalfwayTiesToEven", "9007199254740993", true, 9007199254740992.0},
        TFloatCase{"JustAboveHalfwayRoundsUp", "9007199254740993.000000000000001", true, 9007199254740994.0},
        TFloatCase{"HalfwayAboveOne", "1.00000000000000011102230246251565404236316680908203125", true, 1.0},
        TFloatCase{"JustAboveHalfwayAboveOne", "1.000000000000000111022302462515654042363166809082031251",
                   true, 1.0000000000000002},
        TFloatCase{"LongMantissaWithExponent", "0." + std::string(400, '0') + "1e400", true, 0.1},
        // Errors.
        TFloatCase{"Empty", "", false}, TFloatCase{"OnlyBlanks", " ", false},
        TFloatCase{"SignOnly", "-", false}, TFloatCase{"SeparatorOnly", ".", false},
        TFloatCase{"ExponentOnly", "e3", false}, TFloatCase{"SeparatorAndExponent", ".e3", false},
        TFloatCase{"ExponentWithoutDigits", "1e", false},
        TFloatCase{"SignedExponentWithoutDigits", "1e+", false}, TFloatCase{"Infinity", "inf", false},
        TFloatCase{"LongInfinity", "Infinity", false}, TFloatCase{"NotANumber", "nan", false},
        TFloatCase{"OtherSeparator", "1,5", false}, TFloatCase{"TwoSeparators", "1.5.6", false},
        TFloatCase{"DollarHex", "$10", false}, TFloatCase{"ZeroXHex", "0x10", false},
        TFloatCase{"InnerBlank", "1 000", false}, TFloatCase{"BlankAfterSign", "- 1", false},
        TFloatCase{"DoubleSign", "--1", false}, TFloatCase{"Letters", "abc", false},
        TFloatCase{"AboveTheRange", "1e400", false},
        TFloatCase{"FarAboveTheRange", "-1e99999999999999999999", false},
        TFloatCase{"FractionalExponent", "1e2.5", false}),
    CaseName);

TEST(StrToFloat, UsesTheProcessWideDecimalSeparator)
{
    // Stands before the change, as the separator is shared with the other tests in this process.
    TFormatSettingsGuard Guard;
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(StrToFloat("1,5"), 1.5);
    // The separator may lead here too: 0.5 times 1000 is 500.
    EXPECT_EQ(StrToFloat(",5e3"), 500.0);
    EXPECT_EQ(StrToFloat("-2,"), -2.0);
    // The new separator replaces the dot instead of being accepted beside it.
    EXPECT_EQ(ErrorText([] { StrToFloat("1.5"); }), "'1.5' is not a valid floating point value");
}

// ---- FloatToStr ----

struct TFloatToStrCase
{
    const char* Name;
    double Value;
    const char* Expected;
};

class FloatToStrTest : public testing::TestWithParam<TFloatToStrCase>
{
};

// Compares the text exactly, so digits, separator and the choice between plain and exponent form
// are all fixed by the table.
TEST_P(FloatToStrTest, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(FloatToStr(GetParam().Value), GetParam().Expected);
}

// The value is rounded to fifteen significant digits first and the form is chosen afterwards:
// 999999999999999.9 becomes 1E15, though 999999999999999 is still written plainly. At the small
// end 1e-5 is plain and 1e-6 takes an exponent. Rounding also hides binary noise, so 0.1 + 0.2,
// really 0.30000000000000004, reads 0.3. Trailing zeros are dropped, a positive exponent gets no
// plus sign, and minus zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Conversions, FloatToStrTest,
    testing::Values(TFloatToStrCase{"Zero", 0.0, "0"}, TFloatToStrCase{"MinusZero", -0.0, "0"},
                    TFloatToStrCase{"Tenth", 0.1, "0.1"}, TFloatToStrCase{"SumOfTenths", 0.1 + 0.2, "0.3"},
                    TFloatToStrCase{"Third", 1.0 / 3, "0.333333333333333"},
                    TFloatToStrCase{"TwoThirdsRoundUp", 2.0 / 3, "0.666666666666667"},
                    TFloatToStrCase{"Negative", -2.5, "-2.5"}, TFloatToStrCase{"Whole", 100.0, "100"},
                    TFloatToStrCase{"FifteenIntegerDigits", 999999999999999.0, "999999999999999"},
                    TFloatToStrCase{"SixteenIntegerDigits", 1e15, "1E15"},
                    TFloatToStrCase{"RoundsUpToSixteenDigits", 999999999999999.9, "1E15"},
                    TFloatToStrCase{"MantissaKeepsFifteenDigits", 123456789012345678.0,
                                    "1.23456789012346E17"},
                    TFloatToStrCase{"FractionAfterFourteenDigits", 12345678901234.5, "12345678901234.5"},
                    TFloatToStrCase{"SmallestFixed", 1e-5, "0.00001"},
                    TFloatToStrCase{"SmallFixedWithDigits", 1.23456789012345e-5, "0.0000123456789012345"},
                    TFloatToStrCase{"RoundsUpIntoFixed", 0.000099999999999999999, "0.0001"},
                    TFloatToStrCase{"BelowFixed", 1e-6, "1E-6"},
                    TFloatToStrCase{"SmallExponent", 1.5e-10, "1.5E-10"},
                    TFloatToStrCase{"NegativeExponentForm", -1e20, "-1E20"},
                    TFloatToStrCase{"Largest", 1.7976931348623157e308, "1.79769313486232E308"},
                    TFloatToStrCase{"SmallestSubnormal", 5e-324, "4.94065645841247E-324"}),
    CaseName);

TEST(FloatToStr, UsesTheProcessWideDecimalSeparator)
{
    TFormatSettingsGuard Guard;
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    // The separator applies to the mantissa of the exponent form as well.
    EXPECT_EQ(FloatToStr(1.5e-10), "1,5E-10");
}

// ---- FormatFixed ----

struct TFixedCase
{
    const char* Name;
    double Value;
    int Digits;
    // A std::string, because some rows put their expected text together from the long constants
    // below.
    std::string Expected;
};

class FormatFixedTest : public testing::TestWithParam<TFixedCase>
{
};

TEST_P(FormatFixedTest, WritesTheExactValueRounded)
{
    const TFixedCase& C = GetParam();
    EXPECT_EQ(FormatFixed(C.Value, C.Digits), C.Expected);
}

// Exact decimal values of the doubles, rounded half away from zero.
const std::string ExactTenth = "0.1000000000000000055511151231257827021181583404541015625";
// The double nearest to 1e300 is not a power of ten, so real digits follow the first seventeen.
// The adjacent literals are joined into one number.
const std::string Exact1e300 =
    "10000000000000000525047602552044202487044685811081591549158541155118024579889081957863713750804478640437"
    "04"
    "44383288387817694252323536043057564479218478670698284838720092657580373783023379478809005936895323497079"
    "9945"
    "081119038967640880074652742780142494579258788820056842838115669472196386865459400540160";
// This has 309 digits, so the formatter must work from the full binary value; filling up with
// zeros after the usual seventeen digits would not match.
const std::string ExactLargest =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154"
    "04"
    "58953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133"
    "9"
    "42304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";

// A tie is judged on the stored double, not on the literal: 0.125 is exact and goes up to 0.13,
// 1.005 is stored slightly low and gives 1.00, and 0.005 is stored slightly high and gives 0.01. A
// minus sign goes when all written digits are zero: -0.001 gives 0.00, but -0.006 gives -0.01.
// ExactTenth has 55 digits after its two leading characters, so HundredDigits adds 45 zeros.
INSTANTIATE_TEST_SUITE_P(
    Conversions, FormatFixedTest,
    testing::Values(
        TFixedCase{"TwoDigits", 3.14159, 2, "3.14"}, TFixedCase{"PadsWithZeros", 7.0, 2, "7.00"},
        TFixedCase{"NoSeparatorForZeroDigits", 7.25, 0, "7"},
        TFixedCase{"NoThousandsSeparator", 1234567.891, 2, "1234567.89"},
        TFixedCase{"TieAwayFromZero", 2.5, 0, "3"}, TFixedCase{"NegativeTieAwayFromZero", -2.5, 0, "-3"},
        TFixedCase{"HalfRoundsToOne", 0.5, 0, "1"}, TFixedCase{"MinusHalfRoundsToMinusOne", -0.5, 0, "-1"},
        TFixedCase{"BinaryTieUp", 0.125, 2, "0.13"}, TFixedCase{"BinaryTieUpAgain", 0.375, 2, "0.38"},
        // These look like ties but the doubles lie below them.
        TFixedCase{"JustBelowTieOneThousandth", 1.005, 2, "1.00"},
        TFixedCase{"JustBelowTieTwoSixSevenFive", 2.675, 2, "2.67"},
        TFixedCase{"JustBelowTieFifteenThousandths", 0.015, 2, "0.01"},
        TFixedCase{"JustBelowTieThirtyFive", 0.35, 1, "0.3"},
        TFixedCase{"JustBelowTieNineNineNineFive", 9.995, 2, "9.99"},
        TFixedCase{"JustAboveTie", 0.005, 2, "0.01"}, TFixedCase{"CarryAddsADigit", 99.5, 0, "100"},
        TFixedCase{"CarryThroughSeparator", 999.9996, 3, "1000.000"},
        TFixedCase{"RoundsToZeroLosesSign", -0.001, 2, "0.00"}, TFixedCase{"MinusZero", -0.0, 2, "0.00"},
        TFixedCase{"TinyNegativeIsZero", -1e-300, 3, "0.000"},
        TFixedCase{"NegativeSmallKeepsSign", -0.006, 2, "-0.01"},
        TFixedCase{"SmallestSubnormal", 5e-324, 2, "0.00"},
        TFixedCase{"HundredDigits", 0.1, 100, ExactTenth + std::string(100 - (ExactTenth.size() - 2), '0')},
        TFixedCase{"TwentyDigitsOfAThird", 1.0 / 3, 20, "0.33333333333333331483"},
        TFixedCase{"HugeValue", 1e300, 2, Exact1e300 + ".00"},
        TFixedCase{"LargestDouble", 1.7976931348623157e308, 0, ExactLargest},
        TFixedCase{"NegativeDigitsCountAsZero", 2.5, -1, "3"}),
    CaseName);

TEST(FormatFixed, SubnormalToItsLastDigit)
{
    const std::string Text = FormatFixed(5e-324, 1074);
    // The value is 2^-1074, which has exactly 1074 decimal places; "0." makes it 1076 characters.
    // The check stops the test because the substr calls below depend on the length.
    ASSERT_EQ(Text.size(), 1076u);
    EXPECT_EQ(Text.substr(0, 10), "0.00000000");
    EXPECT_EQ(Text.substr(Text.size() - 30), "538682506419718265533447265625");
    // Places beyond the last real digit are filled with zeros.
    EXPECT_EQ(FormatFixed(5e-324, 1200), Text + std::string(1200 - 1074, '0'));
}

TEST(FormatFixed, UsesTheProcessWideDecimalSeparator)
{
    TFormatSettingsGuard Guard;
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(FormatFixed(3.14159, 2), "3,14");
    // With no decimals there is no separator to write, whichever one is set.
    EXPECT_EQ(FormatFixed(3.14159, 0), "3");
}

// The requested two decimals leave no trace in these names.
TEST(FormatFixed, NonFiniteValuesHaveNames)
{
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-INF");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
}

// ---- Currency ----

// Exact through the text at both limits, where a double is several units off.
TEST(Currency, ReadsTheDecimalTextExactly)
{
    // Currency counts ten-thousandths in a 64-bit integer, so these limits stand for
    // -922337203685477.5808 and 922337203685477.5807.
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();
    struct TCase
    {
        const char* Text;
        bool Valid;
        // Compared only for valid rows; the zeros in the refused ones are fillers.
        std::int64_t Units;
    };
    // Ties go to the even unit, unlike FormatFixed: 0.00005 is half a unit and gives 0, 0.00015 is
    // one and a half and gives 2. The range is judged after rounding, and the negative side
    // reaches one unit further than the positive. A leading blank is refused here, although
    // StrToFloat accepts it.
    const TCase Cases[] = {
        {"1.5", true, 15000},
        {"-0.0001", true, -1},
        {"12", true, 120000},
        {"+3.", true, 30000},
        {".25", true, 2500},
        {"-922337203685477.5808", true, Lowest},
        {"922337203685477.5807", true, Highest},
        {"-922337203685477.580800000000000000", true, Lowest},
        {"9.223372036854775807e14", true, Highest},
        {"1.5e-3", true, 15},
        {"0.00005", true, 0}, // a tie goes to the even unit
        {"0.00015", true, 2},
        {"0.000051", true, 1},
        {"-0.00015", true, -2},
        {"9e-5", true, 1},
        {"1.5E-300", true, 0}, // all digits below a unit: once an out-of-range throw
        {"-7e-400", true, 0},
        {"922337203685477.5808", false, 0},
        {"-922337203685477.5809", false, 0},
        {"922337203685477.58075", false, 0}, // rounds up past the end
        {"1e15", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.2.3", false, 0},
        {"1e", false, 0},
        {" 1", false, 0},
    };
    for (const TCase& C : Cases)
    {
        // Adds the text to any failure below, as all rows share one test.
        SCOPED_TRACE(C.Text);
        std::int64_t Units = 0;
        EXPECT_EQ(TextToCurrency(C.Text, Units), C.Valid);
        if (C.Valid)
        {
            EXPECT_EQ(Units, C.Units);
        }
    }
}

TEST(Currency, WritesTheUnitsAsDecimalText)
{
    struct TCase
    {
        std::int64_t Units;
        int FracDigits;
        const char* Text;
    };
    // Four decimals show every unit, and further ones are filled with zeros. The lowest value has
    // no positive counterpart in 64 signed bits, so a writer that negated it in that type would
    // overflow.
    const TCase Cases[] = {
        {15000, 4, "1.5000"},
        {-1, 4, "-0.0001"},
        {0, 6, "0.000000"},
        {std::numeric_limits<std::int64_t>::min(), 4, "-922337203685477.5808"},
        {std::numeric_limits<std::int64_t>::max(), 18, "922337203685477.580700000000000000"},
    };
    for (const TCase& C : Cases)
    {
        EXPECT_EQ(CurrencyToText(C.Units, C.FracDigits), C.Text);
        std::int64_t Back = 0;
        // Reads the text back to prove that nothing is lost, at both limits and with the added
        // zeros too.
        EXPECT_TRUE(TextToCurrency(C.Text, Back));
        EXPECT_EQ(Back, C.Units) << C.Text;
    }
}

// ---- Messages ----

TEST(ConversionMessages, QuoteAtMostTheFirstCharactersOfAHugeText)
{
    // Begins with a digit, so the text starts like a number and turns bad only at the first x.
    const std::string Huge = "1" + std::string(10'000'000, 'x');
    // The leading 1 counts towards the limit, hence one x fewer; the dots come after the cut,
    // inside the closing quote.
    const std::string Quoted = "'1" + std::string(MaxQuotedLength - 1, 'x') + "...'";
    EXPECT_EQ(ErrorText([&] { StrToInt(Huge); }), Quoted + " is not a valid integer value");
    EXPECT_EQ(ErrorText([&] { StrToInt64(Huge); }), Quoted + " is not a valid integer value");
    EXPECT_EQ(ErrorText([&] { StrToFloat(Huge); }), Quoted + " is not a valid floating point value");
    EXPECT_EQ(ErrorText([&] { StrToDate(Huge); }), Quoted + " is not a valid date");
    EXPECT_EQ(ErrorText([&] { StrToTime(Huge); }), Quoted + " is not a valid time");
    EXPECT_EQ(ErrorText([&] { StrToDateTime(Huge); }), Quoted + " is not a valid date and time");
    // A lone percent sign at the end is a malformed specifier, whereas the %s further down is well
    // formed but has no argument, so the two get different messages. In both, the cut drops the
    // specifier itself from the quoted text.
    EXPECT_EQ(ErrorText([&] { Format(Huge + "%", {}); }),
              "Format " + Quoted + " invalid or incompatible with argument");
    EXPECT_EQ(ErrorText([&] { Format(Huge + "%s", {}); }), "No argument for format " + Quoted);
}

} // namespace
} // namespace rtl
