// The classic binary form format:
//   "TPF0", then one object: [0xF0 | flags, child position if flagged], class name, object name (short
//   strings), properties (short-string name, value) up to an empty name, children up to a 0 byte.
// A value is its type byte (TValueType) and its data, little-endian: integers of 1, 2, 4 or 8 bytes,
// 10-byte extended floats, short (1-byte length) and long (4-byte length) strings, UTF-16 strings.
// The parser trusts no length and no count: every read is checked against what is left.
// Old tools wrote the form as a 32-bit resource (RCDATA) entry, sometimes after an empty one: the
// header in front of TPF0 is kept on the root and written back, its data size brought up to date.
#include <cmath>
#include <cstring>
#include <string>

#include <korvane/platform/components/FormOutput_p.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextEncoding_p.h>
#include <korvane/platform/components/TextScanner_p.h>

namespace rtl
{

using namespace streaming;

namespace
{

// The low four bits of an object's prefix byte; its high four bits are all set, which is how
// ReadHeader tells the prefix from a class name's length. The reader and TBinaryOutput share these
// values, so a change here changes the format on both sides.
constexpr unsigned char FlagInherited = 1, FlagChildPos = 2, FlagInline = 4;

// Reads four bytes from At, lowest first, by starting at the last one and shifting: 20 00 00 00
// gives 32. Nothing is checked here; the caller makes sure that At + 4 lies within Data.
std::uint32_t Le32(std::string_view Data, std::size_t At)
{
    std::uint32_t V = 0;
    for (std::size_t I = 4; I-- > 0;)
        V = (V << 8) | static_cast<unsigned char>(Data[At + I]);
    return V;
}

// The resource entries in front of TPF0: where the form's entry starts (0 without any, npos when Data is
// no binary form) and where TPF0 starts.
struct TResource
{
    std::size_t Entry = 0;
    std::size_t Start = std::string_view::npos;
};
// Accepts bare TPF0 data, one resource entry holding the form, or an empty entry followed by such
// an entry. Whatever breaks the pattern leaves the loop for the default result, whose Start is
// npos. For bare data both fields are 0.
TResource FindResource(std::string_view Data)
{
    using namespace std::string_view_literals;
    TResource R;
    if (Data.substr(0, 4) == "TPF0")
    {
        R.Start = 0;
        return R;
    }
    for (int Entry = 0; Entry < 2; ++Entry)
    {
        // Entry never passes the end of Data, as HeaderSize was checked against what is left
        // before it was added, so the subtraction cannot wrap. The 32 bytes cover the fields read
        // next: data size at 0, header size at 4, type at 8.
        if (Data.size() - R.Entry < 32) break;
        const std::uint32_t Size = Le32(Data, R.Entry), HeaderSize = Le32(Data, R.Entry + 4);
        if (HeaderSize < 32 || HeaderSize % 4 != 0 || HeaderSize > Data.size() - R.Entry) break;
        const std::string_view Type = Data.substr(R.Entry + 8, 4);
        // The sv literals matter: the type holds zero bytes, at which a plain C string would end.
        // An empty entry is skipped in the first round alone, so a second one falls through to the
        // checks below and ends the search.
        if (Entry == 0 && Size == 0 && Type == "\xFF\xFF\0\0"sv)
        {
            R.Entry += HeaderSize; // the empty entry that starts a resource file
            continue;
        }
        const std::size_t Start = R.Entry + HeaderSize;
        // Size is compared with what follows the header, so Parse can add it to Start and still be
        // within the data. At least 4 bytes are asked for because the signature counts as part of
        // the entry's data.
        if (Type != "\xFF\xFF\x0A\0"sv || Size < 4 || Size > Data.size() - Start ||
            Data.substr(Start, 4) != "TPF0")
            break;
        R.Start = Start;
        return R;
    }
    return {};
}

bool IsIdentifier(std::string_view S)
{
    if (S.empty() || !IsIdentStart(S[0])) return false;
    for (char C : S)
        if (!IsIdentChar(C)) return false;
    return true;
}

// 80-bit x87 extended <-> double, by hand: the host may have no such type.
double ExtendedToDouble(const unsigned char* B)
{
    std::uint64_t Mantissa = 0;
    for (int I = 7; I >= 0; --I)
        Mantissa = (Mantissa << 8) | B[I];
    const int Exponent = ((B[9] & 0x7F) << 8) | B[8];
    const bool Negative = B[9] & 0x80;
    double V;
    // Zero goes through the sign step at the end like the rest, so a negative zero keeps its sign.
    if (Exponent == 0 && Mantissa == 0)
        V = 0;
    else if (Exponent == 0x7FFF)
        V = (Mantissa << 1) == 0 ? INFINITY : NAN;
    else
        V = std::ldexp(static_cast<double>(Mantissa), Exponent - 16383 - 63);
    return Negative ? -V : V;
}

// The reverse of ExtendedToDouble; fills 10 bytes at B. V must be finite, which Float checks
// before the call. A double's 53 bits fit the 64-bit mantissa, so nothing is lost.
void DoubleToExtended(double V, unsigned char* B)
{
    std::memset(B, 0, 10);
    // signbit rather than a comparison with 0, which would miss negative zero.
    const bool Negative = std::signbit(V);
    V = std::fabs(V);
    int Exponent = 0;
    std::uint64_t Mantissa = 0;
    if (V != 0)
    {
        int E = 0;
        double F = std::frexp(V, &E); // V = F * 2^E, F in [0.5, 1)
        // F * 2^64 lies in [2^63, 2^64), so it fits the integer and has the top bit set, as the
        // format wants. F is half of what a leading 1 would give, hence E - 1 below. For V = 1, F
        // is 0.5 and E is 1: the mantissa is 2^63 and the exponent 16383.
        Mantissa = static_cast<std::uint64_t>(std::ldexp(F, 64));
        Exponent = E - 1 + 16383;
    }
    for (int I = 0; I < 8; ++I)
        B[I] = static_cast<unsigned char>(Mantissa >> (8 * I));
    B[8] = static_cast<unsigned char>(Exponent & 0xFF);
    B[9] = static_cast<unsigned char>(((Exponent >> 8) & 0x7F) | (Negative ? 0x80 : 0));
}

// Reads the bytes front to back in one pass. Parse takes the root's header and hands over to the
// walk in TObjectWalk, which uses this class's ReadChildHeader, ReadProperties, AtChild and
// EndObject. FPath names the place being read and goes into the error messages.
class TBinaryParser : public TObjectWalk<TBinaryParser>
{
  public:
    // Data is viewed, not copied, and must outlive the parser.
    TBinaryParser(std::string_view Data, const std::string& FileName, TFormSink& Sink, unsigned CodePage)
        : TObjectWalk(Sink), FData(Data), FCodePage(CodePage)
    {
        FPlacer.FileName = FileName;
        // Places are byte offsets here, not text lines; the Line fields filled in below hold such
        // offsets too.
        FPlacer.Offsets = true;
    }

