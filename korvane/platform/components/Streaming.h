#pragma once
// The form reader and writer over the classic form formats, text and binary (TPF0):
//   object Form1: TForm1
//     Caption = 'Sign up'
//     Items.Strings = (
//       'one'
//       'two')
//     object edtName: TEdit
//       Text = 'Ada'
//     end
//   end
// Values: integers (-5, $FF), floats (1.5, 1E-20), strings ('It''s'#13#10'x' + 'y'), identifiers
// (True, clRed, nil), sets [a, b], lists ( ... ), collections < item ... end >, binary { 0AFF }.
//
// Two layers. A form file parses into a TFormObject tree of objects, properties and values, as written,
// without any class known (ParseForm; WriteFormText and WriteFormBinary write such a tree back: a text
// form unchanged to the same bytes, anything changed or built in code in the canonical layout). The
// component reader applies a tree to components: one property at a time, the
// published property of that name, else the defined property (DefineProperties) of that name, else
// "Property X does not exist". Every error reaches the caller as one EReadError: "Error reading
// Form1.Korvane1.Component (main.dfm, line 12): '' is not a valid integer value".
//
// Lossless reading (TReadOptions::KeepUnknown) keeps what the platform does not model in the components
// read (TStreamedData) and the writer writes it back in its place, so that a form read and saved loses
// nothing:
//   TReadOptions Options;
//   Options.KeepUnknown = true;                  // unknown properties, classes, references kept as read
//   Options.OnKept = [](const TKeptReport& K) { ... };  // told of each, with file, line and path
//   auto Root = LoadFormFile("main.dfm", Options);
//   ...                                          // change what the model knows
//   SaveFormFile("main.dfm", *Root);             // written back with everything kept
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/runtime/CompactString.h>

namespace rtl
{

// The kind of the next value, as the classic binary stream names them. The text format yields
// vaNull (end of a list, set or collection), vaList, vaInt8/16/32/64, vaExtended, vaString, vaIdent,
// vaFalse, vaTrue, vaNil, vaSet, vaCollection and vaBinary.
enum class TValueType : std::uint8_t
{
    vaNull,
    vaList,
    vaInt8,
    vaInt16,
    vaInt32,
    vaExtended,
    vaString,
    vaIdent,
    vaFalse,
    vaTrue,
    vaBinary,
    vaSet,
    vaLString,
    vaNil,
    vaCollection,
    vaSingle,
    vaCurrency,
    vaDate,
    vaWString,
    vaInt64,
    vaUTF8String,
    vaDouble
};

// One parsed value token of a property. A list is vaList, its values, vaNull; a set is vaSet, its
// element identifiers, vaNull; a collection is vaCollection, then per item an optional order integer,
// vaList, (property name, value)..., vaNull, and a final vaNull.
struct TValueItem
{
    TValueType Type = TValueType::vaNull;
    bool PropName = false; // a property name inside a collection item (ReadStr)
    int Line = 0;
    std::int64_t Int = 0; // a currency: its exact count of ten-thousandths, beside Float
    double Float = 0;
    std::string Text; // strings, identifiers, binary bytes, property names
};

// The text a part of a text form (an object's header line, a property with its value) was read with,
// where the canonical layout differs from it (a '' written as #39, a split kept where it was, another
// spacing), and the canonical text of the part as read. WriteFormText writes Text again while the part
// would still be written as Canonical, i.e. while nothing in it has changed. Whole lines, line ends
// included; shared, as it is never changed.
struct TSourceText
{
    std::string Text;
    std::string Canonical;
};

// A property as a form file holds it: its name (dotted for nested objects, Font.Height) and its values.
struct TFormProperty
{
    std::string Name;
    int Line = 0;
    std::vector<TValueItem> Values;
    std::shared_ptr<const TSourceText> Source; // text only, and only where it differs from the canonical
    // Text only: the whole lines it stands on in the file, line end included (Size 0 when it shares a line).
    std::uint32_t Begin = 0;
    std::uint32_t Size = 0;
};

enum class TFormObjectKind : std::uint8_t
{
    okObject,    // object Name: TClass
    okInherited, // inherited Name: TClass, made by the ancestor form
    okInline     // inline Name: TClass, a frame with its own form file
};

// An object as a form file holds it, properties and children in file order.
struct TFormObject
{
    TFormObjectKind Kind = TFormObjectKind::okObject;
    std::string Name; // may be empty: object TClass
    std::string ClassName;
    int Position = -1; // [n]: the child position in an inherited form, -1 when not given
    int Line = 0;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
    std::shared_ptr<const TSourceText> Source; // of the header line, as for a property
    std::uint32_t Begin = 0;                   // text only: the header line in the file, as for a property
    std::uint32_t Size = 0;
    // The root only: the line ends of a text file (CR LF instead of LF), and the resource header in front
    // of TPF0 of an old binary file, kept so that the form is written back in the same form.
    bool CrLf = false;
    std::string ResourceHeader;
};

enum class TFormFormat : std::uint8_t
{
    ffText,
    ffBinary
};

// True when Data starts with the binary signature TPF0, or with the resource header of an old binary
// file in front of it (a 32-bit resource entry of type RCDATA, perhaps after an empty one).
bool IsBinaryForm(std::string_view Data);
// Parses a form file of either format; EReadError with file, line (text) or offset (binary) and path.
// A string of raw bytes that is not UTF-8 as a whole is in CodePage (1250, 1251, 1252, 932, 936, 949,
// 950, or any other the system's iconv knows). A text tree remembers its line ends and the text of each
// part the canonical layout would write otherwise.
TFormObject ParseForm(std::string_view Data, const std::string& FileName = {}, unsigned CodePage = 1252);
// The text of a tree: each part unchanged since it was read as it was read, everything else in the
// canonical layout (ASCII), with the line ends of the file read (LF for a tree built in code); or all in
// the canonical layout with LF line ends, as for a tree built in code.
enum class TFormLayout : std::uint8_t
{
    flAsRead,
    flCanonical
};
std::string WriteFormText(const TFormObject& Root, TFormLayout Layout = TFormLayout::flAsRead);
// The classic binary of a tree, with the resource header the file had.
std::string WriteFormBinary(const TFormObject& Root);

class TFormReader;
namespace streaming
{
class TFormOutput;
}

// Value readers for DefineProperties (the reader of a stream property). Each read checks the kind of
// the next value and raises "Invalid property value: ..." when it is another.
class TReader : public TFiler
{
  public:
    ~TReader() override = default;
    void DefineProperty(const std::string& Name, const std::function<void(TReader&)>& ReadData,
                        const std::function<void(TWriter&)>& WriteData, bool HasData) override;

