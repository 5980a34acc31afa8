// Format: the classic template language over typed arguments.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

constexpr int MaxFormatNumber = 100'000; // width, precision or * value; guards against huge allocations
// %e and %g show this many significant digits when no precision is given; a given one is clamped
// between the two bounds below.
constexpr int DefaultSignificant = 15;
constexpr int MinSignificant = 2;
// Seventeen significant digits are enough to tell any two different doubles apart.
constexpr int MaxSignificant = 17;

// Compares with ASCII directly, so the locale plays no part and bytes of 128 and above, negative
// where char is signed, are simply not digits.
bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

char Lower(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

std::string NonFinite(double Value)
{
    if (std::isnan(Value)) return "NAN";
    // Callers come here only for values that fail std::isfinite, so what is neither NaN nor
    // negative is positive infinity.
    return Value < 0 ? "-INF" : "INF";
}

// The magnitude's significant digits rounded to Count from its exact decimal value, exact ties away
// from zero, and the power of ten of the first: 1234.5 to 3 gives "123" and 3. Zero gives zeros and 0.
struct TDigits
{
    std::string Digits;
    int Exponent = 0;
};

// Magnitude must be finite and not negative, and Count smaller than the 771 digits printed below,
// since the digit after the last kept one is read. Convert leads here with 2 to 17.
TDigits Significant(double Magnitude, int Count)
{
    TDigits Result;
    if (Magnitude == 0)
    {
        Result.Digits.assign(static_cast<std::size_t>(Count), '0');
        return Result;
    }
    // A double's exact decimal value has at most 767 significant digits.
    std::array<char, 800> Buffer{};
    // Precision 770 prints 771 digits, more than a double can need, so nothing is rounded yet.
    // Digits, point and exponent take at most 777 of the 800 characters.
    const auto Written = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Magnitude,
                                       std::chars_format::scientific, 770);
    const std::string_view Text(Buffer.data(), static_cast<std::size_t>(Written.ptr - Buffer.data()));
    const std::size_t E = Text.find('e');
    std::string All;
    for (char C : Text.substr(0, E))
        if (C != '.') All += C;
    // The exponent text carries its sign, as in +03 or -05, which atoi reads as 3 and -5.
    Result.Exponent = std::atoi(std::string(Text.substr(E + 1)).c_str());
    Result.Digits = All.substr(0, static_cast<std::size_t>(Count));
    // One digit decides because the text is exact: 5 or more means at least half a unit of the
    // last kept digit. 1.25 to 2 has a 5 next and becomes 13.
    if (All[static_cast<std::size_t>(Count)] >= '5')
    {
        // Carries leftwards over nines, turning each into 0, until a digit can take the one.
        std::size_t I = Result.Digits.size();
        while (I > 0 && Result.Digits[I - 1] == '9')
            Result.Digits[--I] = '0';
        // Every kept digit was a 9: 9.996 to 3 goes from 999 to 000, then 1000, and dropping the
        // last zero leaves 100 with the exponent raised from 0 to 1.
        if (I == 0)
        {
            Result.Digits.insert(Result.Digits.begin(), '1');
            Result.Digits.pop_back();
            ++Result.Exponent;
        }
        else
            ++Result.Digits[I - 1];
    }
    return Result;
}

// Precision counts significant digits, not decimals, and the exponent has a sign and at least
// three digits: 1234.5 to 6 gives 1.23450E+003.
std::string FormatExponent(double Value, int Precision)
{
    if (!std::isfinite(Value)) return NonFinite(Value);
    const TDigits D = Significant(std::fabs(Value), Precision);
    // All digits are zero only when the value is zero, so negative zero is shown without a minus.
    const bool Zero = D.Digits.find_first_not_of('0') == std::string::npos;
    std::string Result = std::signbit(Value) && !Zero ? "-" : "";
    Result += D.Digits[0];
    Result += FormatSettings().DecimalSeparator;
    Result.append(D.Digits, 1);
    const int Exponent = Zero ? 0 : D.Exponent;
    std::string Power = std::to_string(std::abs(Exponent));
    if (Power.size() < 3) Power.insert(0, 3 - Power.size(), '0');
    return Result + 'E' + (Exponent < 0 ? '-' : '+') + Power;
}