    void Parse()
    {
        try
        {
            // Offsets stay those of the file; the form's data ends where its resource entry says.
            const TResource Resource = FindResource(FData);
            const std::string_view File = FData;
            std::size_t End = FData.size();
            if (Resource.Start > 0)
            {
                // The first field of the form's entry is its data size. Cutting FData there makes
                // the length checks stop at the end of the form instead of running into the
                // padding. The front is not cut, so FPos stays an offset in the file.
                End = Resource.Start + Le32(FData, Resource.Entry);
                FData = FData.substr(0, End);
            }
            FPos = Resource.Start + 4; // the signature
            TFormObject& Root = FSlots.Slot(0);
            ReadHeader(Root, 0);
            Root.ResourceHeader.assign(File.substr(0, Resource.Start));
            // Set after the header was read: until then the root has no name, and faults in its
            // header are reported with an empty path.
            FPath = OwnName(Root);
            ReadObject(Root, 0);
            if (FPos != FData.size()) Fail("", "End of data expected after the form");
            // A resource entry's data is padded to 4 bytes.
            const std::string_view Rest = File.substr(End);
            // Up to three zero bytes may follow a resource entry. Without one, End is the end of
            // the file and Rest is empty.
            if (Rest.size() > 3 || Rest.find_first_not_of('\0') != Rest.npos)
            {
                // Moves the reported place to where the surplus begins.
                FPos = End;
                Fail("", "End of data expected after the form");
            }
        }
        catch (const EPlacedReadError& E)
        {
            throw EReadError(E); // the place's fields kept
        }
    }