    TValueType NextValue() const; // vaNull also when the value is used up
    TValueType ReadValue();       // consumes the next value marker or scalar
    std::int64_t ReadInteger();   // 32-bit range, as the classic ReadInteger
    std::int64_t ReadInt64();
    double ReadFloat(); // integers too
    std::string ReadString();
    bool ReadBoolean();
    std::string ReadIdent();            // also True, False and nil by name
    std::vector<std::string> ReadSet(); // [a, b] as its element names
    std::string ReadBinary();           // the bytes of { hex }
    void ReadListBegin();
    bool EndOfList() const;
    void ReadListEnd();
    std::string ReadStr(); // a property name inside a collection item
    void SkipValue();

    // The values of the property not read yet: at most the items left in a list, for reserving room.
    std::size_t ValuesLeft() const { return FItems && FPos < FItems->size() ? FItems->size() - FPos : 0; }

    TComponent* Root() const { return FRoot; }
    const std::string& PropName() const { return FPropName; } // the property being read
    int Line() const;                                         // line of the last value read

    // Lossless reading: what a stream property does not model (an unknown property of a collection item,
    // an identifier its property does not know) is kept as read instead of failing. Where() marks the
    // next value, ReadKept() goes back to a mark and takes the value there whole, as read, and tells the
    // reader's caller (TReadOptions::OnKept) what it kept.
    bool KeepUnknown() const { return FKeepUnknown; }
    std::size_t Where() const { return FPos; }
    std::vector<TValueItem> ReadKept(std::size_t Mark, const std::string& What);

  private:
    friend class TFormReader;
    TReader() = default;
    const TValueItem& Peek() const;
    const TValueItem& Take(TValueType Expected, const char* What);
    [[noreturn]] void ValueError(const char* Expected) const;