// Rounds to Precision significant digits, drops trailing zeros, then places the separator by the
// exponent of the first digit. Exponents from -5 to Precision - 1 get the plain form.
std::string FormatGeneral(double Value, int Precision)
{
    if (!std::isfinite(Value)) return NonFinite(Value);
    if (Value == 0) return "0";
    TDigits D = Significant(std::fabs(Value), Precision);
    while (D.Digits.size() > 1 && D.Digits.back() == '0')
        D.Digits.pop_back();
    const char Separator = FormatSettings().DecimalSeparator;
    std::string Result = Value < 0 ? "-" : "";
    // To 3 digits, 1234 has exponent 3 and becomes 1.23E3, while 123 has exponent 2 and stays
    // plain. Unlike in FormatExponent, the exponent gets no plus sign and no padding.
    if (D.Exponent >= Precision || D.Exponent < -5)
    {
        Result += D.Digits[0];
        if (D.Digits.size() > 1) Result += Separator + D.Digits.substr(1);
        return Result + 'E' + std::to_string(D.Exponent);
    }
    // 0.05 has the digit 5 and exponent -2, so one zero goes between the separator and the 5.
    if (D.Exponent < 0)
        return Result + '0' + Separator + std::string(static_cast<std::size_t>(-D.Exponent - 1), '0') +
               D.Digits;
    // Exponent 3 means four integer digits: 1500, stripped to 15, gets its two zeros back, and
    // 1234.5 is split after the 4.
    const auto IntDigits = static_cast<std::size_t>(D.Exponent) + 1;
    if (D.Digits.size() <= IntDigits)
        return Result + D.Digits + std::string(IntDigits - D.Digits.size(), '0');
    return Result + D.Digits.substr(0, IntDigits) + Separator + D.Digits.substr(IntDigits);
}

// FormatFixed with a ThousandSeparator every three integer digits.
std::string FormatNumber(double Value, int Digits)
{
    std::string Fixed = FormatFixed(Value, Digits);
    if (!std::isfinite(Value)) return Fixed;
    const std::size_t Begin = Fixed.starts_with('-') ? 1 : 0;
    // The index just past the integer part: the fraction takes Digits characters and one more for
    // the separator.
    const std::size_t Point = Digits > 0 ? Fixed.size() - static_cast<std::size_t>(Digits) - 1 : Fixed.size();
    const char Thousands = FormatSettings().ThousandSeparator;
    // Goes from right to left so that an insertion never shifts a place still to be visited.
    // 1234567.89 starts at 7, inserts at 4, then at 1, and gives 1,234,567.89. Counting from Begin
    // keeps a separator from landing right behind the minus sign.
    for (std::size_t At = Point; At > Begin + 3; At -= 3)
        Fixed.insert(At - 3, 1, Thousands);
    return Fixed;
}

std::string FormatMoney(double Value, int Digits)
{
    if (!std::isfinite(Value)) return NonFinite(Value);
    const TFormatSettings& S = FormatSettings();
    std::string Amount = FormatNumber(Value, Digits);
    // The sign is read from the rounded text, not from Value, and taken off so that the layout can
    // put its own mark in the right place.
    const bool Negative = Amount.starts_with('-');
    if (Negative) Amount.erase(0, 1);
    const std::string& C = S.CurrencyString;
    if (!Negative)
    {
        // Any number other than 1, 2 or 3 gets the layout of 0.
        switch (S.CurrencyFormat)
        {
        case 1:
            return Amount + C;
        case 2:
            return C + ' ' + Amount;
        case 3:
            return Amount + ' ' + C;
        default:
            return C + Amount;
        }
    }
    const std::string& A = Amount;
    // Numbers without a case, 1 among them, fall to the default: minus, symbol, amount.
    switch (S.NegCurrFormat)
    {
    case 0:
        return '(' + C + A + ')';
    case 2:
        return C + '-' + A;
    case 3:
        return C + A + '-';
    case 4:
        return '(' + A + C + ')';
    case 5:
        return '-' + A + C;
    case 6:
        return A + '-' + C;
    case 7:
        return A + C + '-';
    case 8:
        return '-' + A + ' ' + C;
    case 9:
        return '-' + C + ' ' + A;
    case 10:
        return A + ' ' + C + '-';
    case 11:
        return C + ' ' + A + '-';
    case 12:
        return C + ' ' + '-' + A;
    case 13:
        return A + '-' + ' ' + C;
    case 14:
        return '(' + C + ' ' + A + ')';
    case 15:
        return '(' + A + ' ' + C + ')';
    default:
        return '-' + C + A;
    }
}

std::string Hex(std::uint64_t Value)
{
    // Sixteen hex digits hold any 64-bit value, so to_chars cannot run out of room. It writes
    // lower case, which the loop below raises.
    std::array<char, 16> Buffer{};
    const auto Written = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value, 16);
    std::string Result(Buffer.data(), Written.ptr);
    for (char& C : Result)
        if (C >= 'a' && C <= 'f') C = static_cast<char>(C - 'a' + 'A');
    return Result;
}

