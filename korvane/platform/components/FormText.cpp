// The text form format's canonical layout (the parser is TextParser.cpp).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/components/FormOutput_p.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextEncoding_p.h>
#include <korvane/platform/components/TextScanner_p.h>
#include <korvane/platform/runtime/SysUtils.h>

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

// The canonical layout, as the classic writer lays a form out, written as the writer's calls come. Kept
// text (AsRead) puts a part of a tree back as it was read while it would be written as it was read.
class TTextOutput final : public TFormOutput
{
  public:
    explicit TTextOutput(std::string& Out, bool CrLf = false, bool AsRead = false, int Depth = 0)
        : FOut(Out), FEol(CrLf ? "\r\n" : "\n"), FAsRead(AsRead), FDepth(Depth)
    {
    }

    void Property(const TFormProperty& P) override
    {
        // Lines kept as read for a property unchanged since (no canonical text to compare with).
        if (FAsRead && P.Source && P.Source->Canonical.empty())
        {
            FOut += P.Source->Text;
            return;
        }
        const std::size_t Mark = FOut.size();
        TFormOutput::Property(P);
        if (FAsRead && P.Source) AsRead(Mark, *P.Source);
    }
    void Object(const TFormObject& O) override
    {
        if (!FAsRead || !O.Source)
        {
            TFormOutput::Object(O);
            return;
        }
        const std::size_t Mark = FOut.size();
        BeginObject(O.Kind, O.Name, O.ClassName, O.Position);
        AsRead(Mark, *O.Source);
        if (std::string_view(FOut).substr(Mark) == O.Source->Text) EndIndentOf(O.Source->Text);
        for (const TFormProperty& P : O.Properties)
            Property(P);
        for (const TFormObject& Child : O.Children)
            Object(Child);
        EndObject();
    }

    void Verbatim(const TFormProperty*, std::string_view Lines) override { FOut += Lines; }
    bool WritesLines() const override { return true; }
    void VerbatimHeader(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName, int Position,
                        std::string_view Line) override
    {
        const std::size_t Mark = FOut.size();
        BeginObject(Kind, Name, ClassName, Position);
        FOut.resize(Mark);
        FOut += Line;
        EndIndentOf(Line);
    }

