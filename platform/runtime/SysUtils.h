#pragma once
// String and number routines with the behaviour of the classic run-time library.
// Strings are byte strings; positions are counted from 1 where a routine takes one.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Exceptions.h"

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
    std::size_t operator()(std::string_view S) const noexcept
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

// A token as an error message quotes it: the first MaxQuotedLength bytes, then "..." when there is more.
// The cut never splits a UTF-8 sequence. The caller adds the quotes: "'" + QuotedForMessage(S) + "'".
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

// Exactly Digits digits after the DecimalSeparator, from the double's exact decimal value,
// exact ties rounded away from zero; no thousands separators; a result that rounds to zero is unsigned.
// 2.5 with 0 digits gives "3", 0.125 with 2 gives "0.13", 1.005 with 2 gives "1.00".
// Negative Digits count as 0; infinities and NaN give "INF", "-INF" and "NAN".
std::string FormatFixed(double Value, int Digits);

// One typed argument of Format. Text arguments are inserted literally, even when they hold % codes.
struct TVarRec
{
    enum class TKind : std::uint8_t
    {
        vtString,
        vtInteger,
        vtFloat
    };
    TKind Kind;
    std::string S;
    std::int64_t I = 0;
    double F = 0;

    TVarRec(const char* Value) : Kind(TKind::vtString), S(Value) {}
    TVarRec(std::string Value) : Kind(TKind::vtString), S(std::move(Value)) {}
    TVarRec(std::string_view Value) : Kind(TKind::vtString), S(Value) {}
    TVarRec(int Value) : Kind(TKind::vtInteger), I(Value) {}
    TVarRec(long Value) : Kind(TKind::vtInteger), I(Value) {}
    TVarRec(long long Value) : Kind(TKind::vtInteger), I(Value) {}
    // Counts and sizes; values beyond the int64 range wrap.
    TVarRec(unsigned Value) : Kind(TKind::vtInteger), I(Value) {}
    TVarRec(unsigned long Value) : Kind(TKind::vtInteger), I(static_cast<std::int64_t>(Value)) {}
    TVarRec(unsigned long long Value) : Kind(TKind::vtInteger), I(static_cast<std::int64_t>(Value)) {}
    TVarRec(double Value) : Kind(TKind::vtFloat), F(Value) {}
};

// The templates the system uses: %s, %d, %0.Nf or %.Nf (N up to several hundred), %f (2 digits), %%;
// the letter may be upper case. %s takes text, %d an integer, %f a double, with no conversion between them.
// A trailing %, any other code, a missing argument or one of the wrong kind raises EConvertError
// "Format '%x' invalid or incompatible with argument" or "No argument for format '%s'", naming the template.
// Format("%s is %0.1f", {"pi", 3.14159}) gives "pi is 3.1"; Format("%s", {"%d"}) gives "%d".
std::string Format(std::string_view Template, std::initializer_list<TVarRec> Args);
// The same over arguments collected at run time.
std::string Format(std::string_view Template, std::span<const TVarRec> Args);

} // namespace rtl