    TComponent* FRoot = nullptr;
    std::vector<TValueItem>* FItems = nullptr;
    std::size_t FPos = 0;
    bool FMovable = false; // the values are read once: strings move out instead of being copied
    std::string FPropName;
    bool FHandled = false;
    int FPropLine = 0;
    bool FKeepUnknown = false;
    std::function<void(int Line, const std::string& What)> FOnKept;
};

class TFormWriter;

// Value writers for DefineProperties (the writer of a stream property): one value a property, a list
// holding any number of values.
class TWriter : public TFiler
{
  public:
    ~TWriter() override = default;
    void DefineProperty(const std::string& Name, const std::function<void(TReader&)>& ReadData,
                        const std::function<void(TWriter&)>& WriteData, bool HasData) override;

    void WriteInteger(std::int64_t Value);
    void WriteFloat(double Value); // 1.5 -> 1.500000000000000000; EWriteError for inf and nan
    void WriteString(std::string_view Value);
    void WriteBoolean(bool Value);
    void WriteIdent(std::string_view Ident);
    void WriteSet(const std::vector<std::string>& Names);
    void WriteBinary(std::string_view Bytes);
    void WriteListBegin();
    void WriteListEnd();
    // A collection: Begin, then per item ItemBegin, (PropName, one value)..., ItemEnd; then End.
    //   Entries = <
    //     item
    //       Text = 'first'
    //     end>
    void WriteCollectionBegin();
    void WriteItemBegin();
    void WritePropName(std::string_view Name);
    void WriteItemEnd();
    void WriteCollectionEnd();
    // One value as TReader::ReadKept kept it.
    void WriteKept(const std::vector<TValueItem>& Value);

    TComponent* Root() const { return FRoot; }

  private:
    friend class TFormWriter;
    TWriter() = default;
    void Value(); // before each value: checks where it stands
    void Expect(char Open, const char* What);

    streaming::TFormOutput* FOut = nullptr; // where the values go
    bool FInProperty = false;               // a property is being written
    TComponent* FRoot = nullptr;
    std::string FPrefix;    // dotted path of a nested object's defined properties
    bool FDefining = false; // in the writer's call of DefineProperties
    const std::function<void(const std::string& Name, bool Written)>* FOnSlot = nullptr; // after each one
    std::string FOpen;                       // open lists '(', collections '<' and items 'i'
    bool FNamed = false;                     // in an item: a property name waits for its value
    int FTopValues = 0;                      // values at the top level of the current property
    std::vector<bool>* FStoredOut = nullptr; // told per property written whether the model stores it
};

struct TKeptReport;

// The form file of a frame that forms hold inline (inline AddressFrame1: TAddressFrame), found by the
// class of its root; an inherited frame's ancestor frame files beside it, the oldest first.
struct TFrameSource
{
    std::string Text; // the file's contents, either format
    std::string Name; // its file name, for messages
    std::vector<std::string> Ancestors;
    std::vector<std::string> AncestorNames;
};

struct TReadOptions
{
    std::string FileName; // named in error messages
    // The code page of raw-byte strings that are not UTF-8 as a whole (see ParseForm).
    unsigned CodePage = 1252;
    // A handler name the root does not offer: true accepts it unbound; without a handler it is an EReadError.
    std::function<bool(const std::string& MethodName)> OnUnknownMethod;
    // The root's class is not registered (an application's own form class such as TForm1): the class to
    // read it as, or null to fail. Without a handler a registered TForm stands in, and handler names that
    // it does not offer are kept unbound (unless OnUnknownMethod decides).
    std::function<const TClassInfo*(const std::string& ClassName)> OnUnknownRootClass;
    // A nested object of a class that is not registered: the class to read it as, or null to fail.
    std::function<const TClassInfo*(const std::string& ClassName)> OnUnknownClass;
    // A property the object does not have, told as "Form1.Edit1.Ctl3D (f.dfm, line 9): Property Ctl3D
    // does not exist": true skips it with its value; without a handler it is an EReadError.
    std::function<bool(const std::string& Message)> OnUnknownProperty;
    // Told of each property once it is read, with the line its name stands on, e.g. by a checker that
    // places what it finds in the file.
    std::function<void(TComponent& Component, const std::string& Name, int Line)> OnProperty;