    void BeginObject(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                     int Position) override
    {
        if (FDepth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        Indent(2 * FDepth);
        FOut += Kind == TFormObjectKind::okInherited ? "inherited "
                : Kind == TFormObjectKind::okInline  ? "inline "
                                                     : "object ";
        if (!Name.empty())
        {
            FOut += Checked(Name, "The component name");
            FOut.append(": ", 2);
        }
        FOut += Checked(ClassName, "The class name");
        if (Position >= 0)
        {
            FOut += '[';
            Number(Position);
            FOut += ']';
        }
        LineEnd();
        ++FDepth;
    }
    void EndObject() override
    {
        --FDepth;
        if (!FEndIndents.empty() && FEndIndents.back().first == FDepth)
        {
            FOut += FEndIndents.back().second;
            FEndIndents.pop_back();
        }
        else
            Indent(2 * FDepth);
        FOut.append("end", 3);
        LineEnd();
    }
    void BeginProperty(std::string_view Name) override
    {
        Indent(2 * FDepth);
        FOut += Checked(Name, "The property name");
        FOut.append(" = ", 3);
        FOpen.clear();
    }
    void BeginCheckedProperty(std::string_view Name, std::uint64_t) override
    {
        Indent(2 * FDepth);
        FOut.append(Name);
        FOut.append(" = ", 3);
        FOpen.clear();
    }
    void EndProperty() override { LineEnd(); }

    void Integer(std::int64_t Value) override
    {
        ValueIndent();
        Number(Value);
    }
    void Currency(std::int64_t Units) override
    {
        ValueIndent();
        FOut += CurrencyToText(Units, 18) + 'c';
    }
    void Float(TValueType Type, double Value) override
    {
        if (Type == TValueType::vaCurrency) return Currency(std::llround(Value * 10000));
        ValueIndent();
        FOut += FloatText(Value);
        if (Type == TValueType::vaSingle) FOut += 's';
        if (Type == TValueType::vaCurrency) FOut += 'c';
        if (Type == TValueType::vaDate) FOut += 'd';
    }
    void String(std::string_view Value) override { WriteString(Value, ValueIndent() + 2); }
    void Ident(std::string_view Value) override
    {
        ValueIndent();
        FOut += Checked(Value, "The identifier");
    }
    void Constant(TValueType Type) override
    {
        ValueIndent();
        FOut += Type == TValueType::vaTrue ? "True" : Type == TValueType::vaFalse ? "False" : "nil";
    }
    void Binary(std::string_view Bytes) override
    {
        static const char Hex[] = "0123456789ABCDEF";
        const int At = ValueIndent() + 2;
        FOut += '{';
        for (std::size_t K = 0; K < Bytes.size(); ++K)
        {
            if (K % BinaryBytesPerLine == 0) NewLine(At);
            auto B = static_cast<unsigned char>(Bytes[K]);
            FOut += Hex[B >> 4];
            FOut += Hex[B & 15];
        }
        FOut += '}';
    }
    void ListBegin() override { Open(TOpen::List, ValueIndent(), '('); }
    void ListEnd() override { Close(')'); }
    void SetBegin() override { Open(TOpen::Set, ValueIndent(), '['); }
    void SetElement(std::string_view Name) override
    {
        if (FOpen.back().Count++ > 0) FOut += ", ";
        FOut += Checked(Name, "The set element");
    }
    void SetEnd() override { Close(']'); }
    //   Entries = <
    //     item
    //       Text = 'first'
    //     end>
    void CollectionBegin() override { Open(TOpen::Collection, ValueIndent() + 2, '<'); }
    void ItemBegin(const std::int64_t* Order) override
    {
        const int At = FOpen.back().Indent;
        NewLine(At);
        FOut += "item";
        if (Order)
        {
            FOut += " [";
            Number(*Order);
            FOut += ']';
        }
        FOpen.push_back({TOpen::Item, At, 0});
    }
    void PropName(std::string_view Name) override
    {
        NewLine(FOpen.back().Indent + 2);
        FOut += Checked(Name, "The property name");
        FOut += " = ";
    }
    void ItemEnd() override
    {
        const int At = FOpen.back().Indent;
        FOpen.pop_back();
        NewLine(At);
        FOut += "end";
    }
    void CollectionEnd() override { Close('>'); }

  private:
    struct TOpen
    {
        enum TKind : std::uint8_t
        {
            List,
            Set,
            Collection,
            Item
        } Kind;
        int Indent; // of the line the list starts on; a collection's and an item's: of their item lines
        int Count;
    };

    void Indent(int N) { FOut.append(static_cast<std::size_t>(N), ' '); }
    void NewLine(int N)
    {
        LineEnd();
        Indent(N);
    }
    void LineEnd()
    {
        if (FEol.size() > 1) FOut += '\r';
        FOut += '\n';
    }
    void Number(std::int64_t Value)
    {
        char Buf[24];
        auto [End, Ec] = std::to_chars(Buf, Buf + sizeof Buf, Value);
        (void)Ec;
        FOut.append(Buf, End);
    }

    // What a binary file may hold and text cannot: a name that is no (dotted) identifier.
    static std::string_view Checked(std::string_view S, const char* What)
    {
        if (!WritableName(S))
            throw EWriteError(std::string(What) + " '" + Clip(S) + "' cannot be written as text");
        return S;
    }

    // Where the next value starts: a list's each on a line of its own. The indent of that line.
    int ValueIndent()
    {
        if (FOpen.empty()) return 2 * FDepth;
        const TOpen& In = FOpen.back();
        if (In.Kind != TOpen::List) return In.Indent + 2; // after an item's property name
        NewLine(In.Indent + 2);
        return In.Indent + 2;
    }
    void Open(TOpen::TKind Kind, int Indent, char Bracket)
    {
        FOut += Bracket;
        FOpen.push_back({Kind, Indent, 0});
    }
    void Close(char Bracket)
    {
        FOpen.pop_back();
        FOut += Bracket;
    }

    void WriteString(std::string_view S, int Indent);

    // The part written from Mark on is what it was when read: its text as read instead.
    void AsRead(std::size_t Mark, const TSourceText& Source)
    {
        // No canonical text: kept as read by the component writer, which knows it unchanged.
        if (!Source.Canonical.empty() && std::string_view(FOut).substr(Mark) != Source.Canonical) return;
        FOut.resize(Mark);
        FOut += Source.Text;
    }

    // An object's end is indented as its header line was read, when that was not as the writer indents:
    // the depth it ends at and the header's indentation (in the source text, which outlives the writing).
    void EndIndentOf(std::string_view Header)
    {
        const std::string_view Indentation = Header.substr(0, Header.find_first_not_of(" \t"));
        if (Indentation.size() == static_cast<std::size_t>(2 * (FDepth - 1)) &&
            Indentation.find('\t') == std::string_view::npos)
            return;
        FEndIndents.emplace_back(FDepth - 1, Indentation);
    }

    std::string& FOut;
    std::vector<std::pair<int, std::string_view>> FEndIndents;
    std::string_view FEol;
    bool FAsRead;
    int FDepth;                 // objects open; properties are written at twice that
    std::vector<TOpen> FOpen{}; // lists, sets, collections and items open in the current value
};

// Classic ASCII text: printable ASCII in quotes (a quote doubled), every other character as #nnn of its
// code point, one outside the basic plane as its UTF-16 surrogate pair (#55357#56832). A long value
// breaks after each 64 UTF-16 units with ' +' and goes on on the next line.
void TTextOutput::WriteString(std::string_view S, int Indent)
{
    if (S.empty())
    {
        FOut += "''";
        return;
    }
    auto Printable = [](char C) { return C >= ' ' && C <= '~'; };
    // A character is at least one byte and at most two units: a short value never breaks.
    if (S.size() > StringLineLength)
    {
        std::size_t Units = 0;
        for (std::size_t I = 0; I < S.size() && Units <= StringLineLength;)
            Units += NextCodePoint(S, I) >= 0x10000 ? 2 : 1;
        if (Units > StringLineLength) NewLine(Indent);
    }
    std::size_t I = 0, Line = 0; // Line: units on the current line
    while (I < S.size())
    {
        if (Printable(S[I]))
        {
            const std::size_t Stop = std::min(S.size(), I + (StringLineLength - Line));
            std::size_t End = I + 1;
            while (End < Stop && Printable(S[End]))
                ++End;
            Line += End - I;
            FOut += '\'';
            // Searched within the run only: a search to the end of S for each run is quadratic.
            const std::string_view Run = S.substr(0, End);
            for (std::size_t Quote; (Quote = Run.find('\'', I)) != Run.npos; I = Quote + 1)
                FOut.append(S.substr(I, Quote + 1 - I)) += '\'';
            FOut.append(S.substr(I, End - I));
            FOut += '\'';
            I = End;
        }
        else
        {
            std::uint32_t Code = NextCodePoint(S, I);
            if (Code >= 0x10000)
            {
                Code -= 0x10000;
                FOut += '#';
                Number(0xD800 + (Code >> 10));
                FOut += '#';
                Number(0xDC00 + (Code & 0x3FF));
                Line += 2;
            }
            else
            {
                FOut += '#';
                Number(Code);
                ++Line;
            }
        }
        if (Line >= StringLineLength && I < S.size())
        {
            FOut += " +";
            NewLine(Indent);
            Line = 0;
        }
    }
}

} // namespace

