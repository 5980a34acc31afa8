/*
 * Tests the string helpers: case conversion, comparison, trimming, replacing, number formatting
 * and shortening text for messages. The common thread is that they work on bytes and treat only
 * the basic Latin letters as having case, so bytes of UTF-8 sequences must come through unchanged.
 * The exception is the shortening, which counts whole characters. Comparison and replacing run
 * from tables, where each row's name becomes part of the test name, so names must be unique within
 * a table and hold only letters, digits or underscores.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{
namespace
{

TEST(CaseConversion, ChangesOnlyBasicLatinLetters)
{
    // "\xC3\xA9" is a UTF-8 e-acute, "\xFF" a high byte; '@', '[', '`' and '{' border the letter ranges.
    EXPECT_EQ(UpperCase("az\xC3\xA9\xFF@[`{AZ"), "AZ\xC3\xA9\xFF@[`{AZ");
    // "\xC3\x89" is the capital E-acute. A conversion that knew Unicode would make its second byte
    // "\xA9".
    EXPECT_EQ(LowerCase("AZ\xC3\x89\xFF@[`{az"), "az\xC3\x89\xFF@[`{az");
    EXPECT_EQ(UpperCase(""), "");
}

// Sign is the expected result reduced to -1, 0 or 1.
struct TCompareCase
{
    const char* Name;
    const char* A;
    const char* B;
    int Sign;
};

class CompareTextTest : public testing::TestWithParam<TCompareCase>
{
};

// Upper-casing decides the order of the characters between the two letter ranges: '_' is 0x5F and
// 'a' counts as 'A', 0x41, so '_' is greater, while lower-casing would give the opposite. Bytes
// compare as unsigned: 0xC3 is 195 and above 'Z' at 90, where a signed char would be negative.
TEST_P(CompareTextTest, GivesTheSignOfTheUpperCasedByteOrder)
{
    const TCompareCase& C = GetParam();
    const int Result = CompareText(C.A, C.B);
    // Only the sign is compared, so a result of 7 or of 1 both pass for 1.
    EXPECT_EQ((Result > 0) - (Result < 0), C.Sign);
    EXPECT_EQ(SameText(C.A, C.B), C.Sign == 0);
}

// Signs observed from the classic routine: letters compare as upper case, so '_' and '[' sort after 'a'.
INSTANTIATE_TEST_SUITE_P(SysUtils, CompareTextTest,
                         testing::Values(TCompareCase{"EqualIgnoringCase", "Hello", "hELLO", 0},
                                         TCompareCase{"BothEmpty", "", "", 0},
                                         TCompareCase{"FirstDifferenceDecides", "abc", "ABD", -1},
                                         TCompareCase{"LaterLetterIsGreater", "b", "A", 1},
                                         TCompareCase{"PrefixIsLess", "ab", "ABC", -1},
                                         TCompareCase{"UnderscoreAfterLetters", "_", "a", 1},
                                         TCompareCase{"BracketAfterLetters", "[", "a", 1},
                                         TCompareCase{"HighByteAfterAscii", "\xC3", "z", 1},
                                         TCompareCase{"AccentedLettersKeepTheirCase", "\xC3\xA9", "\xC3\x89",
                                                      1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Trim, RemovesBytesUpToSpaceIncludingNulAndNothingElse)
{
    // The length is given because the leading NUL would otherwise end the string at once: 4 bytes
    // of padding, 5 of text, 4 of padding. The literal is split after "\x1F" because a following
    // 'a' would be read as another hex digit.
    const std::string Padded("\0\t \x1F"
                             "a b\x7F\x80"
                             " \r\n\0",
                             13);
    EXPECT_EQ(Trim(Padded), "a b\x7F\x80");
    EXPECT_EQ(TrimLeft(Padded), std::string("a b\x7F\x80"
                                            " \r\n\0",
                                            9));
    EXPECT_EQ(TrimRight(Padded), std::string("\0\t \x1F"
                                             "a b\x7F\x80",
                                             9));
    // '!' is 0x21, the first byte above the space, so it must stay.
    EXPECT_EQ(Trim("!x!"), "!x!");
    // When everything is padding, the two ends must meet without running past each other.
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(TrimLeft(""), "");
}

// Flags of 0 replaces the first match only and minds the case; the rf values are combined with |.
struct TReplaceCase
{
    const char* Name;
    const char* S;
    const char* OldPattern;
    const char* NewPattern;
    TReplaceFlags Flags;
    const char* Expected;
};

class StringReplaceTest : public testing::TestWithParam<TReplaceCase>
{
};

// The search goes on after the matched text, never inside the replacement. In "aaaa" the pattern
// "aa" matches at 0 and then at 2, giving "bb"; in "aaa" each "a" becomes "aa" once, giving six
// letters.
TEST_P(StringReplaceTest, Replaces)
{
    const TReplaceCase& C = GetParam();
    EXPECT_EQ(StringReplace(C.S, C.OldPattern, C.NewPattern, C.Flags), C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    SysUtils, StringReplaceTest,
    testing::Values(TReplaceCase{"FirstOnlyWithoutFlag", "a-b-c", "-", "/", 0, "a/b-c"},
                    TReplaceCase{"EveryOccurrence", "a-b-c", "-", "/", rfReplaceAll, "a/b/c"},
                    TReplaceCase{"CaseSensitiveByDefault", "Hello hello", "hello", "x", rfReplaceAll,
                                 "Hello x"},
                    TReplaceCase{"IgnoreCaseFirstOnly", "Hello hello", "hello", "x", rfIgnoreCase, "x hello"},
                    TReplaceCase{"IgnoreCaseKeepsUntouchedText", "Hello hello", "HELLO", "x",
                                 rfReplaceAll | rfIgnoreCase, "x x"},
                    TReplaceCase{"MatchesDoNotOverlap", "aaaa", "aa", "b", rfReplaceAll, "bb"},
                    TReplaceCase{"ReplacementIsNotSearchedAgain", "aaa", "a", "aa", rfReplaceAll, "aaaaaa"},
                    TReplaceCase{"PatternLongerThanText", "ab", "abc", "x", rfReplaceAll, "ab"},
                    TReplaceCase{"EmptyPatternChangesNothing", "abc", "", "x", rfReplaceAll, "abc"},
                    TReplaceCase{"DeleteByEmptyReplacement", "d/m/y", "/", "", rfReplaceAll, "dmy"},
                    TReplaceCase{"DateFormatSeparator", "dd/mm/yyyy", "/", "-", rfReplaceAll, "dd-mm-yyyy"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(IntToStr, CoversTheWhole64BitRange)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    // The lowest value has no positive counterpart in 64 bits, so a conversion that simply negates
    // it would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST(QuotedForMessage, KeepsShortTokensAndCutsLongOnesAtACharacter)
{
    const std::string Eighty(MaxQuotedLength, 'a');
    EXPECT_EQ(QuotedForMessage(""), "");
    EXPECT_EQ(QuotedForMessage(Eighty), Eighty);
    // The dots come on top of the limit: the result is MaxQuotedLength characters plus three.
    EXPECT_EQ(QuotedForMessage(Eighty + "b"), Eighty + "...");
    // The size of the result does not depend on the size of the input.
    EXPECT_EQ(QuotedForMessage(std::string(100'000'000, 'x')), std::string(MaxQuotedLength, 'x') + "...");
    // Characters are counted, not bytes: eighty two-byte characters are kept whole.
    const std::string Accents = []
    {
        std::string S;
        for (std::size_t I = 0; I < MaxQuotedLength; ++I)
            S += "\xC3\xA9";
        return S;
    }();
    EXPECT_EQ(QuotedForMessage(Accents), Accents);
    // One character too many, so the cut falls after the last whole accent, at twice
    // MaxQuotedLength bytes.
    EXPECT_EQ(QuotedForMessage(Accents + "x"), Accents + "...");
    // A NUL byte is an ordinary byte here.
    EXPECT_EQ(QuotedForMessage(std::string("a\0b", 3)), std::string("a\0b", 3));
}

} // namespace
} // namespace rtl
