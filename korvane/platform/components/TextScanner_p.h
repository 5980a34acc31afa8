#pragma once
// The scanner of the text form format: identifiers, strings with #nnn characters, numbers and symbols,
// one token at a time with its line. A UTF-8 byte-order mark is skipped; strings come out as UTF-8
// (see TextEncoding.h). A token that cannot be scanned becomes a tError token holding the fault, raised
// only when the reader looks at it, so that the fault is placed at the property the token belongs to.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextEncoding_p.h>
#include <korvane/platform/runtime/SysUtils.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rtl::streaming
{

// ---- scanner ----

enum class TTok : std::uint8_t
{
    tEOF,
    tSymbol,
    tIdent,
    tString,
    tInteger,
    tFloat,
    tError
};

struct TFormToken
{
    TTok Kind = TTok::tEOF;
    char Symbol = 0;
    char FloatType = 0;      // the suffix of a float: s (single), c (currency), d (date) or none
    bool Surrogates = false; // the string holds surrogate halves for JoinSurrogates
    int Line = 1;
    // An identifier, and a string read as it stands in the file, are views into the text; a decoded
    // string, a symbol beyond ASCII and a fault's message are in the scanner, until the next token.
    std::string_view Text;
    std::int64_t Int = 0;
    double Float = 0;
    std::size_t Begin = 0; // the offset of its first byte in the text
};

// Character classes by table: the scanner asks once a byte of the text.
enum : std::uint8_t
{
    ccIdentStart = 1,
    ccIdentChar = 2,
    ccBlank = 4,      // skipped between tokens; line breaks counted apart
    ccStringStop = 8, // ends a quoted run: quote, line break
    ccDigit = 16,
    ccSymbol = 32, // a token of its own: ASCII that starts no name, string or number
};
struct TCharClasses
{
    std::uint8_t Of[256] = {};
    constexpr TCharClasses()
    {
        for (int C = 0; C < 256; ++C)
        {
            const bool Letter = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
            if (Letter) Of[C] |= ccIdentStart | ccIdentChar;
            if (C >= '0' && C <= '9') Of[C] |= ccIdentChar | ccDigit;
        }
        for (char C : {' ', '\t', '\r', '\f', '\v', '\0'})
            Of[static_cast<unsigned char>(C)] |= ccBlank;
        for (char C : {'\'', '\n', '\r'})
            Of[static_cast<unsigned char>(C)] |= ccStringStop;
        for (int C = 0; C < 0x80; ++C)
            if (!(Of[C] & ccIdentChar) && C != '\'' && C != '#' && C != '$' && C != '-') Of[C] |= ccSymbol;
    }
};
inline constexpr TCharClasses CharClasses;
inline bool CharIs(char C, std::uint8_t Class)
{
    return CharClasses.Of[static_cast<unsigned char>(C)] & Class;
}

inline bool IsIdentStart(char C)
{
    return CharIs(C, ccIdentStart);
}
inline bool IsIdentChar(char C)
{
    return CharIs(C, ccIdentChar);
}
inline bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}
inline int HexValue(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// The ends of the runs the scanner passes over, 16 bytes at a time where the machine has SSE2: the text
// is nearly all indentation, names and quoted text.
#if defined(__SSE2__)
inline __m128i Load16(const char* At)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(At));
}
inline unsigned Mask16(__m128i Bytes)
{
    return static_cast<unsigned>(_mm_movemask_epi8(Bytes));
}
inline __m128i Bytes16(int C)
{
    return _mm_set1_epi8(static_cast<char>(C));
}
#endif
// From Pos: the first byte that is not a space.
inline std::size_t SpaceRunEnd(const char* Text, std::size_t Pos, std::size_t Size)
{
#if defined(__SSE2__)
    for (; Pos + 16 <= Size; Pos += 16)
        if (const unsigned Stop = ~Mask16(_mm_cmpeq_epi8(Load16(Text + Pos), Bytes16(' '))) & 0xFFFFu)
            return Pos + static_cast<std::size_t>(__builtin_ctz(Stop));
#endif
    while (Pos < Size && Text[Pos] == ' ')
        ++Pos;
    return Pos;
}
// From Pos: the first byte that is no letter, digit or '_'.
inline std::size_t IdentRunEnd(const char* Text, std::size_t Pos, std::size_t Size)
{
#if defined(__SSE2__)
    for (; Pos + 16 <= Size; Pos += 16)
    {
        const __m128i V = Load16(Text + Pos);
        // A byte in [Low, Low + N) is below -128 + N once Low - 128 is taken off: one signed compare.
        const __m128i Letter = _mm_cmplt_epi8(
            _mm_add_epi8(_mm_or_si128(V, Bytes16(0x20)), Bytes16(128 - 'a')), Bytes16(-128 + 26));
        const __m128i Digit = _mm_cmplt_epi8(_mm_add_epi8(V, Bytes16(128 - '0')), Bytes16(-128 + 10));
        const __m128i Ident = _mm_or_si128(_mm_or_si128(Letter, Digit), _mm_cmpeq_epi8(V, Bytes16('_')));
        if (const unsigned Stop = ~Mask16(Ident) & 0xFFFFu)
            return Pos + static_cast<std::size_t>(__builtin_ctz(Stop));
    }
#endif
    while (Pos < Size && CharIs(Text[Pos], ccIdentChar))
        ++Pos;
    return Pos;
}
// From Pos: the first quote, line break or byte beyond ASCII.
inline std::size_t PlainRunEnd(const char* Text, std::size_t Pos, std::size_t Size)
{
#if defined(__SSE2__)
    for (; Pos + 16 <= Size; Pos += 16)
    {
        const __m128i V = Load16(Text + Pos);
        const __m128i Stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(V, Bytes16('\'')), _mm_cmpeq_epi8(V, Bytes16('\n'))),
                         _mm_cmpeq_epi8(V, Bytes16('\r')));
        if (const unsigned Stop = Mask16(_mm_or_si128(Stops, V)))
            return Pos + static_cast<std::size_t>(__builtin_ctz(Stop));
    }
