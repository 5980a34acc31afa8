/*
 * Splits form text into tokens for a parser that looks at one token at a time. Next skips blanks,
 * picks a scan method by the first character and replaces the current token, which Token shows
 * until the following call. Binary values are the exception: after the '{' symbol the caller uses
 * ScanBinary, which reads raw characters and then moves on to the next token itself. Position and
 * line number are shared by all scan methods, and malformed input leaves them as a TReadFault
 * carrying the line. The character tests are free functions, so the text layout can check names by
 * the same rules.
 */
#pragma once
// The scanner of the text form format: identifiers, strings with #nnn characters, numbers and symbols,
// one token at a time with its line.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/components/StreamingDetail.h"
#include "platform/runtime/SysUtils.h"

namespace rtl::streaming
{

// ---- scanner ----

enum class TTok : std::uint8_t
{
    // The default kind of a token, so a fresh TToken already means the end of the text.
    tEOF,
    tSymbol,
    tIdent,
    tString,
    tInteger,
    tFloat
};

// Kind tells which field counts: Symbol for tSymbol, Text for identifiers and strings, Int or
// Float for numbers. The others keep their defaults.
struct TToken
{
    TTok Kind = TTok::tEOF;
    char Symbol = 0;
    std::string Text;
    std::int64_t Int = 0;
    double Float = 0;
    // The line the token starts on, counted from 1.
    int Line = 1;
};

// Plain ASCII ranges, so the answer does not depend on the locale, and bytes from 0x80 up never
// belong to a name.
inline bool IsIdentStart(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}
inline bool IsIdentChar(char C)
{
    return IsIdentStart(C) || (C >= '0' && C <= '9');
}
inline bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}
// The -1 for anything but a hex digit is what ends the digit loops below.
inline int HexValue(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Expects a code of at most 0x10FFFF, which ScanString checks beforehand. Code 233 adds the single
// byte E9, while 8364 (0x20AC) adds E2 82 AC.
inline void AppendUtf8(std::string& S, std::uint32_t Code)
{
    // Codes up to 255 are bytes of the file's own encoding, kept as written; larger ones become UTF-8.
    if (Code < 0x100)
        S += static_cast<char>(Code);
    else if (Code < 0x800)
    {
        S += static_cast<char>(0xC0 | (Code >> 6));
        S += static_cast<char>(0x80 | (Code & 0x3F));
    }
    else if (Code < 0x10000)
    {
        S += static_cast<char>(0xE0 | (Code >> 12));
        S += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        S += static_cast<char>(0x80 | (Code & 0x3F));
    }
    else
    {
        S += static_cast<char>(0xF0 | (Code >> 18));
        S += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        S += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        S += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

// For messages: names and symbols are shown as they are, strings and numbers only by their kind.
inline std::string Describe(const TToken& T)
{
    switch (T.Kind)
    {
    case TTok::tEOF:
        return "end of file";
    case TTok::tSymbol:
        return std::string("'") + T.Symbol + "'";
    case TTok::tIdent:
        return T.Text;
    case TTok::tString:
        return "string";
    case TTok::tInteger:
    case TTok::tFloat:
        return "number";
    }
    return "token";
}

// Keeps just a view of the text, so the caller's buffer must outlive the scanner.
class TScanner
{
  public:
    explicit TScanner(std::string_view Text) : FText(Text) {} // Next() gives the first token
    // The reference is to the scanner's one token, which Next overwrites; copy what is needed
    // later.
    const TToken& Token() const { return FToken; }

    void Next()
    {
        SkipBlanks();
        // Clears what the previous token left behind. At the end of the text the fresh token is
        // returned as it is, so further calls keep giving tEOF.
        FToken = TToken();
        FToken.Line = FLine;
        if (FPos >= FText.size()) return;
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
            // Takes whatever starts no other token, including a '-' without a digit or '$' after
            // it. Whether the symbol makes sense is left to the caller.
            FToken.Kind = TTok::tSymbol;
            FToken.Symbol = C;
            ++FPos;
        }
    }

    // After the '{' of a binary value: hex digit pairs up to '}', blanks and line breaks allowed.
    std::string ScanBinary()
    {
        // Must be called while '{' is the current token, with FPos right behind it. Next would not
        // do here, as digits like 0A1F would be scanned as a malformed number.
        std::string Bytes;
        // The first digit of an unfinished pair, -1 if there is none. It outlives blanks, so a
        // pair may be split across lines.
        int High = -1;
        while (true)
        {
            if (FPos >= FText.size()) throw TReadFault{"'}' expected but end of file found", FLine};
            char C = FText[FPos++];
            if (C == '}') break;
            // SkipBlanks does not see these line breaks, so they are counted here to keep later
            // line numbers right.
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
        // Leaves the token after '}' as the current one, so the caller goes on without calling
        // Next.
        Next();
        return Bytes;
    }

  private:
    // Only '\n' raises the line, so a CR LF pair counts once. Form feeds, vertical tabs and zero
    // bytes pass as blanks too.
    void SkipBlanks()
    {
        while (FPos < FText.size())
        {
            char C = FText[FPos];
            if (C == '\n')
                ++FLine;
            else if (C != ' ' && C != '\t' && C != '\r' && C != '\f' && C != '\v' && C != '\0')
                break;
            ++FPos;
        }
    }

    void ScanIdent()
    {
        // The dot is taken only if a name part follows: "Font.Height" is one token, while in "A.1"
        // the scan stops before the dot.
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
        FToken.Text = std::string(FText.substr(Start, FPos - Start));
    }

    // Quoted runs and #nnn characters written side by side form one string: 'It''s'#13#10'x'.
    void ScanString()
    {
        FToken.Kind = TTok::tString;
        std::string& S = FToken.Text;
        while (FPos < FText.size())
        {
            char C = FText[FPos];
            if (C == '\'')
            {
                ++FPos;
                while (true)
                {
                    // A quoted run may not cross a line break, so a forgotten quote is reported on
                    // its own line instead of swallowing the following ones.
                    if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                        throw TReadFault{"Unterminated string", FLine};
                    char D = FText[FPos++];
                    if (D == '\'')
                    {
                        // Two quotes in a row stand for one and the run goes on; a single one
                        // closes it. The outer loop then looks for another run or a # directly
                        // behind.
                        if (FPos < FText.size() && FText[FPos] == '\'')
                        {
                            S += '\'';
                            ++FPos;
                        }
                        else
                            break;
                    }
                    else
                        S += D;
                }
            }
            else if (C == '#')
            {
                ++FPos;
                std::uint32_t Code = 0;
                bool Any = false;
                if (FPos < FText.size() && FText[FPos] == '$')
                {
                    ++FPos;
                    while (FPos < FText.size() && HexValue(FText[FPos]) >= 0)
                    {
                        Code = Code * 16 + static_cast<std::uint32_t>(HexValue(FText[FPos++]));
                        Any = true;
                        // Checked after each digit, so Code stays small enough that the next
                        // multiplication cannot overflow its 32 bits.
                        if (Code > 0x10FFFF) throw TReadFault{"Invalid character code", FLine};
                    }
                }
                else
                    while (FPos < FText.size() && IsDigit(FText[FPos]))
                    {
                        Code = Code * 10 + static_cast<std::uint32_t>(FText[FPos++] - '0');
                        Any = true;
                        if (Code > 0x10FFFF) throw TReadFault{"Invalid character code", FLine};
                    }
                // A # without digits is an error; #0 has one and is accepted.
                if (!Any) throw TReadFault{"Invalid character code", FLine};
                AppendUtf8(S, Code);
            }
            else
                break;
        }
    }

    // Next has made sure that a digit or '$' follows a '-', so the reads right after the sign stay
    // inside the text.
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
                // Sixteen hex digits fill the 64 bits exactly; leading zeros count towards the
                // limit.
                if (++Digits > 16) throw TReadFault{"Number out of range", FLine};
                V = V * 16 + static_cast<std::uint64_t>(HexValue(FText[FPos++]));
            }
            if (Digits == 0) throw TReadFault{"Invalid number", FLine};
            FToken.Kind = TTok::tInteger;
            // $FFFFFFFFFFFFFFFF is the bit pattern of -1.
            std::int64_t S = static_cast<std::int64_t>(V);
            // Negated while unsigned, where wrapping is well defined: -$10 gives -16.
            FToken.Int = Negative ? static_cast<std::int64_t>(0 - V) : S;
            return;
        }
        while (FPos < FText.size() && IsDigit(FText[FPos]))
            ++FPos;
        bool IsFloat = false;
        // A point without a digit behind it is not part of the number and is left for the next
        // token.
        if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsDigit(FText[FPos + 1]))
        {
            IsFloat = true;
            ++FPos;
            while (FPos < FText.size() && IsDigit(FText[FPos]))
                ++FPos;
        }
        if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E'))
        {
            // Looks ahead with E and moves FPos only when a digit is found, so in "1e" the letter
            // stays unread and the test at the end rejects it.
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
        // Cut before the suffix is skipped, so from_chars sees digits only: "1.5c" gives 1.5. Only
        // floats may have a suffix; "5c" ends as an invalid number.
        std::string_view Number = FText.substr(Start, FPos - Start);
        if (IsFloat)
        {
            // Single, currency and date suffixes of the classic format.
            if (FPos < FText.size() && (FText[FPos] == 's' || FText[FPos] == 'S' || FText[FPos] == 'c' ||
                                        FText[FPos] == 'C' || FText[FPos] == 'd' || FText[FPos] == 'D'))
                ++FPos;
            double V = 0;
            auto [Ptr, Ec] = std::from_chars(Number.data(), Number.data() + Number.size(), V);
            if (Ec != std::errc() || Ptr != Number.data() + Number.size() || !std::isfinite(V))
                throw TReadFault{"Number out of range: " + std::string(Number), FLine};
            FToken.Kind = TTok::tFloat;
            FToken.Float = V;
        }
        else
        {
            // The sign is parsed along with the digits, so the lowest 64-bit value is accepted
            // although its positive counterpart would not fit.
            std::int64_t V = 0;
            auto [Ptr, Ec] = std::from_chars(Number.data(), Number.data() + Number.size(), V);
            if (Ec != std::errc() || Ptr != Number.data() + Number.size())
                throw TReadFault{"Number out of range: " + std::string(Number), FLine};
            FToken.Kind = TTok::tInteger;
            FToken.Int = V;
        }
        // A letter, digit or underscore directly behind makes the number invalid: "12abc" is an
        // error, not a number followed by a name.
        if (FPos < FText.size() && IsIdentChar(FText[FPos])) throw TReadFault{"Invalid number", FLine};
    }

    std::string_view FText;
    // The first character not yet read; after Next it stands right behind the current token.
    std::size_t FPos = 0;
    int FLine = 1;
    TToken FToken;
};

// The scanner has no keyword kind, so words such as "end" arrive as identifiers and are told apart
// here. The quoted string 'end' does not match, because its kind differs.
inline bool TokenIs(const TToken& T, const char* Keyword)
{
    return T.Kind == TTok::tIdent && SameText(T.Text, Keyword);
}
inline bool SymbolIs(const TToken& T, char C)
{
    return T.Kind == TTok::tSymbol && T.Symbol == C;
}

} // namespace rtl::streaming
