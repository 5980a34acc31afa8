// The text form format's canonical layout (the parser is TextParser.cpp).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/components/Streaming.h"
#include "platform/components/StreamingDetail.h"
#include "platform/components/TextEncoding.h"
#include "platform/components/TextScanner.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

namespace streaming
{

std::string TPlacer::Where(const std::string& Path, int Line) const
{
    std::string Place;
    if (!FileName.empty()) Place = Clip(FileName, 4096);
    if (Line > 0)
        Place +=
            (Place.empty() ? "" : ", ") + std::string(Offsets ? "offset " : "line ") + std::to_string(Line);
    std::string Result = Path.empty() ? std::string("form") : Path;
    if (Result.size() > 200)
    {
        // Each name cut on its own: the path stays readable.
        std::string Short;
        // The bound is <= because the last part sets Dot to the size and so Start to one past it,
        // which ends the loop. A path ending in a dot still gets its empty last part.
        for (std::size_t Start = 0; Start <= Result.size();)
        {
            std::size_t Dot = Result.find('.', Start);
            if (Dot == std::string::npos) Dot = Result.size();
            Short += (Short.empty() ? "" : ".") + Clip(std::string_view(Result).substr(Start, Dot - Start));
            Start = Dot + 1;
        }
        Result = Short;
    }
    if (!Place.empty()) Result += " (" + Place + ")";
    return Result;
}

} // namespace streaming

using namespace streaming;

namespace
{

// The canonical layout, as the classic writer lays a form out.
class TTextLayout
{
  public:
    // Moves the text out, so a layout object serves for one form; WriteFormText makes a new one
    // for each call.
    std::string Write(const TFormObject& Root)
    {
        WriteObject(Root, 0);
        return std::move(FOut);
    }

  private:
    void Indent(int N) { FOut.append(static_cast<std::size_t>(N), ' '); }

    // What a binary file may hold and text cannot: a name that is no (dotted) identifier.
    static const std::string& Name(const std::string& S, const char* What)
    {
        // Returns the very string it was given, so calls can stand inside the output expressions.
        // The accepted shape is what TScanner::ScanIdent reads back as a single token.
        bool Valid = !S.empty() && IsIdentStart(S[0]);
        // A dot counts only with an identifier start right after it: "Font.Height" passes, "A.",
        // "A..B" and "A.1" do not.
        for (std::size_t I = 1; Valid && I < S.size(); ++I)
            Valid = IsIdentChar(S[I]) || (S[I] == '.' && I + 1 < S.size() && IsIdentStart(S[I + 1]));
        if (!Valid) throw EWriteError(std::string(What) + " '" + Clip(S) + "' cannot be written as text");
        return S;
    }
    void NewLine(int N)
    {
        FOut += '\n';
        Indent(N);
    }