#endif
    while (Pos < Size && !CharIs(Text[Pos], ccStringStop) && static_cast<unsigned char>(Text[Pos]) < 0x80)
        ++Pos;
    return Pos;
}

inline std::string Describe(const TFormToken& T)
{
    switch (T.Kind)
    {
    case TTok::tEOF:
        return "end of file";
    case TTok::tSymbol:
        return "'" + (T.Text.empty() ? std::string(1, T.Symbol) : std::string(T.Text)) + "'";
    case TTok::tIdent:
        return Clip(T.Text);
    case TTok::tError:
        return "invalid token";
    case TTok::tString:
        return "string";
    case TTok::tInteger:
    case TTok::tFloat:
        return "number";
    }
    return "token";
}

class TScanner
{
  public:
    // Next() gives the first token.
    // Raw-byte strings that are not UTF-8 are in CodePage (Windows-1252 without one); the scanner does
    // not own it.
    explicit TScanner(std::string_view Text, TCodePage* CodePage = nullptr) : FText(Text), FCodePage(CodePage)
    {
        if (FText.substr(0, 3) == "\xEF\xBB\xBF") FPos = 3;
    }
    const TFormToken& Token() const { return FToken; }
    // Where the token before the current one ends.
    std::size_t PreviousEnd() const { return FPreviousEnd; }
    std::string_view Text() const { return FText; }
    // The text of the current token as a string of its own; a decoded one hands its buffer over.
    std::string TakeText()
    {
        if (!FToken.Text.empty() && FToken.Text.data() == FBuffer.data())
        {
            FToken.Text = {};
            return std::move(FBuffer);
        }
        return std::string(FToken.Text);
    }

    void Next() { Scan(); }

    // Next(), and Next() again when that gives the symbol C: true then. A property's '=' is passed so.
    // C is a token of its own (ccSymbol).
    [[gnu::noinline]] bool NextPast(char C)
    {
        int Line = FLine;
        const std::size_t Pos = BlanksEnd(FPos, Line);
        if (Pos < FText.size() && FText[Pos] == C)
        {
            FPos = Pos + 1;
            FLine = Line;
            Scan();
            return true;
        }
        Scan();
        return false;
    }

    // After the '{' of a binary value: hex digit pairs up to '}', blanks and line breaks allowed.
    std::string ScanBinary()
    {
        std::string Bytes;
        int High = -1;
        while (true)
        {
            if (FPos >= FText.size()) throw TReadFault{"'}' expected but end of file found", FLine};
            char C = FText[FPos++];
            if (C == '}') break;
            if (C == '\n') ++FLine;
            if (C == ' ' || C == '\t' || C == '\r' || C == '\n') continue;
            int H = HexValue(C);
            if (H < 0) throw TReadFault{"Invalid binary value", FLine};
            if (High < 0)
                High = H;
            else
            {
                Bytes += static_cast<char>(High * 16 + H);
                High = -1;
            }
        }
        if (High >= 0) throw TReadFault{"Invalid binary value: odd number of hex digits", FLine};
        Next();
        return Bytes;
    }