  private:
    [[noreturn]] void Fail(const std::string& Path, const std::string& Message) const
    {
        // The place is an int, so offsets beyond 2147483647 are reported as that number.
        FPlacer.Fail(Path, static_cast<int>(std::min<std::size_t>(FPos, 0x7FFFFFFF)), Message);
    }

    void Need(std::size_t N, const std::string& Path)
    {
        // Compares by subtraction, which cannot wrap because FPos never passes FData.size(); FPos
        // + N could wrap for a huge N.
        if (N > FData.size() - FPos) Fail(Path, "Data ends early");
    }
    unsigned char Byte(const std::string& Path)
    {
        Need(1, Path);
        return static_cast<unsigned char>(FData[FPos++]);
    }
    // Takes a little-endian number of 1 to 8 bytes: 34 12 gives 0x1234. The result is not
    // sign-extended; ReadValue casts it to the signed type of the right width for that.
    std::uint64_t Unsigned(int Bytes, const std::string& Path)
    {
        Need(static_cast<std::size_t>(Bytes), Path);
        std::uint64_t V = 0;
        for (int I = Bytes - 1; I >= 0; --I)
            V = (V << 8) | static_cast<unsigned char>(FData[FPos + static_cast<std::size_t>(I)]);
        FPos += static_cast<std::size_t>(Bytes);
        return V;
    }
    // Returns a view into the input. N stays 64 bits wide until it was compared with what is left,
    // so a large length is refused before it is narrowed.
    std::string_view Bytes(std::uint64_t N, const std::string& Path)
    {
        if (N > FData.size() - FPos)
            Fail(Path, "Length " + std::to_string(N) + " beyond the end of the data");
        std::string_view S = FData.substr(FPos, static_cast<std::size_t>(N));
        FPos += static_cast<std::size_t>(N);
        return S;
    }
    std::string ShortString(const std::string& Path) { return std::string(Bytes(Byte(Path), Path)); }

    // An object's flags, class and name; their faults are placed at its parent, which FPath names.
    void ReadHeader(TFormObject& O, int Depth)
    {
        if (Depth > MaxObjectDepth) Fail(FPath, "Objects nested too deeply");
        O.Line = static_cast<int>(std::min<std::size_t>(FPos, 0x7FFFFFFF));
        Need(1, FPath);
        // Looks at the byte without taking it. Without the prefix it is the length of the class
        // name and must still be there for the read below.
        if ((static_cast<unsigned char>(FData[FPos]) & 0xF0) == 0xF0)
        {
            const unsigned char Flags = Byte(FPath) & 0x0F;
            // Inline wins when both flags are set; the kind holds one of them, so writing the
            // object back sets one flag.
            O.Kind = Flags & FlagInline      ? TFormObjectKind::okInline
                     : Flags & FlagInherited ? TFormObjectKind::okInherited
                                             : TFormObjectKind::okObject;
            if (Flags & FlagChildPos)
            {
                std::vector<TValueItem> Position;
                ReadValue(Position, FPath, Depth);
                // The position is a complete value with its own type byte, so it could be a string
                // or a list. It is refused unless it is an integer that fits a non-negative int.
                if (!IsIntegerType(Position[0].Type) || Position[0].Int < 0 || Position[0].Int > 0x7FFFFFFF)
                    Fail(FPath, "Invalid child position");
                O.Position = static_cast<int>(Position[0].Int);
            }
        }
        AssignName(O.ClassName, Bytes(Byte(FPath), FPath));
        O.Name.assign(Bytes(Byte(FPath), FPath));
        if (O.ClassName.empty()) Fail(FPath, "Class name expected");
        // Text could not hold it, nor could a component be named so.
        if (!IsIdentifier(O.ClassName)) Fail(FPath, "Invalid class name " + QuotedName(O.ClassName));
        if (!O.Name.empty() && !IsIdentifier(O.Name))
            Fail(FPath, "Invalid component name " + QuotedName(O.Name));
    }

