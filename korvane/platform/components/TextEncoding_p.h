#pragma once
// Strings are UTF-8 inside. What comes from a form file is made so: raw bytes that are valid UTF-8 as a
// whole string are UTF-8, other raw-byte strings are in the form's code page (Windows-1252 unless told),
// and a #nnn code is a Unicode code point (a UTF-16 surrogate pair, #55357#56832, joins into one
// character). Internal to the form reader and writer.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <iconv.h>

#include <korvane/platform/runtime/Exceptions.h>

namespace rtl::streaming
{

// Code points of Windows-1252 0x80..0x9F; the five unassigned bytes keep their own value.
inline std::uint32_t Cp1252ToUnicode(unsigned char B)
{
    static constexpr std::uint16_t High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return B >= 0x80 && B < 0xA0 ? High[B - 0x80] : B;
}

// Appends a code point as UTF-8. Surrogates are written as three bytes (as CESU-8 would) so that a pair
// split over two #nnn codes or two string parts can still be joined; JoinSurrogates finishes the text.
inline void AppendCodePoint(std::string& S, std::uint32_t Code)
{
    if (Code < 0x80)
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

inline bool IsSurrogate(std::uint32_t Code)
{
    return Code >= 0xD800 && Code <= 0xDFFF;
}

// The length of the valid UTF-8 sequence at S[I] and its code point, or 0 when the bytes there are not
// one (a stray continuation byte, an overlong form, a surrogate, a truncated sequence).
inline std::size_t DecodeUtf8(std::string_view S, std::size_t I, std::uint32_t& Code)
{
    auto B = static_cast<unsigned char>(S[I]);
    if (B < 0x80)
    {
        Code = B;
        return 1;
    }
    std::size_t Len;
    std::uint32_t Min;
    if (B >= 0xC2 && B <= 0xDF)
    {
        Len = 2;
        Min = 0x80;
        Code = B & 0x1F;
    }
    else if (B >= 0xE0 && B <= 0xEF)
    {
        Len = 3;
        Min = 0x800;
        Code = B & 0x0F;
    }
    else if (B >= 0xF0 && B <= 0xF4)
    {
        Len = 4;
        Min = 0x10000;
        Code = B & 0x07;
    }
    else
        return 0;
    if (I + Len > S.size()) return 0;
    for (std::size_t K = 1; K < Len; ++K)
    {
        auto C = static_cast<unsigned char>(S[I + K]);
        if ((C & 0xC0) != 0x80) return 0;
        Code = (Code << 6) | (C & 0x3F);
    }
    if (Code < Min || Code > 0x10FFFF || IsSurrogate(Code)) return 0;
    return Len;
}

// The next character of S at I as a code point, a byte that is not UTF-8 read as Windows-1252; I moves on.
inline std::uint32_t NextCodePoint(std::string_view S, std::size_t& I)
{
    std::uint32_t Code = 0;
    std::size_t Len = DecodeUtf8(S, I, Code);
    if (Len == 0)
    {
        Code = Cp1252ToUnicode(static_cast<unsigned char>(S[I]));
        Len = 1;
    }
    I += Len;
    return Code;
}

// Appends raw bytes of a file: valid UTF-8 as it is, any other byte as its Windows-1252 character.
inline void AppendFileBytes(std::string& S, std::string_view Bytes)
{
    std::size_t I = 0;
    while (I < Bytes.size())
    {
        std::size_t Start = I;
        while (I < Bytes.size() && static_cast<unsigned char>(Bytes[I]) < 0x80)
            ++I;
        S.append(Bytes.substr(Start, I - Start));
        if (I >= Bytes.size()) break;
        std::uint32_t Code = 0;
        std::size_t Len = DecodeUtf8(Bytes, I, Code);
        if (Len > 0)
        {
            S.append(Bytes.substr(I, Len));
            I += Len;
        }
        else
            AppendCodePoint(S, Cp1252ToUnicode(static_cast<unsigned char>(Bytes[I++])));
    }
}

inline bool IsValidUtf8(std::string_view S)
{
    std::uint32_t Code = 0;
    for (std::size_t I = 0; I < S.size();)
    {
        if (static_cast<unsigned char>(S[I]) < 0x80)
        {
            ++I;
            continue;
        }
        std::size_t Len = DecodeUtf8(S, I, Code);
        if (Len == 0) return false;
        I += Len;
    }
    return true;
}

// The code page raw-byte strings that are not UTF-8 are in. Windows-1252 by table; any other through
// iconv, opened on first use. A byte the code page has no character for is read as Windows-1252.
class TCodePage
{
  public:
    explicit TCodePage(unsigned Number = 1252) : FNumber(Number)
    {
        if (FNumber == 1252) return;
        FIconv = ::iconv_open("UTF-8", ("CP" + std::to_string(FNumber)).c_str());
        if (FIconv == reinterpret_cast<iconv_t>(-1))
            throw EReadError("Code page " + std::to_string(FNumber) + " is not supported");
    }
    TCodePage(const TCodePage&) = delete;
    TCodePage& operator=(const TCodePage&) = delete;
    ~TCodePage()
    {
        if (FIconv != reinterpret_cast<iconv_t>(-1)) ::iconv_close(FIconv);
    }
    unsigned Number() const { return FNumber; }

    void Append(std::string& S, std::string_view Bytes)
    {
        if (FIconv == reinterpret_cast<iconv_t>(-1))
        {
            for (char C : Bytes)
                AppendCodePoint(S, Cp1252ToUnicode(static_cast<unsigned char>(C)));
            return;
        }
        ::iconv(FIconv, nullptr, nullptr, nullptr, nullptr);
        char* In = const_cast<char*>(Bytes.data());
        std::size_t InLeft = Bytes.size();
        char Buf[256];
        while (InLeft > 0)
        {
            char* Out = Buf;
            std::size_t OutLeft = sizeof Buf;
            const std::size_t Done = ::iconv(FIconv, &In, &InLeft, &Out, &OutLeft);
            S.append(Buf, static_cast<std::size_t>(Out - Buf));
            if (Done == static_cast<std::size_t>(-1) && errno != E2BIG)
            {
                // Not a character of the code page (or cut off at the end): that byte alone.
                AppendCodePoint(S, Cp1252ToUnicode(static_cast<unsigned char>(*In)));
                ++In;
                --InLeft;
                ::iconv(FIconv, nullptr, nullptr, nullptr, nullptr);
            }
        }
    }

  private:
    unsigned FNumber;
    iconv_t FIconv = reinterpret_cast<iconv_t>(-1);
};

// Windows-1252, which holds no state: shared.
inline TCodePage& Windows1252()
{
    static TCodePage Page;
    return Page;
}

// A raw-byte string of a file: as it is when valid UTF-8, else all of it in the code page.
inline void AppendRawString(std::string& S, std::string_view Bytes, TCodePage* CodePage)
{
    if (IsValidUtf8(Bytes))
        S.append(Bytes);
    else
        (CodePage ? *CodePage : Windows1252()).Append(S, Bytes);
}

// Joins the three-byte surrogates AppendCodePoint wrote: a high one followed by a low one becomes the
// character they encode; one without its partner becomes U+FFFD.
inline std::string JoinSurrogates(std::string_view S)
{
    auto SurrogateAt = [&](std::size_t I) -> std::uint32_t
    {
        if (I + 3 > S.size() || static_cast<unsigned char>(S[I]) != 0xED) return 0;
        auto B1 = static_cast<unsigned char>(S[I + 1]);
        auto B2 = static_cast<unsigned char>(S[I + 2]);
        if (B1 < 0xA0 || B1 > 0xBF || (B2 & 0xC0) != 0x80) return 0;
        return 0xD000u | ((B1 & 0x3Fu) << 6) | (B2 & 0x3Fu);
    };
    std::string Out;
    Out.reserve(S.size());
    for (std::size_t I = 0; I < S.size();)
    {
        std::uint32_t Hi = SurrogateAt(I);
        if (!Hi)
        {
            Out += S[I++];
            continue;
        }
        std::uint32_t Lo = SurrogateAt(I + 3);
        if (Hi < 0xDC00 && Lo >= 0xDC00)
        {
            AppendCodePoint(Out, 0x10000 + ((Hi - 0xD800) << 10) + (Lo - 0xDC00));
            I += 6;
        }
        else
        {
            AppendCodePoint(Out, 0xFFFD);
            I += 3;
        }
    }
    return Out;
}

// Text for a message: at most about Max characters, cut at a character boundary and marked with "...",
// so that a huge token is never echoed whole.
inline std::string Clip(std::string_view S, std::size_t Max = 80)
{
    std::size_t I = 0, Chars = 0;
    while (I < S.size() && Chars < Max)
    {
        NextCodePoint(S, I);
        ++Chars;
    }
    std::string Out;
    AppendFileBytes(Out, S.substr(0, I));
    if (I < S.size()) Out += "...";
    return Out;
}

// A name for a message, clipped, its control characters as #nnn: Invalid class name '#0'.
inline std::string QuotedName(std::string_view S)
{
    std::string Out;
    for (char C : Clip(S))
    {
        if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F)
            Out += '#' + std::to_string(static_cast<unsigned char>(C));
        else
            Out += C;
    }
    return "'" + Out + "'";
}

// Clips every quoted run ('...') of a message that came from elsewhere (a setter, a stream property's
// reader) and makes the whole valid UTF-8.
inline std::string ClipQuoted(std::string_view Message, std::size_t Max = 80)
{
    std::string Out;
    std::size_t I = 0;
    while (I < Message.size())
    {
        std::size_t Open = Message.find('\'', I);
        std::size_t Close = Open == std::string_view::npos ? Open : Message.find('\'', Open + 1);
        if (Close == std::string_view::npos)
        {
            Out += Clip(Message.substr(I), 4 * Max);
            break;
        }
        AppendFileBytes(Out, Message.substr(I, Open + 1 - I));
        Out += Clip(Message.substr(Open + 1, Close - Open - 1), Max);
        Out += '\'';
        I = Close + 1;
    }
    return Out;
}

} // namespace rtl::streaming