  private:
    // Next's body, in NextPast too: a property's value is scanned without another call.
    [[gnu::always_inline]] void Scan()
    {
        FPreviousEnd = FPos;
        SkipBlanks();
        // Only the fields of the kind scanned are set: the others are not read.
        FToken.Line = FLine;
        FToken.Begin = FPos;
        if (FPos >= FText.size() || !ScanCommon()) ScanOther();
    }

    static std::uint8_t ClassOf(char C) { return CharClasses.Of[static_cast<unsigned char>(C)]; }

    // The tokens nearly every line is made of: a name, a symbol, a short decimal number, a quoted run that
    // reads as it stands. False, with nothing taken, for any other.
    [[gnu::always_inline]] bool ScanCommon()
    {
        const char* const Text = FText.data();
        const std::size_t Size = FText.size();
        const char C = Text[FPos];
        const std::uint8_t Class = ClassOf(C);
        if (Class & ccIdentStart)
        {
            ScanIdent();
            return true;
        }
        if (Class & ccSymbol)
        {
            FToken.Kind = TTok::tSymbol;
            FToken.Symbol = C;
            FToken.Text = {};
            ++FPos;
            return true;
        }
        if (Class & ccDigit)
        {
            std::size_t Pos = FPos;
            std::uint64_t Sum = 0;
            do
                Sum = Sum * 10 + static_cast<std::uint64_t>(Text[Pos++] - '0');
            while (Pos < Size && IsDigit(Text[Pos]));
            // A float, a suffix or a long number is for ScanNumber.
            if (Pos - FPos > 18 || (Pos < Size && ((ClassOf(Text[Pos]) & ccIdentChar) || Text[Pos] == '.')))
                return false;
            FToken.Kind = TTok::tInteger;
            FToken.Int = static_cast<std::int64_t>(Sum);
            FPos = Pos;
            return true;
        }
        return C == '\'' && ScanPlainString();
    }

    // Whatever ScanCommon leaves: the end, strings to decode, other numbers, symbols beyond ASCII, faults.
    [[gnu::noinline]] void ScanOther()
    {
        if (FPos >= FText.size())
        {
            FToken = TFormToken();
            FToken.Line = FLine;
            FToken.Begin = FPos;
            return;
        }
        try
        {
            ScanToken();
        }
        catch (const TReadFault& Fault)
        {
            FToken = TFormToken();
            FToken.Kind = TTok::tError;
            FBuffer = Fault.Message;
            FToken.Text = FBuffer;
            FToken.Line = Fault.Line > 0 ? Fault.Line : FLine;
            FToken.Begin = FPreviousEnd;
        }
    }

