#pragma once
// String and number routines with the behaviour of the classic run-time library.
// Strings are byte strings; positions are counted from 1 where a routine takes one.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <korvane/platform/runtime/Exceptions.h>

namespace rtl
{

// Case conversion of the 26 ASCII letters only; every other byte is left as it is.
std::string UpperCase(std::string_view S);
std::string LowerCase(std::string_view S);
bool SameText(std::string_view A, std::string_view B);
int CompareText(std::string_view A, std::string_view B); // ASCII case-insensitive, <0, 0, >0

// Hashing and equality ignoring ASCII case, for maps looked up by identifier with any string type.
struct TTextHash
{
    using is_transparent = void;
    // Not noexcept on purpose: the standard maps then keep each key's hash beside it, and a lookup no
    // longer hashes every key it passes in its bucket again.
    std::size_t operator()(std::string_view S) const
    {
        std::uint64_t H = 14695981039346656037ull; // FNV-1a over the upper-cased bytes
        for (char C : S)
        {
            H ^= static_cast<unsigned char>(C >= 'a' && C <= 'z' ? C - 32 : C);
            H *= 1099511628211ull;
        }
        return static_cast<std::size_t>(H);
    }
};
struct TTextEqual
{
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const noexcept { return SameText(A, B); }
};

// Removes bytes 0..32 at both ends (NUL included), and nothing else.
std::string Trim(std::string_view S);
std::string TrimLeft(std::string_view S);
std::string TrimRight(std::string_view S);

using TReplaceFlags = std::uint8_t;
constexpr TReplaceFlags rfReplaceAll = 1;
constexpr TReplaceFlags rfIgnoreCase = 2;

// Replaces the first (or, with rfReplaceAll, every) occurrence, left to right without overlapping;
// replacement text is never searched again.
std::string StringReplace(std::string_view S, std::string_view OldPattern, std::string_view NewPattern,
                          TReplaceFlags Flags);

std::string IntToStr(std::int64_t Value);

// A token as an error message quotes it: the first MaxQuotedLength characters (UTF-8 sequences count
// as one), then "..." when there is more. The caller adds the quotes: "'" + QuotedForMessage(S) + "'".
constexpr std::size_t MaxQuotedLength = 80;
std::string QuotedForMessage(std::string_view Token);

// 32-bit: leading spaces or tabs, an optional sign, then decimal digits or $1F / 0x1F / 0X1F hexadecimal.
// Anything else (trailing blanks included) and decimal values outside the 32-bit range raise
// EConvertError "'abc' is not a valid integer value". Hexadecimal takes up to 32 bits as a bit pattern:
// " -12" gives -12, "$FFFFFFFF" gives -1, "2147483648", "12 " and "x1F" are errors.
std::int32_t StrToInt(std::string_view S);
// The same forms over 64 bits.
std::int64_t StrToInt64(std::string_view S);
bool TryStrToInt(std::string_view S, std::int32_t& Value);
bool TryStrToInt64(std::string_view S, std::int64_t& Value);

// Reads with the process-wide DecimalSeparator; correctly rounded to the nearest double.
// Blanks (bytes 0..32) at both ends are ignored; the mantissa needs a digit, an exponent needs digits;
// no hexadecimal, inf or nan; a value beyond the double range is an error, one below it reads as zero.
// " 1.5 " gives 1.5, ".5" gives 0.5, "5." gives 5, "." and "1e" and "1e+" are errors.
// Raises EConvertError "'abc' is not a valid floating point value".
double StrToFloat(std::string_view S);
bool TryStrToFloat(std::string_view S, double& Value);
// General format with 15 significant digits, exponent form from 1E15 up and below 0.00001:
// 0.1 gives "0.1", 1e15 gives "1E15", 1e-6 gives "1E-6".
std::string FloatToStr(double Value);

// Currency is a 64-bit count of ten-thousandths, as the classic type: -922337203685477.5808 to
// 922337203685477.5807. Through double the ends are not exact, so these work on the decimal text.
// TextToCurrency reads an optional sign, digits with an optional '.' fraction and an optional
// exponent (e+3); digits past the fourth decimal round half to even; false when out of range or
// not a number. "1.5" gives 15000, "-922337203685477.5808" gives INT64_MIN.
bool TextToCurrency(std::string_view Text, std::int64_t& Units);
// The units as decimal text with '.' and at least four (FracDigits) digits after it: 15000 with 6
// gives "1.500000".
std::string CurrencyToText(std::int64_t Units, int FracDigits = 4);

// Exactly Digits digits after the DecimalSeparator, from the double's exact decimal value,
// exact ties rounded away from zero; no thousands separators; a result that rounds to zero is unsigned.
// 2.5 with 0 digits gives "3", 0.125 with 2 gives "0.13", 1.005 with 2 gives "1.00".
// Negative Digits count as 0; infinities and NaN give "INF", "-INF" and "NAN".
std::string FormatFixed(double Value, int Digits);

// One typed argument of Format. Text arguments are inserted literally, even when they hold % codes.
// An int is a 32-bit integer (vtInteger), the wider and the unsigned integer types are 64-bit
// (vtInt64); %u and %x read a negative value as the bit pattern of its width.
struct TVarRec
{
    enum class TKind : std::uint8_t
    {
        vtString,
        vtInteger,
        vtInt64,
        vtFloat,
        vtPointer
    };
    TKind Kind;
    std::string S;
    std::int64_t I = 0;
    double F = 0;
    const void* P = nullptr;

