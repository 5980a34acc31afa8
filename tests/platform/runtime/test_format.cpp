// Format against the classic run-time library: every row was observed with the classic library of
// Free Pascal, and holds its answer but where noted (its defaults follow its 80-bit float type, it
// counts bytes rather than characters, and it passes over invalid templates instead of refusing them).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{
namespace
{

// Makes an argument of pointer type from a number, since "%p" refuses integers. The address is
// printed and not followed: 4660 is hexadecimal 1234 and comes out padded to sixteen digits.
const void* Ptr(std::uintptr_t Address)
{
    return reinterpret_cast<const void*>(Address);
}

// Turns the outcome of a call into text, so that one comparison covers both the message and the
// case that nothing was thrown. Exceptions of other types pass through to GoogleTest, which
// reports them.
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
    // Reached when the call returned normally. The table test below compares with this exact text,
    // so the two must change together.
    return "no EConvertError";
}

// The default settings, and the pound sign as currency (CurrencyFormat 0, NegCurrFormat 1, 2 decimals).
struct TFormatCase
{
    const char* Name;
    // What a precision means depends on the code: decimals for "%f", "%n" and "%m", a minimum of
    // digits for integers, a maximum of characters for text. For "%g" it counts significant digits
    // and also decides the notation: 1234.5 has four digits before the point, so "%.4g" gives 1235
    // while "%.3g" turns to 1.23E3.
    const char* Template;
    // The type an argument is written with counts. Under "%u" an int of -1 gives 4294967295 and
    // -1LL gives 18446744073709551615, and an int under "%f" is refused.
    std::vector<TVarRec> Args;
    // Non-ASCII text is UTF-8, so a cut by characters can keep more bytes than the precision says:
    // "%.2s" keeps three bytes of "été".
    std::string Expected;
};

// Rows have no columns for settings and the body sets none, so a test that changes them must put
// them back or rows here would fail.
class FormatTable : public testing::TestWithParam<TFormatCase>
{
};

