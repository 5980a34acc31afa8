// Number reading and writing: StrToInt, StrToFloat, FloatToStr and FormatFixed (Format is in Format.cpp).
// Reading validates the classic syntax here and leaves the arithmetic of doubles to <charconv>,
// which rounds correctly in both directions and never looks at the C locale.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

int HexValue(char C)
{
    if (IsDigit(C)) return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

bool IsFloatBlank(char C)
{
    return static_cast<unsigned char>(C) <= 32;
}

// Reads the integer forms over Bits bits. Decimal must fit the signed range; hexadecimal is a bit
// pattern of at most Bits bits, the sign applied to it afterwards (wrapping, as the classic routine does).
bool ScanInteger(std::string_view S, unsigned Bits, std::int64_t& Value)
{
    std::size_t P = 0;
    while (P < S.size() && (S[P] == ' ' || S[P] == '\t'))
        ++P;
    bool Negative = false;
    if (P < S.size() && (S[P] == '+' || S[P] == '-'))
    {
        Negative = S[P] == '-';
        ++P;
    }
    const std::uint64_t Mask = Bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << Bits) - 1;
    std::uint64_t Magnitude = 0;
    bool Hex = false;
    if (P < S.size() && S[P] == '$')
    {
        Hex = true;
        ++P;
    }
    else if (P + 1 < S.size() && S[P] == '0' && (S[P + 1] == 'x' || S[P + 1] == 'X'))
    {
        Hex = true;
        P += 2;
    }
    if (P == S.size()) return false;
    if (Hex)
    {
        for (; P < S.size(); ++P)
        {
            const int Digit = HexValue(S[P]);
            if (Digit < 0 || Magnitude > (Mask >> 4)) return false;
            Magnitude = (Magnitude << 4) | static_cast<std::uint64_t>(Digit);
        }
        if (Negative) Magnitude = (0 - Magnitude) & Mask;
        // Sign-extend the pattern from Bits to 64 bits.
        const std::uint64_t SignBit = std::uint64_t{1} << (Bits - 1);
        Value = static_cast<std::int64_t>((Magnitude ^ SignBit) - SignBit);
        return true;
    }
    const std::uint64_t Limit = (std::uint64_t{1} << (Bits - 1)) - (Negative ? 0 : 1);
    for (; P < S.size(); ++P)
    {
        if (!IsDigit(S[P])) return false;
        const auto Digit = static_cast<std::uint64_t>(S[P] - '0');
        if (Magnitude > (Limit - Digit) / 10) return false;
        Magnitude = Magnitude * 10 + Digit;
    }
    Value = Negative ? static_cast<std::int64_t>(0 - Magnitude) : static_cast<std::int64_t>(Magnitude);
    return true;
}

[[noreturn]] void RaiseInvalidInteger(std::string_view S)
{
    throw EConvertError("'" + QuotedForMessage(S) + "' is not a valid integer value");
}

// Checks the classic float syntax and rewrites the text for from_chars: '.' as the separator,
// no '+' signs. Remembers the decimal magnitude so that an out-of-range result can be told
// apart: above the double range is an error, below it is zero.
bool ScanFloat(std::string_view S, double& Value)
{
    std::size_t Begin = 0;
    std::size_t End = S.size();
    while (Begin < End && IsFloatBlank(S[Begin]))
        ++Begin;
    while (End > Begin && IsFloatBlank(S[End - 1]))
        --End;
    const std::string_view T = S.substr(Begin, End - Begin);
    const char Separator = FormatSettings().DecimalSeparator;

    std::string Normal;
    Normal.reserve(T.size());
    std::size_t P = 0;
    bool Negative = false;
    if (P < T.size() && (T[P] == '+' || T[P] == '-'))
    {
        Negative = T[P] == '-';
        if (Negative) Normal += '-';
        ++P;
    }
    // Power of ten of the first non-zero mantissa digit: 0 for "5", 2 for "500", -3 for "0.001".
    std::int64_t Leading = 0;
    bool SeenNonZero = false;
    std::size_t MantissaDigits = 0;
    for (; P < T.size() && IsDigit(T[P]); ++P, ++MantissaDigits)
    {
        Normal += T[P];
        if (SeenNonZero)
            ++Leading;
        else if (T[P] != '0')
            SeenNonZero = true;
    }
    if (P < T.size() && T[P] == Separator)
    {
        Normal += '.';
        for (++P; P < T.size() && IsDigit(T[P]); ++P, ++MantissaDigits)
        {
            Normal += T[P];
            if (!SeenNonZero)
            {
                --Leading;
                if (T[P] != '0') SeenNonZero = true;
            }
        }
    }
    if (MantissaDigits == 0) return false;
    std::int64_t Exponent = 0;
    if (P < T.size() && (T[P] == 'e' || T[P] == 'E'))
    {
        Normal += 'e';
        ++P;
        bool NegativeExponent = false;
        if (P < T.size() && (T[P] == '+' || T[P] == '-'))
        {
            NegativeExponent = T[P] == '-';
            if (NegativeExponent) Normal += '-';
            ++P;
        }
        if (P == T.size() || !IsDigit(T[P])) return false;
        for (; P < T.size() && IsDigit(T[P]); ++P)
        {
            Normal += T[P];
            if (Exponent < 1'000'000'000) Exponent = Exponent * 10 + (T[P] - '0');
        }
        if (NegativeExponent) Exponent = -Exponent;
    }
    if (P != T.size()) return false;
    if (!SeenNonZero)
    {
        Value = Negative ? -0.0 : 0.0;
        return true;
    }
    double Result = 0;
    const auto [Ptr, Ec] = std::from_chars(Normal.data(), Normal.data() + Normal.size(), Result);
    if (Ptr != Normal.data() + Normal.size()) return false;
    if (Ec == std::errc::result_out_of_range)
    {
        if (Leading + Exponent > 0) return false;
        Result = Negative ? -0.0 : 0.0;
    }
    else if (Ec != std::errc())
        return false;
    Value = Result;
    return true;
}

[[noreturn]] void RaiseInvalidFloat(std::string_view S)
{
    throw EConvertError("'" + QuotedForMessage(S) + "' is not a valid floating point value");
}

std::string NonFinite(double Value)
{
    if (std::isnan(Value)) return "NAN";
    return Value < 0 ? "-INF" : "INF";
}

// Adds one unit in the last place of a string of decimal digits, growing it on a carry out.
void IncrementDigits(std::string& Digits)
{
    for (std::size_t I = Digits.size(); I-- > 0;)
    {
        if (Digits[I] != '9')
        {
            ++Digits[I];
            return;
        }
        Digits[I] = '0';
    }
    Digits.insert(Digits.begin(), '1');
}

} // namespace

