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
    std::string Text;
    std::int64_t Int = 0;
    double Float = 0;
    int Line = 1;
    std::size_t Begin = 0;   // the offset of its first byte in the text
    char FloatType = 0;      // the suffix of a float: s (single), c (currency), d (date) or none
    bool Surrogates = false; // the string holds surrogate halves for JoinSurrogates
};

// Character classes by table: the scanner asks once a byte of the text.
enum : std::uint8_t
{
    ccIdentStart = 1,
    ccIdentChar = 2,
    ccBlank = 4,      // skipped between tokens; line breaks counted apart
    ccStringStop = 8, // ends a quoted run: quote, line break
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
            if (C >= '0' && C <= '9') Of[C] |= ccIdentChar;
        }
        for (char C : {' ', '\t', '\r', '\f', '\v', '\0'})
            Of[static_cast<unsigned char>(C)] |= ccBlank;
        for (char C : {'\'', '\n', '\r'})
            Of[static_cast<unsigned char>(C)] |= ccStringStop;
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

inline std::string Describe(const TFormToken& T)
{
    switch (T.Kind)
    {
    case TTok::tEOF:
        return "end of file";
    case TTok::tSymbol:
        return "'" + (T.Text.empty() ? std::string(1, T.Symbol) : T.Text) + "'";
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
    // The text of the current token, moved out to the value that keeps it.
    std::string TakeText() { return std::move(FToken.Text); }

    void Next()
    {
        FPreviousEnd = FPos;
        SkipBlanks();
        // Field by field: the text keeps its buffer, so a token costs no allocation.
        FToken.Kind = TTok::tEOF;
        FToken.Symbol = 0;
        FToken.Text.clear();
        FToken.Int = 0;
        FToken.Float = 0;
        FToken.FloatType = 0;
        FToken.Surrogates = false;
        FToken.Line = FLine;
        FToken.Begin = FPos;
        if (FPos >= FText.size()) return;
        try
        {
            ScanToken();
        }
        catch (const TReadFault& Fault)
        {
            FToken = TFormToken();
            FToken.Kind = TTok::tError;
            FToken.Text = Fault.Message;
            FToken.Line = Fault.Line > 0 ? Fault.Line : FLine;
            FToken.Begin = FPreviousEnd;
        }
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
    void ScanToken()
    {
        char C = FText[FPos];
        if (IsIdentStart(C))
            ScanIdent();
        else if (C == '\'' || C == '#')
            ScanString();
        else if (IsDigit(C) || C == '$' ||
                 (C == '-' && FPos + 1 < FText.size() &&
                  (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$')))
            ScanNumber();
        else
        {
            FToken.Kind = TTok::tSymbol;
            FToken.Symbol = C;
            // A character beyond ASCII is named whole in a message.
            std::size_t Start = FPos;
            NextCodePoint(FText, FPos);
            if (FPos - Start > 1 || static_cast<unsigned char>(C) >= 0x80)
                AppendFileBytes(FToken.Text, FText.substr(Start, FPos - Start));
        }
    }

    void SkipBlanks()
    {
        while (FPos < FText.size())
        {
            char C = FText[FPos];
            if (C == '\n')
                ++FLine;
            else if (!CharIs(C, ccBlank))
                break;
            ++FPos;
        }
    }

    void ScanIdent()
    {
        std::size_t Start = FPos;
        while (true)
        {
            while (FPos < FText.size() && IsIdentChar(FText[FPos]))
                ++FPos;
            // Dotted names: Font.Height, Lines.Strings, Form2.edtName.
            if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsIdentStart(FText[FPos + 1]))
                ++FPos;
            else
                break;
        }
        FToken.Kind = TTok::tIdent;
        FToken.Text.assign(FText.substr(Start, FPos - Start));
    }

    // Quoted runs and #nnn characters written side by side form one string: 'It''s'#13#10'x'. Its raw
    // bytes are UTF-8 when all of them are valid UTF-8, else all in the code page: decided per string, as
    // the pairs of a double-byte code page may happen to look like UTF-8.
    void ScanString()
    {
        const std::size_t Start = FPos;
        const int StartLine = FLine;
        if (ScanString(false)) return;
        FPos = Start;
        FLine = StartLine;
        FToken.Text.clear();
        FToken.Surrogates = false;
        ScanString(true);
    }
    // False when a raw run is not UTF-8 (read again InCodePage).
    bool ScanString(bool InCodePage)
    {
        FToken.Kind = TTok::tString;
        std::string& S = FToken.Text;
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
        while (FPos < FText.size() && IsDigit(FText[FPos]))
            ++FPos;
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
};

// Keywords are asked of nearly every token: most differ in length, told without a call.
template <std::size_t N> bool TokenIs(const TFormToken& T, const char (&Keyword)[N])
{
    return T.Kind == TTok::tIdent && T.Text.size() == N - 1 &&
           SameText(T.Text, std::string_view(Keyword, N - 1));
}
inline bool SymbolIs(const TFormToken& T, char C)
{
    return T.Kind == TTok::tSymbol && T.Symbol == C;
}

} // namespace rtl::streaming
