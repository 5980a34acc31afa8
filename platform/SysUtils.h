#pragma once
// String and number routines with the behaviour of the classic run-time library.
// Strings are byte strings; positions are counted from 1 where a routine takes one.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"

namespace rtl
{

// Case conversion of the 26 ASCII letters only; every other byte is left as it is.
std::string UpperCase(std::string_view S);
std::string LowerCase(std::string_view S);
bool SameText(std::string_view A, std::string_view B);
int CompareText(std::string_view A, std::string_view B); // ASCII case-insensitive, <0, 0, >0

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

// 32-bit: decimal with optional sign and leading blanks, or $1F / 0x1F hexadecimal.
// Anything else, and values outside the 32-bit range, raise EConvertError
// "'abc' is not a valid integer value".
std::int32_t StrToInt(std::string_view S);
std::int64_t StrToInt64(std::string_view S);
bool TryStrToInt(std::string_view S, std::int32_t& Value);

// Reads with the process-wide DecimalSeparator; correctly rounded to the nearest double.
// Raises EConvertError "'abc' is not a valid floating point value".
double StrToFloat(std::string_view S);
bool TryStrToFloat(std::string_view S, double& Value);
std::string FloatToStr(double Value);

// Exactly Digits digits after the DecimalSeparator, from the double's exact decimal value,
// exact ties rounded away from zero; no thousands separators; a result that rounds to zero is unsigned.
// 2.5 with 0 digits gives "3", 0.125 with 2 gives "0.13", 1.005 with 2 gives "1.00".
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
    TVarRec(double Value) : Kind(TKind::vtFloat), F(Value) {}
};

// The templates the system uses: %s, %d, %0.Nf (N up to several hundred), %%.
// An invalid template or an argument of the wrong kind raises EConvertError.
std::string Format(std::string_view Template, std::initializer_list<TVarRec> Args);

} // namespace rtl
