/*
 * Turns the text form of a component tree into live components and back, and loads and saves such
 * text as files. On reading, TScanner splits the text into tokens, TFormReader parses one property
 * at a time into a flat list of value items, and a shared TReader hands these to the property
 * setters or to the object's own DefineProperties. References are set once the whole tree is read,
 * and Loaded runs last. On writing, TFormWriter walks the stored properties and children and
 * appends to one string through a TWriter. Read faults travel as TReadFault until Placed adds path
 * and line.
 */
#include "platform/components/Streaming.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/components/Properties.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

namespace
{

// Bounds that keep hostile input from exhausting the stack.
constexpr int MaxObjectDepth = 256;
// Added to MaxObjectDepth, because ReadValue goes on counting from the depth of the object. A
// value in an object at depth 256 starts at 257 and may nest up to 320, which leaves it 64 levels.
constexpr int MaxValueDepth = 64;
// The classic writer breaks string values after this many characters.
constexpr std::size_t StringLineLength = 64;
// 32 bytes give 64 hex digits to a line.
constexpr std::size_t BinaryBytesPerLine = 32;

// A fault found while reading; the form reader adds the place (file, line, property path).
struct TReadFault
{
    // The bare reason without a place; Placed puts the property path, file and line in front of
    // it.
    std::string Message;
    int Line = 0;                 // 0: the reader's current line
    bool UnknownProperty = false; // the object has no property of that name
};

// A fully placed error on its way out; never wrapped again.
class EPlacedReadError : public EReadError
{
    using EReadError::EReadError;
};

// Names a value's type for error messages. PropName has to win over Type, because the parser
// stores property names as vaString items and they would otherwise be reported as strings.
const char* ValueTypeName(TValueType Type, bool PropName = false)
{
    if (PropName) return "property name";
    switch (Type)
    {
    // The same closing mark ends lists, sets, collections and collection items, so one wording
    // serves for them.
    case TValueType::vaNull: return "end of list";
    case TValueType::vaList: return "list";
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64: return "integer";
    case TValueType::vaExtended:
    case TValueType::vaSingle:
    case TValueType::vaCurrency:
    case TValueType::vaDate:
    case TValueType::vaDouble: return "float";
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaWString:
    case TValueType::vaUTF8String: return "string";
    case TValueType::vaIdent: return "identifier";
    case TValueType::vaFalse:
    case TValueType::vaTrue: return "Boolean";
    case TValueType::vaBinary: return "binary data";
    case TValueType::vaSet: return "set";
    case TValueType::vaNil: return "nil";
    case TValueType::vaCollection: return "collection";
    }
    return "value";
}

bool IsIntegerType(TValueType T)
{
    return T == TValueType::vaInt8 || T == TValueType::vaInt16 || T == TValueType::vaInt32 || T == TValueType::vaInt64;
}

// Picks the narrowest integer type that holds V: 127 gives vaInt8, 128 gives vaInt16, 40000 gives
// vaInt32. TReader accepts the four alike through IsIntegerType, so the width only tells a caller
// of NextValue how large the number is.
TValueType IntegerType(std::int64_t V)
{
    if (V >= -128 && V <= 127) return TValueType::vaInt8;
    if (V >= -32768 && V <= 32767) return TValueType::vaInt16;
    if (V >= std::numeric_limits<std::int32_t>::min() && V <= std::numeric_limits<std::int32_t>::max())
        return TValueType::vaInt32;
    return TValueType::vaInt64;
}

// ---- scanner ----

enum class TTok : std::uint8_t
{
    // The default kind of a token, so a freshly reset TToken already stands for the end of the
    // text.
    tEOF,
    tSymbol,
    tIdent,
    tString,
    tInteger,
    tFloat
};

// One token by value. Kind decides which of Symbol, Text, Int and Float carries meaning; the
// others keep their defaults. Line is where the token starts.
struct TToken
{
    TTok Kind = TTok::tEOF;
    char Symbol = 0;
    std::string Text;
    std::int64_t Int = 0;
    double Float = 0;
    int Line = 1;
};

// Plain ASCII tests that do not depend on the locale. A byte above 127 outside a string therefore
// becomes a symbol token, which the parser rejects where it expects something else.
bool IsIdentStart(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}
bool IsIdentChar(char C)
{
    return IsIdentStart(C) || (C >= '0' && C <= '9');
}
bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}
// Returns -1 for anything but a hex digit, which the scanning loops use as their end condition.
int HexValue(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Appends one #nnn character to a string. Both callers limit Code to 0x10FFFF, so four bytes are
// enough. Example: #8364 is 0x20AC and becomes the three bytes E2 82 AC.
void AppendUtf8(std::string& S, std::uint32_t Code)
{
    // Codes up to 255 are bytes of the file's own encoding, kept as written; larger ones become UTF-8.
    if (Code < 0x100)
        S += static_cast<char>(Code);
    else if (Code < 0x800)
    {
        // Two-byte form for 0x100 to 0x7FF: 0x141 gives 0xC0 | 5 = C5 and 0x80 | 1 = 81.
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

// Wording for "... expected but X found". Strings and numbers are named by kind without their
// content, which keeps a long value out of the message.
std::string Describe(const TToken& T)
{
    switch (T.Kind)
    {
    case TTok::tEOF: return "end of file";
    case TTok::tSymbol: return std::string("'") + T.Symbol + "'";
    case TTok::tIdent: return T.Text;
    case TTok::tString: return "string";
    case TTok::tInteger:
    case TTok::tFloat: return "number";
    }
    return "token";
}

// Splits the text into tokens with one token of lookahead. FToken is the token not yet consumed
// and FPos stands just behind it. Token() returns a reference that the next call of Next()
// overwrites, so a caller copies what it needs before moving on.
class TScanner
{
public:
    explicit TScanner(std::string_view Text) : FText(Text) {} // Next() gives the first token
    const TToken& Token() const { return FToken; }

    // Loads the next token and throws TReadFault on a malformed one. Calling it at the end of the
    // text is harmless and yields tEOF again.
    void Next()
    {
        SkipBlanks();
        // The reset must come before scanning, because ScanString appends to FToken.Text and would
        // otherwise continue the previous token's text.
        FToken = TToken();
        FToken.Line = FLine;
        if (FPos >= FText.size()) return;
        // The first character decides the kind. A '-' starts a number only when a digit or '$'
        // follows directly; otherwise it is an ordinary symbol.
        char C = FText[FPos];
        if (IsIdentStart(C))
            ScanIdent();
        else if (C == '\'' || C == '#')
            ScanString();
        else if (IsDigit(C) || C == '$' || (C == '-' && FPos + 1 < FText.size() &&
                                            (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$')))
            ScanNumber();
        else
        {
            // Any other byte passes as a symbol without complaint; whether it fits is for the
            // parser to judge.
            FToken.Kind = TTok::tSymbol;
            FToken.Symbol = C;
            ++FPos;
        }
    }

    // After the '{' of a binary value: hex digit pairs up to '}', blanks and line breaks allowed.
    std::string ScanBinary()
    {
        // High holds the first digit of a pair until the second arrives, with -1 for none pending.
        // Blanks leave it alone, so a pair may even be split across lines.
        std::string Bytes;
        int High = -1;
        while (true)
        {
            // Without this test a missing '}' would run past the end of the text. A nested '{' or
            // any other non-digit ends the scan through HexValue instead.
            if (FPos >= FText.size()) throw TReadFault{"'}' expected but end of file found", FLine};
            char C = FText[FPos++];
            if (C == '}') break;
            // Counted before blanks are skipped, since ScanBinary bypasses SkipBlanks and later
            // messages need the right line.
            if (C == '\n') ++FLine;
            if (C == ' ' || C == '\t' || C == '\r' || C == '\n') continue;
            int H = HexValue(C);
            if (H < 0) throw TReadFault{"Invalid binary value", FLine};
            if (High < 0)
                High = H;
            else
            {
                // The digits 4 and D make 4 * 16 + 13 = 77, the byte 'M'.
                Bytes += static_cast<char>(High * 16 + H);
                High = -1;
            }
        }
        if (High >= 0) throw TReadFault{"Invalid binary value: odd number of hex digits", FLine};
        // Leaves the token behind '}' as the current one, as the other value forms do, so the
        // caller must not call Next() again.
        Next();
        return Bytes;
    }

private:
    void SkipBlanks()
    {
        // Only '\n' raises the line number, so a CR LF pair counts as one line. Zero bytes pass as
        // blanks.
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
        // Keeps a dotted name as one token, which ApplyProperty later splits. A dot counts as part
        // of the name only when a letter or underscore follows; otherwise it stays behind as a
        // symbol.
        std::size_t Start = FPos;
        while (true)
        {
            while (FPos < FText.size() && IsIdentChar(FText[FPos])) ++FPos;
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
        // Loops over adjacent pieces until a character that is neither a quote nor '#'. The
        // example above yields It's, CR, LF and x as one string. Blanks end the token; pieces
        // joined by '+' are put together in ReadValue.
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
                    // A quoted run may not cross a line end. This reports a forgotten quote on its
                    // own line instead of swallowing the lines after it.
                    if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                        throw TReadFault{"Unterminated string", FLine};
                    char D = FText[FPos++];
                    if (D == '\'')
                    {
                        // Two quotes inside a run stand for one quote; a single one closes the
                        // run.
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
                // Code is checked after every digit, not at the end. It is at most 0x10FFFF before
                // the next digit, so the multiplication cannot overflow 32 bits however many
                // digits follow.
                std::uint32_t Code = 0;
                bool Any = false;
                if (FPos < FText.size() && FText[FPos] == '$')
                {
                    ++FPos;
                    while (FPos < FText.size() && HexValue(FText[FPos]) >= 0)
                    {
                        Code = Code * 16 + static_cast<std::uint32_t>(HexValue(FText[FPos++]));
                        Any = true;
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
                // A '#' or '#$' with no digit behind it is a fault, not a zero character.
                if (!Any) throw TReadFault{"Invalid character code", FLine};
                AppendUtf8(S, Code);
            }
            else
                break;
        }
    }

    // Reads an integer, a '$' hex integer or a float. Next() has already seen that a '-' is
    // followed by a digit or '$', so the character after the sign can be read without a bounds
    // test.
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
                // Sixteen hex digits fill 64 bits; a seventeenth would push the first one out.
                // Leading zeros count as digits too.
                if (++Digits > 16) throw TReadFault{"Number out of range", FLine};
                V = V * 16 + static_cast<std::uint64_t>(HexValue(FText[FPos++]));
            }
            if (Digits == 0) throw TReadFault{"Invalid number", FLine};
            FToken.Kind = TTok::tInteger;
            // $FFFFFFFFFFFFFFFF is the bit pattern of -1.
            std::int64_t S = static_cast<std::int64_t>(V);
            // Negated while unsigned, because negating the smallest signed value would be
            // undefined: -$10 gives 0 - 16, which converts to -16.
            FToken.Int = Negative ? static_cast<std::int64_t>(0 - V) : S;
            return;
        }
        while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
        // The dot belongs to the number only when a digit follows it, so "1." leaves the dot
        // behind as a symbol.
        bool IsFloat = false;
        if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsDigit(FText[FPos + 1]))
        {
            IsFloat = true;
            ++FPos;
            while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
        }
        // Looks ahead with E and moves FPos only when the exponent has a digit. In "1e" the letter
        // stays unread and the check at the end rejects the number.
        if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E'))
        {
            std::size_t E = FPos + 1;
            if (E < FText.size() && (FText[E] == '+' || FText[E] == '-')) ++E;
            if (E < FText.size() && IsDigit(FText[E]))
            {
                IsFloat = true;
                FPos = E;
                while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
            }
        }
        // Holds the sign, digits and exponent. It is cut before a type suffix is skipped, so
        // from_chars does not see the suffix.
        std::string_view Number = FText.substr(Start, FPos - Start);
        if (IsFloat)
        {
            // Single, currency and date suffixes of the classic format.
            if (FPos < FText.size() && (FText[FPos] == 's' || FText[FPos] == 'S' || FText[FPos] == 'c' ||
                                        FText[FPos] == 'C' || FText[FPos] == 'd' || FText[FPos] == 'D'))
                ++FPos;
            // from_chars ignores the locale, so '.' is the decimal point whatever the user's
            // settings are. A value too large for a double, such as 1e999, is reported as out of
            // range.
            double V = 0;
            auto [Ptr, Ec] = std::from_chars(Number.data(), Number.data() + Number.size(), V);
            if (Ec != std::errc() || Ptr != Number.data() + Number.size() || !std::isfinite(V))
                throw TReadFault{"Number out of range: " + std::string(Number), FLine};
            FToken.Kind = TTok::tFloat;
            FToken.Float = V;
        }
        else
        {
            // The sign is part of the parsed text, so the full 64-bit range down to its smallest
            // value can be read.
            std::int64_t V = 0;
            auto [Ptr, Ec] = std::from_chars(Number.data(), Number.data() + Number.size(), V);
            if (Ec != std::errc() || Ptr != Number.data() + Number.size())
                throw TReadFault{"Number out of range: " + std::string(Number), FLine};
            FToken.Kind = TTok::tInteger;
            FToken.Int = V;
        }
        // Stops a decimal number from running into a name: 12abc is one faulty number, not 12
        // followed by abc. It also catches a type suffix after an integer, as in 12s.
        if (FPos < FText.size() && IsIdentChar(FText[FPos])) throw TReadFault{"Invalid number", FLine};
    }

    // A view, not a copy: the text must outlive the scanner.
    std::string_view FText;
    std::size_t FPos = 0;
    // Line of the character at FPos, counted from 1; a token copies it after the blanks before it
    // are skipped.
    int FLine = 1;
    TToken FToken;
};

// Keywords reach the parser as plain tIdent tokens and get their meaning here, at the places that
// ask for them.
bool TokenIs(const TToken& T, const char* Keyword)
{
    return T.Kind == TTok::tIdent && SameText(T.Text, Keyword);
}
bool SymbolIs(const TToken& T, char C)
{
    return T.Kind == TTok::tSymbol && T.Symbol == C;
}

} // namespace

// ---- TReader ----

const TValueItem& TReader::Peek() const
{
    // Stands in for the missing item past the end, so callers may look at Peek() without a bounds
    // test. It is a default item, like the closing marks that the form reader stores, so methods
    // that consume something check the position as well.
    static const TValueItem End;
    if (!FItems || FPos >= FItems->size()) return End;
    return (*FItems)[FPos];
}

// Line of the item read last, for errors raised after reading, for example by a setter. Before the
// first read it is the line of the property itself.
int TReader::Line() const
{
    if (FItems && FPos > 0 && FPos <= FItems->size()) return (*FItems)[FPos - 1].Line;
    return FPropLine;
}

// Throws in every case. The position is tested separately from the item, so that running out of
// items reads as "nothing" and not as a list end.
void TReader::ValueError(const char* Expected) const
{
    const TValueItem& Item = Peek();
    bool AtEnd = !FItems || FPos >= FItems->size();
    throw TReadFault{std::string("Invalid property value: ") + Expected + " expected but " +
                         (AtEnd ? std::string("nothing") : ValueTypeName(Item.Type, Item.PropName)) + " found",
                     Item.Line};
}

// The common step behind most typed reads: checks the next item and moves past it. On a mismatch
// FPos stays put. The reference points into the item list and holds while that list is unchanged.
const TValueItem& TReader::Take(TValueType Expected, const char* What)
{
    const TValueItem& Item = Peek();
    if (!FItems || FPos >= FItems->size() || Item.PropName || Item.Type != Expected) ValueError(What);
    ++FPos;
    return Item;
}

// The reading side of DefineProperties. ApplyDefined sets FPropName and lets the object announce
// its properties one by one; the first match runs its ReadData on this reader. FHandled is set
// beforehand, so a second definition of the same name cannot read the value again. The writing
// arguments have no use here.
void TReader::DefineProperty(const std::string& Name, const std::function<void(TReader&)>& ReadData,
                             const std::function<void(TWriter&)>& /*WriteData*/, bool /*HasData*/)
{
    if (FHandled || !SameText(Name, FPropName) || !ReadData) return;
    FHandled = true;
    ReadData(*this);
}

// Looks without consuming. A property name inside a collection item reports vaString, yet
// ReadString refuses it; ReadStr is the call that takes it.
TValueType TReader::NextValue() const
{
    const TValueItem& Item = Peek();
    return Item.PropName ? TValueType::vaString : Item.Type;
}

// Consumes one item and returns its type. For a list, set or collection that is just the opening
// mark; the contents still wait to be read.
TValueType TReader::ReadValue()
{
    if (!FItems || FPos >= FItems->size()) ValueError("value");
    return (*FItems)[FPos++].Type;
}

std::int64_t TReader::ReadInt64()
{
    const TValueItem& Item = Peek();
    if (!FItems || FPos >= FItems->size() || Item.PropName || !IsIntegerType(Item.Type)) ValueError("integer");
    ++FPos;
    return Item.Int;
}

// The 32-bit check on top of ReadInt64. Hex input is not wrapped: $FFFFFFFF reads as 4294967295
// and is refused here instead of becoming -1.
std::int64_t TReader::ReadInteger()
{
    // Fetched before the read moves on, so that the message can name the line of this value.
    const TValueItem& Item = Peek();
    std::int64_t V = ReadInt64();
    if (V < std::numeric_limits<std::int32_t>::min() || V > std::numeric_limits<std::int32_t>::max())
        throw TReadFault{"Invalid property value: " + std::to_string(V) + " is out of the integer range", Item.Line};
    return V;
}

// Accepts an integer as well, since whole numbers may be written without a fraction: 3 reads as
// 3.0. An integer beyond 2^53 may be rounded to the nearest double.
double TReader::ReadFloat()
{
    const TValueItem& Item = Peek();
    if (FItems && FPos < FItems->size() && !Item.PropName && IsIntegerType(Item.Type))
    {
        ++FPos;
        return static_cast<double>(Item.Int);
    }
    return Take(TValueType::vaExtended, "float").Float;
}

std::string TReader::ReadString()
{
    return Take(TValueType::vaString, "string").Text;
}

bool TReader::ReadBoolean()
{
    const TValueItem& Item = Peek();
    if (FItems && FPos < FItems->size() && !Item.PropName &&
        (Item.Type == TValueType::vaTrue || Item.Type == TValueType::vaFalse))
    {
        ++FPos;
        return Item.Type == TValueType::vaTrue;
    }
    ValueError("Boolean");
}

// The parser gives True, False and nil types of their own, so they are turned back into text here
// for callers that accept any identifier. They come back in one fixed spelling, whatever the file
// had.
std::string TReader::ReadIdent()
{
    const TValueItem& Item = Peek();
    if (FItems && FPos < FItems->size() && !Item.PropName)
    {
        switch (Item.Type)
        {
        case TValueType::vaIdent: ++FPos; return Item.Text;
        case TValueType::vaTrue: ++FPos; return "True";
        case TValueType::vaFalse: ++FPos; return "False";
        case TValueType::vaNil: ++FPos; return "nil";
        default: break;
        }
    }
    ValueError("identifier");
}

// Consumes the opening mark, the names and the closing mark: [a, b] is four items and yields two
// names. An empty set yields an empty vector.
std::vector<std::string> TReader::ReadSet()
{
    Take(TValueType::vaSet, "set");
    std::vector<std::string> Names;
    while (NextValue() == TValueType::vaIdent) Names.push_back(Take(TValueType::vaIdent, "identifier").Text);
    Take(TValueType::vaNull, "']'");
    return Names;
}

std::string TReader::ReadBinary()
{
    return Take(TValueType::vaBinary, "binary data").Text;
}

void TReader::ReadListBegin()
{
    Take(TValueType::vaList, "list");
}

bool TReader::EndOfList() const
{
    // A used-up value also ends the list, so that a faulty reader loop cannot run on.
    return !FItems || FPos >= FItems->size() || (!Peek().PropName && Peek().Type == TValueType::vaNull);
}

void TReader::ReadListEnd()
{
    Take(TValueType::vaNull, "end of list");
}

// The counterpart of the PropName flag: reads the name in front of a value inside a collection
// item, which the typed value reads refuse.
std::string TReader::ReadStr()
{
    const TValueItem& Item = Peek();
    if (!FItems || FPos >= FItems->size() || !Item.PropName) ValueError("property name");
    ++FPos;
    return Item.Text;
}

// Skips one whole value with everything nested in it. Depth rises at an opening mark and falls at
// a closing one. For a collection with one item holding one property it goes 1, 2, stays at 2 for
// name and value, then 1 and 0. A plain value leaves it at 0 and ends after one item.
void TReader::SkipValue()
{
    int Depth = 0;
    do
    {
        if (!FItems || FPos >= FItems->size()) ValueError("value");
        const TValueItem& Item = (*FItems)[FPos++];
        // In a do-while loop, continue goes to the condition: inside a nested value the loop runs
        // on, while a name at the top is skipped by itself.
        if (Item.PropName) continue;
        switch (Item.Type)
        {
        case TValueType::vaList:
        case TValueType::vaSet:
        case TValueType::vaCollection: ++Depth; break;
        case TValueType::vaNull: --Depth; break;
        default: break;
        }
    } while (Depth > 0);
}

// ---- the form reader ----

class TFormReader
{
public:
    // Keeps the text and the options by reference, so both must outlive the reader. One object
    // serves for one Read; its lists are not reset.
    TFormReader(std::string_view Text, const TReadOptions& Options) : FScanner(Text), FOptions(Options) {}

    // Reads the file into Root, or into a new root when Root is null; returns the root.
    TComponent* Read(TComponent* SuppliedRoot)
    {
        TComponent* Root = SuppliedRoot;
        try
        {
            // The order matters: references can be looked up only when every component exists, and
            // Loaded should find them already set.
            ReadRoot(SuppliedRoot, Root);
            ResolveReferences();
            CallLoaded();
            return Root;
        }
        catch (...)
        {
            // The exception is kept while the cleanup runs and is then thrown again below, to be
            // turned into the public type.
            std::exception_ptr Error = std::current_exception();
            // Nothing half-created: a root of our own goes with everything; in a supplied root, what we made.
            if (!SuppliedRoot)
                delete FRoot;
            else
            {
                // Deletes in reverse order of creation, so nested components go before the ones
                // they were put into. Inherited components are absent from FCreated and survive.
                for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete *It;
                SuppliedRoot->ClearState(csLoading | csReading);
            }
            try
            {
                std::rethrow_exception(Error);
            }
            catch (const EPlacedReadError& E)
            {
                // Rethrown as plain EReadError, so the internal class does not leave this file.
                // Exceptions matching neither handler, such as std::bad_alloc, pass through
                // unchanged.
                throw EReadError(E.what());
            }
            catch (const TReadFault& F)
            {
                throw EReadError("Error reading form: " + F.Message); // not placed: still one EReadError
            }
        }
    }

private:
    // A component reference waiting for the end of the read. Instance is the object that holds the
    // property, which may be a sub-object of a component; it and the property description must
    // stay valid until ResolveReferences. Path and Line are kept for its error message.
    struct TFixup
    {
        TPersistent* Instance;
        const TPropInfo* Prop;
        std::string Name;
        std::string Path;
        int Line;
    };

    // "Form1.Edit1.Text (f.dfm, line 4)"
    std::string Where(const std::string& Path, int Line) const
    {
        std::string Place;
        if (!FOptions.FileName.empty()) Place = FOptions.FileName;
        if (Line > 0) Place += (Place.empty() ? "line " : ", line ") + std::to_string(Line);
        std::string Result = Path.empty() ? std::string("form") : Path;
        if (!Place.empty()) Result += " (" + Place + ")";
        return Result;
    }

    [[noreturn]] void Fail(const std::string& Path, int Line, const std::string& Message) const
    {
        throw EPlacedReadError("Error reading " + Where(Path, Line) + ": " + Message);
    }

    // Runs Fn and places any fault in it at Path and Line.
    template <class F> void Placed(const std::string& Path, int Line, F&& Fn)
    {
        // The first handler lets an error that already has a place pass, so with nested calls the
        // innermost and most exact path wins. It must stand before the std::exception handler,
        // which could otherwise wrap the message a second time.
        try
        {
            Fn();
        }
        catch (const EPlacedReadError&)
        {
            throw;
        }
        catch (const TReadFault& Fault)
        {
            // The line of the fault itself is preferred, as in a list of many lines it can lie far
            // below the property's first line.
            Fail(Path, Fault.Line > 0 ? Fault.Line : Line, Fault.Message);
        }
        catch (const std::bad_alloc&)
        {
            throw;
        }
        catch (const std::exception& E)
        {
            // Errors thrown by setters, callbacks and Loaded carry no line. While a property value
            // is being read, the reader knows the last item used; otherwise the caller's line
            // serves.
            Fail(Path, FReader.FItems ? FReader.Line() : Line, E.what());
        }
    }

    const TToken& Tok() const { return FScanner.Token(); }
    [[noreturn]] void Expected(const std::string& What) const
    {
        throw TReadFault{What + " expected but " + Describe(Tok()) + " found", Tok().Line};
    }
    // Takes the current identifier and advances. The copy comes first, because Next() overwrites
    // the token.
    std::string ExpectIdent()
    {
        if (Tok().Kind != TTok::tIdent) Expected("Identifier");
        std::string S = Tok().Text;
        FScanner.Next();
        return S;
    }
    void ExpectSymbol(char C)
    {
        if (!SymbolIs(Tok(), C)) Expected(std::string("'") + C + "'");
        FScanner.Next();
    }
    // ReadBody uses these three words to tell a nested object from a property, so a property with
    // one of these names cannot be read.
    bool AtObjectStart() const
    {
        return TokenIs(Tok(), "object") || TokenIs(Tok(), "inherited") || TokenIs(Tok(), "inline");
    }

    struct THeader
    {
        std::string Kind, Name, ClassName;
        int Line = 0;
    };
    // Reads "object Name: TClass" or "object TClass", with an optional [n] behind it. The token
    // after the header is current afterwards.
    THeader ReadHeader()
    {
        THeader H;
        H.Line = Tok().Line;
        if (!AtObjectStart()) Expected("'object'");
        H.Kind = Tok().Text;
        FScanner.Next();
        // Whether this is the name or the class shows only at the next token: a ':' makes it the
        // name.
        std::string First = ExpectIdent();
        if (SymbolIs(Tok(), ':'))
        {
            FScanner.Next();
            H.Name = First;
            H.ClassName = ExpectIdent();
        }
        else
            H.ClassName = First; // an object without a name: object TClass
        if (SymbolIs(Tok(), '['))
        {
            // The child position of inherited forms; the order of the file decides here.
            FScanner.Next();
            // The index is checked for its form, then dropped.
            if (Tok().Kind != TTok::tInteger) Expected("Integer");
            FScanner.Next();
            ExpectSymbol(']');
        }
        return H;
    }

    static std::string PathOf(const std::string& Parent, const THeader& H)
    {
        std::string Own = H.Name.empty() ? H.ClassName : H.Name;
        return Parent.empty() ? Own : Parent + "." + Own;
    }

    // Makes or adopts the root, reads its body and insists that nothing follows. Root is an
    // output: Read returns it.
    void ReadRoot(TComponent* Supplied, TComponent*& Root)
    {
        THeader H;
        Placed("", 0, [&] {
            // Loads the first token; until then the scanner holds an empty one.
            FScanner.Next();
            H = ReadHeader();
        });
        std::string Path = H.Name.empty() ? H.ClassName : H.Name;
        Placed(Path, H.Line, [&] {
            if (Supplied)
                Root = Supplied;
            else
            {
                // Registered classes come first; the callback is asked only for a class that
                // GetClass does not know.
                const TClassInfo* Class = GetClass(H.ClassName);
                if (!Class && FOptions.OnUnknownRootClass) Class = FOptions.OnUnknownRootClass(H.ClassName);
                if (!Class) throw TReadFault{"Class " + H.ClassName + " not found", H.Line};
                if (!Class->Create) throw TReadFault{"Class " + H.ClassName + " cannot be created", H.Line};
                // Created without an owner, so it belongs to the caller once Read returns it.
                Root = Class->Create(nullptr);
            }
            // Recorded directly after creation, so that the cleanup in Read can delete the root if
            // a later step throws.
            FRoot = Root;
            FReader.FRoot = Root;
            // Set before the name and the properties, so that the component's setters can tell
            // loading from ordinary use. CallLoaded takes the flags off again.
            Root->SetState(csLoading | csReading);
            FLoaded.push_back(Root);
            Root->SetName(H.Name);
        });
        // The root counts as depth 1 and its children as depth 2, so the deepest object allowed is
        // at level 256, the root included.
        ReadBody(*Root, Path, 1);
        Placed(Path, Tok().Line, [&] {
            if (Tok().Kind != TTok::tEOF) Expected("End of file");
        });
    }

    // Properties, then nested objects, then 'end'.
    void ReadBody(TComponent& Component, const std::string& Path, int Depth)
    {
        // Two loops fix the order: once the first nested object is seen, the second loop accepts
        // only further objects or 'end'. A property after a child is therefore reported as "'end'
        // expected".
        while (true)
        {
            bool Done = false;
            Placed(Path, Tok().Line, [&] {
                if (Tok().Kind == TTok::tEOF) Expected("'end'");
                Done = AtObjectStart() || TokenIs(Tok(), "end");
            });
            if (Done) break;
            ReadProperty(Component, Path, Depth);
        }
        while (true)
        {
            bool IsEnd = false;
            Placed(Path, Tok().Line, [&] {
                IsEnd = TokenIs(Tok(), "end");
                if (!IsEnd && !AtObjectStart()) Expected("'end'");
            });
            if (IsEnd) break;
            ReadChild(Component, Path, Depth + 1);
        }
        // Steps past 'end'. This can throw too, since it scans the following token, hence the
        // Placed around it.
        Placed(Path, Tok().Line, [&] { FScanner.Next(); });
    }

    void ReadChild(TComponent& Parent, const std::string& ParentPath, int Depth)
    {
        THeader H;
        Placed(ParentPath, Tok().Line, [&] {
            // Checked before the header is read and before anything is created, as each level of
            // nesting is a further recursion of ReadBody and ReadChild.
            if (Depth > MaxObjectDepth) throw TReadFault{"Objects nested too deeply", Tok().Line};
            H = ReadHeader();
        });
        std::string Path = PathOf(ParentPath, H);
        TComponent* Child = nullptr;
        Placed(Path, H.Line, [&] {
            if (SameText(H.Kind, "inherited"))
            {
                // Made by the root's ancestor already: found by name, not created.
                Child = H.Name.empty() ? nullptr : FRoot->FindComponent(H.Name);
                if (!Child) throw TReadFault{"Ancestor component " + (H.Name.empty() ? H.ClassName : H.Name) + " not found", H.Line};
            }
            else
            {
                const TClassInfo* Class = GetClass(H.ClassName);
                if (!Class && FOptions.OnUnknownClass) Class = FOptions.OnUnknownClass(H.ClassName);
                if (!Class) throw TReadFault{"Class " + H.ClassName + " not found", H.Line};
                if (!Class->Create) throw TReadFault{"Class " + H.ClassName + " cannot be created", H.Line};
                // Names must be unique within the root, because references and inherited objects
                // are looked up by name there.
                if (!H.Name.empty() && FRoot->FindComponent(H.Name))
                    throw TReadFault{"A component named " + H.Name + " already exists", H.Line};
                // The owner is the root, whatever the nesting; the nesting in the file becomes the
                // parent, set below.
                Child = Class->Create(FRoot);
                // Must directly follow the creation, or a throwing SetName or SetParentComponent
                // would leave the new component in a supplied root.
                FCreated.push_back(Child);
            }
            Child->SetState(csLoading | csReading);
            FLoaded.push_back(Child);
            if (!H.Name.empty()) Child->SetName(H.Name);
            // Done before the body is read, so the properties are set on a component that already
            // has its parent. An inherited component gets the parent of its place in the file too.
            Child->SetParentComponent(&Parent);
        });
        ReadBody(*Child, Path, Depth);
    }

    // Name = value, applied at once to the published property of that name or else its defined property.
    void ReadProperty(TComponent& Component, const std::string& ObjectPath, int Depth)
    {
        // The whole value is parsed into Items before anything is applied, so a syntax error
        // within a value leaves that property untouched.
        std::string Name;
        int Line = Tok().Line;
        std::vector<TValueItem> Items;
        Placed(ObjectPath, Line, [&] {
            Name = ExpectIdent();
            ExpectSymbol('=');
            ReadValue(Items, Depth + 1);
        });
        std::string Path = ObjectPath + "." + Name;
        // Points the shared reader at the local Items; the pointer is good only during this call.
        FReader.FItems = &Items;
        FReader.FPos = 0;
        FReader.FPropLine = Line;
        Placed(Path, Line, [&] {
            // An unknown property is offered to OnUnknownProperty first. If the callback returns
            // true the read goes on; otherwise the fault is thrown on to Placed. Other faults are
            // not offered.
            try
            {
                ApplyProperty(Component, Name, Path, Line);
            }
            catch (const TReadFault& Fault)
            {
                if (!Fault.UnknownProperty || !FOptions.OnUnknownProperty ||
                    !FOptions.OnUnknownProperty(Where(Path, Fault.Line > 0 ? Fault.Line : Line) + ": " + Fault.Message))
                    throw;
                FReader.FPos = Items.size(); // its value goes unread
            }
            // The setter has to use up the value. Items left over mean that the file holds more
            // than the property understands, and dropping them silently would lose data.
            if (FReader.FPos < Items.size())
                throw TReadFault{"Invalid property value: more than the property reads", Items[FReader.FPos].Line};
        });
        // Items is about to go away. A null pointer also tells Placed to use its own line again.
        FReader.FItems = nullptr;
    }

    // Appends one value to Items in flat form, with an opening and a closing mark around nested
    // parts: ('a' 3) becomes vaList, vaString, vaInt8 and a closing item. On return the token
    // behind the value is current.
    void ReadValue(std::vector<TValueItem>& Items, int Depth)
    {
        // Lists and collections recurse, so this bound protects the stack.
        if (Depth > MaxObjectDepth + MaxValueDepth) throw TReadFault{"Values nested too deeply", Tok().Line};
        TValueItem Item;
        Item.Line = Tok().Line;
        const TToken& T = Tok();
        switch (T.Kind)
        {
        case TTok::tInteger:
            Item.Type = IntegerType(T.Int);
            Item.Int = T.Int;
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tFloat:
            Item.Type = TValueType::vaExtended;
            Item.Float = T.Float;
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tString:
            // Pieces joined by '+' become one item: 'abc' + 'def' gives abcdef. This is how
            // WriteString breaks long values, so such a value reads back whole.
            Item.Type = TValueType::vaString;
            Item.Text = T.Text;
            FScanner.Next();
            // 'abc' +
            //   'def'
            while (SymbolIs(Tok(), '+'))
            {
                FScanner.Next();
                if (Tok().Kind != TTok::tString) Expected("String");
                Item.Text += Tok().Text;
                FScanner.Next();
            }
            Items.push_back(std::move(Item));
            return;
        case TTok::tIdent:
            // These three words get their own types here; TReader::ReadIdent turns them back into
            // text where a plain name is wanted.
            if (SameText(T.Text, "True"))
                Item.Type = TValueType::vaTrue;
            else if (SameText(T.Text, "False"))
                Item.Type = TValueType::vaFalse;
            else if (SameText(T.Text, "nil"))
                Item.Type = TValueType::vaNil;
            else
            {
                Item.Type = TValueType::vaIdent;
                Item.Text = T.Text;
            }
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tSymbol: break;
        case TTok::tEOF: Expected("Value");
        }
        const int Nested = Depth + 1;
        // A default item serves as the closing mark that TReader takes as vaNull; only its line is
        // filled in.
        TValueItem End;
        switch (T.Symbol)
        {
        case '(':
            Item.Type = TValueType::vaList;
            Items.push_back(std::move(Item));
            // The elements stand side by side without commas. If ')' is missing, the nested
            // ReadValue meets the end of the text and throws, so the loop ends.
            FScanner.Next();
            while (!SymbolIs(Tok(), ')')) ReadValue(Items, Nested);
            End.Line = Tok().Line;
            FScanner.Next();
            Items.push_back(std::move(End));
            return;
        case '[':
            Item.Type = TValueType::vaSet;
            Items.push_back(std::move(Item));
            FScanner.Next();
            while (!SymbolIs(Tok(), ']'))
            {
                // Elements are stored as vaIdent directly, without going through ReadValue, so
                // even a word like True stays a plain name within a set.
                TValueItem Element;
                Element.Line = Tok().Line;
                Element.Type = TValueType::vaIdent;
                Element.Text = ExpectIdent();
                Items.push_back(std::move(Element));
                if (SymbolIs(Tok(), ','))
                    FScanner.Next();
                else if (!SymbolIs(Tok(), ']'))
                    Expected("']'");
            }
            End.Line = Tok().Line;
            FScanner.Next();
            Items.push_back(std::move(End));
            return;
        // Each item is stored like a list whose values have their names in front. <item Width = 5
        // end> becomes vaCollection, vaList, the name Width, vaInt8, and two closing marks, one
        // for the item and one for the collection.
        case '<':
            Item.Type = TValueType::vaCollection;
            Items.push_back(std::move(Item));
            FScanner.Next();
            while (!SymbolIs(Tok(), '>'))
            {
                if (!TokenIs(Tok(), "item")) Expected("'item'");
                FScanner.Next();
                TValueItem Begin;
                Begin.Line = Tok().Line;
                if (SymbolIs(Tok(), '['))
                {
                    FScanner.Next();
                    if (Tok().Kind != TTok::tInteger) Expected("Integer");
                    // The optional index of an item is kept, as an integer in front of the item's
                    // vaList, so a reader of collections must be ready to meet it there.
                    TValueItem Order;
                    Order.Line = Tok().Line;
                    Order.Type = IntegerType(Tok().Int);
                    Order.Int = Tok().Int;
                    Items.push_back(std::move(Order));
                    FScanner.Next();
                    ExpectSymbol(']');
                }
                Begin.Type = TValueType::vaList;
                Items.push_back(std::move(Begin));
                while (!TokenIs(Tok(), "end"))
                {
                    TValueItem Prop;
                    Prop.Line = Tok().Line;
                    Prop.PropName = true;
                    Prop.Type = TValueType::vaString;
                    Prop.Text = ExpectIdent();
                    Items.push_back(std::move(Prop));
                    ExpectSymbol('=');
                    // Two levels deeper than the collection, one for the collection and one for
                    // the item.
                    ReadValue(Items, Nested + 1);
                }
                TValueItem ItemEnd;
                ItemEnd.Line = Tok().Line;
                Items.push_back(std::move(ItemEnd));
                FScanner.Next();
            }
            End.Line = Tok().Line;
            FScanner.Next();
            Items.push_back(std::move(End));
            return;
        case '{':
            Item.Type = TValueType::vaBinary;
            // The current token is '{', so the scanner stands right at the first hex digit.
            // ScanBinary loads the following token itself, which is why no Next() follows.
            Item.Text = FScanner.ScanBinary();
            Items.push_back(std::move(Item));
            return;
        default: Expected("Value");
        }
    }

    // Follows a dotted name to the object that holds the last part. For Font.Height, if Font is an
    // object property, the first round moves Object to it and sets Start to 5; the second finds no
    // further dot and applies Height there.
    void ApplyProperty(TComponent& Component, const std::string& Name, const std::string& Path, int Line)
    {
        TPersistent* Object = &Component;
        std::size_t Start = 0;
        while (true)
        {
            std::size_t Dot = Name.find('.', Start);
            std::string Part = Name.substr(Start, Dot == std::string::npos ? std::string::npos : Dot - Start);
            const TPropInfo* Prop = Object->Properties().Find(Part);
            if (Dot == std::string::npos)
            {
                // A published property has priority; only a name without one is offered to
                // DefineProperties.
                if (Prop)
                    ApplyValue(*Object, *Prop, Path, Line);
                else
                    ApplyDefined(*Object, Part);
                return;
            }
            std::string Rest = Name.substr(Dot + 1);
            if (Prop && Prop->Kind == TPropKind::pkObject)
            {
                Object = &Prop->GetObject(*Object);
                Start = Dot + 1;
                continue;
            }
            if (Prop && Prop->Kind == TPropKind::pkStrings && SameText(Rest, "Strings"))
            {
                // The string list's own stream property.
                TStringList& List = Prop->GetStrings(*Object);
                // The list from the file replaces the present content, such as lines set by a
                // constructor or an ancestor, instead of adding to it.
                List.Clear();
                FReader.ReadListBegin();
                while (!FReader.EndOfList()) List.Add(FReader.ReadString());
                FReader.ReadListEnd();
                return;
            }
            // The trailing true marks the fault as an unknown property, which lets
            // OnUnknownProperty decide on it. The message gives the name up to the part that
            // failed.
            throw TReadFault{"Property " + Name.substr(0, Dot) + (Prop ? " has no property " + Rest : " does not exist"),
                             Line, true};
        }
    }

    void ApplyDefined(TPersistent& Object, const std::string& Name)
    {
        // Tells TReader::DefineProperty which name to wait for while the object announces its
        // properties.
        FReader.FPropName = Name;
        FReader.FHandled = false;
        Object.DefineProperties(FReader);
        bool Handled = FReader.FHandled;
        // Reset before the throw below, because after an accepting OnUnknownProperty the same
        // reader goes on with the next property.
        FReader.FHandled = false;
        FReader.FPropName.clear();
        if (!Handled) throw TReadFault{"Property " + Name + " does not exist", FReader.FPropLine, true};
    }

    static std::string JoinNames(TEnumNames Names)
    {
        std::string S;
        for (const char* N : Names) S += (S.empty() ? "" : ", ") + std::string(N);
        return S;
    }

    // Reads the value in the way the property's kind asks for and sets it at once. The exception
    // is a component reference by name, which goes to FFixups.
    void ApplyValue(TPersistent& Object, const TPropInfo& Prop, const std::string& Path, int Line)
    {
        TReader& R = FReader;
        switch (Prop.Kind)
        {
        case TPropKind::pkString: Prop.SetString(Object, R.ReadString()); return;
        case TPropKind::pkInteger:
            // An integer property with named values accepts either a name, translated by
            // IdentToInt, or a number. A name without IdentToInt falls through to ReadInteger and
            // fails there.
            if (Prop.IdentToInt && R.NextValue() == TValueType::vaIdent)
            {
                int ItemLine = R.Peek().Line;
                std::string Ident = R.ReadIdent();
                std::int64_t Value = 0;
                if (!Prop.IdentToInt(Ident, Value))
                    throw TReadFault{"Invalid property value: " + Ident + " is not a name of an integer value", ItemLine};
                Prop.SetOrdinal(Object, Value);
                return;
            }
            Prop.SetOrdinal(Object, R.ReadInteger());
            return;
        case TPropKind::pkBoolean: Prop.SetOrdinal(Object, R.ReadBoolean() ? 1 : 0); return;
        case TPropKind::pkFloat: Prop.SetFloat(Object, R.ReadFloat()); return;
        case TPropKind::pkEnum:
        {
            int ItemLine = R.Peek().Line;
            std::string Ident = R.ReadIdent();
            int Ordinal = EnumOrdinal(Prop.EnumNames, Ident);
            if (Ordinal < 0)
                throw TReadFault{"Invalid property value: " + Ident + " is not one of " + JoinNames(Prop.EnumNames),
                                 ItemLine};
            Prop.SetOrdinal(Object, Ordinal);
            return;
        }
        case TPropKind::pkSet:
        {
            int ItemLine = R.Peek().Line;
            // One bit for each element by its ordinal: elements 0 and 2 give 1 | 4 = 5. A repeated
            // element changes nothing, an empty set gives 0, and 64 bits limit the ordinals to 0
            // to 63.
            std::int64_t Mask = 0;
            for (const std::string& Element : R.ReadSet())
            {
                int Ordinal = EnumOrdinal(Prop.EnumNames, Element);
                if (Ordinal < 0 || Ordinal >= 64)
                    throw TReadFault{"Invalid property value: " + Element + " is not one of " +
                                         JoinNames(Prop.EnumNames),
                                     ItemLine};
                Mask |= std::int64_t(1) << Ordinal;
            }
            Prop.SetOrdinal(Object, Mask);
            return;
        }
        case TPropKind::pkComponent:
        {
            // nil needs no lookup, so it is set right away and the reference is cleared.
            if (R.NextValue() == TValueType::vaNil)
            {
                R.ReadValue();
                Prop.SetComponent(Object, nullptr);
                return;
            }
            if (R.NextValue() != TValueType::vaIdent) R.ValueError("component name");
            int ItemLine = R.Peek().Line;
            // Resolved once the whole form is read: the component may come later in the file.
            FFixups.push_back({&Object, &Prop, R.ReadIdent(), Path, ItemLine});
            return;
        }
        case TPropKind::pkEvent:
        {
            if (R.NextValue() == TValueType::vaNil)
            {
                R.ReadValue();
                Prop.BindMethod(Object, "", nullptr);
                return;
            }
            if (R.NextValue() != TValueType::vaIdent) R.ValueError("method name");
            int ItemLine = R.Peek().Line;
            std::string Method = R.ReadIdent();
            const std::any* Fn = FRoot->FindMethod(Method);
            // A missing method is an error unless OnUnknownMethod accepts it. In that case Fn
            // stays null and BindMethod gets the name alone.
            if (!Fn && !(FOptions.OnUnknownMethod && FOptions.OnUnknownMethod(Method)))
                throw TReadFault{"Method " + Method + " not found", ItemLine};
            if (!Prop.BindMethod(Object, Method, Fn))
                throw TReadFault{"Method " + Method + " does not match the parameters of " + Prop.Name, ItemLine};
            return;
        }
        // A string list takes its value under the name Lines.Strings, handled in ApplyProperty. A
        // value given to plain Lines ends here, and the message names the expected form.
        case TPropKind::pkStrings: R.ValueError((Prop.Name + ".Strings").c_str());
        case TPropKind::pkObject: throw TReadFault{"Invalid property value: " + Prop.Name + " is an object", Line};
        }
    }

    void ResolveReferences()
    {
        // Each reference runs in its own Placed with the path and line saved at reading time, so
        // the error points at the property and not at the end of the file.
        for (const TFixup& F : FFixups)
            Placed(F.Path, F.Line, [&] {
                if (F.Name.find('.') != std::string::npos)
                    throw TReadFault{"Reference to " + F.Name + " in another form is not supported", F.Line};
                // The root may be the target itself, so its name is compared before the components
                // it holds are searched.
                TComponent* Target = SameText(FRoot->Name(), F.Name) ? FRoot : FRoot->FindComponent(F.Name);
                if (!Target) throw TReadFault{"Component " + F.Name + " not found", F.Line};
                // A false result means that the property does not take a component of this class.
                if (!F.Prop->SetComponent(*F.Instance, Target))
                    throw TReadFault{"Invalid property value: " + F.Name + " is a " + Target->ClassName(), F.Line};
            });
    }

    // The root first, then the others in the order read, as the classic reader does.
    void CallLoaded()
    {
        // Reading ends for the whole tree before the first Loaded runs. csLoading stays on a
        // component until its own Loaded has returned, so while one Loaded runs, the components
        // after it still count as loading.
        for (TComponent* C : FLoaded) C->ClearState(csReading);
        for (TComponent* C : FLoaded)
        {
            Placed(C->Name().empty() ? C->ClassName() : C->Name(), 0, [&] { C->Loaded(); });
            C->ClearState(csLoading);
        }
    }

    TScanner FScanner;
    const TReadOptions& FOptions;
    // One reader for the whole form; ReadProperty points it at the items of each property in turn.
    TReader FReader;
    // Null until ReadRoot has a root. Deleting it after an early failure therefore does nothing.
    TComponent* FRoot = nullptr;
    std::vector<TComponent*> FCreated; // by this reader, in creation order
    std::vector<TComponent*> FLoaded;  // every component read, root first
    std::vector<TFixup> FFixups;
};

std::unique_ptr<TComponent> ReadComponentText(std::string_view Text, const TReadOptions& Options)
{
    TFormReader Reader(Text, Options);
    // Ownership passes to the caller. On failure Read throws after deleting its own root, so
    // nothing is returned half-built.
    return std::unique_ptr<TComponent>(Reader.Read(nullptr));
}

void ReadComponentText(std::string_view Text, TComponent& Root, const TReadOptions& Options)
{
    TFormReader Reader(Text, Options);
    Reader.Read(&Root);
}

namespace
{
std::string ReadWholeFile(const std::string& Path)
{
    // Binary mode, so the bytes and line ends reach the scanner unchanged.
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw EReadError("Cannot open file " + Path + ": " + std::strerror(errno));
    std::ostringstream S;
    S << In.rdbuf();
    if (In.bad()) throw EReadError("Cannot read file " + Path);
    return S.str();
}
// Works on a copy, so the caller's options stay as they were. A file name already given there wins
// over Path in the messages.
TReadOptions WithFileName(const std::string& Path, const TReadOptions& Options)
{
    TReadOptions O = Options;
    if (O.FileName.empty()) O.FileName = Path;
    return O;
}
} // namespace

std::unique_ptr<TComponent> LoadFormFile(const std::string& Path, const TReadOptions& Options)
{
    // Both temporaries live until the end of the full expression. That is long enough for the
    // reader, which holds the text as a view and the options as a reference.
    return ReadComponentText(ReadWholeFile(Path), WithFileName(Path, Options));
}

void LoadFormFile(const std::string& Path, TComponent& Root, const TReadOptions& Options)
{
    ReadComponentText(ReadWholeFile(Path), Root, WithFileName(Path, Options));
}

// ---- TWriter ----

void TWriter::NewLine()
{
    *FOut += '\n';
    FOut->append(static_cast<std::size_t>(FIndent), ' ');
}

// Runs before the text of a value and decides where it goes: after a property name on the same
// line, inside a list on a line of its own, otherwise directly after "Name = ". Only the last case
// counts in FValues, which DefineProperty checks.
void TWriter::BeginValue()
{
    if (FAfterPropName)
        FAfterPropName = false;
    else if (FListDepth > 0)
        NewLine();
    else
        ++FValues;
}

// The writing side of DefineProperties. The line is written at once, and ReadData has no use here.
// Nothing appears when HasData is false or there is no WriteData.
void TWriter::DefineProperty(const std::string& Name, const std::function<void(TReader&)>& /*ReadData*/,
                             const std::function<void(TWriter&)>& WriteData, bool HasData)
{
    if (!HasData || !WriteData) return;
    // Within a sub-object FPrefix holds its path, such as "Font.", so the name comes out the way
    // ApplyProperty takes it apart.
    std::string FullName = FPrefix + Name;
    FOut->append(static_cast<std::size_t>(FIndent), ' ');
    *FOut += FullName + " = ";
    FValues = 0;
    FListDepth = 0;
    FAfterPropName = false;
    FSavedListDepths.clear();
    WriteData(*this);
    // Exactly one complete value must have been written: no second value, no open list or
    // collection, no name without its value. Otherwise the text could not be read back as one
    // property.
    if (FValues != 1 || FListDepth != 0 || !FSavedListDepths.empty() || FAfterPropName)
        throw EWriteError("Property " + FullName + " must write exactly one value");
    *FOut += '\n';
}

void TWriter::WriteInteger(std::int64_t Value)
{
    BeginValue();
    *FOut += std::to_string(Value);
}

void TWriter::WriteFloat(double Value)
{
    // Infinity and NaN have no notation that the scanner knows. The test comes before BeginValue,
    // so nothing has been written when it throws.
    if (!std::isfinite(Value)) throw EWriteError("Cannot write the float value " + std::to_string(Value));
    BeginValue();
    // Shortest digits that read back to the same double, laid out as the classic writer does where
    // they fit: 1.5 -> 1.500000000000000000, 1/3 -> 0.333333333333333300.
    char Buf[64];
    // Scientific form separates digits and exponent: 1.5 becomes 1.5e+00. The shortest form of a
    // double is far below 64 characters.
    auto [End, Ec] = std::to_chars(Buf, Buf + sizeof Buf, Value, std::chars_format::scientific);
    (void)Ec;
    std::string Sci(Buf, End);
    std::size_t EPos = Sci.find('e');
    std::string Mantissa = Sci.substr(0, EPos);
    int Exponent = std::stoi(Sci.substr(EPos + 1));
    bool Negative = !Mantissa.empty() && Mantissa[0] == '-';
    std::string Digits;
    for (char C : Mantissa)
        if (IsDigit(C)) Digits += C;
    // Number of digits before the decimal point, zero or negative for small values. 1.5 has Digits
    // "15", IntDigits 1 and one fraction digit; 0.025 is 2.5e-02 with IntDigits -1 and three
    // fraction digits.
    const int IntDigits = Exponent + 1;
    const int FracDigits = std::max(0, static_cast<int>(Digits.size()) - IntDigits);
    std::string Text;
    // The plain form is used only if it loses no digit: at most 16 before the point and 18 after
    // it. This also keeps the length 18 - FracPart.size() below from going negative.
    if (IntDigits <= 16 && FracDigits <= 18)
    {
        std::string IntPart, FracPart;
        if (IntDigits <= 0)
        {
            IntPart = "0";
            // Puts back the zeros behind the point: 0.025 has IntDigits -1, so one zero goes
            // before "25".
            FracPart = std::string(static_cast<std::size_t>(-IntDigits), '0') + Digits;
        }
        else
        {
            IntPart = Digits.substr(0, std::min<std::size_t>(Digits.size(), static_cast<std::size_t>(IntDigits)));
            // Fills up whole numbers whose digits stop early: 100 has the digits "1" and IntDigits
            // 3, so two zeros are added.
            IntPart.append(static_cast<std::size_t>(IntDigits) - IntPart.size(), '0');
            if (Digits.size() > static_cast<std::size_t>(IntDigits)) FracPart = Digits.substr(static_cast<std::size_t>(IntDigits));
        }
        FracPart.append(18 - FracPart.size(), '0');
        // Negative zero loses its sign. The point is always written, so the scanner reads the
        // value back as a float.
        Text = (Negative && Value != 0 ? "-" : "") + IntPart + "." + FracPart;
    }
    else
    {
        // For very large or small values: 1e20 is written as 1E+20. Mantissa still has its own
        // sign, so none is added.
        Text = Mantissa + "E" + (Exponent < 0 ? "-" : "+") + std::to_string(std::abs(Exponent));
    }
    *FOut += Text;
}

void TWriter::WriteString(std::string_view S)
{
    BeginValue();
    // Without this, an empty string would write nothing at all and leave "Name = " without a
    // value.
    if (S.empty())
    {
        *FOut += "''";
        return;
    }
    // Printable ASCII in quotes (a quote doubled), every other byte as #nnn; a long value breaks after
    // each 64 characters with ' +' and goes on on the next line, one step deeper.
    auto Printable = [](char C) { return C >= ' ' && C <= '~'; };
    FIndent += 2;
    // A long value starts on a line of its own, so its pieces stand below each other.
    if (S.size() > StringLineLength) NewLine();
    std::size_t I = 0, K = 0;
    while (I < S.size())
    {
        bool Break = false;
        if (Printable(S[I]))
        {
            *FOut += '\'';
            do
            {
                // The extra quote makes the pair that ScanString reads as one.
                if (S[I] == '\'') *FOut += '\'';
                *FOut += S[I++];
            } while (I < S.size() && Printable(S[I]) && I - K < StringLineLength);
            *FOut += '\'';
        }
        else
        {
            *FOut += '#';
            *FOut += std::to_string(static_cast<unsigned char>(S[I++]));
        }
        // 150 printable characters come out as pieces of 64, 64 and 22. After the last piece no '
        // +' follows, since ReadValue would then demand another string.
        if (I - K >= StringLineLength) Break = true;
        if (Break && I < S.size())
        {
            *FOut += " +";
            NewLine();
            K = I;
        }
    }
    FIndent -= 2;
}

void TWriter::WriteBoolean(bool Value)
{
    WriteIdent(Value ? "True" : "False");
}

void TWriter::WriteIdent(std::string_view Ident)
{
    BeginValue();
    *FOut += Ident;
}

void TWriter::WriteSet(const std::vector<std::string>& Names)
{
    BeginValue();
    *FOut += '[';
    for (std::size_t I = 0; I < Names.size(); ++I) *FOut += (I ? ", " : "") + Names[I];
    *FOut += ']';
}

// Writes hex digit pairs, starting a new line before every 32 bytes. No bytes at all gives {}.
// ScanBinary skips the line breaks and blanks on reading.
void TWriter::WriteBinary(std::string_view Bytes)
{
    BeginValue();
    static const char Hex[] = "0123456789ABCDEF";
    *FOut += '{';
    FIndent += 2;
    for (std::size_t I = 0; I < Bytes.size(); ++I)
    {
        if (I % BinaryBytesPerLine == 0) NewLine();
        auto B = static_cast<unsigned char>(Bytes[I]);
        *FOut += Hex[B >> 4];
        *FOut += Hex[B & 15];
    }
    FIndent -= 2;
    *FOut += '}';
}

void TWriter::WriteListBegin()
{
    // Comes before FListDepth is raised: the list is itself a value of whatever surrounds it, and
    // must be placed and counted there.
    BeginValue();
    *FOut += '(';
    FIndent += 2;
    ++FListDepth;
}

void TWriter::WriteListEnd()
{
    if (FListDepth == 0) throw EWriteError("WriteListEnd without WriteListBegin");
    *FOut += ')';
    FIndent -= 2;
    --FListDepth;
}

void TWriter::WriteCollectionBegin()
{
    BeginValue();
    *FOut += '<';
    FIndent += 2;
    // The list depth is set aside for the time of the collection, so that lists within an item are
    // counted from 0 and a surplus WriteListEnd there cannot close an outer list.
    // WriteCollectionEnd restores it.
    FSavedListDepths.push_back(FListDepth);
    FListDepth = 0;
}

void TWriter::WriteItemBegin()
{
    if (FSavedListDepths.empty()) throw EWriteError("WriteItemBegin outside a collection");
    NewLine();
    *FOut += "item";
    FIndent += 2;
}

void TWriter::WritePropName(std::string_view Name)
{
    NewLine();
    *FOut += Name;
    *FOut += " = ";
    // Tells BeginValue to keep the next value on this line. If no value follows, the flag is still
    // set when DefineProperty checks at the end.
    FAfterPropName = true;
}

void TWriter::WriteItemEnd()
{
    // Stepped back before the new line, so that "end" lines up with its "item".
    FIndent -= 2;
    NewLine();
    *FOut += "end";
}

void TWriter::WriteCollectionEnd()
{
    if (FSavedListDepths.empty()) throw EWriteError("WriteCollectionEnd without WriteCollectionBegin");
    FIndent -= 2;
    *FOut += '>';
    FListDepth = FSavedListDepths.back();
    FSavedListDepths.pop_back();
}

// ---- the form writer ----

class TFormWriter
{
public:
    // The writer appends to this object's own FOut by address, so the object must stay where it is
    // while writing.
    explicit TFormWriter(TComponent& Root)
    {
        FWriter.FOut = &FOut;
        FWriter.FRoot = &Root;
    }

    std::string Write(TComponent& Root)
    {
        WriteComponent(Root, Root, 0);
        // Moves the text out, so a TFormWriter serves for one Write.
        return std::move(FOut);
    }

private:
    // Writes one component as header, properties, children and "end", the order that ReadBody
    // demands. Indentation is two spaces per level.
    void WriteComponent(TComponent& Component, TComponent& Root, int Depth)
    {
        if (Depth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        FOut.append(static_cast<std::size_t>(2 * Depth), ' ');
        FOut += "object ";
        if (!Component.Name().empty()) FOut += Component.Name() + ": ";
        FOut += Component.ClassName() + "\n";
        WriteProperties(Component, "", 2 * Depth + 2);
        // The component itself decides which children it reports; each is written one level
        // deeper.
        Component.GetChildren([&](TComponent* Child) { WriteComponent(*Child, Root, Depth + 1); }, &Root);
        FOut.append(static_cast<std::size_t>(2 * Depth), ' ');
        FOut += "end\n";
    }

    // Writes "Name = " and puts the shared writer into its starting state. With FListDepth at 0
    // the value that follows stays on this line.
    void BeginProperty(const std::string& Name, int Indent)
    {
        FOut.append(static_cast<std::size_t>(Indent), ' ');
        FOut += Name + " = ";
        FWriter.FIndent = Indent;
        FWriter.FValues = 0;
        FWriter.FListDepth = 0;
    }

    // The reverse of the mask built in ApplyValue: 5 gives the names 0 and 2. Bits without a name
    // are left out.
    static std::vector<std::string> SetNames(TEnumNames Names, std::int64_t Mask)
    {
        std::vector<std::string> Out;
        for (std::size_t I = 0; I < Names.size() && I < 64; ++I)
            if (Mask & (std::int64_t(1) << I)) Out.emplace_back(Names[I]);
        return Out;
    }

    std::string ReferenceName(const TComponent& Target) const
    {
        const TComponent* Root = FWriter.FRoot;
        // A component of this root, or one without an owner, is written by its bare name; for any
        // other the owner's name goes in front.
        if (&Target == Root || Target.Owner() == Root || !Target.Owner()) return Target.Name();
        return Target.Owner()->Name() + "." + Target.Name();
    }

    void WriteProperties(TPersistent& Object, const std::string& Prefix, int Indent)
    {
        for (const TPropInfo& P : Object.Properties())
        {
            // A property that need not be stored is left out, and on loading keeps what the
            // component gave it.
            if (!P.IsStored(Object)) continue;
            const std::string Name = Prefix + P.Name;
            switch (P.Kind)
            {
            // A sub-object has no line of its own; its properties appear as Font.Height and so on.
            // The continue skips the line end below, as the nested call has written its own.
            case TPropKind::pkObject: WriteProperties(P.GetObject(Object), Name + ".", Indent); continue;
            case TPropKind::pkComponent:
            {
                TComponent* Target = P.GetComponent(Object);
                // A null or unnamed target has nothing that could be looked up on reading, so the
                // line is omitted.
                if (!Target || Target->Name().empty()) continue;
                BeginProperty(Name, Indent);
                FWriter.WriteIdent(ReferenceName(*Target));
                break;
            }
            case TPropKind::pkString:
                BeginProperty(Name, Indent);
                FWriter.WriteString(P.GetString(Object));
                break;
            case TPropKind::pkInteger:
            {
                BeginProperty(Name, Indent);
                std::string Ident;
                // Writes the symbolic name when there is one, otherwise the number; ApplyValue
                // accepts both.
                if (P.IntToIdent && P.IntToIdent(P.GetOrdinal(Object), Ident))
                    FWriter.WriteIdent(Ident);
                else
                    FWriter.WriteInteger(P.GetOrdinal(Object));
                break;
            }
            case TPropKind::pkBoolean:
                BeginProperty(Name, Indent);
                FWriter.WriteBoolean(P.GetOrdinal(Object) != 0);
                break;
            case TPropKind::pkFloat:
                BeginProperty(Name, Indent);
                FWriter.WriteFloat(P.GetFloat(Object));
                break;
            case TPropKind::pkEnum:
                BeginProperty(Name, Indent);
                FWriter.WriteIdent(EnumName(P.EnumNames, P.GetOrdinal(Object)));
                break;
            case TPropKind::pkSet:
                BeginProperty(Name, Indent);
                FWriter.WriteSet(SetNames(P.EnumNames, P.GetOrdinal(Object)));
                break;
            case TPropKind::pkStrings:
            {
                TStringList& List = P.GetStrings(Object);
                // The ".Strings" ending is what ApplyProperty looks for when it fills a string
                // list.
                BeginProperty(Name + ".Strings", Indent);
                FWriter.WriteListBegin();
                for (int I = 0; I < List.Count(); ++I) FWriter.WriteString(List[I]);
                FWriter.WriteListEnd();
                break;
            }
            case TPropKind::pkEvent:
                BeginProperty(Name, Indent);
                FWriter.WriteIdent(P.GetMethodName(Object));
                break;
            }
            FOut += '\n';
        }
        // Set after the loop, because BeginProperty and nested WriteProperties calls change both
        // fields. DefineProperties then adds the object's own properties behind the published
        // ones, and the prefix is cleared for the next object.
        FWriter.FIndent = Indent;
        FWriter.FPrefix = Prefix;
        Object.DefineProperties(FWriter);
        FWriter.FPrefix.clear();
    }

    std::string FOut;
    TWriter FWriter;
};

std::string WriteComponentText(TComponent& Root)
{
    TFormWriter Writer(Root);
    return Writer.Write(Root);
}

void SaveFormFile(const std::string& Path, TComponent& Root)
{
    // The text is complete before any file is touched, so an error while writing components leaves
    // the old file as it is.
    const std::string Text = WriteComponentText(Root);
    // The temporary file lies in the same directory as the target, because rename cannot move a
    // file across file systems. mkstemp replaces the X's with a unique ending.
    std::string Temp = Path + ".XXXXXX";
    int Fd = ::mkstemp(Temp.data());
    if (Fd < 0) throw EFCreateError("Cannot create file " + Path + ": " + std::strerror(errno));
    auto Fail = [&](const char* What) {
        // Kept first, since close and unlink may change errno.
        std::string Reason = std::strerror(errno);
        ::close(Fd);
        ::unlink(Temp.c_str());
        throw EWriteError(std::string("Cannot ") + What + " " + Path + ": " + Reason);
    };
    // The new file keeps the old one's permissions, or gets the usual ones.
    struct stat Old{};
    mode_t Mode;
    if (::stat(Path.c_str(), &Old) == 0)
        Mode = Old.st_mode & 07777;
    else
    {
        // The mask can be read only by setting it, so it is put back at once.
        mode_t Mask = ::umask(0);
        ::umask(Mask);
        // With the common mask 022 this gives 0644. It is needed because mkstemp creates the file
        // for its owner alone.
        Mode = 0666 & ~Mask;
    }
    if (::fchmod(Fd, Mode) != 0) Fail("write");
    const char* P = Text.data();
    std::size_t Left = Text.size();
    while (Left > 0)
    {
        // write may take fewer bytes than asked, so the loop advances by N until nothing is left.
        // An interruption by a signal is simply tried again.
        ssize_t N = ::write(Fd, P, Left);
        if (N < 0)
        {
            if (errno == EINTR) continue;
            Fail("write");
        }
        P += N;
        Left -= static_cast<std::size_t>(N);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the final name
    // pointing at an incomplete file.
    if (::fsync(Fd) != 0) Fail("write");
    // close can still report a write error. Fail is not used from here on, as it would close the
    // descriptor a second time.
    if (::close(Fd) != 0)
    {
        std::string Reason = std::strerror(errno);
        ::unlink(Temp.c_str());
        throw EWriteError("Cannot write " + Path + ": " + Reason);
    }
    // Replaces the target in one step: another process sees either the whole old file or the whole
    // new one.
    if (::rename(Temp.c_str(), Path.c_str()) != 0)
    {
        std::string Reason = std::strerror(errno);
        ::unlink(Temp.c_str());
        throw EWriteError("Cannot replace " + Path + ": " + Reason);
    }
    // Make the rename itself durable.
    std::string Dir = Path.find('/') == std::string::npos ? "." : Path.substr(0, Path.rfind('/'));
    // A path such as /a.dfm has its last slash at position 0 and leaves an empty string, which
    // means the root directory.
    if (Dir.empty()) Dir = "/";
    // Failures from here on are ignored, as the new file is already in place under its name.
    int DirFd = ::open(Dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (DirFd >= 0)
    {
        ::fsync(DirFd);
        ::close(DirFd);
    }
}

} // namespace rtl
