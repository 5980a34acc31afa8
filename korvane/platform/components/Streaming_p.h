#pragma once
// What the form reader and writer share inside this layer: bounds, faults and value kind names.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/runtime/Exceptions.h>

namespace rtl::streaming
{

// Bounds that keep hostile input from exhausting the stack.
constexpr int MaxObjectDepth = 256;
constexpr int MaxValueDepth = 64;
// The classic writer breaks string values after this many characters.
constexpr std::size_t StringLineLength = 64;
constexpr std::size_t BinaryBytesPerLine = 32;

// A fault found while reading; the form reader adds the place (file, line, property path).
struct TReadFault
{
    std::string Message;
    int Line = 0;                 // 0: the reader's current line
    bool UnknownProperty = false; // the object has no property of that name
    bool UnknownValue = false;    // an identifier the property does not know (bkFancy)
};

// A fully placed error on its way out; never wrapped again.
class EPlacedReadError : public EReadError
{
    using EReadError::EReadError;
};

// Names the place of a fault: "Form1.Edit1.Text (f.dfm, line 4)". In a binary file the place is the
// byte offset. A huge name is cut.
struct TPlacer
{
    std::string FileName;
    bool Offsets = false; // binary: "offset N" instead of "line N"

    std::string Where(const std::string& Path, int Line) const;
    [[noreturn]] void Fail(const std::string& Path, int Line, const std::string& Message) const
    {
        EPlacedReadError E("Error reading " + Where(Path, Line) + ": " + Message);
        E.FileName = FileName;
        E.Line = Line;
        E.Offset = Offsets;
        E.Path = TPlacer{{}, Offsets}.Where(Path, 0);
        E.Reason = Message;
        throw E;
    }
};

// The float layout of the text format (FormText.cpp); EWriteError for inf and nan.
std::string FloatText(double Value);
// A currency's nearest double, for those who read it as a float (its exact units stay in Int).
inline double CurrencyFloat(std::int64_t Units)
{
    return static_cast<double>(Units) / 10000;
}

// Told of a form's objects as a parser meets them: each object with its header and properties before its
// children, so that a reader can apply one object and forget it instead of holding the whole tree.
enum class TTake : std::uint8_t
{
    tkEach, // the children are told one by one, then End
    tkWhole // the parser reads the whole object, children included, into it and tells Whole
};
class TFormSink
{
  public:
    virtual ~TFormSink() = default;
    // O holds no children yet; Path names it ("Form1.Panel1.Edit1"); the root is depth 0. O and its
    // properties are the parser's to reuse once this returns tkEach: take what is to be kept.
    virtual TTake Object(TFormObject& O, const std::string& Path, int Depth) = 0;
    virtual void Whole(TFormObject& O, int Depth) = 0;
    virtual void End(int Depth) = 0;
    // Whether the parts need the lines they stand on (Begin and Size of a text form's objects and
    // properties).
    virtual bool WantsLines() const { return true; }
};

// The whole form as one tree.
class TTreeSink : public TFormSink
{
  public:
    TTake Object(TFormObject&, const std::string&, int) override { return TTake::tkWhole; }
    void Whole(TFormObject& O, int) override { Root = std::move(O); }
    void End(int) override {}
    TFormObject Root;
};

// A name read into the buffer of the one a sibling's slot held: siblings are mostly of one class and have
// the same properties in the same order, so the name is mostly there already. Names are short: compared
// byte by byte, without a call.
inline void AssignName(std::string& Name, std::string_view Read)
{
    if (Name.size() == Read.size())
    {
        std::size_t I = 0;
        while (I < Read.size() && Name[I] == Read[I])
            ++I;
        if (I == Read.size()) return;
    }
    Name.assign(Read);
}

// A parser's objects, one a depth, reused from one sibling to the next. A told object's properties stay
// in it, so that the next sibling reads its properties into their buffers.
class TObjectSlots
{
  public:
    TFormObject& Slot(int Depth)
    {
        const auto At = static_cast<std::size_t>(Depth);
        if (FSlots.size() <= At) FSlots.resize(At + 1);
        if (!FSlots[At]) FSlots[At] = std::make_unique<TFormObject>();
        TFormObject& O = *FSlots[At];
        O.Kind = TFormObjectKind::okObject;
        O.Position = -1;
        O.Line = 0;
        O.Children.clear();
        return O; // its names are for the header to set, its properties go with EndProperties
    }
    // O's property number Index (counted from 0, one after another): the one a sibling left there, emptied,
    // or a new one.
    static TFormProperty& NewProperty(TFormObject& O, std::size_t Index)
    {
        if (Index >= O.Properties.size()) return O.Properties.emplace_back();
        TFormProperty& P = O.Properties[Index];
        P.Values.clear();
        P.Source.reset();
        P.Begin = P.Size = 0;
        return P;
    }
    // After the last property: those a sibling left beyond Count go.
    static void EndProperties(TFormObject& O, std::size_t Count)
    {
        if (Count < O.Properties.size())
            O.Properties.erase(O.Properties.begin() + static_cast<std::ptrdiff_t>(Count), O.Properties.end());
    }