    // Lossless reading: what the platform does not model is kept as read in the components read and
    // written back in its place by the writer, instead of failing (or being skipped): an unknown property
    // with its value, an identifier a property does not know (BevelKind = bkFancy), an unknown property
    // or identifier of a collection item, an object of an unknown class with everything in it (or, when
    // OnUnknownClass gives a stand-in class, that stand-in, written back with the class and the
    // properties as read), a reference that cannot be resolved here (a kept object, a component of
    // another class). An inherited or inline object whose ancestor is not at hand is made from what the
    // file holds (of its class, else of OnUnknownClass's stand-in, a frame for an inline one; else kept
    // whole), a frame owning what is in it, and written back with its keyword and what it read.
    // A reference into another form (MainForm.actPreferences) is left pending in any read, written back
    // as read, and resolved once a root of that name is read on the same thread.
    bool KeepUnknown = false;
    std::function<void(const TKeptReport& Kept)> OnKept; // told of each thing kept
    // Off for a read whose components are never written back (a checker's): what each read is not
    // remembered for the writer, which costs as much as applying it. What is kept and told is the same.
    bool Rewritable = true;
    // Off for a read whose form is never shown (a checker's): Loaded aligns no control, and each keeps the
    // place the file gave it. What is read, kept and told is the same.
    bool Layout = true;
    // Ancestor forms of an inherited form, the oldest first, as file contents (either format); their file
    // names for messages beside them. The form reads as its ancestors plus its differences, and is
    // written back as its differences only.
    std::vector<std::string> Ancestors;
    std::vector<std::string> AncestorNames;
    // The form files of the frames held inline. An inline object that no ancestor form made is read as
    // the frame whose root class it names, with the frame's components (owned by the inline object), and
    // then the object's own block as its differences; it is written back as those differences only.
    std::vector<TFrameSource> Frames;
    // The largest form file LoadFormFile reads; 0 is DefaultMaxFormSize().
    std::size_t MaxFileSize = 0;
};

// What a lossless read kept, told as "Form1.Grid1 (f.dfm, line 3): object of unknown class TThirdPartyGrid
// kept as read".
struct TKeptReport
{
    std::string FileName;
    std::string Path; // Form1.Edit1.Ctl3D
    int Line = 0;
    // "unknown property", "unknown identifier", "object of unknown class TThirdPartyGrid", "reference to
    // Form2.Edit1", "inherited object without its ancestor", "inline object without its form", "unknown
    // property WidthType of an item" (of a collection, Path naming it)
    std::string What;
    std::string Message() const;
};

// What a component read keeps beyond its published state, for writing it back as it was read.
struct TStreamedData
{
    struct TKeptProperty
    {
        TFormProperty Property;
        std::string After; // written after the property of this name ("" first); its own name: in its place
        std::uint64_t Loaded = 0; // a lossless read of a text form: hash of its value once loaded
    };
    struct TKeptObject
    {
        TFormObject Object;
        std::string After;         // written after the child of this name ("" first)
        bool FromAncestor = false; // kept from an ancestor form, which writes it
    };
    // Held by each component a lossless read makes, so kept small: the small fields together, the parts
    // only a root or a few components have in Rare.
    TCompactString ClassName; // the class the file names, when it is read as another (TfrmSignup as TForm)
    TFormObjectKind Kind = TFormObjectKind::okObject;
    bool AsRead = false; // a stand-in: its properties are written as read, not from the model
    TFormFormat Format = TFormFormat::ffText; // of the file the root came from
    bool WasRead = false;                     // Read holds what it read
    bool CrLf = false;                        // the root: the file's line ends
    int Position = -1;
    std::vector<TKeptProperty> Properties;

    // A component read losslessly from a text form remembers what it read, so that what the user did not
    // change is written back as it was read: each property in file order, with its lines in the root's
    // copy of the file and a hash of the model's value of it once the form was loaded. A value
    // the model stores that the file did not hold is recorded too (no lines), so that it is not added.
    // A property kept as read (an index in Properties) records its value's hash there instead.
    struct TReadProperty
    {
        std::uint64_t Name = 0;   // hash of the name, ignoring ASCII case
        std::uint64_t Loaded = 0; // hash of the value once loaded; 0: not written then; kept: the index
        std::uint32_t Begin = 0;  // its lines in Source; the top bit: kept as read
        std::uint32_t Size = 0;   // 0: not in the file
        static constexpr std::uint32_t KeptBit = 0x80000000u;
        std::int32_t Kept() const { return Begin & KeptBit ? static_cast<std::int32_t>(Loaded) : -1; }
        void SetKept(std::size_t Index)
        {
            Begin |= KeptBit;
            Loaded = Index;
        }
        std::uint32_t LinesBegin() const { return Begin & ~KeptBit; }
    };
    std::vector<TReadProperty> Read;
    std::uint64_t ReadMarks = 0;   // a bit for each name read (ReadNameMark): a first look before Read
    std::uint32_t ReadOrder = 0;   // its place among its siblings in the file
    std::uint32_t HeaderBegin = 0; // its header line in Source
    std::uint32_t HeaderSize = 0;
    std::uint64_t HeaderLoaded = 0; // hash of the header as written once loaded