// Two templates traced: in "%1:s %s" with a, b and c, the index picks b and the next plain code
// goes on from there with c. "%*.*f|" with 8, 3 and 3.14159 takes 8 as width and 3 as precision,
// so "3.142" gets three blanks in front. A minus in the template aligns to the left, but a width
// of -5 taken through a star still puts the blanks in front.
TEST_P(FormatTable, ExpandsAsTheClassicLibrary)
{
    const TFormatCase& C = GetParam();
    // The inner check compares the text, and the outer one shows that Format did not refuse the
    // template. If it did, the failure prints the message of the exception.
    EXPECT_EQ(ErrorText([&] { EXPECT_EQ(Format(C.Template, C.Args), C.Expected); }), "no EConvertError");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Format, FormatTable, testing::ValuesIn(std::vector<TFormatCase>{
    {"PlainText", "no codes", {}, "no codes"},
    {"Percent", "100%%", {}, "100%"},
    {"PercentThenCode", "%%%d", {5}, "%5"},
    {"Integer", "%d", {42}, "42"},
    {"NegativeInteger", "%d", {-42}, "-42"},
    {"IntegerWidth", "%5d", {42}, "   42"},
    {"IntegerLeft", "%-5d|", {42}, "42   |"},
    {"IntegerPrecisionPads", "%.5d", {42}, "00042"},
    {"NegativePrecisionPads", "%.5d", {-42}, "-00042"},
    {"WidthAndPrecision", "%8.5d", {-42}, "  -00042"},
    {"LeftWidthAndPrecision", "%-8.5d|", {-42}, "-00042  |"},
    {"WidthNeverCuts", "%2d", {12345}, "12345"},
    {"PrecisionBelowDigits", "%.3d", {12345}, "12345"},
    {"ZeroPrecisionZero", "%.0d", {0}, "0"},
    {"ZeroIsAWidthDigit", "%05d", {42}, "   42"},
    {"Int64Min", "%d", {std::numeric_limits<long long>::min()}, "-9223372036854775808"},
    {"Int64Max", "%d", {9223372036854775807LL}, "9223372036854775807"},
    {"UpperCaseD", "%D", {7}, "7"},
    {"Unsigned", "%u", {42}, "42"},
    {"UnsignedOfMinusOne", "%u", {-1}, "4294967295"},
    {"UnsignedOfInt64MinusOne", "%u", {-1LL}, "18446744073709551615"},
    {"UnsignedWidth", "%6u|", {42}, "    42|"},
    {"UnsignedPrecision", "%.4u", {42}, "0042"},
    {"Hex", "%x", {255}, "FF"},
    {"HexOfMinusOne", "%x", {-1}, "FFFFFFFF"},
    {"HexOfInt64MinusOne", "%x", {-1LL}, "FFFFFFFFFFFFFFFF"},
    {"HexPrecision", "%.4x", {255}, "00FF"},
    {"HexWidth", "%8x|", {255}, "      FF|"},
    {"HexLeft", "%-8x|", {255}, "FF      |"},
    {"HexUpperCaseCode", "%X", {48879}, "BEEF"},
    {"HexZero", "%x", {0}, "0"},
    {"HexInt64", "%x", {1311768467463790320LL}, "123456789ABCDEF0"},
    {"Text", "%s", {"abc"}, "abc"},
    {"TextWidth", "%5s|", {"abc"}, "  abc|"},
    {"TextLeft", "%-5s|", {"abc"}, "abc  |"},
    {"TextPrecisionCuts", "%.2s", {"abc"}, "ab"},
    {"TextWidthAndPrecision", "%5.2s|", {"abc"}, "   ab|"},
    {"TextPrecisionLonger", "%.10s", {"abc"}, "abc"},
    {"TextWidthNeverCuts", "%2s", {"abcdef"}, "abcdef"},
    {"TextZeroPrecision", "[%.0s]", {"abc"}, "[]"},
    {"TextHoldingCodes", "[%s]", {"%d %s %%"}, "[%d %s %%]"},
    {"EmptyText", "[%3s]", {""}, "[   ]"},
    {"Fixed", "%f", {3.14159}, "3.14"},
    {"FixedPrecision", "%.3f", {3.14159}, "3.142"},
    {"FixedWidth", "%8.2f|", {3.14159}, "    3.14|"},
    {"FixedLeft", "%-8.2f|", {3.14159}, "3.14    |"},
    {"FixedTie", "%.0f", {2.5}, "3"},
    {"FixedNegativeRoundsToZero", "%f", {-0.001}, "0.00"},
    {"FixedLarge", "%f", {1e+20}, "100000000000000000000.00"},
    {"FixedNegative", "%.1f", {-2.25}, "-2.3"},
    {"FixedZeroWidth", "%0.2f", {0.125}, "0.13"},
    {"Exponent", "%e", {1234.5}, "1.23450000000000E+003"},  // fpc writes 17 digits, its 80-bit default; the classic default precision is 15
    {"ExponentPrecision", "%.3e", {1234.5}, "1.23E+003"},
    {"ExponentZero", "%e", {0.0}, "0.00000000000000E+000"},  // fpc: 17 digits
    {"ExponentNegativeSmall", "%e", {-1.5e-10}, "-1.50000000000000E-010"},  // fpc: 17 digits
    {"ExponentWidth", "%12.3e|", {1234.5}, "   1.23E+003|"},
    {"ExponentLeft", "%-12.3e|", {1234.5}, "1.23E+003   |"},
    {"ExponentPrecisionOne", "%.1e", {1234.5}, "1.2E+003"},
    {"ExponentPrecisionZero", "%.0e", {1234.5}, "1.2E+003"},
    {"ExponentHuge", "%e", {1e+300}, "1.00000000000000E+300"},  // fpc: 1.0000000000000001E+300
    {"ExponentRoundsUp", "%.2e", {9.999}, "1.0E+001"},
    {"ExponentTie", "%.2e", {0.125}, "1.3E-001"},
    {"ExponentSubnormal", "%.3e", {5e-324}, "4.94E-324"},
    {"ExponentEighteenDigits", "%.18e", {0.1}, "1.0000000000000001E-001"},
    {"ExponentPrecisionCapped", "%.25e", {0.1}, "1.0000000000000001E-001"},
    {"General", "%g", {1234.5}, "1234.5"},
    {"GeneralSmall", "%g", {1e-05}, "0.00001"},  // fpc: 0.000010000000000000001 (17 digits)
    {"GeneralSmallAbove", "%g", {0.0001}, "0.0001"},
    {"GeneralLarge", "%g", {1000000000000000.0}, "1E15"},  // fpc: 1000000000000000 (17 digits)
    {"GeneralBelowLarge", "%g", {100000000000000.0}, "100000000000000"},
    {"GeneralPrecision", "%.3g", {1234.5}, "1.23E3"},
    {"GeneralPrecisionFits", "%.4g", {1234.5}, "1235"},
    {"GeneralZero", "%g", {0.0}, "0"},
    {"GeneralNegativeHalf", "%g", {-0.5}, "-0.5"},
    {"GeneralThird", "%g", {0.3333333333333333}, "0.333333333333333"},  // fpc: 0.33333333333333331
    {"GeneralWidth", "%10g|", {1.5}, "       1.5|"},
    {"GeneralHuge", "%g", {1.7976931348623157e+308}, "1.79769313486232E308"},  // fpc: 1.7976931348623157E308
    {"GeneralPrecisionZero", "%.0g", {1234.5}, "1.2E3"},
    {"GeneralTwentyDigits", "%.20g", {0.1}, "0.10000000000000001"},
    {"Number", "%n", {1234567.891}, "1,234,567.89"},
    {"NumberNoDecimals", "%.0n", {1234567.5}, "1,234,568"},
    {"NumberNegative", "%n", {-1234.5}, "-1,234.50"},
    {"NumberCarry", "%.3n", {999.9999}, "1,000.000"},
    {"NumberSmall", "%n", {0.5}, "0.50"},
    {"NumberThreeDigits", "%n", {123.0}, "123.00"},
    {"NumberWidth", "%15n|", {1234567.891}, "   1,234,567.89|"},
    {"NumberBelowThousand", "%n", {-999.5}, "-999.50"},
    {"NumberHuge", "%.0n", {1e+20}, "100,000,000,000,000,000,000"},
    {"Money", "%m", {1234.5}, "£1,234.50"},
    {"MoneyNegative", "%m", {-1234.5}, "-£1,234.50"},
    {"MoneyNoDecimals", "%.0m", {1234.5}, "£1,235"},
    {"MoneyWidth", "%12m|", {5.0}, "       £5.00|"},  // the pound sign is one character; fpc counts its two UTF-8 bytes
    {"MoneyZero", "%m", {0.0}, "£0.00"},
    {"MoneyRoundsToZero", "%m", {-0.001}, "£0.00"},
    {"Pointer", "%p", {Ptr(4660)}, "0000000000001234"},
    {"PointerNil", "%p", {Ptr(0)}, "0000000000000000"},
    {"PointerWidth", "%20p|", {Ptr(4660)}, "    0000000000001234|"},
    {"Index", "%1:s %0:s", {"a", "b"}, "b a"},
    {"IndexThenNext", "%1:s %s", {"a", "b", "c"}, "b c"},
    {"IndexRepeated", "%0:s%0:s", {"a"}, "aa"},
    {"IndexWithWidth", "%1:5d|", {1, 2}, "    2|"},
    {"IndexLeft", "%0:-5d|", {1}, "1    |"},
    {"StarWidth", "%*d", {5, 42}, "   42"},
    {"StarLeft", "%-*d|", {5, 42}, "42   |"},
    {"StarPrecision", "%.*f", {3, 3.14159}, "3.142"},
    {"StarBoth", "%*.*f|", {8, 3, 3.14159}, "   3.142|"},
    {"StarNegativeWidth", "%*d|", {-5, 42}, "   42|"},
    {"StarIndex", "%*:s", {1, "a", "b"}, "a"},
    {"StarTextPrecision", "%.*s", {2, "abcdef"}, "ab"},
    {"Mixed", "%s is %d years and %.1f%%", {"Ada", 36, 99.95}, "Ada is 36 years and 100.0%"},
    {"ExtraArgumentsIgnored", "%s", {"a", "b"}, "a"},
    {"PrecisionWithoutDigits", "%.f", {1.0}, "1"},
    // Rows the system's own messages and conversions rely on.
    {"Message", "The value %s for %s is less than the minimum value of %s.", {"-5", "Age", "1"},
     "The value -5 for Age is less than the minimum value of 1."},
    {"Size", "%d", {std::size_t{3}}, "3"},
    {"FixedHundredDigits", "%0.100f", {0.1},
     "0.1000000000000000055511151231257827021181583404541015625000000000000000000000000000000000000000000000"},
    {"UpperCaseCodes", "%S=%D/%F/%E/%G/%N/%U/%X", {"a", 1, 1.5, 1.5, 1.5, 1.5, 1, 255},
     "a=1/1.50/1.50000000000000E+000/1.5/1.50/1/FF"},
    {"UnicodeTextCutByCharacters", "[%.2s|%4s]", {"\xC3\xA9t\xC3\xA9", "\xC3\xA9"}, "[\xC3\xA9t|   \xC3\xA9]"},
}), [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct TBadFormatCase
{
    const char* Name;
    const char* Template;
    std::vector<TVarRec> Args;
    // Selects the message: true if the template asks for an argument beyond the list, false if the
    // template or the type of an argument is wrong. A star asks for an argument too, so "%*d" with
    // no arguments is true, but with a text as its width it is false.
    bool Missing;
};

class FormatRefuses : public testing::TestWithParam<TBadFormatCase>
{
};

// A refusal covers the template as a whole: "%s and %s" with one argument raises, although its
// first code could have been filled.
TEST_P(FormatRefuses, AnInvalidTemplateAndNamesIt)
{
    const TBadFormatCase& C = GetParam();
    const std::string Expected =
        C.Missing ? "No argument for format '" + std::string(C.Template) + "'"
                  : "Format '" + std::string(C.Template) + "' invalid or incompatible with argument";
    EXPECT_EQ(ErrorText([&] { Format(C.Template, C.Args); }), Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Format, FormatRefuses, testing::ValuesIn(std::vector<TBadFormatCase>{
    {"TrailingPercent", "abc%", {}, false},  // fpc drops the %
    {"LonePercent", "%", {}, false},  // fpc gives an empty text
    {"UnknownCode", "%z", {5}, false},  // fpc gives an empty text
    {"WidthWithoutCode", "%5", {5}, false},
    {"IndexWithoutCode", "%1:", {5}, false},
    {"MinusWithoutCode", "%-", {5}, false},
    {"PointWithoutCode", "%.", {1.0}, false},
    {"TextForInteger", "%d", {"5"}, false},
    {"IntegerForText", "%s", {5}, false},
    {"IntegerForFloat", "%f", {5}, false},
    {"FloatForInteger", "%d", {1.5}, false},
    {"FloatForHex", "%x", {1.5}, false},
    {"IntegerForPointer", "%p", {5}, false},
    {"TextForStar", "%*d", {"a", 1}, false},
    {"FloatForStar", "%*d", {1.0, 1}, false},
    {"NoArgument", "%d", {}, true},
    {"TooFewArguments", "%s and %s", {"a"}, true},
    {"IndexBeyond", "%3:s", {"a"}, true},
    {"StarWithoutArgument", "%*d", {}, true},
    {"PointerForText", "%s", {Ptr(1)}, false},
    {"HugeWidth", "%100001d", {1}, false},
    {"HugeStarPrecision", "%.*f", {100001, 1.0}, false},
}), [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(Format, FollowsTheSeparatorsAndCurrencySettings)
{
    // This test has no fixture, so the guard must come before the first change; it gives other
    // tests their defaults back.
    TFormatSettingsGuard Guard;
    TFormatSettings& S = FormatSettings();
    S.DecimalSeparator = ',';
    S.ThousandSeparator = '.';
    S.CurrencyString = "EUR";
    // Applies to "%m" alone: 1234.5 becomes "EUR1.234,5", while "%f" and "%n" below keep two
    // decimals.
    S.CurrencyDecimals = 1;
    // The decimal comma reaches all four codes, the mantissa of "%e" included, but of these just
    // "%n" groups thousands.
    EXPECT_EQ(Format("%f %n %e %g", {1234.5, 1234.5, 1234.5, 1234.5}),
              "1234,50 1.234,50 1,23450000000000E+003 1234,5");
    // Each of the four positive and the sixteen negative layouts.
    const char* const Positive[] = {"EUR1.234,5", "1.234,5EUR", "EUR 1.234,5", "1.234,5 EUR"};
    // The number sets the side of the currency text and whether a blank parts it from the amount:
    // 0 before, 1 after, 2 before with a blank, 3 after with a blank.
    for (int F = 0; F < 4; ++F)
    {
        S.CurrencyFormat = F;
        EXPECT_EQ(Format("%m", {1234.5}), Positive[F]) << F;
    }
    // The position in the array is the value of NegCurrFormat. Layouts 0, 4, 14 and 15 use
    // parentheses instead of a minus sign; the others differ in where the minus, the currency text
    // and the blank stand.
    const char* const Negative[] = {"(EUR1,5)", "-EUR1,5",  "EUR-1,5",   "EUR1,5-",  "(1,5EUR)", "-1,5EUR",
                                    "1,5-EUR",  "1,5EUR-",  "-1,5 EUR",  "-EUR 1,5", "1,5 EUR-", "EUR 1,5-",
                                    "EUR -1,5", "1,5- EUR", "(EUR 1,5)", "(1,5 EUR)"};
    // CurrencyFormat is still 3 from the loop above, which puts the text after the amount, yet
    // layout 0 gives "(EUR1,5)": a negative amount follows NegCurrFormat alone.
    for (int F = 0; F < 16; ++F)
    {
        S.NegCurrFormat = F;
        EXPECT_EQ(Format("%m", {-1.5}), Negative[F]) << F;
    }
}

TEST(Format, NonFiniteValuesHaveNames)
{
    const double Inf = std::numeric_limits<double>::infinity();
    // Decimals, exponent and currency text are all left out for these values, so "%m" of minus
    // infinity is a bare "-INF". Infinity keeps its sign.
    EXPECT_EQ(Format("%f %e %g %n %m", {Inf, -Inf, std::numeric_limits<double>::quiet_NaN(), Inf, -Inf}),
              "INF -INF NAN INF -INF");
}

} // namespace
} // namespace rtl