    friend class TObjectWalk<TBinaryParser>;
    // The walk passes the depth of the parent, so the child is one deeper.
    void ReadChildHeader(TFormObject& Child, int Depth) { ReadHeader(Child, Depth + 1); }
    void EndObject() {} // the 0 byte after the children is taken by AtChild

    // Children follow up to a 0 byte.
    bool AtChild()
    {
        // A 0 byte cannot begin an object, because a prefix is at least 0xF0 and an empty class
        // name is refused; so it can end the children. Any other byte is left in place for
        // ReadHeader.
        Need(1, FPath);
        if (FData[FPos] != 0) return true;
        ++FPos;
        return false;
    }

    void ReadProperties(TFormObject& O, int Depth)
    {
        for (std::size_t Count = 0;; ++Count)
        {
            // Taken before the name is read, so the property is placed at its length byte.
            const int Line = static_cast<int>(std::min<std::size_t>(FPos, 0x7FFFFFFF));
            std::string_view Name = Bytes(Byte(FPath), FPath);
            if (Name.empty()) return TObjectSlots::EndProperties(O, Count);
            TFormProperty& P = TObjectSlots::NewProperty(O, Count);
            P.Line = Line;
            AssignName(P.Name, Name);
            // The property's name is added to FPath while its value is read, so that faults name
            // the property, and cut off again afterwards. An exception skips the cut, which does
            // no harm as it ends the parse.
            const std::size_t Mark = EnterPath(P.Name);
            ReadValue(P.Values, FPath, Depth + 1);
            FPath.resize(Mark);
        }
    }

