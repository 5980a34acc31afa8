#include "platform/components/Streaming.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/components/Properties.h"
#include "platform/components/StreamingDetail.h"
#include "platform/components/TextEncoding.h"
#include "platform/components/TextScanner.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

using namespace streaming;

void TWriter::NewLine()
{
    *FOut += '\n';
    FOut->append(static_cast<std::size_t>(FIndent), ' ');
}

void TWriter::BeginValue()
{
    if (FAfterPropName)
        FAfterPropName = false;
    else if (FListDepth > 0)
        NewLine();
    else
        ++FValues;
}

void TWriter::DefineProperty(const std::string& Name, const std::function<void(TReader&)>& /*ReadData*/,
                             const std::function<void(TWriter&)>& WriteData, bool HasData)
{
    if (!HasData || !WriteData) return;
    std::string FullName = FPrefix + Name;
    FOut->append(static_cast<std::size_t>(FIndent), ' ');
    *FOut += FullName + " = ";
    FValues = 0;
    FListDepth = 0;
    FAfterPropName = false;
    FSavedListDepths.clear();
    WriteData(*this);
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
    if (!std::isfinite(Value)) throw EWriteError("Cannot write the float value " + std::to_string(Value));
    BeginValue();
    // Shortest digits that read back to the same double, laid out as the classic writer does where
    // they fit: 1.5 -> 1.500000000000000000, 1/3 -> 0.333333333333333300.
    char Buf[64];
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
    const int IntDigits = Exponent + 1;
    const int FracDigits = std::max(0, static_cast<int>(Digits.size()) - IntDigits);
    std::string Text;
    if (IntDigits <= 16 && FracDigits <= 18)
    {
        std::string IntPart, FracPart;
        if (IntDigits <= 0)
        {
            IntPart = "0";
            FracPart = std::string(static_cast<std::size_t>(-IntDigits), '0') + Digits;
        }
        else
        {
            IntPart =
                Digits.substr(0, std::min<std::size_t>(Digits.size(), static_cast<std::size_t>(IntDigits)));
            IntPart.append(static_cast<std::size_t>(IntDigits) - IntPart.size(), '0');
            if (Digits.size() > static_cast<std::size_t>(IntDigits))
                FracPart = Digits.substr(static_cast<std::size_t>(IntDigits));
        }
        FracPart.append(18 - FracPart.size(), '0');
        Text = (Negative ? "-" : "") + IntPart + "." + FracPart; // -0.0 keeps its sign
    }
    else
    {
        Text = Mantissa + "E" + (Exponent < 0 ? "-" : "+") + std::to_string(std::abs(Exponent));
    }
    *FOut += Text;
}

void TWriter::WriteString(std::string_view S)
{
    BeginValue();
    if (S.empty())
    {
        *FOut += "''";
        return;
    }
    // Classic ASCII text: printable ASCII in quotes (a quote doubled), every other character as #nnn of
    // its code point, one outside the basic plane as its UTF-16 surrogate pair (#55357#56832). A long
    // value breaks after each 64 UTF-16 units with ' +' and goes on on the next line, one step deeper.
    auto Printable = [](char C) { return C >= ' ' && C <= '~'; };
    FIndent += 2;
    std::size_t Units = 0; // UTF-16 units of the whole value, to know whether it breaks at all
    for (std::size_t I = 0; I < S.size() && Units <= StringLineLength;)
        Units += NextCodePoint(S, I) >= 0x10000 ? 2 : 1;
    if (Units > StringLineLength) NewLine();
    std::size_t I = 0, Line = 0; // Line: units on the current line
    while (I < S.size())
    {
        if (Printable(S[I]))
        {
            *FOut += '\'';
            do
            {
                if (S[I] == '\'') *FOut += '\'';
                *FOut += S[I++];
                ++Line;
            } while (I < S.size() && Printable(S[I]) && Line < StringLineLength);
            *FOut += '\'';
        }
        else
        {
            std::uint32_t Code = NextCodePoint(S, I);
            if (Code >= 0x10000)
            {
                Code -= 0x10000;
                *FOut += '#' + std::to_string(0xD800 + (Code >> 10)) + '#' +
                         std::to_string(0xDC00 + (Code & 0x3FF));
                Line += 2;
            }
            else
            {
                *FOut += '#' + std::to_string(Code);
                ++Line;
            }
        }
        if (Line >= StringLineLength && I < S.size())
        {
            *FOut += " +";
            NewLine();
            Line = 0;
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
    for (std::size_t I = 0; I < Names.size(); ++I)
        *FOut += (I ? ", " : "") + Names[I];
    *FOut += ']';
}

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
    FAfterPropName = true;
}

void TWriter::WriteItemEnd()
{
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

} // namespace rtl
