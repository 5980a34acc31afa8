/*
 * Reads component trees from form text, writes them back and compares the result with exact
 * strings, so both the accepted input and the canonical output are fixed down to the blanks. Most
 * tests share a fixture that registers the sample classes and resets the loading counter before
 * each test; the token tests call ParseForm directly and need neither. Faults are checked through
 * the full EReadError text, with component path, line and, where given, file name. The file tests
 * go through LoadFormFile and SaveFormFile in folders they create, or one file, which they remove
 * at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/platform/components/Streaming.h>

namespace rtl::test
{
namespace
{

// Base for the tests that need real component classes. GoogleTest builds a fresh fixture object
// for each test, so what SetUp does is repeated and does not depend on which tests ran before.
class Streaming : public ::testing::Test
{
  protected:
    // Registration has to come before a read, since the class names in the text are looked up
    // among the registered classes and an unknown one is an EReadError.
    void SetUp() override
    {
        RegisterSampleClasses();
        // The counter outlives a test, so without this reset the LoadedOrder values, expected to
        // start at 1, would continue from the forms loaded by earlier tests.
        LoadedCounter() = 0;
    }
};

// Reads in binary mode so that line ends arrive untouched and a comparison with the writer's text
// is exact. A file that cannot be opened gives an empty string, not an error, so a comparison with
// real text fails on it.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Looks the name up on the root even for components nested deeper, which works because the reader
// makes the root the owner of nested ones too. A missing name or another class throws, which ends
// the test with the name in the message instead of dereferencing null.
TSample& Child(TComponent& Root, const char* Name)
{
    auto* C = dynamic_cast<TSample*>(Root.FindComponent(Name));
    if (!C) throw std::runtime_error(std::string("no component ") + Name);
    return *C;
}

// Every value kind, nested components, both stream properties and the design position.
const char* const CanonicalForm = R"(object Form1: TSampleRoot
  Caption = 'Sample form'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Component = ()
  object Korvane1: TSample
    Caption = 'It''s'#9'tab '#233#13#10'x'
    Count = -5
    Enabled = False
    Colour = clBlue
    Colours = [clRed, clBlue]
    Lines.Strings = (
      'one'
      ''
      'three')
    Ratio = 1.500000000000000000
    OnClick = btnClick
    Left = 10
    Top = 20
    Component = (
      'edtName;TEdit;Customer name;2;0;;3;3;'
      
        'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl' +
        'mnopqrstuvwxyz'
      '')
    Entries = <
      item
        Text = 'first'
        Size = 3
      end
      item
        Text = 'second'
      end>
    Data = {
      00070E151C232A31383F464D545B626970777E858C939AA1A8AFB6BDC4CBD2D9
      E0E7EEF5FC030A11}
  end
  object Box1: TSampleBox
    Font.Style = [clGreen]
    Component = ()
    object Inner: TSample
      Colour = clGreen
      Ratio = 0.100000000000000000
      Buddy = Korvane1
      Component = ()
    end
  end
end
)";

// Reads the canonical text, checks each kind of value in the objects, then writes the tree and
// expects the same text. The checks in between matter: a reader and writer that misread a value in
// matching ways would still pass the text comparison alone.
TEST_F(Streaming, RoundTripReadsEveryKindAndWritesTheSameText)
{
    std::unique_ptr<TComponent> Form = ReadComponentText(CanonicalForm);
    auto& Root = dynamic_cast<TSampleRoot&>(*Form);
    EXPECT_EQ(Root.Name(), "Form1");
    EXPECT_EQ(Root.Font.Height, -11);
    EXPECT_EQ(Root.Font.Name, "MS Sans Serif");
    // Three, not two: Inner stands inside Box1 in the text but is owned by the root, so it counts
    // here as well.
    ASSERT_EQ(Root.ComponentCount(), 3);

    TSample& K = Child(Root, "Korvane1");
    EXPECT_EQ(K.Owner(), &Root);
    EXPECT_EQ(K.Caption, "It's\ttab \xC3\xA9\r\nx");
    EXPECT_EQ(K.Count, -5);
    EXPECT_FALSE(K.Enabled);
    EXPECT_EQ(K.Colour, TColour::clBlue);
    // A set is a bit mask by the position of the element in its enumeration. With clRed, clGreen,
    // clBlue in that order, [clRed, clBlue] sets bits 0 and 2, giving 101 in binary.
    EXPECT_EQ(K.Colours, 0b101);
    ASSERT_EQ(K.Lines.Count(), 3);
    EXPECT_EQ(K.Lines[1], "");
    EXPECT_EQ(K.Lines[2], "three");
    EXPECT_EQ(K.Ratio, 1.5);
    EXPECT_EQ(K.DesignLeft(), 10);
    EXPECT_EQ(K.DesignTop(), 20);
    ASSERT_EQ(K.Rules.size(), 3u);
    // In the text this one list entry is broken after 64 characters and continued with '+'. The
    // pieces of 64 and 14 characters must join into one string of 78, otherwise the list would
    // have four entries instead of three.
    EXPECT_EQ(K.Rules[1], "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(K.Rules[2], "");
    // The second item names no Size, so it keeps 0. The writer in turn leaves a zero Size out,
    // which is what lets the text match again.
    EXPECT_EQ(K.Entries, (std::vector<std::pair<std::string, int>>{{"first", 3}, {"second", 0}}));
    ASSERT_EQ(K.Data.size(), 40u);
    EXPECT_EQ(static_cast<unsigned char>(K.Data[39]), 39 * 7 % 256);
    // The text holds just the method name btnClick. Calling the event shows that the name was
    // bound to a method of the root, whose click count goes up by one.
    K.OnClick(&K);
    EXPECT_EQ(Root.Clicks, 1);

    TSample& Box = Child(Root, "Box1");
    TSample& Inner = Child(Root, "Inner");
    EXPECT_EQ(Inner.Owner(), &Root);
    // Owner and parent are separate: the root owns Inner, while the parent is the object it is
    // nested in. For Box1, which stands directly in the root, GetParentComponent gives null and
    // not the root.
    EXPECT_EQ(Inner.GetParentComponent(), &Box);
    EXPECT_EQ(Box.GetParentComponent(), nullptr);
    EXPECT_EQ(Box.Font.Style, 0b010);
    // Buddy is written as a name and must come back as the very same object, not as a copy of it.
    EXPECT_EQ(Inner.Buddy, &K);
    EXPECT_EQ(Inner.Ratio, 0.1);

    EXPECT_EQ(WriteComponentText(Root), CanonicalForm);
}

// Written by another implementation's classic writer (tests/data/forms/gen_samples.pas): its own
// float layout, a list's ')' on a line of its own, blanks inside empty lists and collections.
TEST_F(Streaming, ReadsFilesOfTheClassicWriter)
{
    std::unique_ptr<TComponent> Form = LoadFormFile(KORVANE_TEST_DATA "/forms/fpc_sample.txt");
    auto& Root = dynamic_cast<TSampleRoot&>(*Form);
    // The same form as the canonical one, but for one rule line.
    TSample& K = Child(Root, "Korvane1");
    // This file has one rule line more than the canonical text and a longer string after it. Both
    // are checked first and then edited away, so the final comparison can use the canonical text
    // unchanged.
    ASSERT_EQ(K.Rules.size(), 4u);
    EXPECT_EQ(K.Rules[1], "edtPrice;TEdit;Price;2;4;0;1;2;0.5;250;");
    EXPECT_EQ(K.Rules[2].size(), 150u);
    // After the erase the 150-character entry moves from index 2 to index 1, where the next line
    // replaces it. The two steps cannot change places.
    K.Rules.erase(K.Rules.begin() + 1);
    K.Rules[1] = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(WriteComponentText(Root), CanonicalForm);

    std::unique_ptr<TComponent> Single = LoadFormFile(KORVANE_TEST_DATA "/forms/fpc_single.txt");
    EXPECT_EQ(dynamic_cast<TSample&>(*Single).Caption, "It's\ttab \xC3\xA9\r\nx");
    EXPECT_EQ(dynamic_cast<TSample&>(*Single).OnClick.MethodName(), "");
}

// Puts the less common spellings in one text. The caption, for instance, is joined from 'a', then
// #65 (A), 'b' and #$43 (C), then '''' (a single quote), giving aAbC'. The text also ends right
// after its last 'end', without a line end.
TEST_F(Streaming, ValueForms)
{
    // Hex, concatenation across lines, #nnn with and without quotes, case-insensitive keywords and names,
    // CR LF line ends, an unnamed object, a float with exponent, an integer read as a float.
    const char* Text = "OBJECT Form1: TSampleRoot\r\n"
                       "  count = $FF\r\n"
                       "  Caption = 'a' +\r\n    #65'b'#$43 + ''''\r\n"
                       "  Enabled = TRUE\r\n"
                       "  Colour = CLGREEN\r\n"
                       "  Colours = []\r\n"
                       "  Ratio = -2\r\n"
                       "  object TSample\r\n"
                       "    Ratio = 1E-20\r\n"
                       "    Buddy = form1\r\n"
                       "  End\r\n"
                       "end";
    std::unique_ptr<TComponent> Form = ReadComponentText(Text);
    auto& Root = dynamic_cast<TSampleRoot&>(*Form);
    EXPECT_EQ(Root.Count, 255);
    EXPECT_EQ(Root.Caption, "aAbC'");
    EXPECT_TRUE(Root.Enabled);
    EXPECT_EQ(Root.Colour, TColour::clGreen);
    EXPECT_EQ(Root.Ratio, -2.0);
    ASSERT_EQ(Root.ComponentCount(), 1);
    auto& Unnamed = dynamic_cast<TSample&>(*Root.Components(0));
    EXPECT_EQ(Unnamed.Name(), "");
    EXPECT_EQ(Unnamed.Ratio, 1e-20);
    // The reference is spelled form1 while the root is Form1, so component names are matched
    // without regard to case, and a child may refer to the root itself.
    EXPECT_EQ(Unnamed.Buddy, &Root);
}

// Gives a fresh sample one value at a time and compares the exact body the writer produces. Each
// text is then read back, so a layout the reader could not take would fail as well.
TEST_F(Streaming, WriterLayout)
{
    struct TCase
    {
        const char* Name;
        // Called on a new, named sample before it is written. What it leaves alone stays at its
        // default and should not show up in the output.
        std::function<void(TSample&)> Set;
        std::string Expected; // the lines of the object's body
    };
    // At 64 characters a line, 130 characters split into 64 + 64 + 2, so the break is taken twice
    // and a short rest remains.
    const std::string Long(130, 'x');
    // The width is counted in UTF-16 units of the value, not in written characters. 62 letters and
    // U+1F600, which takes two units, make 64, so the following 'b' moves to the next line. 63
    // letters and one #10 also make 64, so the second #10 does. A string that has to be broken
    // starts on a line of its own, after "= " with its trailing blank.
    const TCase Cases[] = {
        {"EmptyListAndNoEmptyString", [](TSample&) {}, "  Component = ()\n"},
        {"ControlAndNonAsciiAsCodePoints",
         [](TSample& S)
         {
             // The literal is split after \x01 because a hex escape takes in as many hex digits as
             // follow: written in one piece, the 'a' would become part of the escape. U+1F600
             // comes out as its two UTF-16 halves, 55357 and 56832.
             S.Caption = "\x01"
                         "a\x7F\u00FF\u20AC\U0001F600'";
         },
         "  Caption = #1'a'#127#255#8364#55357#56832''''\n  Component = ()\n"},
        {"NegativeZeroKeepsItsSign", [](TSample& S) { S.Ratio = -0.0; },
         "  Ratio = -0.000000000000000000\n  Component = ()\n"},
        {"LineWidthCountsUtf16Units", [](TSample& S) { S.Caption = std::string(62, 'a') + "\U0001F600b"; },
         "  Caption = \n    '" + std::string(62, 'a') + "'#55357#56832 +\n    'b'\n  Component = ()\n"},
        {"LongStringBreaksEvery64", [&](TSample& S) { S.Caption = Long; },
         "  Caption = \n    '" + std::string(64, 'x') + "' +\n    '" + std::string(64, 'x') +
             "' +\n    'xx'\n  Component = ()\n"},
        {"CodesCountTowardsTheWidth", [](TSample& S) { S.Caption = std::string(63, 'a') + "\n\nb"; },
         "  Caption = \n    '" + std::string(63, 'a') + "'#10 +\n    #10'b'\n  Component = ()\n"},
        {"FloatsInClassicLayout", [](TSample& S) { S.Ratio = 1.0 / 3; },
         "  Ratio = 0.333333333333333300\n  Component = ()\n"},
        {"TinyFloatInExponentForm", [](TSample& S) { S.Ratio = -1e-20; },
         "  Ratio = -1E-20\n  Component = ()\n"},
        {"HugeFloatInExponentForm", [](TSample& S) { S.Ratio = 2.5e20; },
         "  Ratio = 2.5E+20\n  Component = ()\n"},
        {"WholeFloat", [](TSample& S) { S.Ratio = 1234567; },
         "  Ratio = 1234567.000000000000000000\n  Component = ()\n"},
        {"DefaultsNotStored",
         [](TSample& S)
         {
             // Values equal to the defaults are left out even when they were assigned explicitly:
             // the writer compares values and does not track assignments.
             S.Enabled = true;
             S.Count = 0;
             S.Colours = 0;
         },
         "  Component = ()\n"},
        {"EmptyBinaryAndCollectionAreNotStored",
         [](TSample& S)
         {
             S.Data = "";
             S.Entries.clear();
         },
         "  Component = ()\n"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TSample S(nullptr);
        S.SetName("S");
        C.Set(S);
        std::string Text = WriteComponentText(S);
        EXPECT_EQ(Text, "object S: TSample\n" + C.Expected + "end\n");
        // And reads back to the same.
        std::unique_ptr<TComponent> Back = ReadComponentText(Text);
        // Comparing the text again catches what the value checks below cannot: -0.0 == 0.0 holds
        // in C++, so a lost sign would pass the Ratio check but not this one.
        EXPECT_EQ(WriteComponentText(*Back), Text);
        EXPECT_EQ(dynamic_cast<TSample&>(*Back).Caption, S.Caption);
        // Exact equality is meant. A third is written as 0.333333333333333300, sixteen significant
        // digits padded with zeros, and those digits are enough to read back the same double.
        EXPECT_EQ(dynamic_cast<TSample&>(*Back).Ratio, S.Ratio);
    }
}

// Loaded is called after the reading, the root first and then the components in the order of the
// file, so Inner, nested in Box1, comes after it. Code that runs in Loaded may depend on this
// order.
TEST_F(Streaming, LoadedRootFirstThenInFileOrderWithStatesCleared)
{
    std::unique_ptr<TComponent> Form = ReadComponentText(CanonicalForm);
    auto& Root = dynamic_cast<TSampleRoot&>(*Form);
    EXPECT_EQ(Root.LoadedOrder, 1);
    EXPECT_EQ(Child(Root, "Korvane1").LoadedOrder, 2);
    EXPECT_EQ(Child(Root, "Box1").LoadedOrder, 3);
    EXPECT_EQ(Child(Root, "Inner").LoadedOrder, 4);
    EXPECT_TRUE(Root.ReadingWhenSet);
    // Both flags must be gone once the read returns, on the root and on nested components alike.
    // One left set would make a finished component look as if it were still being loaded.
    EXPECT_EQ(Root.ComponentState() & (csLoading | csReading), 0);
    EXPECT_EQ(Child(Root, "Inner").ComponentState() & (csLoading | csReading), 0);
}

// Reads into an object the caller already has, here one on the stack, instead of creating and
// returning a new one. The name and the properties are taken from the text, and the result must
// write out just like a created root.
TEST_F(Streaming, FillsASuppliedRoot)
{
    TSampleRoot Root(nullptr);
    ReadComponentText(CanonicalForm, Root);
    EXPECT_EQ(Root.Name(), "Form1");
    EXPECT_EQ(Root.ComponentCount(), 3);
    EXPECT_EQ(Root.Caption, "Sample form");
    EXPECT_EQ(WriteComponentText(Root), CanonicalForm);
}

// Siblings of one class usually list the same properties in the same order; those that do not, or spell
// a name in other case, or are of another class, still get each value in its own property.
TEST_F(Streaming, SiblingsListingPropertiesInAnotherOrderOrCase)
{
    // A is the pattern, and the others depart from it one way at a time: B reverses the order and
    // lowers the case, C is of another class, D spells Caption in capitals. A reader that took a
    // property from its position among the siblings alone would put 2 into the caption of B.
    std::unique_ptr<TComponent> Form = ReadComponentText("object Form1: TSampleRoot\n"
                                                         "  object A: TSample\n"
                                                         "    Caption = 'a'\n"
                                                         "    Count = 1\n"
                                                         "  end\n"
                                                         "  object B: TSample\n"
                                                         "    Count = 2\n"
                                                         "    caption = 'b'\n"
                                                         "  end\n"
                                                         "  object C: TSampleBox\n"
                                                         "    Caption = 'c'\n"
                                                         "    Count = 3\n"
                                                         "  end\n"
                                                         "  object D: TSample\n"
                                                         "    CAPTION = 'd'\n"
                                                         "    Count = 4\n"
                                                         "  end\n"
                                                         "end");
    auto& Root = dynamic_cast<TSampleRoot&>(*Form);
    const std::pair<const char*, std::pair<const char*, int>> Expected[] = {
        {"A", {"a", 1}}, {"B", {"b", 2}}, {"C", {"c", 3}}, {"D", {"d", 4}}};
    for (const auto& [Name, Values] : Expected)
    {
        EXPECT_EQ(Child(Root, Name).Caption, Values.first) << Name;
        EXPECT_EQ(Child(Root, Name).Count, Values.second) << Name;
    }
}

// Without a callback an unknown method is a read error. Returning true from OnUnknownMethod keeps
// the name on the event with nothing to call, so the event can be written back with the same name.
TEST_F(Streaming, UnknownMethodKeptUnboundWhenTheCallerAcceptsIt)
{
    const char* Text = "object Form1: TSampleRoot\n  OnClick = FormSomething\nend\n";
    std::vector<std::string> Asked;
    TReadOptions Options;
    Options.OnUnknownMethod = [&](const std::string& Name)
    {
        // Recording the names shows that the callback is asked once, with the bare method name and
        // no component path.
        Asked.push_back(Name);
        return true;
    };
    std::unique_ptr<TComponent> Form = ReadComponentText(Text, Options);
    auto& Root = dynamic_cast<TSampleRoot&>(*Form);
    EXPECT_EQ(Asked, std::vector<std::string>{"FormSomething"});
    EXPECT_EQ(Root.OnClick.MethodName(), "FormSomething");
    Root.OnClick(&Root); // unbound: does nothing
    EXPECT_EQ(WriteComponentText(Root),
              "object Form1: TSampleRoot\n  OnClick = FormSomething\n  Component = ()\nend\n");
}

// A form file often names a class of its own that is not registered. The callback gets that name
// and supplies a class to create instead, while null means it has none to offer.
TEST_F(Streaming, UnregisteredRootClassReadAsTheClassTheCallerNames)
{
    TReadOptions Options;
    Options.OnUnknownRootClass = [](const std::string& Name)
    { return Name == "TForm1" ? &TSampleRoot::StaticClass() : nullptr; };
    std::unique_ptr<TComponent> Form = ReadComponentText("object Form1: TForm1\nend", Options);
    // The object is an ordinary instance of the substitute, so it reports TSampleRoot and not the
    // TForm1 of the text.
    EXPECT_EQ(Form->ClassName(), "TSampleRoot");
}

// Unknown names are an error unless the caller takes them over. Here one callback maps the unknown
// class to TSampleBox, and the other accepts each property that class or the root does not have.
TEST_F(Streaming, UnknownPropertiesAndClassesSkippedWhenTheCallerAsks)
{
    const char* Text = "object Form1: TSampleRoot\n"
                       "  Ctl3D = False\n"
                       "  object Grid1: TThirdPartyGrid\n"
                       "    Options = [goEditing]\n"
                       "    Caption = 'kept'\n"
                       "  end\n"
                       "end\n";
    EXPECT_THROW(ReadComponentText(Text), EReadError);
    std::vector<std::string> Skipped;
    TReadOptions Options;
    // No such file is opened, as the text is passed directly. The name serves to complete the
    // place given in the messages.
    Options.FileName = "f.dfm";
    Options.OnUnknownClass = [](const std::string&) { return &TSampleBox::StaticClass(); };
    Options.OnUnknownProperty = [&](const std::string& Message)
    {
        // The message has the path, file and line of an error but without the "Error reading" in
        // front. Returning true passes over the value and carries on.
        Skipped.push_back(Message);
        return true;
    };
    std::unique_ptr<TComponent> Form = ReadComponentText(Text, Options);
    EXPECT_EQ(Skipped, (std::vector<std::string>{
                           "Form1.Ctl3D (f.dfm, line 2): Property Ctl3D does not exist",
                           "Form1.Grid1.Options (f.dfm, line 4): Property Options does not exist"}));
    auto* Grid = dynamic_cast<TSampleBox*>(Form->FindComponent("Grid1"));
    ASSERT_NE(Grid, nullptr);
    // Skipping Options must consume its whole value, brackets included. The Caption on the next
    // line being read shows that the reader resumed at the right place.
    EXPECT_EQ(Grid->GetCaption(), "kept");
}

TEST_F(Streaming, EachPropertyReadIsToldWithItsLine)
{
    const char* Text = "object Form1: TSampleRoot\n"
                       "  Ctl3D = False\n"
                       "  object Grid1: TThirdPartyGrid\n"
                       "    Caption =\n"
                       "      'on the next line'\n"
                       "  end\n"
                       "end\n";
    std::vector<std::string> Told;
    TReadOptions Options;
    Options.OnUnknownClass = [](const std::string&) { return &TSampleBox::StaticClass(); };
    Options.OnUnknownProperty = [](const std::string&) { return true; };
    Options.OnProperty = [&](TComponent& Component, const std::string& Name, int Line)
    { Told.push_back(Component.Name() + "." + Name + ":" + std::to_string(Line)); };
    ReadComponentText(Text, Options);
    // A skipped property is told too: its line is known all the same.
    EXPECT_EQ(Told, (std::vector<std::string>{"Form1.Ctl3D:2", "Grid1.Caption:4"}));
}

// ---- text encoding ----

struct TEncodingCase
{
    const char* Name;
    std::string Value;    // the Caption value as written in the file
    std::string Expected; // as UTF-8
};

// Covers decoding on the way in and plain ASCII on the way out. Each caption is compared as UTF-8,
// written, checked for bytes above 127, and read again from that output.
TEST_F(Streaming, StringsComeOutAsUtf8AndGoBackAsAsciiText)
{
    // A string whose raw bytes are not valid UTF-8 is taken as Windows-1252 throughout: in C3 A9
    // E9 the last byte breaks the sequence, so the first two become two characters and not one.
    // #nnn is a code point or UTF-16 unit instead, so #128 is U+0080 and not the euro sign that
    // byte 80 stands for. Halves of a pair are joined even over a line break, and a half on its
    // own becomes U+FFFD.
    const TEncodingCase Cases[] = {
        {"RawUtf8", "'caf\xC3\xA9 \xE2\x82\xAC'", "caf\u00E9 \u20AC"},
        {"RawWindows1252", "'caf\xE9 \x80 \x81'", "caf\u00E9 \u20AC \u0081"},
        {"RawBytesNotUtf8AsAWholeAreAllWindows1252", "'\xC3\xA9\xE9'", "\u00C3\u00A9\u00E9"},
        {"CodesAreCodePoints", "#233#$20AC#128", "\u00E9\u20AC\u0080"},
        {"SurrogatePairJoins", "'x'#55357#56832'y'", "x\U0001F600y"},
        {"PairSplitOverABrokenLine", "'x'#55357 +\n    #56832", "x\U0001F600"},
        {"LoneSurrogateIsReplaced", "#56832'a'#55357", "\uFFFDa\uFFFD"},
        {"Nul", "'a'#0'b'", std::string("a\0b", 3)},
    };
    for (const TEncodingCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Each text starts with a UTF-8 byte order mark. It must be skipped before the first
        // keyword, and it does not force UTF-8 on the strings, as the Windows-1252 cases pass
        // behind it.
        std::unique_ptr<TComponent> Form =
            ReadComponentText("\xEF\xBB\xBFobject S: TSample\n  Caption = " + C.Value + "\nend\n");
        const std::string& Caption = dynamic_cast<TSample&>(*Form).Caption;
        EXPECT_EQ(Caption, C.Expected);
        const std::string Text = WriteComponentText(*Form);
        // Testing the top bit works whether char is signed or not, where a comparison with 128
        // would not.
        EXPECT_TRUE(std::all_of(Text.begin(), Text.end(), [](char Ch) { return (Ch & 0x80) == 0; })) << Text;
        EXPECT_EQ(dynamic_cast<TSample&>(*ReadComponentText(Text)).Caption, C.Expected);
    }
}

// A point without digits after it is accepted, also before an exponent, but an exponent without
// digits is refused.
TEST_F(Streaming, FloatsAsTheClassicReaderReadsThem)
{
    std::unique_ptr<TComponent> A = ReadComponentText("object S: TSample\n  Ratio = 1.\nend");
    EXPECT_EQ(dynamic_cast<TSample&>(*A).Ratio, 1.0);
    std::unique_ptr<TComponent> B = ReadComponentText("object S: TSample\n  Ratio = -1.e5\nend");
    EXPECT_EQ(dynamic_cast<TSample&>(*B).Ratio, -1e5);
    std::unique_ptr<TComponent> C = ReadComponentText("object S: TSample\n  Ratio = -0.0\nend");
    // An equality check would not tell -0.0 from 0.0, so the sign bit is examined and then looked
    // for in the written text as well.
    EXPECT_TRUE(std::signbit(dynamic_cast<TSample&>(*C).Ratio));
    EXPECT_NE(WriteComponentText(*C).find("Ratio = -0.000000000000000000\n"), std::string::npos);
    EXPECT_THROW(ReadComponentText("object S: TSample\n  Ratio = 1.5e\nend"), EReadError);
}

// Names, indentation and strings are passed over in blocks of 16 bytes: every length up to past two
// blocks, ending at every place of one, the last token at the very end of the text.
TEST(FormTextTokens, EveryLengthReadsWhole)
{
    // The lengths run to 40, past two blocks of 16, and the indentation grows with them. Tokens
    // therefore both end at and start from changing places within a block.
    for (std::size_t L = 1; L <= 40; ++L)
    {
        SCOPED_TRACE(L);
        std::string Name = "P";
        // Mixes digits, letters and underscores behind a leading letter, so each kind of name
        // character turns up at many places in a block. Length 5 gives Pb_3e.
        for (std::size_t I = 1; I < L; ++I)
            Name += static_cast<char>(I % 3 == 0 ? '0' + I % 10 : I % 3 == 1 ? 'a' + I % 26 : '_');
        const std::string Plain(L, 'x');
        const std::string Utf8 = std::string(L - 1, 'y') + "\xC3\xA9";      // é in UTF-8
        // This string is not valid UTF-8 while the one above is, and both go into one text. The
        // expected values below differ accordingly, so the encoding is decided string by string
        // and not once for the file.
        const std::string Cp1252 = std::string(L - 1, 'z') + "\xE9" + "zz"; // é in the code page
        const std::string Indent(L, ' ');
        // A doubled quote and a #65 in "Joined" interrupt the fast scan in the middle of a value.
        // The number has L % 18 nines and a final 1, so at most 18 digits.
        const std::string Text = "object F: TForm\n" + Indent + Name + " = " + Name + "\n" + Indent +
                                 "Plain = '" + Plain + "'\n" + Indent + "Utf8 = '" + Utf8 + "'\n" + Indent +
                                 "Cp1252 = '" + Cp1252 + "'\n" + Indent + "Joined = '" + Plain + "''" +
                                 Plain + "'#65\n" + Indent + "Number = " + std::string(L % 18, '9') +
                                 "1\nend";
        const TFormObject Form = ParseForm(Text);
        // An assertion that ends the test, because the lines below index the properties without a
        // check.
        ASSERT_EQ(Form.Properties.size(), 6u);
        EXPECT_EQ(Form.Properties[0].Name, Name);
        EXPECT_EQ(Form.Properties[0].Values.at(0).Type, TValueType::vaIdent);
        EXPECT_EQ(Form.Properties[0].Values.at(0).Text, Name);
        EXPECT_EQ(Form.Properties[1].Values.at(0).Text, Plain);
        EXPECT_EQ(Form.Properties[2].Values.at(0).Text, Utf8);
        EXPECT_EQ(Form.Properties[3].Values.at(0).Text, std::string(L - 1, 'z') + "\xC3\xA9zz");
        EXPECT_EQ(Form.Properties[4].Values.at(0).Text, Plain + "'" + Plain + "A");
        EXPECT_EQ(Form.Properties[5].Line, 7);
        EXPECT_EQ(Form.Properties[5].Values.at(0).Int, std::stoll(std::string(L % 18, '9') + "1"));
    }
}

// Short numbers are summed as they are scanned, longer ones converted: the same values either way, to
// the limits of 64 bits.
TEST(FormTextTokens, IntegersOnBothSidesOfEighteenDigits)
{
    // Eighteen nines is the largest value with that many digits, and the next case is one more and
    // has nineteen. The last case is long only through its leading zeros, so its digits alone must
    // not make it out of range. The smallest 64-bit value has no positive counterpart, so negating
    // after the conversion would overflow.
    const std::pair<const char*, std::int64_t> Cases[] = {
        {"0", 0},
        {"-7", -7},
        {"007", 7},
        {"999999999999999999", 999999999999999999},
        {"-999999999999999999", -999999999999999999},
        {"1000000000000000000", 1000000000000000000},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"00000000000000000000042", 42},
    };
    for (const auto& [Number, Value] : Cases)
    {
        SCOPED_TRACE(Number);
        const TFormObject Form = ParseForm(std::string("object F: TForm\n  N = ") + Number + "\nend");
        ASSERT_EQ(Form.Properties.at(0).Values.size(), 1u);
        EXPECT_EQ(Form.Properties[0].Values[0].Int, Value);
    }
    EXPECT_THROW(ParseForm("object F: TForm\n  N = 9223372036854775808\nend"), EReadError);
    EXPECT_THROW(ParseForm("object F: TForm\n  N = 12x\nend"), EReadError);
}

// A huge token is never echoed whole, and every message is valid UTF-8.
TEST_F(Streaming, FaultMessagesCutHugeTokens)
{
    // Far longer than anything a message should carry. The same length in digits makes a number
    // that no integer type holds, so it reaches the range error.
    const std::string Huge(200000, 'x');
    const std::string Digits(200000, '9');
    // Text taken from the input is cut to 80 characters and marked with "...". In the list case
    // the 80 include the word bad, which leaves 77 x. The twenty-digit number is shorter than the
    // limit and is shown whole, and the raw byte E9 appears in the message as a UTF-8 character.
    const std::pair<std::string, std::string> Cases[] = {
        {"object Form1: TSampleRoot\n  Count = " + Huge + "\nend",
         "Error reading Form1.Count (line 2): Invalid property value: integer expected but identifier found"},
        {"object Form1: TSampleRoot\n  Count = " + Digits + "\nend",
         "Error reading Form1.Count (line 2): Number out of range: " + std::string(80, '9') + "..."},
        {"object Form1: TSampleRoot\n  " + Huge + " = 1\nend",
         "Error reading Form1." + std::string(80, 'x') + "... (line 2): Property " + std::string(80, 'x') +
             "... does not exist"},
        {"object Form1: TSampleRoot\n  Colour = " + Huge + "\nend",
         "Error reading Form1.Colour (line 2): Invalid property value: " + std::string(80, 'x') +
             "... is not one of clRed, clGreen, clBlue"},
        {"object Form1: TSampleRoot\n  Caption 1" + Huge + "\nend",
         "Error reading Form1.Caption (line 2): Invalid number"},
        {"object Form1: TSampleRoot\n  Caption = " + Huge + " +\nend",
         "Error reading Form1 (line 2): Identifier expected but '+' found"},
        {"object Form1: TSampleRoot\n  Component = (\n    'bad" + Huge + "')\nend",
         "Error reading Form1.Component (line 3): 'bad" + std::string(77, 'x') +
             "...' is not a valid integer value"},
        {"object Form1: TSampleRoot\n  Caption = \xE9\nend",
         "Error reading Form1.Caption (line 2): Value expected but '\u00E9' found"},
        {"object Form1: TSampleRoot\n  Count = 1\n  99999999999999999999 = 2\nend",
         "Error reading Form1 (line 3): Number out of range: 99999999999999999999"},
    };
    for (const auto& [Text, Message] : Cases)
        try
        {
            ReadComponentText(Text);
            // Reached if the read succeeds. The expected message tells which row it was, as this
            // loop sets no trace.
            ADD_FAILURE() << Message;
        }
        catch (const EReadError& E)
        {
            EXPECT_EQ(std::string(E.what()), Message);
        }
}

// ---- errors ----

struct TErrorCase
{
    const char* Name;
    const char* Text;
    // Compared with the whole text of the exception, so a change of wording, path or line in the
    // reader shows up here.
    const char* Message;
    bool AlsoIntoSuppliedRoot = true; // a supplied root is read whatever class the file names
};

const TErrorCase ErrorCases[] = {
    {"UnknownClass", "object Form1: TSampleRoot\n  object X: TNoSuchClass\n  end\nend",
     "Error reading Form1.X (line 2): Class TNoSuchClass not found"},
    {"UnknownRootClass", "object Form1: TNoSuchForm\nend",
     "Error reading Form1 (line 1): Class TNoSuchForm not found", false},
    {"UnknownProperty",
     "object Form1: TSampleRoot\n  object Korvane1: TSample\n    Colour = clRed\n    Bogus = 1\n  end\nend",
     "Error reading Form1.Korvane1.Bogus (line 4): Property Bogus does not exist"},
    {"UnknownNestedProperty", "object Form1: TSampleRoot\n  Font.Width = 3\nend",
     "Error reading Form1.Font.Width (line 2): Property Width does not exist"},
    {"DottedThroughAScalar", "object Form1: TSampleRoot\n  Count.X = 3\nend",
     "Error reading Form1.Count.X (line 2): Property Count has no property X"},
    {"StringForInteger", "object Form1: TSampleRoot\n  Count = '3'\nend",
     "Error reading Form1.Count (line 2): Invalid property value: integer expected but string found"},
    {"IntegerForBoolean", "object Form1: TSampleRoot\n  Enabled = 1\nend",
     "Error reading Form1.Enabled (line 2): Invalid property value: Boolean expected but integer found"},
    {"IntegerOutOfRange", "object Form1: TSampleRoot\n  Count = 2147483648\nend",
     "Error reading Form1.Count (line 2): Invalid property value: 2147483648 is out of the integer range"},
    {"NumberBeyond64Bits", "object Form1: TSampleRoot\n  Count = 99999999999999999999\nend",
     "Error reading Form1.Count (line 2): Number out of range: 99999999999999999999"},
    {"InvalidEnum", "object Form1: TSampleRoot\n  Colour = clPurple\nend",
     "Error reading Form1.Colour (line 2): Invalid property value: clPurple is not one of clRed, clGreen, "
     "clBlue"},
    {"InvalidSetElement", "object Form1: TSampleRoot\n  Colours = [clRed, clGrey]\nend",
     "Error reading Form1.Colours (line 2): Invalid property value: clGrey is not one of clRed, clGreen, "
     "clBlue"},
    {"ListForString", "object Form1: TSampleRoot\n  Caption = ('a')\nend",
     "Error reading Form1.Caption (line 2): Invalid property value: string expected but list found"},
    {"StringListWithoutStrings", "object Form1: TSampleRoot\n  Lines = ('a')\nend",
     "Error reading Form1.Lines (line 2): Invalid property value: Lines.Strings expected but list found"},
    {"NonStringInStringList", "object Form1: TSampleRoot\n  Lines.Strings = (\n    'a'\n    2)\nend",
     "Error reading Form1.Lines.Strings (line 4): Invalid property value: string expected but integer found"},
    {"SetterRaises", "object Form1: TSampleRoot\n  Caption = 'boom'\nend",
     "Error reading Form1.Caption (line 2): 'boom' is not a valid caption"},
    {"DefinedReaderRaises",
     "object Form1: TSampleRoot\n  object Korvane1: TSample\n    Component = (\n      'good'\n      "
     "'bad;line')\n  end\nend",
     "Error reading Form1.Korvane1.Component (line 5): 'bad;line' is not a valid integer value"},
    {"DefinedReaderGetsWrongKind", "object Form1: TSampleRoot\n  Component = 'x'\nend",
     "Error reading Form1.Component (line 2): Invalid property value: list expected but string found"},
    {"DesignPositionNotAnInteger", "object Form1: TSampleRoot\n  Left = (1)\nend",
     "Error reading Form1.Left (line 2): Invalid property value: integer expected but list found"},
    {"UnknownMethod", "object Form1: TSampleRoot\n  object B: TSample\n    OnClick = btnMissing\n  end\nend",
     "Error reading Form1.B.OnClick (line 3): Method btnMissing not found"},
    {"UnknownReference", "object Form1: TSampleRoot\n  object B: TSample\n    Buddy = Nobody\n  end\nend",
     "Error reading Form1.B.Buddy (line 3): Component Nobody not found"},
    {"QualifiedReferenceNotFound",
     "object Form1: TSampleRoot\n  Buddy = B.Edit1\n  object B: TSample\n  end\nend",
     "Error reading Form1.Buddy (line 2): Component B.Edit1 not found"},
    {"DuplicateName",
     "object Form1: TSampleRoot\n  object A: TSample\n  end\n  object a: TSample\n  end\nend",
     "Error reading Form1.a (line 4): A component named a already exists"},
    {"InheritedWithoutAncestor",
     "object Form1: TSampleRoot\n  object A: TSample\n  end\n  inherited Nope: TSample\n  end\nend",
     "Error reading Form1.Nope (line 4): Ancestor component Nope not found"},
    {"MissingEquals", "object Form1: TSampleRoot\n  Caption 'x'\nend",
     "Error reading Form1.Caption (line 2): '=' expected but string found"},
    {"MissingValue", "object Form1: TSampleRoot\n  Caption =\nend",
     "Error reading Form1.Caption (line 3): Value expected but end found"},
    {"UnterminatedString", "object Form1: TSampleRoot\n  Caption = 'abc\nend",
     "Error reading Form1.Caption (line 2): Unterminated string"},
    {"ConcatenationWithoutString", "object Form1: TSampleRoot\n  Caption = 'a' +\n    5\nend",
     "Error reading Form1.Caption (line 3): String expected but number found"},
    {"PropertyAfterChild", "object Form1: TSampleRoot\n  object A: TSample\n  end\n  Count = 1\nend",
     "Error reading Form1 (line 4): 'end' expected but Count found"},
    {"Truncated", "object Form1: TSampleRoot\n  object A: TSample\n    Lines.Strings = (\n      'a'",
     "Error reading Form1.A.Lines.Strings (line 4): Value expected but end of file found"},
    {"TruncatedAfterObject", "object Form1: TSampleRoot\n  object A: TSample\n  end\n",
     "Error reading Form1 (line 4): 'end' expected but end of file found"},
    {"WrongValueWhereASiblingHadTheSameProperty",
     "object Form1: TSampleRoot\n  object A: TSample\n    Count = 1\n  end\n  object B: TSample\n    Count = "
     "'x'\n"
     "  end\nend",
     "Error reading Form1.B.Count (line 6): Invalid property value: integer expected but string found"},
    {"EmptyInput", "", "Error reading form (line 1): 'object' expected but end of file found"},
    {"TextAfterEnd", "object Form1: TSampleRoot\nend\nend",
     "Error reading Form1 (line 3): End of file expected but end found"},
    {"BadBinary", "object Form1: TSampleRoot\n  Data = {0G}\nend",
     "Error reading Form1.Data (line 2): Invalid binary value"},
    {"OddBinary", "object Form1: TSampleRoot\n  Data = {ABC}\nend",
     "Error reading Form1.Data (line 2): Invalid binary value: odd number of hex digits"},
};

// Takes SetUp from the Streaming fixture. That one already derives from Test, so just the
// parameter interface is added; TestWithParam would bring in a second Test base.
class StreamingErrors : public Streaming, public ::testing::WithParamInterface<TErrorCase>
{
};

// Runs each row twice, once creating the root and once reading into an existing one, because the
// two have different things to clean up when the read fails.
TEST_P(StreamingErrors, OneReadErrorWithLineAndPathAndNothingLeft)
{
    const TErrorCase& C = GetParam();
    try
    {
        ReadComponentText(C.Text);
        // Ends the test at once, so a text that wrongly succeeds is not tried on the supplied
        // root. An exception of another type is not caught here and fails the test by itself.
        FAIL() << "no error";
    }
    catch (const EReadError& E)
    {
        EXPECT_EQ(std::string(E.what()), C.Message);
    }
    if (!C.AlsoIntoSuppliedRoot) return;
    // A supplied root keeps only what it had.
    TSampleRoot Root(nullptr);
    // Gives the root a component from before the read. Afterwards the count must be 1: more means
    // that parts of the failed form were left behind, fewer that the clean-up also took what
    // belonged to the caller.
    new TSample(&Root);
    EXPECT_THROW(ReadComponentText(C.Text, Root), EReadError);
    EXPECT_EQ(Root.ComponentCount(), 1);
    // The failed read must clear the loading flags too, since the caller goes on using this root.
    EXPECT_EQ(Root.ComponentState() & (csLoading | csReading), 0);
}

// Names the tests after the rows, so one can be picked with a filter. GoogleTest requires the
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, StreamingErrors, ::testing::ValuesIn(ErrorCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A large file is read as its text is, though the reader gives back what it has parsed of it as it goes:
// nothing parsed is read again, and a fault in its last lines is placed at its own line.
TEST_F(Streaming, ALargeFormFileReadsAsItsText)
{
    std::string Text = "object Root: TSampleRoot\n";
    // Adds objects until the text passes 12 MiB. One takes about 4.6 KB, which makes some 2,700
    // siblings, each with a caption joined from 65 pieces. The letters depend on the object and
    // the piece, so text read twice or lost would change the result.
    for (int I = 0; Text.size() < (std::size_t(12) << 20); ++I)
    {
        Text += "  object S" + std::to_string(I) + ": TSample\n    Caption = \n";
        for (int K = 0; K < 64; ++K)
            Text += "      '" + std::string(60, static_cast<char>('a' + (I + K) % 26)) + "' +\n";
        Text += "      'end'\n    Count = " + std::to_string(I) + "\n  end\n";
    }
    Text += "end\n";
    const std::string Path = (std::filesystem::current_path() / "streaming_large.dfm").string();
    TReadOptions Options;
    // The same path is set for the reads from memory, so that their error text can equal the one
    // from LoadFormFile, which names its file.
    Options.FileName = Path;
    // Runs a read and turns its outcome into a string, so two reads can be compared in one check.
    // Success gives "no error", which contains no line number and so fails the line check below.
    auto Error = [&](auto Read) -> std::string
    {
        try
        {
            Read();
        }
        catch (const EReadError& E)
        {
            return E.what();
        }
        return "no error";
    };
    for (const bool Faulty : {false, true})
    {
        std::string Form = Text;
        // Overwrites the first digit of the last Count with an x, making it an identifier where an
        // integer is expected. One character replaces one, so the number of lines is unchanged.
        if (Faulty) Form.replace(Form.rfind("Count = ") + 8, 1, "x");
        // The stream is a temporary and is closed at the end of this statement, so the whole file
        // is on disk before it is loaded.
        std::ofstream(Path, std::ios::binary) << Form;
        if (!Faulty)
            EXPECT_EQ(WriteComponentText(*LoadFormFile(Path)),
                      WriteComponentText(*ReadComponent(Form, Options)));
        else
        {
            const std::string Expected = Error([&] { ReadComponent(Form, Options); });
            // The text ends with the Count line, the 'end' of the last object and the 'end' of the
            // root. With N line ends the fault is therefore on line N - 2. This is checked apart
            // from the comparison below, which would also hold if both ways of reading gave the
            // same wrong line.
            EXPECT_NE(Expected.find("line " + std::to_string(std::count(Form.begin(), Form.end(), '\n') - 2)),
                      std::string::npos)
                << Expected;
            EXPECT_EQ(Error([&] { LoadFormFile(Path); }), Expected);
        }
    }
    std::filesystem::remove(Path);
}

TEST_F(Streaming, ErrorNamesTheFile)
{
    auto Dir = std::filesystem::temp_directory_path() / "korvane_streaming_file";
    std::filesystem::create_directories(Dir);
    std::string Path = (Dir / "bad.dfm").string();
    std::ofstream(Path) << "object Form1: TSampleRoot\n  Count = x\nend\n";
    try
    {
        LoadFormFile(Path);
        FAIL();
    }
    catch (const EReadError& E)
    {
        EXPECT_EQ(std::string(E.what()),
                  "Error reading Form1.Count (" + Path +
                      ", line 2): Invalid property value: integer expected but identifier found");
    }
    // Returns the message of the refusal, or "read" if the file was loaded after all, so that the
    // checks below show what happened.
    auto Refused = [](const std::string& P)
    {
        try
        {
            LoadFormFile(P);
        }
        catch (const EReadError& E)
        {
            return std::string(E.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(Refused((Dir / "missing.dfm").string()),
              "Cannot open file '" + (Dir / "missing.dfm").string() + "': No such file or directory");
    // POSIX systems let a directory be opened for reading, so a successful open is not enough to
    // tell that there is a form to read.
    EXPECT_EQ(Refused(Dir.string()), "Cannot open file '" + Dir.string() + "': Is a directory");
    std::filesystem::remove_all(Dir);
}

// Input nested far too deep has to end in a read error that the caller can catch. Exhausting the
// stack would take down the whole process. Objects and lists are tried separately, with 5,000 and
// 100,000 levels.
TEST_F(Streaming, DeepNestingIsRefusedNotOverflowed)
{
    std::string Deep = "object Form1: TSampleRoot\n";
    for (int I = 0; I < 5000; ++I)
        Deep += "object TSample\n";
    EXPECT_THROW(ReadComponentText(Deep), EReadError);
    std::string DeepList = "object Form1: TSampleRoot\n  Component = " + std::string(100000, '(');
    EXPECT_THROW(ReadComponentText(DeepList), EReadError);
}

// ---- saving ----

TEST_F(Streaming, SaveReplacesTheFileAndAFailedSaveLeavesItIntact)
{
    auto Dir = std::filesystem::temp_directory_path() / "korvane_streaming_save";
    // Clears what an interrupted earlier run may have left, because the checks below count the
    // entries of this folder.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
    const std::string Path = (Dir / "form.dfm").string();
    // Creates the target beforehand, so the first save has to replace a file and not just create
    // one.
    std::ofstream(Path) << "old";

    TSample S(nullptr);
    S.SetName("S");
    SaveFormFile(Path, S);
    EXPECT_EQ(ReadFile(Path), WriteComponentText(S));
    // The default-made second iterator marks the end, so this counts the entries. One means that
    // the form alone is there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), {}), 1); // no temporary left

    // A writer that fails half-way.
    S.Rules = {"a"};
    struct TBroken : TSample
    {
        using TSample::TSample;
        void DefineProperties(TFiler& Filer) override
        {
            // Closes a list that was never opened, which the writer refuses with an EWriteError.
            // The fault is thus raised from inside the writing, through a property the component
            // defines itself.
            Filer.DefineProperty(
                "Broken", nullptr, [](TWriter& W) { W.WriteListEnd(); }, true);
        }
    } Broken(nullptr);
    const std::string Before = ReadFile(Path);
    EXPECT_THROW(SaveFormFile(Path, Broken), EWriteError);
    // The old content must survive byte for byte, which rules out writing straight into the
    // target, where it would be gone before the error came.
    EXPECT_EQ(ReadFile(Path), Before);

    // A folder that does not exist: the temporary file cannot be made.
    EXPECT_THROW(SaveFormFile((Dir / "nowhere" / "form.dfm").string(), S), EFCreateError);
    // A directory in the way of the rename.
    std::filesystem::create_directories(Dir / "taken.dfm" / "x");
    // The name is taken by a folder that is not empty, so the new file cannot take its place. The
    // failure thus comes at the last step, after the text has been written.
    EXPECT_THROW(SaveFormFile((Dir / "taken.dfm").string(), S), EFCreateError);
    // The saved form and the folder in the way, nothing else: the temporary file is removed after
    // a failed save as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), {}), 2);
    std::filesystem::remove_all(Dir);
}

} // namespace
} // namespace rtl::test