    // Appends one value to Items as a flat sequence. A simple value is one item; a list, set or
    // collection is an opening item, its contents and a default item that closes it. The list (1,
    // 2) becomes four items: vaList, 1, 2, end. Depth counts on from the object's depth and bounds
    // the recursion, which the input would otherwise control.
    void ReadValue(std::vector<TValueItem>& Items, const std::string& Path, int Depth)
    {
        if (Depth > MaxObjectDepth + MaxValueDepth) Fail(Path, "Values nested too deeply");
        const int Line = static_cast<int>(std::min<std::size_t>(FPos, 0x7FFFFFFF));
        const unsigned char Type = Byte(Path);
        // Checked before the cast, so the switch sees no number above the last known type.
        if (Type > static_cast<unsigned char>(TValueType::vaDouble))
            Fail(Path, "Invalid value type " + std::to_string(Type));
        if (Type == static_cast<unsigned char>(TValueType::vaNull))
            Fail(Path, "Value expected but end of list found");
        // Made in its place at the end of Items; not to be touched once another value is added.
        TValueItem& Item = Items.emplace_back();
        Item.Line = Line;
        Item.Type = static_cast<TValueType>(Type);
        switch (Item.Type)
        {
        case TValueType::vaNull:
            return;
        case TValueType::vaList:
            // A 0 byte ends the list. It is looked at first, since ReadValue treats it as a
            // missing value.
            while (Peek(Path) != 0)
                ReadValue(Items, Path, Depth + 1);
            ++FPos;
            Items.emplace_back();
            return;
        case TValueType::vaInt8:
            // The cast to the signed type restores the sign: the byte FF becomes -1, not 255. The
            // wider types below do the same.
            Item.Int = static_cast<std::int8_t>(Unsigned(1, Path));
            break;
        case TValueType::vaInt16:
            Item.Int = static_cast<std::int16_t>(Unsigned(2, Path));
            break;
        case TValueType::vaInt32:
            Item.Int = static_cast<std::int32_t>(Unsigned(4, Path));
            break;
        case TValueType::vaInt64:
            Item.Int = static_cast<std::int64_t>(Unsigned(8, Path));
            break;
        case TValueType::vaExtended:
        {
            Need(10, Path);
            Item.Float = ExtendedToDouble(reinterpret_cast<const unsigned char*>(FData.data() + FPos));
            FPos += 10;
            // Besides stored infinities and not-a-numbers, this catches finite extended values
            // that are beyond a double's range.
            if (!std::isfinite(Item.Float)) Fail(Path, "Number out of range");
            break;
        }
        case TValueType::vaSingle:
        {
            auto Bits = static_cast<std::uint32_t>(Unsigned(4, Path));
            float F;
            std::memcpy(&F, &Bits, 4);
            Item.Float = F;
            if (!std::isfinite(Item.Float)) Fail(Path, "Number out of range");
            break;
        }
        case TValueType::vaDate:
        case TValueType::vaDouble:
        {
            std::uint64_t Bits = Unsigned(8, Path);
            std::memcpy(&Item.Float, &Bits, 8);
            if (!std::isfinite(Item.Float)) Fail(Path, "Number out of range");
            break;
        }
        case TValueType::vaCurrency:
            // Int keeps the exact amount in units of 1/10000, so 1.5 is stored as 15000; Float is
            // the same amount as a floating-point number.
            Item.Int = static_cast<std::int64_t>(Unsigned(8, Path));
            Item.Float = CurrencyFloat(Item.Int);
            break;
        case TValueType::vaString:
            AppendRawString(Item.Text, Bytes(Byte(Path), Path), &FCodePage);
            break;
        case TValueType::vaLString:
            AppendRawString(Item.Text, Bytes(Unsigned(4, Path), Path), &FCodePage);
            break;
        case TValueType::vaUTF8String:
            AppendFileBytes(Item.Text, Bytes(Unsigned(4, Path), Path));
            break;
        case TValueType::vaWString:
        {
            const std::uint64_t Units = Unsigned(4, Path);
            // The length counts 16-bit units, so what is left is halved: with 5 bytes left, 2
            // units are the most allowed. The message then gives the length as it stands in the
            // file, not doubled.
            if (Units > (FData.size() - FPos) / 2)
                Fail(Path, "Length " + std::to_string(Units) + " beyond the end of the data");
            std::string_view Raw = Bytes(2 * Units, Path);
            bool Surrogates = false;
            for (std::size_t I = 0; I < Raw.size(); I += 2)
            {
                const std::uint32_t Unit =
                    static_cast<unsigned char>(Raw[I]) | (static_cast<unsigned char>(Raw[I + 1]) << 8);
                // Each unit is appended by itself, even half of a pair. The halves are joined
                // after the loop, and text without surrogates is spared that second pass.
                Surrogates = Surrogates || IsSurrogate(Unit);
                AppendCodePoint(Item.Text, Unit);
            }
            if (Surrogates) Item.Text = JoinSurrogates(Item.Text);
            break;
        }
        case TValueType::vaIdent:
            Item.Text.assign(Bytes(Byte(Path), Path));
            break;
        case TValueType::vaFalse:
        case TValueType::vaTrue:
        case TValueType::vaNil:
            break;
        case TValueType::vaBinary:
            // Kept byte for byte, with no conversion of text.
            Item.Text.assign(Bytes(Unsigned(4, Path), Path));
            break;
        case TValueType::vaSet:
            while (true)
            {
                // Set elements are bare short strings without a type byte; an empty one ends the
                // set. They are stored as identifiers between the vaSet item and the closing one.
                const std::string_view Name = Bytes(Byte(Path), Path);
                if (Name.empty()) break;
                TValueItem& Element = Items.emplace_back();
                Element.Type = TValueType::vaIdent;
                Element.Text.assign(Name);
            }
            Items.emplace_back();
            return;
        case TValueType::vaCollection:
            ReadCollection(Items, Path, Depth);
            return;
        }
        // The three long forms become vaString, so later code meets one string type;
        // TBinaryOutput::String picks the stored form anew from the text. Lists, sets and
        // collections return before this point, because adding items may have moved Items and left
        // the reference Item dangling.
        if (Item.Type == TValueType::vaLString || Item.Type == TValueType::vaWString ||
            Item.Type == TValueType::vaUTF8String)
            Item.Type = TValueType::vaString;
    }