namespace streaming
{

bool WritableName(std::string_view Name)
{
    bool Valid = !Name.empty() && IsIdentStart(Name[0]);
    for (std::size_t I = 1; Valid && I < Name.size(); ++I)
        Valid = IsIdentChar(Name[I]) || (Name[I] == '.' && I + 1 < Name.size() && IsIdentStart(Name[I + 1]));
    return Valid;
}

std::unique_ptr<TFormOutput> TextOutput(std::string& Out, bool CrLf, bool AsRead)
{
    return std::make_unique<TTextOutput>(Out, CrLf, AsRead);
}

void CanonicalHeader(const TFormObject& O, int Depth, bool CrLf, std::string& Out)
{
    TTextOutput(Out, CrLf, false, Depth).BeginObject(O.Kind, O.Name, O.ClassName, O.Position);
}

void CanonicalProperty(const TFormProperty& P, int Depth, bool CrLf, std::string& Out)
{
    TTextOutput Text(Out, CrLf, false, Depth + 1);
    Text.TFormOutput::Property(P);
}

// Shortest digits that read back to the same double, laid out as the classic writer does where they
// fit: 1.5 -> 1.500000000000000000, 1/3 -> 0.333333333333333300, -0.0 keeps its sign.
std::string FloatText(double Value)
{
    if (!std::isfinite(Value)) throw EWriteError("Cannot write the float value " + std::to_string(Value));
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
        IntPart.append(static_cast<std::size_t>(IntDigits) - IntPart.size(), '0');
        if (Digits.size() > static_cast<std::size_t>(IntDigits))
            FracPart = Digits.substr(static_cast<std::size_t>(IntDigits));
    }
    FracPart.append(18 - FracPart.size(), '0');
    return (Negative ? "-" : "") + IntPart + "." + FracPart;
}

} // namespace streaming