// Zero-pads digits (after any minus sign) to Precision.
std::string PadDigits(std::string Digits, int Precision)
{
    // The sign is not counted and the zeros go behind it, so -5 to 3 becomes -005. A Precision of
    // -1 asks for no digits and leaves the text alone.
    const std::size_t Sign = Digits.starts_with('-') ? 1 : 0;
    const auto Want = static_cast<std::size_t>(std::max(Precision, 0));
    if (Digits.size() - Sign < Want) Digits.insert(Sign, Want - (Digits.size() - Sign), '0');
    return Digits;
}

// UTF-8 characters: a byte that does not continue a sequence starts one.
std::size_t CharacterCount(std::string_view S)
{
    std::size_t Count = 0;
    // Continuation bytes have 10 as their top bits, so the two bytes C2 A3 of the pound sign count
    // as one character.
    for (char C : S)
        if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) ++Count;
    return Count;
}

std::string FirstCharacters(std::string_view S, std::size_t Count)
{
    // Cuts where the character after the last wanted one starts, so no UTF-8 sequence is split:
    // one character of a pound sign and a 5 keeps both bytes of the sign. A Count of 0 gives an
    // empty string.
    std::size_t Seen = 0;
    for (std::size_t I = 0; I < S.size(); ++I)
        if ((static_cast<unsigned char>(S[I]) & 0xC0) != 0x80 && Seen++ == Count)
            return std::string(S.substr(0, I));
    return std::string(S);
}

// Walks the template once: Run copies literal text and hands each specifier to Specifier, which
// parses its parts and has Convert fetch and render the value. The position P goes down this chain
// by reference and FNext, the next argument, is shared, so the order of calls decides which
// argument is used where. FNext is not reset, so an object serves one Run. It holds only views, so
// the template and arguments must outlive it.
class TFormatter
{
  public:
    TFormatter(std::string_view Template, std::span<const TVarRec> Args) : FTemplate(Template), FArgs(Args) {}

    std::string Run()
    {
        std::string Result;
        Result.reserve(FTemplate.size() + 16);
        for (std::size_t P = 0; P < FTemplate.size(); ++P)
        {
            if (FTemplate[P] != '%')
                Result += FTemplate[P];
            else if (P + 1 < FTemplate.size() && FTemplate[P + 1] == '%')
            {
                Result += '%';
                ++P;
            }
            else
                Result += Specifier(++P);
        }
        return Result;
    }

  private:
    [[noreturn]] void Invalid() const
    {
        throw EConvertError("Format '" + QuotedForMessage(FTemplate) +
                            "' invalid or incompatible with argument");
    }
    [[noreturn]] void Missing() const
    {
        throw EConvertError("No argument for format '" + QuotedForMessage(FTemplate) + "'");
    }

    // Reading past the end raises, so a template that stops inside a specifier, such as %5 or a
    // lone final %, is an error and the parsing code needs no bounds checks of its own.
    char At(std::size_t P) const
    {
        if (P >= FTemplate.size()) Invalid();
        return FTemplate[P];
    }

    const TVarRec& Take()
    {
        // An explicit index is checked against the arguments only here. Taking one moves on, so
        // after %1:s a plain %s uses argument 2.
        if (FNext >= FArgs.size()) Missing();
        return FArgs[FNext++];
    }

    static bool IsInteger(const TVarRec& Arg)
    {
        return Arg.Kind == TVarRec::TKind::vtInteger || Arg.Kind == TVarRec::TKind::vtInt64;
    }

    // Digits or *, at P; nothing when there is neither.
    std::optional<int> Number(std::size_t& P)
    {
        if (At(P) == '*')
        {
            ++P;
            const TVarRec& Arg = Take();
            // Checked before the cast, so the result fits an int and Specifier can take its
            // absolute value without overflow.
            if (!IsInteger(Arg) || Arg.I < -MaxFormatNumber || Arg.I > MaxFormatNumber) Invalid();
            return static_cast<int>(Arg.I);
        }
        if (!IsDigit(At(P))) return std::nullopt;
        int Value = 0;
        for (; IsDigit(At(P)); ++P)
        {
            Value = Value * 10 + (FTemplate[P] - '0');
            // Tested after every digit: Value is at most 100000 before each step, so the
            // multiplication stays well inside int.
            if (Value > MaxFormatNumber) Invalid();
        }
        return Value;
    }