  private:
    std::vector<std::unique_ptr<TFormObject>> FSlots;
};

// What both parsers do with the objects they read: an object's properties, then its children told to the
// sink one by one (or read whole into it when the sink asks), the objects reused from sibling to sibling.
// The parser gives ReadProperties(O, Depth), AtChild() (true at a child, false past the last),
// ReadChildHeader(Child, Depth) (faults placed at the parent, which FPath names) and EndObject().
template <class TFormParser> class TObjectWalk
{
  protected:
    explicit TObjectWalk(TFormSink& Sink) : FSink(Sink) {}

    static std::string_view OwnName(const TFormObject& O) { return O.Name.empty() ? O.ClassName : O.Name; }
    std::size_t EnterPath(std::string_view Own)
    {
        const std::size_t Mark = FPath.size();
        FPath += '.';
        FPath += Own;
        return Mark;
    }

    // The object's header is read and FPath names it.
    void ReadObject(TFormObject& O, int Depth)
    {
        TFormParser& P = static_cast<TFormParser&>(*this);
        P.ReadProperties(O, Depth);
        if (FSink.Object(O, FPath, Depth) == TTake::tkWhole)
        {
            ReadChildren(O, Depth);
            FSink.Whole(O, Depth);
            return;
        }
        while (P.AtChild())
        {
            TFormObject& Child = FSlots.Slot(Depth + 1);
            P.ReadChildHeader(Child, Depth);
            const std::size_t Mark = EnterPath(OwnName(Child));
            ReadObject(Child, Depth + 1);
            FPath.resize(Mark);
        }
        P.EndObject();
        FSink.End(Depth);
    }

    // The children of an object, read whole as a tree.
    void ReadChildren(TFormObject& O, int Depth)
    {
        TFormParser& P = static_cast<TFormParser&>(*this);
        while (P.AtChild())
        {
            TFormObject Child;
            P.ReadChildHeader(Child, Depth);
            const std::size_t Mark = EnterPath(OwnName(Child));
            P.ReadProperties(Child, Depth + 1);
            ReadChildren(Child, Depth + 1);
            FPath.resize(Mark);
            O.Children.push_back(std::move(Child));
        }
        P.EndObject();
    }

    TFormSink& FSink;
    std::string FPath; // of the object being read
    TObjectSlots FSlots;
};

// A parser's events gathered into the whole tree.
template <class TParse> TFormObject ParseTree(TParse&& Parse)
{
    TTreeSink Tree;
    Parse(Tree);
    return std::move(Tree.Root);
}

// Reads a form from a buffer the caller hands over (LoadFormFile): a lossless read keeps it as the root's
// file instead of a copy; an ordinary read of a large text gives back the pages it has parsed.
std::unique_ptr<TComponent> ReadComponentOwned(std::shared_ptr<std::string> Data,
                                               const TReadOptions& Options);
void ReadComponentOwned(std::shared_ptr<std::string> Data, TComponent& Root, const TReadOptions& Options);

// After a lossless read: records how each component read writes once loaded (FormWriter.cpp).
void SnapshotRead(TComponent& Root);
// The hashes the record of what a component read holds.
std::uint64_t ReadNameHash(std::string_view Name);
std::uint64_t ReadNameMark(std::string_view Name);
// The mark of a name whose hash is made already: a bit that the hash's top bits choose.
inline std::uint64_t ReadNameMarkOf(std::uint64_t NameHash)
{
    return std::uint64_t(1) << (NameHash >> 58);
}
std::uint64_t ReadValueHash(const std::vector<TValueItem>& Values);

// Whether any class is registered at all: a reader that finds none says which call registers them.
bool AnyClassRegistered();

// KeepSource: the tree remembers its line ends and the text of its parts that differ from the canonical.
TFormObject ParseFormText(std::string_view Text, const std::string& FileName, unsigned CodePage = 1252,
                          bool KeepSource = false);
TFormObject ParseFormBinary(std::string_view Data, const std::string& FileName, unsigned CodePage = 1252);
void ParseFormText(std::string_view Text, const std::string& FileName, TFormSink& Sink,
                   unsigned CodePage = 1252);
void ParseFormBinary(std::string_view Data, const std::string& FileName, TFormSink& Sink,
                     unsigned CodePage = 1252);
// Either format, as events.
void ParseForm(std::string_view Data, const std::string& FileName, TFormSink& Sink, unsigned CodePage = 1252);
// Where TPF0 starts: 0, after the resource header of an old binary file, or npos for no binary form.
std::size_t BinaryFormStart(std::string_view Data);
// A tree already parsed, told as the parser would tell it.
void TellForm(TFormObject& Root, TFormSink& Sink);

inline const char* ValueTypeName(TValueType Type, bool PropName = false)
{
    if (PropName) return "property name";
    switch (Type)
    {
    case TValueType::vaNull:
        return "end of list";
    case TValueType::vaList:
        return "list";
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
        return "integer";
    case TValueType::vaExtended:
    case TValueType::vaSingle:
    case TValueType::vaCurrency:
    case TValueType::vaDate:
    case TValueType::vaDouble:
        return "float";
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaWString:
    case TValueType::vaUTF8String:
        return "string";
    case TValueType::vaIdent:
        return "identifier";
    case TValueType::vaFalse:
    case TValueType::vaTrue:
        return "Boolean";
    case TValueType::vaBinary:
        return "binary data";
    case TValueType::vaSet:
        return "set";
    case TValueType::vaNil:
        return "nil";
    case TValueType::vaCollection:
        return "collection";
    }
    return "value";
}

inline bool IsIntegerType(TValueType T)
{
    return T == TValueType::vaInt8 || T == TValueType::vaInt16 || T == TValueType::vaInt32 ||
           T == TValueType::vaInt64;
}

inline TValueType IntegerType(std::int64_t V)
{
    if (V >= -128 && V <= 127) return TValueType::vaInt8;
    if (V >= -32768 && V <= 32767) return TValueType::vaInt16;
    if (V >= std::numeric_limits<std::int32_t>::min() && V <= std::numeric_limits<std::int32_t>::max())
        return TValueType::vaInt32;
    return TValueType::vaInt64;
}

} // namespace rtl::streaming