bool IsBinaryForm(std::string_view Data)
{
    return BinaryFormStart(Data) != std::string_view::npos;
}

TFormObject ParseForm(std::string_view Data, const std::string& FileName, unsigned CodePage)
{
    return IsBinaryForm(Data) ? ParseFormBinary(Data, FileName, CodePage)
                              : ParseFormText(Data, FileName, CodePage, true);
}

namespace streaming
{

void ParseForm(std::string_view Data, const std::string& FileName, TFormSink& Sink, unsigned CodePage)
{
    if (IsBinaryForm(Data))
        ParseFormBinary(Data, FileName, Sink, CodePage);
    else
        ParseFormText(Data, FileName, Sink, CodePage);
}

namespace
{
// Each part of the tree goes once told: the tree is used up as it would never have been held whole.
void TellObject(TFormObject& O, std::string& Path, int Depth, TFormSink& Sink)
{
    if (Sink.Object(O, Path, Depth) == TTake::tkWhole)
    {
        Sink.Whole(O, Depth);
        return;
    }
    std::vector<TFormProperty>().swap(O.Properties);
    for (TFormObject& Child : O.Children)
    {
        const std::size_t Mark = Path.size();
        Path += '.';
        Path += Child.Name.empty() ? Child.ClassName : Child.Name;
        TellObject(Child, Path, Depth + 1, Sink);
        Path.resize(Mark);
        Child = TFormObject();
    }
    Sink.End(Depth);
}
} // namespace

void TellForm(TFormObject& Root, TFormSink& Sink)
{
    std::string Path = Root.Name.empty() ? Root.ClassName : Root.Name;
    TellObject(Root, Path, 0, Sink);
}

} // namespace streaming

std::string WriteFormText(const TFormObject& Root, TFormLayout Layout)
{
    std::string Out;
    const bool AsRead = Layout == TFormLayout::flAsRead;
    TextOutput(Out, AsRead && Root.CrLf, AsRead)->Object(Root);
    return Out;
}

} // namespace rtl