    struct TRare
    {
        std::vector<TKeptObject> Children;
        std::unique_ptr<TComponent>
            Ancestor; // the root's ancestor form, read alone: the writer writes differences
        std::shared_ptr<const std::string>
            Source; // the root: the text file read, which its components' lines are in
        // The root: its place among the roots loaded, which references from other forms are resolved in; it
        // leaves it when it goes.
        std::shared_ptr<void> Global;
    };
    std::unique_ptr<TRare> Rare;
    TRare& EnsureRare()
    {
        if (!Rare) Rare = std::make_unique<TRare>();
        return *Rare;
    }
};

// The class name a component is written with: the one its file named, else its own.
std::string StreamedClassName(const TComponent& Component);

// True on this thread while a read with Layout off calls Loaded: controls then align nothing.
bool LoadingWithoutLayout();

// Reads a whole form, text or binary, and returns its root, which the caller owns. Every error raises
// EReadError naming the file, the line and the property path; nothing is left half-created.
std::unique_ptr<TComponent> ReadComponentText(std::string_view Text, const TReadOptions& Options = {});
// Fills an existing root, e.g. a dialog loading its own layout; the root's name is taken from the file.
// On error the components read so far are destroyed; the root stays.
void ReadComponentText(std::string_view Text, TComponent& Root, const TReadOptions& Options = {});
// Form files are read whole, so a device or an endless pipe given as one must stop somewhere. Real forms
// are a few MB and generated ones in scale tests some tens, so 256 MiB leaves ample room while keeping
// /dev/zero well under half a GB and a few seconds. KORVANE_MAX_FORM_SIZE (a byte count, or with a K, M or
// G suffix: 1G) sets another limit for the whole process.
constexpr std::size_t BuiltinMaxFormSize = std::size_t(256) << 20;
// KORVANE_MAX_FORM_SIZE when set, else BuiltinMaxFormSize; EReadError when it is not a size.
std::size_t DefaultMaxFormSize();
// "1048576", "64K", "512M", "1G" (binary multiples, an optional "iB" or "B" after the letter); false when
// Text is no such size or is 0.
bool ParseFormSize(std::string_view Text, std::size_t& Size);
// The bytes of a form file; EReadError "Cannot open file 'X': Is a directory" and the like, and
// EReadError "X: the form file is larger than 256 MiB (...)" beyond MaxSize (0: DefaultMaxFormSize()).
// It reads in chunks and stops at the limit, whatever size the file claims (devices and pipes claim 0).
std::string ReadFormFileData(const std::string& Path, std::size_t MaxSize = 0);
// The same for a stream such as standard input, Name naming it in the messages.
std::string ReadFormData(std::istream& In, const std::string& Name, std::size_t MaxSize = 0);
std::unique_ptr<TComponent> LoadFormFile(const std::string& Path, const TReadOptions& Options = {});
void LoadFormFile(const std::string& Path, TComponent& Root, const TReadOptions& Options = {});

// Reads either format (binary when it starts with TPF0).
std::unique_ptr<TComponent> ReadComponent(std::string_view Data, const TReadOptions& Options = {});
void ReadComponent(std::string_view Data, TComponent& Root, const TReadOptions& Options = {});

// Writes the text of a root and its children, with what a lossless read kept. What a lossless read of a
// text form read and the user did not change is written as it was read, in the order read, with the
// file's line ends; everything else, and a form built in code, in the canonical layout (LF line ends).
std::string WriteComponentText(TComponent& Root);
std::string WriteComponentBinary(TComponent& Root);
// In the format the root was read from (text unless it came from a binary file).
std::string WriteComponent(TComponent& Root);
// The tree the writer writes.
TFormObject WriteComponentTree(TComponent& Root);
// Writes the text to a file beside Path, syncs it and renames it over Path (ReplaceFileContents in
// platform/runtime/FileReplace.h): a link is followed, a read-only file or directory is refused with
// EFCreateError "Cannot create file 'Path': Permission denied", a failed write is EWriteError, and the
// old file is intact after any failure or crash.
void SaveFormFile(const std::string& Path, TComponent& Root);

} // namespace rtl