    unsigned char Peek(const std::string& Path)
    {
        Need(1, Path);
        return static_cast<unsigned char>(FData[FPos]);
    }

    // Reads the items of a collection whose opening item ReadValue has added. Each one is an
    // optional order number, vaList, pairs of name and value, and an end. One item with order 3
    // and Width = 10 gives vaCollection, 3, vaList, Width, 10, end, end.
    void ReadCollection(std::vector<TValueItem>& Items, const std::string& Path, int Depth)
    {
        while (Peek(Path) != 0)
        {
            const auto Type = static_cast<TValueType>(Peek(Path));
            if (IsIntegerType(Type)) ReadValue(Items, Path, Depth + 1); // the item's order
            if (Byte(Path) != static_cast<unsigned char>(TValueType::vaList))
                Fail(Path, "Collection item expected");
            TValueItem Begin;
            Begin.Type = TValueType::vaList;
            Items.push_back(std::move(Begin));
            while (true)
            {
                TValueItem Name;
                Name.Type = TValueType::vaString;
                // Marks the string as a property name, to tell it from a string value in the flat
                // sequence.
                Name.PropName = true;
                Name.Text = ShortString(Path);
                if (Name.Text.empty()) break;
                Items.push_back(std::move(Name));
                ReadValue(Items, Path, Depth + 2);
            }
            Items.push_back(TValueItem{});
        }
        ++FPos;
        Items.push_back(TValueItem{});
    }

    // The whole file at first; Parse cuts it at the end of the form's data when there is a
    // resource entry.
    std::string_view FData;
    TCodePage FCodePage;
    // Never beyond FData.size(); the length checks rely on it.
    std::size_t FPos = 0;
    TPlacer FPlacer;
};

// Writes each call straight to the end of FOut, with no buffer of its own. Objects must come in
// nested order, with an object's properties before its children, since the format marks the end of
// the properties once. FOut is a reference and must outlive the writer.
class TBinaryOutput final : public TFormOutput
{
  public:
    explicit TBinaryOutput(std::string& Out) : FOut(Out) { FOut += "TPF0"; }