    // Reads %[index:][-][width][.precision]code from P (just after the %), leaving P on the code.
    std::string Specifier(std::size_t& P)
    {
        bool Left = false;
        // The first number may be an index or a width, and only a colon after it tells which. In
        // %2:8d the 2 is the index and the width is read afresh; in %8d the 8 is already the
        // width.
        std::optional<int> Width = Number(P);
        if (Width && At(P) == ':')
        {
            // Only a * argument can make the index negative.
            if (*Width < 0) Missing();
            FNext = static_cast<std::size_t>(*Width);
            ++P;
            Width.reset();
        }
        if (!Width)
        {
            // A minus counts only before the width: %8-d reaches Convert with the minus as its
            // code and raises.
            if (At(P) == '-')
            {
                Left = true;
                ++P;
            }
            Width = Number(P);
        }
        int Precision = -1; // the code's default; a negative * value means it too
        if (At(P) == '.')
        {
            ++P;
            // A point with no number after it means precision 0.
            Precision = Number(P).value_or(0);
            if (Precision < 0) Precision = -1;
        }
        // Runs after both numbers are read, so %*.*f takes its arguments in the order width,
        // precision, value.
        const std::string Text = Convert(Lower(At(P)), Precision);
        // A negative * width counts by its size.
        const std::size_t Want = Width ? static_cast<std::size_t>(std::abs(*Width)) : 0;
        const std::size_t Have = CharacterCount(Text);
        // The width is a minimum: longer text is returned whole.
        if (Have >= Want) return Text;
        return Left ? Text + std::string(Want - Have, ' ') : std::string(Want - Have, ' ') + Text;
    }

    std::string Convert(char Code, int Precision)
    {
        // Hides the function of the same name inside Convert. %.1e still shows 2 digits and %.30g
        // shows 17.
        const int Significant =
            Precision < 0 ? DefaultSignificant : std::clamp(Precision, MinSignificant, MaxSignificant);
        switch (Code)
        {
        case 'd':
            return PadDigits(std::to_string(IntegerArgument().I), Precision);
        case 'u':
        case 'x':
        {
            const TVarRec& Arg = IntegerArgument();
            // A vtInteger is narrowed to 32 bits first, so -1 under %x gives FFFFFFFF, while a
            // vtInt64 of -1 gives sixteen Fs.
            const std::uint64_t Bits = Arg.Kind == TVarRec::TKind::vtInteger
                                           ? static_cast<std::uint32_t>(Arg.I)
                                           : static_cast<std::uint64_t>(Arg.I);
            return PadDigits(Code == 'u' ? std::to_string(Bits) : Hex(Bits), Precision);
        }
        case 'f':
            return FormatFixed(FloatArgument(), Precision < 0 ? 2 : Precision);
        case 'n':
            return FormatNumber(FloatArgument(), Precision < 0 ? 2 : Precision);
        case 'm':
            return FormatMoney(FloatArgument(),
                               Precision < 0 ? FormatSettings().CurrencyDecimals : Precision);
        case 'e':
            return FormatExponent(FloatArgument(), Significant);
        case 'g':
            return FormatGeneral(FloatArgument(), Significant);
        case 's':
        {
            const TVarRec& Arg = Take();
            if (Arg.Kind != TVarRec::TKind::vtString) Invalid();
            return Precision < 0 ? Arg.S : FirstCharacters(Arg.S, static_cast<std::size_t>(Precision));
        }
        case 'p':
        {
            const TVarRec& Arg = Take();
            if (Arg.Kind != TVarRec::TKind::vtPointer) Invalid();
            // The width of sixteen digits is fixed; a precision in the template has no effect.
            return PadDigits(Hex(reinterpret_cast<std::uintptr_t>(Arg.P)), 16);
        }
        default:
            Invalid();
        }
    }

    const TVarRec& IntegerArgument()
    {
        const TVarRec& Arg = Take();
        if (!IsInteger(Arg)) Invalid();
        return Arg;
    }

    double FloatArgument()
    {
        const TVarRec& Arg = Take();
        // Kinds are not converted into one another: an integer argument under %f raises rather
        // than being widened.
        if (Arg.Kind != TVarRec::TKind::vtFloat) Invalid();
        return Arg.F;
    }

    std::string_view FTemplate;
    std::span<const TVarRec> FArgs;
    std::size_t FNext = 0;
};

} // namespace

std::string Format(std::string_view Template, std::initializer_list<TVarRec> Args)
{
    // The array behind the initializer list lives until the caller's full expression ends, so the
    // span stays valid throughout this call.
    return Format(Template, std::span<const TVarRec>(Args.begin(), Args.size()));
}

std::string Format(std::string_view Template, std::span<const TVarRec> Args)
{
    return TFormatter(Template, Args).Run();
}

} // namespace rtl