    void ScanToken()
    {
        const char C = FText[FPos];
        const std::uint8_t Class = ClassOf(C);
        if (Class & ccIdentStart)
            ScanIdent();
        else if (C == '\'' || C == '#')
            ScanString();
        else if ((Class & ccDigit) || C == '$' ||
                 (C == '-' && FPos + 1 < FText.size() &&
                  (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$')))
            ScanNumber();
        else
        {
            FToken.Kind = TTok::tSymbol;
            FToken.Symbol = C;
            FToken.Text = {};
            if (static_cast<unsigned char>(C) < 0x80)
            {
                ++FPos;
                return;
            }
            // A character beyond ASCII is named whole in a message.
            const std::size_t Start = FPos;
            NextCodePoint(FText, FPos);
            FBuffer.clear();
            AppendFileBytes(FBuffer, FText.substr(Start, FPos - Start));
            FToken.Text = FBuffer;
        }
    }

    void SkipBlanks() { FPos = BlanksEnd(FPos, FLine); }
    // Past the blanks and line breaks from Pos, counting the lines into Line.
    std::size_t BlanksEnd(std::size_t Pos, int& Line) const
    {
        const char* const Text = FText.data();
        const std::size_t Size = FText.size();
        while (Pos < Size)
        {
            const char C = Text[Pos];
            if (C == ' ')
            {
                // One space between the tokens of a line; a run of them indents one.
                if (++Pos < Size && Text[Pos] == ' ') Pos = SpaceRunEnd(Text, Pos + 1, Size);
                continue;
            }
            if (C == '\n')
                ++Line;
            else if (!(ClassOf(C) & ccBlank))
                break;
            ++Pos;
        }
        return Pos;
    }

    void ScanIdent()
    {
        const char* const Text = FText.data();
        const std::size_t Size = FText.size();
        const std::size_t Start = FPos;
        std::size_t Pos = Start + 1; // past the start, a letter
        while (true)
        {
            Pos = IdentRunEnd(Text, Pos, Size);
            // Dotted names: Font.Height, Lines.Strings, Form2.edtName.
            if (Pos + 1 < Size && Text[Pos] == '.' && (ClassOf(Text[Pos + 1]) & ccIdentStart))
                Pos += 2;
            else
                break;
        }
        FPos = Pos;
        FToken.Kind = TTok::tIdent;
        FToken.Text = FText.substr(Start, Pos - Start);
    }

    // Quoted runs and #nnn characters written side by side form one string: 'It''s'#13#10'x'. Its raw
    // bytes are UTF-8 when all of them are valid UTF-8, else all in the code page: decided per string, as
    // the pairs of a double-byte code page may happen to look like UTF-8.
    // Most strings are one quoted run that reads as it stands: a view into the text. False when the string
    // must be decoded.
    bool ScanPlainString()
    {
        const char* const Text = FText.data();
        const std::size_t Size = FText.size();
        std::size_t Pos = PlainRunEnd(Text, FPos + 1, Size); // past the quote
        bool High = false;
        while (Pos < Size && static_cast<unsigned char>(Text[Pos]) >= 0x80)
        {
            High = true;
            Pos = PlainRunEnd(Text, Pos + 1, Size);
        }
        // Ended by its quote, and neither a doubled quote nor a #nnn follows.
        if (Pos >= Size || Text[Pos] != '\'' ||
            (Pos + 1 < Size && (Text[Pos + 1] == '\'' || Text[Pos + 1] == '#')))
            return false;
        const std::string_view Run = FText.substr(FPos + 1, Pos - FPos - 1);
        if (High && !IsValidUtf8(Run)) return false;
        FToken.Kind = TTok::tString;
        FToken.Surrogates = false;
        FToken.Text = Run;
        FPos = Pos + 1;
        return true;
    }
    void ScanString()
    {
        FToken.Kind = TTok::tString;
        FToken.Surrogates = false;
        const std::size_t Start = FPos;
        const int StartLine = FLine;
        FBuffer.clear();
        if (!ScanString(false))
        {
            FPos = Start;
            FLine = StartLine;
            FBuffer.clear();
            FToken.Surrogates = false;
            ScanString(true);
        }
        FToken.Text = FBuffer;
    }
    // False when a raw run is not UTF-8 (read again InCodePage).
    bool ScanString(bool InCodePage)
    {
        std::string& S = FBuffer;
        bool Utf8 = true;
        while (FPos < FText.size())
        {
            char C = FText[FPos];
            if (C == '\'')
            {
                ++FPos;
                while (true)
                {
                    std::size_t Start = FPos;
                    bool High = false;
                    while (FPos < FText.size() && !CharIs(FText[FPos], ccStringStop))
                        High |= static_cast<unsigned char>(FText[FPos++]) >= 0x80;
                    const std::string_view Run = FText.substr(Start, FPos - Start);
                    if (!High)
                        S.append(Run);
                    else if (InCodePage)
                        (FCodePage ? *FCodePage : Windows1252()).Append(S, Run);
                    else if (Utf8 && IsValidUtf8(Run))
                        S.append(Run);
                    else
                        Utf8 = false;
                    if (FPos >= FText.size() || FText[FPos] != '\'')
                        throw TReadFault{"Unterminated string", FLine};
                    ++FPos;
                    if (FPos < FText.size() && FText[FPos] == '\'')
                    {
                        S += '\'';
                        ++FPos;
                    }
                    else
                        break;
                }
            }
            else if (C == '#')
            {
                ++FPos;
                std::uint32_t Code = 0;
                bool Any = false;
                const bool Hex = FPos < FText.size() && FText[FPos] == '$';
                if (Hex) ++FPos;
                while (FPos < FText.size() && (Hex ? HexValue(FText[FPos]) >= 0 : IsDigit(FText[FPos])))
                {
                    Code = Code * (Hex ? 16 : 10) + static_cast<std::uint32_t>(HexValue(FText[FPos++]));
                    Any = true;
                    if (Code > 0x10FFFF) throw TReadFault{"Invalid character code", FLine};
                }
                if (!Any) throw TReadFault{"Invalid character code", FLine};
                if (IsSurrogate(Code)) FToken.Surrogates = true;
                AppendCodePoint(S, Code);
            }
            else
                break;
        }
        return Utf8;
    }

    void ScanNumber()
    {
        std::size_t Start = FPos;
        bool Negative = false;
        if (FText[FPos] == '-')
        {
            Negative = true;
            ++FPos;
        }
        if (FText[FPos] == '$')
        {
            ++FPos;
            std::uint64_t V = 0;
            int Digits = 0;
            while (FPos < FText.size() && HexValue(FText[FPos]) >= 0)
            {
                if (++Digits > 16) throw TReadFault{"Number out of range", FLine};
                V = V * 16 + static_cast<std::uint64_t>(HexValue(FText[FPos++]));
            }
            if (Digits == 0) throw TReadFault{"Invalid number", FLine};
            FToken.Kind = TTok::tInteger;
            // $FFFFFFFFFFFFFFFF is the bit pattern of -1.
            std::int64_t S = static_cast<std::int64_t>(V);
            FToken.Int = Negative ? static_cast<std::int64_t>(0 - V) : S;
            return;
        }
        // Summed as scanned: exact for up to 18 digits, which is nearly every number of a form.
        const std::size_t DigitsStart = FPos;
        std::uint64_t Sum = 0;
        while (FPos < FText.size() && IsDigit(FText[FPos]))
            Sum = Sum * 10 + static_cast<std::uint64_t>(FText[FPos++] - '0');
        const std::size_t DigitCount = FPos - DigitsStart;
        bool IsFloat = false;
        // "1." and "1.e5" are floats too, as the classic reader reads them.
        if (FPos < FText.size() && FText[FPos] == '.')
        {
            IsFloat = true;
            ++FPos;
            while (FPos < FText.size() && IsDigit(FText[FPos]))
                ++FPos;
        }
        if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E'))
        {
            std::size_t E = FPos + 1;
            if (E < FText.size() && (FText[E] == '+' || FText[E] == '-')) ++E;
            if (E < FText.size() && IsDigit(FText[E]))
            {
                IsFloat = true;
                FPos = E;
                while (FPos < FText.size() && IsDigit(FText[FPos]))
                    ++FPos;
            }
        }
        std::string_view Number = FText.substr(Start, FPos - Start);
        if (IsFloat)
        {
            FToken.FloatType = 0;
            FToken.Int = 0;
            // Single, currency and date suffixes of the classic format.
            if (FPos < FText.size())
            {
                char Suffix = static_cast<char>(FText[FPos] | 0x20);
                if (Suffix == 's' || Suffix == 'c' || Suffix == 'd')
                {
                    FToken.FloatType = Suffix;
                    ++FPos;
                }
            }
            // from_chars wants a digit after the point.
            std::string Digits(Number);
            std::size_t Point = Digits.find('.');
            if (Point != std::string::npos && (Point + 1 >= Digits.size() || !IsDigit(Digits[Point + 1])))
                Digits.insert(Point + 1, "0");
            double V = 0;
            auto [Ptr, Ec] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), V);
            if (Ec != std::errc() || Ptr != Digits.data() + Digits.size() || !std::isfinite(V))
                throw TReadFault{"Number out of range: " + Clip(Number), FLine};
            FToken.Kind = TTok::tFloat;
            FToken.Float = V;
            // Currency is whole ten-thousandths: taken from the text, exact up to its limits.
            if (FToken.FloatType == 'c' && !TextToCurrency(Digits, FToken.Int))
                throw TReadFault{"Number out of range: " + Clip(Number), FLine};
        }
        else if (DigitCount <= 18)
        {
            FToken.Kind = TTok::tInteger;
            FToken.Int = Negative ? -static_cast<std::int64_t>(Sum) : static_cast<std::int64_t>(Sum);
        }
        else
        {
            std::int64_t V = 0;
            auto [Ptr, Ec] = std::from_chars(Number.data(), Number.data() + Number.size(), V);
            if (Ec != std::errc() || Ptr != Number.data() + Number.size())
                throw TReadFault{"Number out of range: " + Clip(Number), FLine};
            FToken.Kind = TTok::tInteger;
            FToken.Int = V;
        }
        if (FPos < FText.size() && IsIdentChar(FText[FPos])) throw TReadFault{"Invalid number", FLine};
    }

    std::string_view FText;
    TCodePage* FCodePage;
    std::size_t FPos = 0;
    std::size_t FPreviousEnd = 0;
    int FLine = 1;
    TFormToken FToken;
    std::string FBuffer; // the text of a token that is not a view into FText
};

// Keywords are asked of nearly every token: told by length and a loop over bytes, without a call.
// Keyword is in lower case letters: a byte with 0x20 set is then that letter in either case.
template <std::size_t N> bool TokenIs(const TFormToken& T, const char (&Keyword)[N])
{
    if (T.Kind != TTok::tIdent || T.Text.size() != N - 1) return false;
    for (std::size_t I = 0; I + 1 < N; ++I)
        if ((T.Text[I] | 0x20) != Keyword[I]) return false;
    return true;
}
inline bool SymbolIs(const TFormToken& T, char C)
{
    return T.Kind == TTok::tSymbol && T.Symbol == C;
}

} // namespace rtl::streaming