    TVarRec(const char* Value) : Kind(TKind::vtString), S(Value) {}
    TVarRec(std::string Value) : Kind(TKind::vtString), S(std::move(Value)) {}
    TVarRec(std::string_view Value) : Kind(TKind::vtString), S(Value) {}
    TVarRec(int Value) : Kind(TKind::vtInteger), I(Value) {}
    TVarRec(long Value) : Kind(TKind::vtInt64), I(Value) {}
    TVarRec(long long Value) : Kind(TKind::vtInt64), I(Value) {}
    // Counts and sizes; values beyond the int64 range wrap.
    TVarRec(unsigned Value) : Kind(TKind::vtInt64), I(Value) {}
    TVarRec(unsigned long Value) : Kind(TKind::vtInt64), I(static_cast<std::int64_t>(Value)) {}
    TVarRec(unsigned long long Value) : Kind(TKind::vtInt64), I(static_cast<std::int64_t>(Value)) {}
    TVarRec(double Value) : Kind(TKind::vtFloat), F(Value) {}
    TVarRec(const void* Value) : Kind(TKind::vtPointer), P(Value) {}
};

// The classic template language: %[index:][-][width][.precision]code, where index, width and precision
// are decimal digits or * (the next argument, an integer; a negative width counts by its size).
// The index counts from 0 and sets the argument the following codes go on from. Width pads with
// spaces (on the right after -) and never cuts; widths, precisions and * values above 100000 are refused.
// Codes, in either case:
//   d  integer, precision = at least that many digits, zero-padded: %.5d of -42 gives -00042
//   u  integer read unsigned: %u of -1 gives 4294967295 (of a 64-bit -1, 18446744073709551615)
//   x  integer in upper-case hexadecimal, precision as for d: %.4x of 255 gives 00FF
//   f  float, fixed, precision digits after the DecimalSeparator (default 2), as FormatFixed
//   n  as f, with a ThousandSeparator every three integer digits: 1,234,567.89
//   m  as n, with CurrencyString, CurrencyFormat or NegCurrFormat; default CurrencyDecimals
//   e  float, d.dddE+ddd with precision significant digits (default 15, 2 to 17), the exponent
//      signed and of at least three digits: %.3e of 1234.5 gives 1.23E+003
//   g  float, precision significant digits (default 15, 2 to 17) without trailing zeros, in exponent
//      form (1.23E3, 1E-6) when the exponent is at least the precision or below -5, as FloatToStr
//   s  text, precision = at most that many characters (UTF-8 characters are counted whole)
//   p  pointer, sixteen upper-case hexadecimal digits
//   %% a percent sign
// Digits are rounded from the double's exact value, exact ties away from zero; a value that rounds to
// zero loses its sign; infinities and NaN are INF, -INF and NAN.
// An invalid template (a trailing %, an unknown code, a code of the wrong kind for its argument) raises
// EConvertError "Format '%x' invalid or incompatible with argument"; a missing argument
// "No argument for format '%s'", naming the template. Format("%s", {"%d"}) gives "%d".
std::string Format(std::string_view Template, std::initializer_list<TVarRec> Args);
// The same over arguments collected at run time.
std::string Format(std::string_view Template, std::span<const TVarRec> Args);

} // namespace rtl
