// Binary form files, lossless reading and inherited forms. The binary fixtures were written by another
// implementation's ObjectTextToBinary from the text files beside them (tests/data/forms).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/platform/components/KeptReport.h>
#include <korvane/platform/components/Streaming.h>

namespace rtl::test
{
namespace
{

// The tests that build sample components by class name run on this fixture. FormAsRead works on
// parsed trees only, while WriterMisuse and WriterNames only write components they construct
// themselves, so those suites do without the registration.
class FormFormats : public ::testing::Test
{
  protected:
    // Runs before each test of the fixture, so a single test can be run by itself without relying
    // on another having registered the classes.
    void SetUp() override { RegisterSampleClasses(); }
};

// Opens in binary mode so that line ends and zero bytes arrive unchanged, which the byte for byte
// comparisons need. A file that cannot be opened gives an empty string rather than an error, so a
// wrong fixture path shows up in the caller's checks.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Finds the first property of that exact name by a linear scan and returns a reference into O, so
// the object must outlive the result. Nested objects are not searched.
const TFormProperty& Property(const TFormObject& O, const std::string& Name)
{
    for (const TFormProperty& P : O.Properties)
        if (P.Name == Name) return P;
    // Throwing ends the test with the missing name in its output; there is no property object that
    // could be returned instead.
    throw std::runtime_error("no property " + Name);
}

// ---- binary ----

TEST_F(FormFormats, BinaryWriterWritesWhatTheClassicConverterWrites)
{
    const std::string Text = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.txt");
    const std::string Binary = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.bin");
    ASSERT_TRUE(IsBinaryForm(Binary));
    // The text is parsed to a tree and the tree written as binary, so the comparison covers parser
    // and binary writer together, down to the choice of value type and length field for each
    // property.
    EXPECT_EQ(WriteFormBinary(ParseForm(Text)), Binary);
    // Both read to the same tree, and to the same components.
    EXPECT_EQ(WriteFormText(ParseForm(Binary)), WriteFormText(ParseForm(Text), TFormLayout::flCanonical));
    // ReadComponent takes either format and finds out which it has, while ReadComponentText is
    // given text only. Comparing the written text avoids comparing components field by field.
    EXPECT_EQ(WriteComponentText(*ReadComponent(Binary)), WriteComponentText(*ReadComponentText(Text)));
    // Written back in the format it came in.
    EXPECT_TRUE(IsBinaryForm(WriteComponent(*ReadComponent(Binary))));
    // The same two calls as above with text as input. Only the data read differs, so the component
    // must carry its source format through to WriteComponent.
    EXPECT_FALSE(IsBinaryForm(WriteComponent(*ReadComponent(Text))));
}

TEST_F(FormFormats, BinaryValuesAsTheClassicConverterWroteThem)
{
    const TFormObject Form = ParseForm(ReadFile(KORVANE_TEST_DATA "/forms/fpc_values.bin"));
    EXPECT_EQ(Form.Name, "Values");
    EXPECT_EQ(Form.ClassName, "TForm");
    // Returns a copy of the property's first value. A missing property and an empty value list
    // both throw, so a lookup that finds nothing cannot pass as a zero or an empty text.
    auto Value = [&](const char* Name) { return Property(Form, Name).Values.at(0); };
    EXPECT_EQ(Value("WholeWithPoint").Float, 1.0);
    EXPECT_EQ(Value("PointExponent").Float, 1e5);
    // Compares the sign bit because -0.0 == 0.0 is true: an equality check would also accept a
    // reader that lost the sign.
    EXPECT_TRUE(std::signbit(Value("NegativeZero").Float));
    EXPECT_EQ(Value("Tiny").Float, 1.5e-300);
    // U+1F600 lies outside the 16-bit range, so UTF-16 holds it as the pair 55357, 56832. The
    // reader must join the two into one code point when it makes UTF-8.
    EXPECT_EQ(Value("Astral").Text, "x\U0001F600");
    EXPECT_EQ(Value("Accented").Text, "\u00E9");
    // 300 characters are more than a one-byte length can count (255), so this value needs a string
    // type with a wider length field.
    EXPECT_EQ(Value("Long").Text, std::string(300, 'a'));
    // Above the 32-bit range, so a reader that narrows the value on its way to Int fails here. The
    // next one, -40000, lies below the 16-bit minimum of -32768 and checks sign extension as well.
    EXPECT_EQ(Value("Big").Int, 5000000000);
    EXPECT_EQ(Value("Neg").Int, -40000);
    // The text reader reads the same values from the text it came from.
    EXPECT_EQ(WriteFormText(Form),
              WriteFormText(ParseForm(ReadFile(KORVANE_TEST_DATA "/forms/fpc_values.txt")),
                            TFormLayout::flCanonical));
}

// Canonical text goes to binary and back byte for byte, every value kind included.
TEST_F(FormFormats, CanonicalTextSurvivesBinary)
{
    // The text must be exactly what the canonical writer produces, since it is compared as a
    // whole. The Caption line holds a doubled quote, a tab, é as #233 and U+1F600 as its two
    // UTF-16 codes; Ratio checks that a negative zero keeps its sign, and Big needs 64 bits. Items
    // nests a list and an empty list, and the three child objects cover the object, inherited and
    // inline keywords with and without a position.
    const std::string Text = "object Form1: TSampleRoot\n"
                             "  Caption = 'It''s'#9#233#55357#56832\n"
                             "  Count = -5\n"
                             "  Ratio = -0.000000000000000000\n"
                             "  Single = 1.500000000000000000s\n"
                             "  Money = 12.345600000000000000c\n"
                             "  When = 45000.500000000000000000d\n"
                             "  Big = -5000000000\n"
                             "  Flags = [a, b]\n"
                             "  Nothing = nil\n"
                             "  Yes = True\n"
                             "  Items = (\n"
                             "    1\n"
                             "    (\n"
                             "      'x')\n"
                             "    ())\n"
                             "  Entries = <\n"
                             "    item [2]\n"
                             "      Text = 'first'\n"
                             "    end\n"
                             "    item\n"
                             "    end>\n"
                             "  Data = {\n"
                             "    00FF}\n"
                             "  object Grid1: TNoSuchClass\n"
                             "  end\n"
                             "  inherited Base1: TSample[3]\n"
                             "  end\n"
                             "  inline Frame1: TFrame1\n"
                             "  end\n"
                             "end\n";
    // A tree parsed from binary has no source spelling to fall back on, so the default layout must
    // arrive at the canonical text by itself. The next check goes through the text reader alone,
    // which tells a text fault from a binary one.
    EXPECT_EQ(WriteFormText(ParseForm(WriteFormBinary(ParseForm(Text)))), Text);
    EXPECT_EQ(WriteFormText(ParseForm(Text)), Text);
}

// One damaged input and the start of the message it must give. Data is a std::string because most
// inputs contain zero bytes, which a plain C string would be cut at.
struct THostileCase
{
    const char* Name;
    std::string Data;
    const char* Message;
};

TEST_F(FormFormats, HostileBinaryGivesClearErrors)
{
    // Twelve bytes: the signature at 0 to 3, the length and letters of TForm at 4 to 9, and the
    // name A at 10 and 11. A property X added to it takes bytes 12 and 13, with its type at 14, so
    // an error raised just after the type reports offset 15, and one after a further four-byte
    // length reports 19. The literal is split before A because \x01A would be read as a single hex
    // escape.
    const std::string Head = std::string("TPF0") + "\x05TForm\x01"
                                                   "A";
    // Inputs with embedded zeros pass an explicit length to std::string, which must be changed
    // along with the literal. The offsets are where the reader stands when it gives up: DeepLists
    // starts its list bytes at 14 and is refused after 320 of them, and the ten bytes of
    // InfiniteExtended run from 15 to 24. In LongClassName the length byte \xC8 is 200, so the
    // class name takes the 199 letters and the \x01 after them.
    const THostileCase Cases[] = {
        {"SignatureOnly", "TPF0", "Error reading form (offset 4): Data ends early"},
        {"NoEnd", Head, "Error reading A (offset 12): Data ends early"},
        {"LongStringBeyondTheEnd",
         Head + "\x01X\x0C\xFF\xFF\xFF\xFF"
                "abc",
         "Error reading A.X (offset 19): Length 4294967295 beyond the end of the data"},
        {"WideStringBeyondTheEnd", Head + std::string("\x01X\x12\x00\x00\x00\x40", 7) + "ab",
         "Error reading A.X (offset 19): Length 1073741824 beyond the end of the data"},
        {"BinaryBeyondTheEnd", Head + std::string("\x01X\x0A\x10\x00\x00\x00", 7),
         "Error reading A.X (offset 19): Length 16 beyond the end of the data"},
        {"UnknownValueType", Head + "\x01X\x7F", "Error reading A.X (offset 15): Invalid value type 127"},
        {"EndOfListAsValue", Head + std::string("\x01X\x00", 3),
         "Error reading A.X (offset 15): Value expected but end of list found"},
        {"DeepLists", Head + "\x01X" + std::string(100000, '\x01'),
         "Error reading A.X (offset 334): Values nested too deeply"},
        {"DeepObjects",
         "TPF0" +
             []
             {
                 // Each round adds eight bytes: the class name TForm, an empty object name and the
                 // zero that ends the properties. No object is closed, so the next one is read as
                 // its child and the nesting grows to 1000 unless the reader stops it.
                 std::string S;
                 for (int I = 0; I < 1000; ++I)
                     S += std::string("\x05TForm\x00\x00", 8);
                 return S;
             }(),
         "Error reading TForm.TForm.TForm"},
        {"TrailingBytes", Head + std::string("\x00\x00", 2) + "x",
         "Error reading form (offset 14): End of data expected after the form"},
        {"InfiniteExtended", Head + "\x01X\x05" + std::string("\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x7F", 10),
         "Error reading A.X (offset 25): Number out of range"}, // A name text could not hold, quoted safely.
        {"NulClassName", std::string("TPF0\x01\x00\x00\x00\x00", 9),
         "Error reading form (offset 7): Invalid class name '#0'"},
        {"ControlInObjectName",
         std::string("TPF0\x05TForm\x03"
                     "a\x1B\x7F\x00\x00",
                     15),
         "Error reading form (offset 14): Invalid component name 'a#27#127'"},
        {"LongClassName",
         "TPF0" + std::string(1, '\xC8') + std::string(199, 'B') + "\x01" + std::string(2, '\0'),
         "Error reading form (offset 206): Invalid class name '"
         "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...'"},
    };
    for (const THostileCase& C : Cases)
    {
        // Adds the case's name to any failure below, since all the cases share the same
        // assertions.
        SCOPED_TRACE(C.Name);
        try
        {
            ParseForm(C.Data, "");
            // ADD_FAILURE records the failure and goes on, where FAIL would return and leave the
            // remaining cases untried.
            ADD_FAILURE() << "no error";
        }
        catch (const EReadError& E)
        {
            // Compares only as much of the message as the case gives. DeepObjects needs this: its
            // path goes on for as many levels as were read, and the test pins just the beginning.
            EXPECT_EQ(std::string(E.what()).substr(0, std::strlen(C.Message)), C.Message);
        }
    }
    // Every truncation of a real file is an error, never a crash.
    const std::string Binary = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.bin");
    // Starts at 4, the shortest prefix that still has the whole signature, and stops one byte
    // short of the complete file, which would read without an error. N is printed on failure to
    // show the length that got through.
    for (std::size_t N = 4; N < Binary.size(); ++N)
        EXPECT_THROW(ReadComponent(Binary.substr(0, N)), EReadError) << N;
}

TEST_F(FormFormats, BinaryErrorsNameTheFileAndOffset)
{
    const std::string Binary = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.bin");
    std::string Bad = Binary;
    // The name is followed directly by the type byte, so the position of its first letter plus 5
    // is the byte to overwrite. 0x7F is the 127 of the expected message.
    Bad[Bad.find("Count") + 5] = 0x7F; // the type of Count's value
    TReadOptions Options;
    Options.FileName = "main.bin";
    try
    {
        ReadComponent(Bad, Options);
        FAIL();
    }
    catch (const EReadError& E)
    {
        // The expected offset is the name's position plus 6, one past the damaged byte, because
        // the type has been consumed by the time it is refused. The file name from the options
        // comes before it, and the path names both the owning objects and the property.
        EXPECT_EQ(std::string(E.what()), "Error reading Form1.Korvane1.Count (main.bin, offset " +
                                             std::to_string(Binary.find("Count") + 6) +
                                             "): Invalid value type 127");
    }
}

// ---- lossless reading ----

// Canonical text with everything the sample classes do not model, each in its place.
const char* const Unmodelled = "object frmMain: TfrmMain\n"
                               "  Caption = 'Main'\n"
                               "  Ctl3D = False\n"
                               "  Buddy = MainForm.actPreferences\n"
                               "  Font.Charset = DEFAULT_CHARSET\n"
                               "  Font.Height = -11\n"
                               "  Font.Name = 'MS Sans Serif'\n"
                               "  Component = ()\n"
                               "  Weird = (\n"
                               "    1\n"
                               "    2.500000000000000000\n"
                               "    [a]\n"
                               "    {\n"
                               "      00FF}\n"
                               "    <\n"
                               "      item\n"
                               "        X = 1\n"
                               "      end>)\n"
                               "  object Grid1: TThirdPartyGrid\n"
                               "    Options = [goEditing]\n"
                               "    Caption = 'grid'\n"
                               "    object Inner: TSample\n"
                               "      Caption = 'inside'\n"
                               "      Component = ()\n"
                               "    end\n"
                               "  end\n"
                               "  object Korvane1: TSample\n"
                               "    Count = 2\n"
                               "    Buddy = Grid1\n"
                               "    Component = ()\n"
                               "  end\n"
                               "  inherited Base1: TSample[2]\n"
                               "    Caption = 'changed'\n"
                               "  end\n"
                               "  object Box1: TSampleBox\n"
                               "    Component = ()\n"
                               "  end\n"
                               "end\n";

TEST_F(FormFormats, UnmodelledPartsAreKeptInTheirPlace)
{
    // By default the reader is strict: the same text that is kept in full below is an error when
    // KeepUnknown is not set.
    EXPECT_THROW(ReadComponentText(Unmodelled), EReadError);
    struct TCase
    {
        const char* Name;
        bool StandIn; // unknown classes read as TSampleBox instead of kept whole
    };
    // Both ways of handling TThirdPartyGrid must end in the same written text, though they build
    // different components from it.
    for (const TCase& C : {TCase{"KeptWhole", false}, TCase{"StandIn", true}})
    {
        SCOPED_TRACE(C.Name);
        std::vector<std::string> Kept;
        TReadOptions Options;
        Options.FileName = "main.dfm";
        Options.KeepUnknown = true;
        // TfrmMain has no registered class, so the root is created as TSampleRoot. The streamed
        // class name stays TfrmMain, which is what lets the first line be written back unchanged.
        Options.OnUnknownRootClass = [](const std::string&) { return &TSampleRoot::StaticClass(); };
        if (C.StandIn) Options.OnUnknownClass = [](const std::string&) { return &TSampleBox::StaticClass(); };
        // The lambda appends to Kept by reference during the read, so Kept has to outlive every
        // use of these options.
        Options.OnKept = [&](const TKeptReport& K) { Kept.push_back(K.Message()); };
        std::unique_ptr<TComponent> Form = ReadComponentText(Unmodelled, Options);
        EXPECT_EQ(Form->ClassName(), "TSampleRoot");
        EXPECT_EQ(StreamedClassName(*Form), "TfrmMain");
        EXPECT_EQ(dynamic_cast<TSample&>(*Form).Caption, "Main");
        // What the model knows is read; a stand-in's children are real components.
        EXPECT_EQ(dynamic_cast<TSample*>(Form->FindComponent("Korvane1"))->Count, 2);
        EXPECT_EQ(Form->FindComponent("Inner") != nullptr, C.StandIn);
        // Without its ancestor an inherited object is made from what the file holds.
        EXPECT_NE(Form->FindComponent("Base1"), nullptr);
        const std::vector<std::string> Expected = {
            "frmMain.Ctl3D (main.dfm, line 3): unknown property kept as read",
            "frmMain.Font.Charset (main.dfm, line 5): unknown property kept as read",
            "frmMain.Weird (main.dfm, line 9): unknown property kept as read",
            C.StandIn
                ? "frmMain.Grid1 (main.dfm, line 19): object of unknown class TThirdPartyGrid (read as "
                  "TSampleBox) "
                  "kept as read"
                : "frmMain.Grid1 (main.dfm, line 19): object of unknown class TThirdPartyGrid kept as read",
            "frmMain.Base1 (main.dfm, line 32): inherited object without its ancestor kept as read",
            "frmMain.Buddy (main.dfm, line 4): reference to MainForm.actPreferences kept as read",
        };
        std::vector<std::string> Want = Expected;
        if (!C.StandIn)
            Want.push_back("frmMain.Korvane1.Buddy (main.dfm, line 29): reference to Grid1 kept as read");
        EXPECT_EQ(Kept, Want);
        // Written back exactly, value by value.
        EXPECT_EQ(WriteComponentText(*Form), Unmodelled);
        // Compares with binary made straight from the parsed text, so kept and modelled values
        // must also end up with the same value types, which equal text alone would not show.
        EXPECT_EQ(WriteComponentBinary(*Form), WriteFormBinary(ParseForm(Unmodelled)));
        // The tree holds what the formats are written from.
        EXPECT_EQ(WriteFormText(WriteComponentTree(*Form)), Unmodelled);
    }
}

// What a lossless read kept, by kind, as the tool counts it for its one line: the reader's words for each
// kind are pinned here.
TEST_F(FormFormats, WhatWasKeptIsCountedByKind)
{
    // The collector made from this list fills it during the read, so the list is declared first
    // and outlives the read.
    TKeptList List;
    TReadOptions Options;
    Options.FileName = "main.dfm";
    Options.KeepUnknown = true;
    Options.OnUnknownRootClass = [](const std::string&) { return &TSampleRoot::StaticClass(); };
    Options.OnKept = List.Collector();
    // The component is dropped at once; only the reports matter here. No OnUnknownClass is set, so
    // Grid1 is kept whole.
    ReadComponentText(Unmodelled, Options);
    // The three are Ctl3D, Font.Charset and Weird. The two references further down are
    // MainForm.actPreferences and Korvane1's Grid1, which gives 3 + 1 + 1 + 2 = 7 items in all.
    EXPECT_EQ(List.Count(TKeptKind::kkProperty), 3u);
    EXPECT_EQ(List.Count(TKeptKind::kkClass), 1u);
    EXPECT_EQ(List.Count(TKeptKind::kkInherited), 1u);
    EXPECT_EQ(List.Count(TKeptKind::kkReference), 2u);
    EXPECT_EQ(List.Count(TKeptKind::kkInline), 0u);
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run on
    // an empty one.
    ASSERT_EQ(List.Items().size(), 7u);
    EXPECT_EQ(List.Items()[0].Line, 3);
    EXPECT_EQ(List.Items()[0].Path, "frmMain.Ctl3D");

    TKeptList Frame;
    Options.OnKept = Frame.Collector();
    // TfraAddress is an unknown class as well, but an inline object is counted under kkInline
    // only: the total of one item below rules out a second report as kkClass.
    ReadComponentText("object frmMain: TfrmMain\n  inline fraAddress: TfraAddress\n  end\nend\n", Options);
    EXPECT_EQ(Frame.Count(TKeptKind::kkInline), 1u);
    EXPECT_EQ(Frame.Items().size(), 1u);
}

TEST_F(FormFormats, WhatTheModelChangesIsWrittenBesideWhatWasKept)
{
    TReadOptions Options;
    Options.KeepUnknown = true;
    Options.OnUnknownRootClass = [](const std::string&) { return &TSampleRoot::StaticClass(); };
    std::unique_ptr<TComponent> Form = ReadComponentText(Unmodelled, Options);
    auto& Root = dynamic_cast<TSample&>(*Form);
    // These three changes cover a value that was in the file, one that was not, and one that was
    // kept as an unresolved reference.
    Root.Caption = "Changed";
    Root.Count = 7;
    Root.Buddy = dynamic_cast<TSample*>(Form->FindComponent("Korvane1")); // the model's reference wins
    // The replacements use exact byte counts: 19 for the Caption line, 16 for the Ctl3D line, line
    // ends included, and 23 for the reference. A change to the source text must adjust them too.
    // Everything not replaced has to come back untouched, Korvane1's own reference to Grid1 among
    // it.
    std::string Expected = Unmodelled;
    // The new value goes in the model's order, after what was kept after Caption.
    Expected.replace(Expected.find("  Caption = 'Main'\n"), 19, "  Caption = 'Changed'\n");
    // Count was at its default and so missing from the file. At 7 it needs a line, and Ctl3D keeps
    // its place directly behind Caption.
    Expected.replace(Expected.find("  Ctl3D = False\n"), 16, "  Ctl3D = False\n  Count = 7\n");
    Expected.replace(Expected.find("MainForm.actPreferences"), 23, "Korvane1");
    EXPECT_EQ(WriteComponentText(*Form), Expected);
}

TEST_F(FormFormats, AnInheritedFormReadsOnItsAncestorAndWritesItsDifferences)
{
    const std::string Ancestor = "object frmBase: TSampleRoot\n"
                                 "  Caption = 'Base'\n"
                                 "  Count = 3\n"
                                 "  Component = ()\n"
                                 "  object Box1: TSampleBox\n"
                                 "    Caption = 'box'\n"
                                 "    Component = ()\n"
                                 "    object Inner: TSample\n"
                                 "      Caption = 'base inner'\n"
                                 "      Component = ()\n"
                                 "    end\n"
                                 "  end\n"
                                 "end\n";
    // Holds only what differs from the ancestor. Box1 is listed with no properties of its own
    // because something inside it changed, while Added is new and therefore an object with its own
    // Component line.
    const std::string Child = "inherited frmChild: TSampleRoot\n"
                              "  Caption = 'Child'\n"
                              "  inherited Box1: TSampleBox\n"
                              "    inherited Inner: TSample\n"
                              "      Caption = 'child inner'\n"
                              "    end\n"
                              "    object Added: TSample\n"
                              "      Component = ()\n"
                              "    end\n"
                              "  end\n"
                              "end\n";
    TReadOptions Options;
    // The ancestor is passed as form text. It is applied first and the child's values go on top,
    // so properties the child leaves out keep the ancestor's values.
    Options.Ancestors = {Ancestor};
    std::unique_ptr<TComponent> Form = ReadComponentText(Child, Options);
    auto& Root = dynamic_cast<TSample&>(*Form);
    EXPECT_EQ(Root.Name(), "frmChild");
    // Count is not in the child, so 3 can only come from the ancestor; Caption is in both, and the
    // child's value must win. The same pair is checked one level down with Box1 and Inner.
    EXPECT_EQ(Root.Count, 3);
    EXPECT_EQ(Root.Caption, "Child");
    EXPECT_EQ(dynamic_cast<TSample*>(Form->FindComponent("Box1"))->Caption, "box");
    EXPECT_EQ(dynamic_cast<TSample*>(Form->FindComponent("Inner"))->Caption, "child inner");
    ASSERT_NE(Form->FindComponent("Added"), nullptr);
    // Text, tree and binary must each leave out inherited values, so the comparison with the
    // ancestor has to take effect for all three outputs.
    EXPECT_EQ(WriteComponentText(*Form), Child);
    EXPECT_EQ(WriteFormText(WriteComponentTree(*Form)), Child);
    EXPECT_EQ(WriteFormText(ParseForm(WriteComponentBinary(*Form))), Child);
    // A value set back to its default differs from the ancestor's: written.
    Root.Count = 0;
    // The comparison is with the ancestor's 3, not with the property's default of 0. Leaving the
    // line out would bring back 3 on the next read.
    EXPECT_NE(WriteComponentText(*Form).find("  Count = 0\n"), std::string::npos);

    // Without its ancestor the inherited parts are kept as read.
    TReadOptions Keep;
    Keep.KeepUnknown = true;
    std::unique_ptr<TComponent> Alone = ReadComponentText(Child, Keep);
    EXPECT_EQ(WriteComponentText(*Alone), Child);
    // With neither an ancestor nor KeepUnknown, an inherited form is refused rather than read as a
    // partial one.
    EXPECT_THROW(ReadComponentText(Child), EReadError);
}

// ---- stream properties that misuse the writer ----

// A component whose one stream property is written by the case's code.
class TScripted : public TComponent
{
  public:
    using TComponent::TComponent;
    // Called with the active writer each time the component is written, so one instance can serve
    // several formats.
    std::function<void(TWriter&)> Script;
    // The final true says there is data to write, so the script runs even when it writes nothing.
    // There is no reader callback, as these components are only ever written.
    void DefineProperties(TFiler& Filer) override { Filer.DefineProperty("Data", nullptr, Script, true); }
};

struct TMisuseCase
{
    const char* Name;
    std::function<void(TWriter&)> Script;
    const char* Message;
};

class WriterMisuse : public ::testing::TestWithParam<TMisuseCase>
{
};

// Refused as it happens, in every format and in the tree, before a wrong value is passed on.
TEST_P(WriterMisuse, IsAnErrorInEveryFormat)
{
    TScripted C(nullptr);
    C.SetName("C");
    C.Script = GetParam().Script;
    // The lambdas share C by reference and run one after another, so an error in one format must
    // not leave the component unable to report it in the next.
    const std::function<void()> Writes[] = {[&] { WriteComponentText(C); }, [&] { WriteComponentBinary(C); },
                                            [&] { WriteComponentTree(C); }};
    for (const auto& Write : Writes)
    {
        try
        {
            Write();
            ADD_FAILURE() << "written";
        }
        catch (const EWriteError& E)
        {
            // Compares the whole message, and expects the same one from text, binary and tree, so
            // a check that applies to only one output would fail here.
            EXPECT_STREQ(E.what(), GetParam().Message);
        }
    }
}

// The first three cases produce something other than one complete value: none, two, or a list that
// is never closed. The others are calls made in the wrong state, each with a message for that
// state. Valid nesting is collection, item, then a property name followed by its value.
const TMisuseCase MisuseCases[] = {
    {"NoValue", [](TWriter&) {}, "Property Data must write exactly one value"},
    {"TwoValues",
     [](TWriter& W)
     {
         W.WriteInteger(1);
         W.WriteInteger(2);
     },
     "Property Data must write exactly one value"},
    {"ListLeftOpen", [](TWriter& W) { W.WriteListBegin(); }, "Property Data must write exactly one value"},
    {"ListEndAlone", [](TWriter& W) { W.WriteListEnd(); }, "WriteListEnd without WriteListBegin"},
    {"ValueInACollection",
     [](TWriter& W)
     {
         // The string comes straight after the collection begins, where only an item may start.
         W.WriteCollectionBegin();
         W.WriteString("x");
     },
     "A collection item without its list"},
    {"ItemValueWithoutName",
     [](TWriter& W)
     {
         // The item has been opened this time, but a value inside it still needs WritePropName
         // first.
         W.WriteCollectionBegin();
         W.WriteItemBegin();
         W.WriteString("x");
     },
     "A collection item value without its property name"},
    {"ItemNameWithoutValue",
     [](TWriter& W)
     {
         // The name is legal and is left waiting for its value; the error comes from WriteItemEnd,
         // which finds it still waiting.
         W.WriteCollectionBegin();
         W.WriteItemBegin();
         W.WritePropName("Text");
         W.WriteItemEnd();
     },
     "A collection item property without its value"},
    {"NameOutsideAnItem",
     [](TWriter& W)
     {
         // A list has no named entries, so being inside some open structure is not enough for
         // WritePropName.
         W.WriteListBegin();
         W.WritePropName("Text");
     },
     "WritePropName outside a collection item"},
    {"ItemOutsideACollection", [](TWriter& W) { W.WriteItemBegin(); }, "WriteItemBegin outside a collection"},
};

// The case name becomes the last part of the test's name, so it must be unique in the table and
// made of letters, digits and underscores only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Table, WriterMisuse, ::testing::ValuesIn(MisuseCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Published names that no text form can hold: the writer checks a class's names once, and must still
// refuse them in text, also as a nested object's prefix, while the binary format holds them.
class TOddNames : public TComponent
{
    RTL_CLASS(TOddNames)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    // Starts at 1 while the table gives 0 as the default, so a fresh component has to write this
    // property and runs into its name.
    int Count = 1;
    TSampleFont Font;
    TSampleFont& GetFont() { return Font; }
};
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TOddNames, TComponent)
const TPropertyTable& TOddNames::Published()
{
    // Built on the first call and shared by all instances. Both names contain a space; the object
    // property has none of its own values and only lends its name as a prefix to those of the
    // font.
    static const TPropertyTable Table = TPropertyTable::Derive(TComponent::Published())
                                            .Integer("Two Words", &TOddNames::Count, &TOddNames::Count, 0)
                                            .Object("Odd Font", &TOddNames::GetFont);
    return Table;
}

TEST(WriterNames, ATableNameThatIsNoIdentifierIsRefusedInTextOnly)
{
    TOddNames C(nullptr);
    C.SetName("C");
    // Turns the outcome into a string, the error's message or "written", so each expectation below
    // is one comparison and a missing error shows plainly.
    const auto TextError = [&]
    {
        try
        {
            WriteComponentText(C);
        }
        catch (const EWriteError& E)
        {
            return std::string(E.what());
        }
        return std::string("written");
    };
    EXPECT_EQ(TextError(), "The property name 'Two Words' cannot be written as text");
    EXPECT_NO_THROW(WriteComponentBinary(C));
    C.Count = 0; // at its default: not written
    C.Font.Height = 12;
    // The refused name is the joined one, prefix included. Text and binary writes of the same
    // class have already taken place, so the result of an earlier name check must not let this one
    // through.
    EXPECT_EQ(TextError(), "The property name 'Odd Font.Height' cannot be written as text");
    C.Font.Height = 0;
    // With both values at their defaults neither name is needed, and the component can be written
    // as text: the refusal depends on what is written, not on the class having such names.
    EXPECT_EQ(WriteComponentText(C), "object C: TOddNames\nend\n");
}

// ---- written back as read ----

struct TAsReadCase
{
    const char* Name;
    std::string Text;
    // Used for raw string bytes that are not valid UTF-8; the Gbk case replaces the default with
    // 936.
    unsigned CodePage = 1252;
};

// What classic writers of other versions wrote, and what no writer would: each reads and is written back
// to the same bytes.
const TAsReadCase AsReadCases[] = {
    {"CrLf", "object F: TForm\r\n  Caption = 'a'\r\n  Items.Strings = (\r\n    'x')\r\nend\r\n"},
    {"QuoteAsCode", "object F: TForm\n  Caption = 'Don'#39't'\nend\n"},
    {"QuoteDoubled", "object F: TForm\n  Caption = 'Don''t'\nend\n"},
    {"RawUtf8Copyright", "object F: TForm\n  Caption = '\xC2\xA9 2024'\nend\n"},
    {"RawWindows1252Copyright", "object F: TForm\n  Caption = '\xA9 2024'\nend\n"},
    {"CopyrightAsCode", "object F: TForm\n  Caption = #169' 2024'\nend\n"},
    {"SplitWhereTheWriterSplit", "object F: TForm\n  Hint = 'abc' +\n    'def'#13 +\n    #10'g'\nend\n"},
    {"LongUnsplit", "object F: TForm\n  Hint = '" + std::string(100, 'x') + "'\nend\n"},
    {"FloatDigits", "object F: TForm\n  Ratio = 1.5000000000\n  Small = 1E-20\nend\n"},
    {"BinaryAtItsOwnWidth", "object F: TForm\n  Data = {\n    0A0B\n    0C0D0E}\nend\n"},
    {"ListClosedOnItsOwnLine", "object F: TForm\n  Lines.Strings = (\n    'one'\n  )\nend\n"},
    {"Spacing", "object F: TForm\n  object L: TLabel [1]\n     Left  =  3\n  end\nend\n"},
    {"ByteOrderMark", "\xEF\xBB\xBFobject F: TForm\n  Caption = 'a'\nend\n"},
    {"CollectionItems",
     "object F: TForm\n  Cols = <\n    item\n      Width = 5\n    end\n    item [2]\n    end>\nend\n"},
    {"Gbk", "object F: TForm\n  Caption = '\xD5\xFB\xC0\xED\xCA\xD5\xB2\xD8\xBC\xD0'\nend\n", 936},
};

class FormAsRead : public ::testing::TestWithParam<TAsReadCase>
{
};

// The tree remembers how each value was spelled, and the default layout uses that. QuoteAsCode,
// for instance, comes back with its #39, while its canonical text doubles the quote. Binary has no
// room for spelling, so the tree read from it can only be compared with the canonical text.
TEST_P(FormAsRead, ComesBackByteForByteAndHoldsTheSameValuesAsBinary)
{
    const TAsReadCase& C = GetParam();
    const TFormObject Tree = ParseForm(C.Text, "", C.CodePage);
    EXPECT_EQ(WriteFormText(Tree), C.Text);
    // The binary form holds the same values: it reads back to the same canonical text.
    const std::string Canonical = WriteFormText(Tree, TFormLayout::flCanonical);
    EXPECT_EQ(WriteFormText(ParseForm(WriteFormBinary(Tree))), Canonical);
    EXPECT_EQ(WriteFormText(ParseForm(Canonical)), Canonical); // canonical text stays as it is
}

INSTANTIATE_TEST_SUITE_P(Table, FormAsRead, ::testing::ValuesIn(AsReadCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Spelling is remembered value by value: changing Caption must not rewrite Hint, whose #39 stays
// as it was, and new lines take over the CRLF line ends of the file.
TEST_F(FormFormats, WhatChangesIsWrittenCanonicallyAndTheRestAsRead)
{
    TFormObject Tree = ParseForm("object F: TForm\r\n"
                                 "  Caption = 'Don'#39't'\r\n"
                                 "  Hint = 'What'#39's new'\r\n"
                                 "  object L: TLabel [1]\r\n"
                                 "  end\r\n"
                                 "end\r\n");
    Tree.Properties[0].Values[0].Text = "Do";
    // A changed position is written in the canonical form [2], without the space that the source
    // had before its bracket.
    Tree.Children[0].Position = 2;
    TFormProperty Added;
    Added.Name = "Tag";
    // A property made in code has no source spelling. The 7 is the integer value, written
    // canonically as Tag = 7 after the properties already there and before the child object.
    Added.Values.push_back({TValueType::vaInt8, false, 0, 7, 0, {}});
    Tree.Properties.push_back(Added);
    EXPECT_EQ(WriteFormText(Tree), "object F: TForm\r\n"
                                   "  Caption = 'Do'\r\n"
                                   "  Hint = 'What'#39's new'\r\n"
                                   "  Tag = 7\r\n"
                                   "  object L: TLabel[2]\r\n"
                                   "  end\r\n"
                                   "end\r\n");
    // A value set back to what was read is written as read again.
    Tree.Properties[0].Values[0].Text = "Don't";
    // The old spelling survived the change to another value. It is chosen by comparing the current
    // value with the one read, not by a flag that an edit would set for good.
    EXPECT_NE(WriteFormText(Tree).find("\n  Caption = 'Don'#39't'\r\n"), std::string::npos);
}

// The bytes of a string as they stand in the form, and the UTF-8 the reader must make of them
// under the given code page.
struct TCodePageCase
{
    unsigned CodePage;
    std::string Raw;
    std::string Utf8;
};

// UTF-8 is tried on the string as a whole before the code page is used. In the last case the bytes
// C3 A9 could also be a character pair in 936, but the string is valid UTF-8 and so stays as it
// is.
TEST_F(FormFormats, RawStringsThatAreNotUtf8AreInTheFormsCodePage)
{
    const TCodePageCase Cases[] = {
        {1252, "\xA9\x80", "\u00A9\u20AC"},
        {1250, "\x8A\xE8", "\u0160\u010D"},
        {1251, "\xCF\xF0\xE8", "\u041F\u0440\u0438"},
        {932, "\x82\xA0\x93\xFA", "\u3042\u65E5"},
        {936, "\xD5\xFB\xC0\xED\xCA\xD5\xB2\xD8\xBC\xD0",
         "\u6574\u7406\u6536\u85CF\u5939"}, // pairs UTF-8 too
        {949, "\xB0\xA1", "\uAC00"},
        {950, "\xA4\xA4", "\u4E2D"},
        {936, "caf\xC3\xA9", "caf\u00E9"}, // valid UTF-8 as a whole stays UTF-8
    };
    for (const TCodePageCase& C : Cases)
    {
        SCOPED_TRACE(C.CodePage);
        const TFormObject Text =
            ParseForm("object F: TForm\n  Caption = '" + C.Raw + "'\nend\n", "", C.CodePage);
        EXPECT_EQ(Text.Properties.at(0).Values.at(0).Text, C.Utf8);
        // A short string of a binary form the same.
        const std::string Binary = std::string("TPF0\x05TForm\x01") + "F\x07" + "Caption\x06" +
                                   static_cast<char>(C.Raw.size()) + C.Raw + std::string(2, '\0');
        // The binary form stores the text as type 6 with a one-byte length, and the two zeros
        // close the properties and the children. The tree parser and the component reader below
        // must apply the same code page rule.
        EXPECT_EQ(ParseForm(Binary, "", C.CodePage).Properties.at(0).Values.at(0).Text, C.Utf8);
        TReadOptions Options;
        Options.CodePage = C.CodePage;
        EXPECT_EQ(dynamic_cast<TSample&>(
                      *ReadComponentText("object S: TSample\n  Caption = '" + C.Raw + "'\nend\n", Options))
                      .Caption,
                  C.Utf8);
    }
    // This form contains no string at all, so an unknown code page has to be refused when it is
    // given and not at the first string that needs it.
    EXPECT_THROW(ParseForm("object F: TForm\nend\n", "", 99999), EReadError);
}

// An old binary file: a 32-bit resource entry (RCDATA, named TFORM1) in front of TPF0, perhaps after
// the empty entry that starts a resource file.
std::string ResourceForm(bool EmptyEntryFirst, const std::string& Caption)
{
    // The complete form without its header: 28 bytes with the caption "hi", 31 with "hello".
    // Caption's length must fit its one-byte field.
    const std::string Form = std::string("TPF0\x07TSample\x01") + "S\x07" + "Caption\x06" +
                             static_cast<char>(Caption.size()) + Caption + std::string(2, '\0');
    // Writes the low 32 bits, lowest byte first, the same on any host: 44 becomes 2C 00 00 00.
    auto Le32 = [](std::size_t V)
    {
        std::string S;
        for (int I = 0; I < 4; ++I)
            S += static_cast<char>((V >> (8 * I)) & 0xFF);
        return S;
    };
    // The name is UTF-16: six letters with a zero byte after each make 12 bytes, and the two zeros
    // that end it make 14. With two four-byte sizes and the four-byte type before it that is 26.
    std::string Name;
    for (char C : std::string("TFORM1"))
        Name += std::string(1, C) + '\0';
    Name += std::string(2, '\0'); // 26 bytes with the sizes and the type, 28 aligned
    // Then data version, memory flags, language, version and characteristics: 44 bytes.
    const std::string Rest = std::string(2, '\0') + Le32(0) + "\x30\x10" + std::string(10, '\0');
    // The first number counts the form's bytes only, without header or padding; the second is the
    // header's own length of 44. FF FF marks the type as a number, and 0A 00 is 10, RCDATA.
    std::string Data = Le32(Form.size()) + Le32(44) + std::string("\xFF\xFF\x0A\x00", 4) + Name + Rest;
    // The empty entry has no data and a header of 32 bytes: two sizes (8), numeric type and name
    // (8) and 16 zero bytes. As a multiple of four it leaves the alignment of what follows
    // unchanged.
    if (EmptyEntryFirst)
        Data = Le32(0) + Le32(32) + std::string("\xFF\xFF\x00\x00\xFF\xFF\x00\x00", 8) +
               std::string(16, '\0') + Data;
    Data += Form;
    // Pads to a multiple of four. With "hi" the total is 44 + 28 = 72 and nothing is added; with
    // "hello" it is 75 and one zero follows. The outer modulo turns a result of 4 into 0 for
    // lengths already aligned.
    Data.append((4 - Data.size() % 4) % 4, '\0');
    return Data;
}

TEST_F(FormFormats, OldBinaryFilesWithAResourceHeaderReadAndAreWrittenBackAsTheyWere)
{
    for (bool EmptyEntryFirst : {false, true})
    {
        SCOPED_TRACE(EmptyEntryFirst);
        const std::string Data = ResourceForm(EmptyEntryFirst, "hi");
        ASSERT_TRUE(IsBinaryForm(Data));
        TFormObject Tree = ParseForm(Data);
        // The tree keeps the header, including an empty entry in front, for the binary writer. The
        // text form has no place for it and shows only the object.
        EXPECT_EQ(WriteFormBinary(Tree), Data);
        EXPECT_EQ(WriteFormText(Tree), "object S: TSample\n  Caption = 'hi'\nend\n");
        // The header's data size follows a changed form.
        Tree.Properties[0].Values[0].Text = "hello";
        // The form grows from 28 to 31 bytes, so the writer has to update the size in the header
        // and add one byte of padding. Copying the old header as it was would fail here.
        EXPECT_EQ(WriteFormBinary(Tree), ResourceForm(EmptyEntryFirst, "hello"));
        // The component reader reads it too.
        EXPECT_EQ(dynamic_cast<TSample&>(*ReadComponent(Data)).Caption, "hi");
    }
    // A resource header whose data runs past the end is no form.
    std::string Cut = ResourceForm(false, "hi");
    // For "hi" there is no padding, so taking 8 bytes off the 72 cuts into the form itself: the
    // header still promises 28 bytes, but only 20 are left.
    EXPECT_THROW(ParseForm(Cut.substr(0, Cut.size() - 8)), EReadError);
}

} // namespace
} // namespace rtl::test