std::int32_t StrToInt(std::string_view S)
{
    std::int32_t Value = 0;
    if (!TryStrToInt(S, Value)) RaiseInvalidInteger(S);
    return Value;
}

std::int64_t StrToInt64(std::string_view S)
{
    std::int64_t Value = 0;
    if (!TryStrToInt64(S, Value)) RaiseInvalidInteger(S);
    return Value;
}

bool TryStrToInt(std::string_view S, std::int32_t& Value)
{
    std::int64_t Wide = 0;
    if (!ScanInteger(S, 32, Wide)) return false;
    Value = static_cast<std::int32_t>(Wide);
    return true;
}

bool TryStrToInt64(std::string_view S, std::int64_t& Value)
{
    return ScanInteger(S, 64, Value);
}

double StrToFloat(std::string_view S)
{
    double Value = 0;
    if (!ScanFloat(S, Value)) RaiseInvalidFloat(S);
    return Value;
}

bool TryStrToFloat(std::string_view S, double& Value)
{
    return ScanFloat(S, Value);
}

std::string FloatToStr(double Value)
{
    if (!std::isfinite(Value)) return NonFinite(Value);
    if (Value == 0) return "0";
    constexpr int Precision = 15;
    // "d.dddddddddddddde+XX": the 15 significant digits, correctly rounded, and the decimal exponent.
    std::array<char, 32> Buffer{};
    const auto Written = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), std::fabs(Value),
                                       std::chars_format::scientific, Precision - 1);
    const std::string_view Text(Buffer.data(), static_cast<std::size_t>(Written.ptr - Buffer.data()));
    const std::size_t E = Text.find('e');
    std::string Digits;
    for (char C : Text.substr(0, E))
        if (C != '.') Digits += C;
    while (Digits.size() > 1 && Digits.back() == '0')
        Digits.pop_back();
    const int Exponent = std::atoi(std::string(Text.substr(E + 1)).c_str());
    const char Separator = FormatSettings().DecimalSeparator;

    std::string Result = Value < 0 ? "-" : "";
    if (Exponent >= Precision || Exponent < -5)
    {
        Result += Digits[0];
        if (Digits.size() > 1)
        {
            Result += Separator;
            Result.append(Digits, 1);
        }
        Result += 'E';
        Result += std::to_string(Exponent);
    }
    else if (Exponent >= 0)
    {
        const auto IntDigits = static_cast<std::size_t>(Exponent) + 1;
        if (Digits.size() <= IntDigits)
            Result += Digits + std::string(IntDigits - Digits.size(), '0');
        else
        {
            Result.append(Digits, 0, IntDigits);
            Result += Separator;
            Result.append(Digits, IntDigits);
        }
    }
    else
    {
        Result += '0';
        Result += Separator;
        Result.append(static_cast<std::size_t>(-Exponent - 1), '0');
        Result += Digits;
    }
    return Result;
}