    void BeginObject(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                     int Position) override
    {
        // The same limit as in ReadHeader, the root being at depth 0 in both, so a form that was
        // written is not too deep to be read.
        if (FDepth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        // This closes the properties of the enclosing object, if its first child begins here. For
        // the root and for later children nothing is open and nothing is written.
        EndProperties();
        unsigned char Flags = 0;
        if (Kind == TFormObjectKind::okInherited) Flags |= FlagInherited;
        if (Kind == TFormObjectKind::okInline) Flags |= FlagInline;
        if (Position >= 0) Flags |= FlagChildPos;
        if (Flags)
        {
            // An inherited object at position 3 gets F3, then the 3 as a typed integer. A negative
            // position means none, and with no flag at all the prefix is left out.
            FOut += static_cast<char>(0xF0 | Flags);
            if (Position >= 0) Integer(Position);
        }
        ShortString(ClassName, "A class name");
        ShortString(Name, "A component name");
        FInProperties = true;
        ++FDepth;
    }
    void EndObject() override
    {
        // An object without children gets two 0 bytes: the empty name that ends its properties,
        // then the end of its children. After a child the first one is already there.
        EndProperties();
        FOut += '\0';
        --FDepth;
    }
    void BeginProperty(std::string_view Name) override
    {
        // An empty name is the end mark of the properties, so the reader would take the value
        // after it for a child.
        if (Name.empty()) throw EWriteError("A property without a name");
        ShortString(Name, "A property name");
    }
    void EndProperty() override {}

    void Integer(std::int64_t V) override
    {
        const TValueType T = IntegerType(V);
        Type(T);
        // Writes the low bytes of the two's complement form: -2 as vaInt8 is the single byte FE,
        // which the reader extends back to -2.
        Unsigned(static_cast<std::uint64_t>(V), T == TValueType::vaInt8    ? 1
                                                : T == TValueType::vaInt16 ? 2
                                                : T == TValueType::vaInt32 ? 4
                                                                           : 8);
    }
    void Float(TValueType T, double Value) override;
    void Currency(std::int64_t Units) override
    {
        Type(TValueType::vaCurrency);
        Unsigned(static_cast<std::uint64_t>(Units), 8);
    }
    void String(std::string_view S) override;
    void Ident(std::string_view Value) override
    {
        Type(TValueType::vaIdent);
        ShortString(Value, "An identifier");
    }
    void Constant(TValueType T) override { Type(T); }
    void Binary(std::string_view Bytes) override
    {
        Type(TValueType::vaBinary);
        Unsigned(Bytes.size(), 4);
        FOut += Bytes;
    }
    void ListBegin() override { Type(TValueType::vaList); }
    void ListEnd() override { FOut += '\0'; }
    void SetBegin() override { Type(TValueType::vaSet); }
    void SetElement(std::string_view Name) override { ShortString(Name, "A set element"); }
    void SetEnd() override { FOut += '\0'; }
    void CollectionBegin() override { Type(TValueType::vaCollection); }
    void ItemBegin(const std::int64_t* Order) override
    {
        // A null Order means the item has no order number; the reader then finds vaList straight
        // away.
        if (Order) Integer(*Order);
        Type(TValueType::vaList);
    }
    void PropName(std::string_view Name) override { ShortString(Name, "A property name"); }
    void ItemEnd() override { FOut += '\0'; }
    void CollectionEnd() override { FOut += '\0'; }

  private:
    void Unsigned(std::uint64_t V, int Bytes)
    {
        char B[8];
        for (int I = 0; I < Bytes; ++I)
            B[I] = static_cast<char>((V >> (8 * I)) & 0xFF);
        FOut.append(B, static_cast<std::size_t>(Bytes));
    }
    void Type(TValueType T) { FOut += static_cast<char>(T); }
    void ShortString(std::string_view S, const char* What)
    {
        // The length has to fit one byte. Clipping a longer name silently would store another
        // name, so writing fails instead.
        if (S.size() > 255) throw EWriteError(std::string(What) + " longer than 255 bytes: " + Clip(S));
        FOut += static_cast<char>(S.size());
        FOut += S;
    }
    // The properties of an object end with an empty name, before its first child or its end.
    void EndProperties()
    {
        // The flag keeps the end mark to one per object, whether the first child or the object's
        // own end comes first.
        if (FInProperties) FOut += '\0';
        FInProperties = false;
    }

    std::string& FOut;
    int FDepth = 0;
    bool FInProperties = false;
};

void TBinaryOutput::Float(TValueType T, double Value)
{
    switch (T)
    {
    case TValueType::vaSingle:
    {
        const float F = static_cast<float>(Value);
        std::uint32_t Bits;
        std::memcpy(&Bits, &F, 4);
        Type(TValueType::vaSingle);
        Unsigned(Bits, 4);
        return;
    }
    case TValueType::vaDate:
    case TValueType::vaDouble:
    {
        std::uint64_t Bits;
        std::memcpy(&Bits, &Value, 8);
        Type(T);
        Unsigned(Bits, 8);
        return;
    }
    case TValueType::vaCurrency:
        // Rounds to the nearest 1/10000: 1.5 becomes 15000 units.
        Currency(std::llround(Value * 10000));
        return;
    default:
    {
        // Must come before the conversion, which has no valid mantissa for infinity or
        // not-a-number.
        if (!std::isfinite(Value)) throw EWriteError("Cannot write the float value " + std::to_string(Value));
        unsigned char B[10];
        DoubleToExtended(Value, B);
        Type(TValueType::vaExtended);
        FOut.append(reinterpret_cast<const char*>(B), 10);
        return;
    }
    }
}

// ASCII as a short or long string; anything else as UTF-16, as the classic writer does.
void TBinaryOutput::String(std::string_view S)
{
    std::size_t Ascii = 0;
    while (Ascii < S.size() && static_cast<unsigned char>(S[Ascii]) < 0x80)
        ++Ascii;
    if (Ascii == S.size())
    {
        // One length byte reaches 255; from 256 bytes on the long form with its 4-byte length is
        // used.
        if (S.size() <= 255)
        {
            Type(TValueType::vaString);
            FOut += static_cast<char>(S.size());
        }
        else
        {
            Type(TValueType::vaLString);
            Unsigned(S.size(), 4);
        }
        FOut += S;
        return;
    }
    std::size_t Units = 0;
    for (std::size_t I = 0; I < S.size();)
        Units += NextCodePoint(S, I) >= 0x10000 ? 2 : 1;
    Type(TValueType::vaWString);
    Unsigned(Units, 4);
    for (std::size_t I = 0; I < S.size();)
    {
        std::uint32_t Code = NextCodePoint(S, I);
        if (Code >= 0x10000)
        {
            // Splits the code into a surrogate pair. For U+1F600 the rest is F600: its upper bits
            // 3D give D83D and its lower ten bits 200 give DE00.
            Code -= 0x10000;
            Unsigned(0xD800 + (Code >> 10), 2);
            Unsigned(0xDC00 + (Code & 0x3FF), 2);
        }
        else
            Unsigned(Code, 2);
    }
}

} // namespace

namespace streaming
{
void ParseFormBinary(std::string_view Data, const std::string& FileName, TFormSink& Sink, unsigned CodePage)
{
    TBinaryParser(Data, FileName, Sink, CodePage).Parse();
}

TFormObject ParseFormBinary(std::string_view Data, const std::string& FileName, unsigned CodePage)
{
    return ParseTree([&](TFormSink& Sink) { ParseFormBinary(Data, FileName, Sink, CodePage); });
}

// Gives npos when Data is no binary form, 0 for bare data, and otherwise the length of the
// resource header.
std::size_t BinaryFormStart(std::string_view Data)
{
    return FindResource(Data).Start;
}

std::unique_ptr<TFormOutput> BinaryOutput(std::string& Out)
{
    return std::make_unique<TBinaryOutput>(Out);
}
} // namespace streaming

// Writes the form first, since its size has to go into the kept header. Without such a header the
// bare data is the result.
std::string WriteFormBinary(const TFormObject& Root)
{
    std::string Out;
    SendObject(Root, *BinaryOutput(Out));
    if (Root.ResourceHeader.empty()) return Out;
    std::string Header = Root.ResourceHeader;
    std::size_t Entry = 0;
    // A data size of 0 marks the leading empty entry. Its header size, the second field, is then
    // where the form's own entry starts.
    if (Header.size() >= 32 && Le32(Header, 0) == 0) Entry = Le32(Header, 4); // after the empty entry
    // The header may have been altered since it was read, so the place of the size field is
    // checked before it is overwritten.
    if (Header.size() >= 4 && Entry <= Header.size() - 4)
        for (std::size_t I = 0; I < 4; ++I)
            Header[Entry + I] = static_cast<char>((Out.size() >> (8 * I)) & 0xFF);
    Out.insert(0, Header);
    // Checks the result as the reader would: the header must be accepted and must end exactly
    // where TPF0 starts.
    if (FindResource(Out).Start != Header.size())
        throw EWriteError("The resource header of the form is not valid");
    // Pads to a multiple of 4: 70 bytes get 2 more, 72 get none. The padding is added after the
    // size was stored and is not counted in it, which is how Parse expects it.
    Out.append((4 - Out.size() % 4) % 4, '\0');
    return Out;
}

} // namespace rtl