    void WriteObject(const TFormObject& O, int Depth)
    {
        // Tested before anything is written for the object, which also bounds the recursion over
        // Children.
        if (Depth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        const int At = 2 * Depth;
        Indent(At);
        FOut += O.Kind == TFormObjectKind::okInherited ? "inherited "
                : O.Kind == TFormObjectKind::okInline  ? "inline "
                                                       : "object ";
        if (!O.Name.empty()) FOut += Name(O.Name, "The component name") + ": ";
        FOut += Name(O.ClassName, "The class name");
        // A negative Position means that none was given; zero is a real one and is written as
        // "[0]".
        if (O.Position >= 0) FOut += "[" + std::to_string(O.Position) + "]";
        FOut += '\n';
        for (const TFormProperty& P : O.Properties)
        {
            Indent(At + 2);
            FOut += Name(P.Name, "The property name") + " = ";
            std::size_t I = 0;
            WriteValue(P.Values, I, At + 2);
            if (I != P.Values.size())
                throw EWriteError("Property " + P.Name + " must hold exactly one value");
            FOut += '\n';
        }
        for (const TFormObject& Child : O.Children)
            WriteObject(Child, Depth + 1);
        Indent(At);
        FOut += "end\n";
    }

    // Reads that may run off the end of the items go through here, so a list without its
    // terminator raises an error instead of reading past the vector.
    static const TValueItem& At(const std::vector<TValueItem>& V, std::size_t I)
    {
        if (I >= V.size()) throw EWriteError("A value ends early");
        return V[I];
    }

    // One value from V[I] on, I moved past it; At is the indent of the line the value starts on.
    void WriteValue(const std::vector<TValueItem>& V, std::size_t& I, int Indent)
    {
        const TValueItem& Item = At(V, I++);
        switch (Item.Type)
        {
        // List, set and collection loops consume their own terminators, so a vaNull met here
        // belongs to none of them.
        case TValueType::vaNull:
            throw EWriteError("An end of list without its list");
        case TValueType::vaList:
            FOut += '(';
            // Nested lists need no counter: the recursive call eats an inner list together with
            // its vaNull, so the one seen here closes this list. An empty list comes out as "()",
            // and the closing bracket stays on the line of the last element.
            while (At(V, I).Type != TValueType::vaNull)
            {
                NewLine(Indent + 2);
                WriteValue(V, I, Indent + 2);
            }
            ++I;
            FOut += ')';
            return;
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64:
            FOut += std::to_string(Item.Int);
            return;
        // These two carry no suffix. The s, c and d of the next cases keep the stored type visible
        // in the text, though TScanner::ScanNumber skips the letter and yields just the number.
        case TValueType::vaExtended:
        case TValueType::vaDouble:
            FOut += FloatText(Item.Float);
            return;
        case TValueType::vaSingle:
            FOut += FloatText(Item.Float) + "s";
            return;
        case TValueType::vaCurrency:
            FOut += FloatText(Item.Float) + "c";
            return;
        case TValueType::vaDate:
            FOut += FloatText(Item.Float) + "d";
            return;
        case TValueType::vaString:
        case TValueType::vaLString:
        case TValueType::vaWString:
        case TValueType::vaUTF8String:
            WriteString(Item.Text, Indent + 2);
            return;
        case TValueType::vaIdent:
            FOut += Name(Item.Text, "The identifier");
            return;
        case TValueType::vaFalse:
            FOut += "False";
            return;
        case TValueType::vaTrue:
            FOut += "True";
            return;
        case TValueType::vaNil:
            FOut += "nil";
            return;
        case TValueType::vaSet:
            FOut += '[';
            // Elements are identifiers only: each Text goes through Name, and nothing else in the
            // item is looked at.
            for (bool First = true; At(V, I).Type != TValueType::vaNull; First = false)
                FOut += (First ? "" : ", ") + Name(V[I++].Text, "The set element");
            ++I;
            FOut += ']';
            return;
        case TValueType::vaBinary:
        {
            static const char Hex[] = "0123456789ABCDEF";
            FOut += '{';
            for (std::size_t K = 0; K < Item.Text.size(); ++K)
            {
                // True for K = 0 as well, so a value with bytes starts on a line of its own, while
                // an empty one stays "{}" on the property's line.
                if (K % BinaryBytesPerLine == 0) NewLine(Indent + 2);
                // Without the unsigned cast a byte from 0x80 up could be negative where char is
                // signed, and the shift would index before the table.
                auto B = static_cast<unsigned char>(Item.Text[K]);
                FOut += Hex[B >> 4];
                FOut += Hex[B & 15];
            }
            FOut += '}';
            return;
        }
        case TValueType::vaCollection:
            WriteCollection(V, I, Indent + 2);
            return;
        }
    }

    //   Entries = <
    //     item
    //       Text = 'first'
    //     end>
    void WriteCollection(const std::vector<TValueItem>& V, std::size_t& I, int Indent)
    {
        FOut += '<';
        // Two kinds of vaNull meet here: the one ending an item is consumed by the inner loop, so
        // the one seen at this level ends the collection.
        while (At(V, I).Type != TValueType::vaNull)
        {
            NewLine(Indent);
            FOut += "item";
            if (IsIntegerType(V[I].Type) && !V[I].PropName) FOut += " [" + std::to_string(V[I++].Int) + "]";
            if (At(V, I).Type != TValueType::vaList || V[I].PropName)
                throw EWriteError("A collection item without its list");
            ++I;
            // An item is a run of pairs, a name flagged PropName and then one value. The flag is
            // part of the test so that only an unflagged vaNull closes the item.
            while (!(At(V, I).Type == TValueType::vaNull && !V[I].PropName))
            {
                if (!V[I].PropName) throw EWriteError("A collection item value without its property name");
                NewLine(Indent + 2);
                FOut += Name(V[I++].Text, "The property name") + " = ";
                WriteValue(V, I, Indent + 2);
            }
            ++I;
            NewLine(Indent);
            FOut += "end";
        }
        ++I;
        FOut += '>';
    }

    // Classic ASCII text: printable ASCII in quotes (a quote doubled), every other character as #nnn of
    // its code point, one outside the basic plane as its UTF-16 surrogate pair (#55357#56832). A long
    // value breaks after each 64 UTF-16 units with ' +' and goes on on the next line.
    void WriteString(std::string_view S, int Indent)
    {
        // The loop below writes nothing for an empty value, which would leave the property without
        // any value at all.
        if (S.empty())
        {
            FOut += "''";
            return;
        }
        auto Printable = [](char C) { return C >= ' ' && C <= '~'; };
        std::size_t Units = 0; // of the whole value, to know whether it breaks at all
        // Counting stops as soon as the limit is passed, so a very long value is not walked twice.
        for (std::size_t I = 0; I < S.size() && Units <= StringLineLength;)
            Units += NextCodePoint(S, I) >= 0x10000 ? 2 : 1;
        // A value that will break starts on its own line, so its pieces line up under each other.
        if (Units > StringLineLength) NewLine(Indent);
        std::size_t I = 0, Line = 0; // Line: units on the current line
        while (I < S.size())
        {
            if (Printable(S[I]))
            {
                FOut += '\'';
                // Runs at least once: Line is below the limit here, as it is reset whenever it
                // reaches it. A doubled quote counts as one unit, since it stands for one
                // character.
                do
                {
                    if (S[I] == '\'') FOut += '\'';
                    FOut += S[I++];
                    ++Line;
                } while (I < S.size() && Printable(S[I]) && Line < StringLineLength);
                FOut += '\'';
            }
            else
            {
                std::uint32_t Code = NextCodePoint(S, I);
                if (Code >= 0x10000)
                {
                    // For U+1F600 the rest is 0xF600: its upper bits give 61 and 55296 + 61 =
                    // 55357, its lower ten give 512 and 56320 + 512 = 56832.
                    Code -= 0x10000;
                    FOut += '#' + std::to_string(0xD800 + (Code >> 10)) + '#' +
                            std::to_string(0xDC00 + (Code & 0x3FF));
                    Line += 2;
                }
                else
                {
                    FOut += '#' + std::to_string(Code);
                    ++Line;
                }
            }
            // The test is >= because a surrogate pair starting at 63 units takes the line to 65; a
            // pair is never split. No " +" follows the last character, as it would promise another
            // piece.
            if (Line >= StringLineLength && I < S.size())
            {
                FOut += " +";
                NewLine(Indent);
                Line = 0;
            }
        }
    }

    std::string FOut;
};

} // namespace

namespace streaming
{

// Shortest digits that read back to the same double, laid out as the classic writer does where they
// fit: 1.5 -> 1.500000000000000000, 1/3 -> 0.333333333333333300, -0.0 keeps its sign.
std::string FloatText(double Value)
{
    if (!std::isfinite(Value)) throw EWriteError("Cannot write the float value " + std::to_string(Value));
    char Buf[64];
    // Without a precision argument to_chars gives the shortest digits that read back exactly. The
    // buffer is far larger than the longest such double, so the error code is not needed.
    auto [End, Ec] = std::to_chars(Buf, Buf + sizeof Buf, Value, std::chars_format::scientific);
    (void)Ec;
    std::string Sci(Buf, End);
    std::size_t EPos = Sci.find('e');
    std::string Mantissa = Sci.substr(0, EPos);
    int Exponent = std::stoi(Sci.substr(EPos + 1));
    bool Negative = !Mantissa.empty() && Mantissa[0] == '-';
    std::string Digits;
    // Drops sign and point, leaving the bare digits: 1.5 arrives as "1.5e+00" and gives "15" with
    // exponent 0, so one digit goes before the point and one after.
    for (char C : Mantissa)
        if (IsDigit(C)) Digits += C;
    const int IntDigits = Exponent + 1;
    const int FracDigits = std::max(0, static_cast<int>(Digits.size()) - IntDigits);
    // What does not fit keeps its exponent: 1e16 needs 17 integer digits and becomes "1E+16", and
    // 1e-19 needs 19 decimals and becomes "1E-19". Mantissa still has its own sign here.
    if (IntDigits > 16 || FracDigits > 18)
        return Mantissa + "E" + (Exponent < 0 ? "-" : "+") + std::to_string(std::abs(Exponent));
    std::string IntPart, FracPart;
    if (IntDigits <= 0)
    {
        IntPart = "0";
        FracPart = std::string(static_cast<std::size_t>(-IntDigits), '0') + Digits;
    }
    else
    {
        IntPart = Digits.substr(0, std::min<std::size_t>(Digits.size(), static_cast<std::size_t>(IntDigits)));
        // Fills up whole numbers whose digits run out before the point: 1500 has the digits "15"
        // and four integer places, so two zeros are added.
        IntPart.append(static_cast<std::size_t>(IntDigits) - IntPart.size(), '0');
        if (Digits.size() > static_cast<std::size_t>(IntDigits))
            FracPart = Digits.substr(static_cast<std::size_t>(IntDigits));
    }
    // Cannot wrap below zero: FracPart holds FracDigits characters, and more than 18 of them took
    // the exponent form above.
    FracPart.append(18 - FracPart.size(), '0');
    return (Negative ? "-" : "") + IntPart + "." + FracPart;
}

} // namespace streaming

// Only the first four bytes decide. Shorter or empty data simply compares unequal and is taken as
// text.
bool IsBinaryForm(std::string_view Data)
{
    return Data.substr(0, 4) == "TPF0";
}

// The format follows from the content alone; FileName is passed on but has no part in the choice.
// The overload with a sink chooses in the same way.
TFormObject ParseForm(std::string_view Data, const std::string& FileName)
{
    return IsBinaryForm(Data) ? ParseFormBinary(Data, FileName) : ParseFormText(Data, FileName);
}

namespace streaming
{

void ParseForm(std::string_view Data, const std::string& FileName, TFormSink& Sink)
{
    if (IsBinaryForm(Data))
        ParseFormBinary(Data, FileName, Sink);
    else
        ParseFormText(Data, FileName, Sink);
}

namespace
{
// Each part of the tree goes once told: the tree is used up as it would never have been held whole.
void TellObject(TFormObject& O, std::string& Path, int Depth, TFormSink& Sink)
{
    // The sink decides for each object. With tkWhole it gets the object with properties and
    // children intact, and no End follows; otherwise the properties are dropped, the children are
    // told one by one and End closes the object.
    if (Sink.Object(O, Path, Depth) == TTake::tkWhole)
    {
        Sink.Whole(O, Depth);
        return;
    }
    // Swapping with a temporary gives the memory back at once; clear() would keep the capacity.
    std::vector<TFormProperty>().swap(O.Properties);
    for (TFormObject& Child : O.Children)
    {
        // One string serves the whole walk: "Form1" grows to "Form1.Edit1" for the child and is
        // cut back to Mark before the next one.
        const std::size_t Mark = Path.size();
        Path += '.';
        Path += Child.Name.empty() ? Child.ClassName : Child.Name;
        TellObject(Child, Path, Depth + 1, Sink);
        Path.resize(Mark);
        // Frees the child's subtree before its next sibling is told. The emptied element stays, so
        // the loop over Children remains valid.
        Child = TFormObject();
    }
    Sink.End(Depth);
}
} // namespace

// Consumes the tree: unless the sink takes the root whole, the caller's Root comes back without
// its properties and with emptied children.
void TellForm(TFormObject& Root, TFormSink& Sink)
{
    std::string Path = Root.Name.empty() ? Root.ClassName : Root.Name;
    TellObject(Root, Path, 0, Sink);
}

} // namespace streaming

std::string WriteFormText(const TFormObject& Root)
{
    return TTextLayout().Write(Root);
}

} // namespace rtl