bool TextToCurrency(std::string_view Text, std::int64_t& Units)
{
    std::size_t I = 0;
    const bool Negative = I < Text.size() && Text[I] == '-';
    if (I < Text.size() && (Text[I] == '-' || Text[I] == '+')) ++I;
    std::string Digits;
    int Point = -1;
    for (; I < Text.size(); ++I)
    {
        if (IsDigit(Text[I]))
            Digits += Text[I];
        else if (Text[I] == '.' && Point < 0)
            Point = static_cast<int>(Digits.size());
        else
            break;
    }
    if (Digits.empty()) return false;
    if (Point < 0) Point = static_cast<int>(Digits.size());
    if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E'))
    {
        std::size_t E = I + 1;
        if (E < Text.size() && Text[E] == '+') ++E;
        int Exponent = 0;
        const auto [End, Ec] = std::from_chars(Text.data() + E, Text.data() + Text.size(), Exponent);
        if (Ec != std::errc() || End != Text.data() + Text.size() || Exponent > 40 || Exponent < -400)
            return false;
        Point += static_cast<int>(Exponent);
        I = Text.size();
    }
    if (I != Text.size()) return false;
    // Digits * 10^(4 - (size - Point)) as a whole count of units, the rest rounded.
    const int Scale = 4 - (static_cast<int>(Digits.size()) - Point);
    if (Scale > 0) Digits.append(static_cast<std::size_t>(Scale), '0');
    std::string Rest;
    if (Scale < 0)
    {
        // 1.5E-300: every digit falls below a unit, the leading zeros between included.
        const auto Drop = static_cast<std::size_t>(-Scale);
        if (Drop > Digits.size()) Digits.insert(0, Drop - Digits.size(), '0');
        const std::size_t Keep = Digits.size() - static_cast<std::size_t>(-Scale);
        Rest = Digits.substr(Keep);
        Digits.resize(Keep);
    }
    // The magnitude as unsigned: the negative end has one unit more than the positive.
    const std::uint64_t Limit = Negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t Value = 0;
    for (char C : Digits)
    {
        const auto D = static_cast<std::uint64_t>(C - '0');
        if (Value > (Limit - D) / 10) return false;
        Value = Value * 10 + D;
    }
    if (!Rest.empty() && Rest[0] >= '5')
    {
        const bool Tie = Rest[0] == '5' && Rest.find_first_not_of('0', 1) == std::string::npos;
        if (!Tie || (Value & 1))
        {
            if (Value == Limit) return false;
            ++Value;
        }
    }
    Units = Negative ? static_cast<std::int64_t>(~Value + 1) : static_cast<std::int64_t>(Value);
    return true;
}

std::string CurrencyToText(std::int64_t Units, int FracDigits)
{
    // The magnitude as unsigned, so that the lowest value has one.
    const std::uint64_t Magnitude =
        Units < 0 ? ~static_cast<std::uint64_t>(Units) + 1 : static_cast<std::uint64_t>(Units);
    std::string Digits = std::to_string(Magnitude);
    if (Digits.size() < 5) Digits.insert(0, 5 - Digits.size(), '0');
    std::string Result =
        (Units < 0 ? "-" : "") + Digits.substr(0, Digits.size() - 4) + "." + Digits.substr(Digits.size() - 4);
    if (FracDigits > 4) Result.append(static_cast<std::size_t>(FracDigits - 4), '0');
    return Result;
}

std::string FormatFixed(double Value, int Digits)
{
    if (!std::isfinite(Value)) return NonFinite(Value);
    if (Digits < 0) Digits = 0;
    const double Magnitude = std::fabs(Value);
    // A double is m * 2^(X-53) with m < 2^53, so its exact decimal value has at most 53 - X fraction
    // digits, and never more than 1074. Printing that many digits writes the value exactly.
    int X = 0;
    std::frexp(Magnitude, &X);
    const int ExactDigits = std::clamp(53 - X, 0, 1074);
    // Up to 309 integer digits, the point and 1074 fraction digits.
    std::array<char, 1400> Buffer{};
    const auto Written = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Magnitude,
                                       std::chars_format::fixed, ExactDigits);
    if (Written.ec != std::errc()) throw EConvertError("Cannot format a floating point value");
    const std::string_view Text(Buffer.data(), static_cast<std::size_t>(Written.ptr - Buffer.data()));
    const std::size_t Point = Text.find('.');
    const std::string_view IntPart = Text.substr(0, Point);
    const std::string_view FracPart =
        Point == std::string_view::npos ? std::string_view() : Text.substr(Point + 1);

    const auto Keep = static_cast<std::size_t>(Digits);
    std::string All(IntPart);
    All.append(FracPart.substr(0, Keep));
    if (FracPart.size() < Keep) All.append(Keep - FracPart.size(), '0');
    // The digits beyond are exact, so the first of them decides: 5 or more is at least half, and a tie
    // goes away from zero.
    if (FracPart.size() > Keep && FracPart[Keep] >= '5') IncrementDigits(All);

    const bool Zero = All.find_first_not_of('0') == std::string::npos;
    std::string Result = (std::signbit(Value) && !Zero) ? "-" : "";
    const std::size_t IntDigits = All.size() - Keep;
    Result.append(All, 0, IntDigits);
    if (Keep > 0)
    {
        Result += FormatSettings().DecimalSeparator;
        Result.append(All, IntDigits);
    }
    return Result;
}

} // namespace rtl
