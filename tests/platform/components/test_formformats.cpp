// Binary form files, lossless reading and inherited forms. The binary fixtures were written by another
// implementation's ObjectTextToBinary from the text files beside them (tests/data/forms).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/platform/components/Streaming.h>

namespace rtl::test
{
namespace
{

class FormFormats : public ::testing::Test
{
  protected:
    void SetUp() override { RegisterSampleClasses(); }
};

std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

const TFormProperty& Property(const TFormObject& O, const std::string& Name)
{
    for (const TFormProperty& P : O.Properties)
        if (P.Name == Name) return P;
    throw std::runtime_error("no property " + Name);
}

// ---- binary ----

TEST_F(FormFormats, BinaryWriterWritesWhatTheClassicConverterWrites)
{
    const std::string Text = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.txt");
    const std::string Binary = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.bin");
    ASSERT_TRUE(IsBinaryForm(Binary));
    EXPECT_EQ(WriteFormBinary(ParseForm(Text)), Binary);
    // Both read to the same tree, and to the same components.
    EXPECT_EQ(WriteFormText(ParseForm(Binary)), WriteFormText(ParseForm(Text), TFormLayout::flCanonical));
    EXPECT_EQ(WriteComponentText(*ReadComponent(Binary)), WriteComponentText(*ReadComponentText(Text)));
    // Written back in the format it came in.
    EXPECT_TRUE(IsBinaryForm(WriteComponent(*ReadComponent(Binary))));
    EXPECT_FALSE(IsBinaryForm(WriteComponent(*ReadComponent(Text))));
}

TEST_F(FormFormats, BinaryValuesAsTheClassicConverterWroteThem)
{
    const TFormObject Form = ParseForm(ReadFile(KORVANE_TEST_DATA "/forms/fpc_values.bin"));
    EXPECT_EQ(Form.Name, "Values");
    EXPECT_EQ(Form.ClassName, "TForm");
    auto Value = [&](const char* Name) { return Property(Form, Name).Values.at(0); };
    EXPECT_EQ(Value("WholeWithPoint").Float, 1.0);
    EXPECT_EQ(Value("PointExponent").Float, 1e5);
    EXPECT_TRUE(std::signbit(Value("NegativeZero").Float));
    EXPECT_EQ(Value("Tiny").Float, 1.5e-300);
    EXPECT_EQ(Value("Astral").Text, "x\U0001F600");
    EXPECT_EQ(Value("Accented").Text, "\u00E9");
    EXPECT_EQ(Value("Long").Text, std::string(300, 'a'));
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
    EXPECT_EQ(WriteFormText(ParseForm(WriteFormBinary(ParseForm(Text)))), Text);
    EXPECT_EQ(WriteFormText(ParseForm(Text)), Text);
}

struct THostileCase
{
    const char* Name;
    std::string Data;
    const char* Message;
};

TEST_F(FormFormats, HostileBinaryGivesClearErrors)
{
    const std::string Head = std::string("TPF0") + "\x05TForm\x01"
                                                   "A";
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
                 std::string S;
                 for (int I = 0; I < 1000; ++I)
                     S += std::string("\x05TForm\x00\x00", 8);
                 return S;
             }(),
         "Error reading TForm.TForm.TForm"},
        {"TrailingBytes", Head + std::string("\x00\x00", 2) + "x",
         "Error reading form (offset 14): End of data expected after the form"},
        {"InfiniteExtended", Head + "\x01X\x05" + std::string("\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x7F", 10),
         "Error reading A.X (offset 25): Number out of range"},
    };
    for (const THostileCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        try
        {
            ParseForm(C.Data, "");
            ADD_FAILURE() << "no error";
        }
        catch (const EReadError& E)
        {
            EXPECT_EQ(std::string(E.what()).substr(0, std::strlen(C.Message)), C.Message);
        }
    }
    // Every truncation of a real file is an error, never a crash.
    const std::string Binary = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.bin");
    for (std::size_t N = 4; N < Binary.size(); ++N)
        EXPECT_THROW(ReadComponent(Binary.substr(0, N)), EReadError) << N;
}

TEST_F(FormFormats, BinaryErrorsNameTheFileAndOffset)
{
    const std::string Binary = ReadFile(KORVANE_TEST_DATA "/forms/fpc_sample.bin");
    std::string Bad = Binary;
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
    EXPECT_THROW(ReadComponentText(Unmodelled), EReadError);
    struct TCase
    {
        const char* Name;
        bool StandIn; // unknown classes read as TSampleBox instead of kept whole
    };
    for (const TCase& C : {TCase{"KeptWhole", false}, TCase{"StandIn", true}})
    {
        SCOPED_TRACE(C.Name);
        std::vector<std::string> Kept;
        TReadOptions Options;
        Options.FileName = "main.dfm";
        Options.KeepUnknown = true;
        Options.OnUnknownRootClass = [](const std::string&) { return &TSampleRoot::StaticClass(); };
        if (C.StandIn) Options.OnUnknownClass = [](const std::string&) { return &TSampleBox::StaticClass(); };
        Options.OnKept = [&](const TKeptReport& K) { Kept.push_back(K.Message()); };
        std::unique_ptr<TComponent> Form = ReadComponentText(Unmodelled, Options);
        EXPECT_EQ(Form->ClassName(), "TSampleRoot");
        EXPECT_EQ(StreamedClassName(*Form), "TfrmMain");
        EXPECT_EQ(dynamic_cast<TSample&>(*Form).Caption, "Main");
        // What the model knows is read; a stand-in's children are real components.
        EXPECT_EQ(dynamic_cast<TSample*>(Form->FindComponent("Korvane1"))->Count, 2);
        EXPECT_EQ(Form->FindComponent("Inner") != nullptr, C.StandIn);
        EXPECT_EQ(Form->FindComponent("Base1"), nullptr);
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
        EXPECT_EQ(WriteComponentBinary(*Form), WriteFormBinary(ParseForm(Unmodelled)));
        // The tree holds what the formats are written from.
        EXPECT_EQ(WriteFormText(WriteComponentTree(*Form)), Unmodelled);
    }
}

TEST_F(FormFormats, WhatTheModelChangesIsWrittenBesideWhatWasKept)
{
    TReadOptions Options;
    Options.KeepUnknown = true;
    Options.OnUnknownRootClass = [](const std::string&) { return &TSampleRoot::StaticClass(); };
    std::unique_ptr<TComponent> Form = ReadComponentText(Unmodelled, Options);
    auto& Root = dynamic_cast<TSample&>(*Form);
    Root.Caption = "Changed";
    Root.Count = 7;
    Root.Buddy = dynamic_cast<TSample*>(Form->FindComponent("Korvane1")); // the model's reference wins
    std::string Expected = Unmodelled;
    // The new value goes in the model's order, after what was kept after Caption.
    Expected.replace(Expected.find("  Caption = 'Main'\n"), 19, "  Caption = 'Changed'\n");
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
    Options.Ancestors = {Ancestor};
    std::unique_ptr<TComponent> Form = ReadComponentText(Child, Options);
    auto& Root = dynamic_cast<TSample&>(*Form);
    EXPECT_EQ(Root.Name(), "frmChild");
    EXPECT_EQ(Root.Count, 3);
    EXPECT_EQ(Root.Caption, "Child");
    EXPECT_EQ(dynamic_cast<TSample*>(Form->FindComponent("Box1"))->Caption, "box");
    EXPECT_EQ(dynamic_cast<TSample*>(Form->FindComponent("Inner"))->Caption, "child inner");
    ASSERT_NE(Form->FindComponent("Added"), nullptr);
    EXPECT_EQ(WriteComponentText(*Form), Child);
    EXPECT_EQ(WriteFormText(WriteComponentTree(*Form)), Child);
    EXPECT_EQ(WriteFormText(ParseForm(WriteComponentBinary(*Form))), Child);
    // A value set back to its default differs from the ancestor's: written.
    Root.Count = 0;
    EXPECT_NE(WriteComponentText(*Form).find("  Count = 0\n"), std::string::npos);

    // Without its ancestor the inherited parts are kept as read.
    TReadOptions Keep;
    Keep.KeepUnknown = true;
    std::unique_ptr<TComponent> Alone = ReadComponentText(Child, Keep);
    EXPECT_EQ(WriteComponentText(*Alone), Child);
    EXPECT_THROW(ReadComponentText(Child), EReadError);
}

// ---- stream properties that misuse the writer ----

// A component whose one stream property is written by the case's code.
class TScripted : public TComponent
{
  public:
    using TComponent::TComponent;
    std::function<void(TWriter&)> Script;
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
            EXPECT_STREQ(E.what(), GetParam().Message);
        }
    }
}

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
         W.WriteCollectionBegin();
         W.WriteString("x");
     },
     "A collection item without its list"},
    {"ItemValueWithoutName",
     [](TWriter& W)
     {
         W.WriteCollectionBegin();
         W.WriteItemBegin();
         W.WriteString("x");
     },
     "A collection item value without its property name"},
    {"ItemNameWithoutValue",
     [](TWriter& W)
     {
         W.WriteCollectionBegin();
         W.WriteItemBegin();
         W.WritePropName("Text");
         W.WriteItemEnd();
     },
     "A collection item property without its value"},
    {"NameOutsideAnItem",
     [](TWriter& W)
     {
         W.WriteListBegin();
         W.WritePropName("Text");
     },
     "WritePropName outside a collection item"},
    {"ItemOutsideACollection", [](TWriter& W) { W.WriteItemBegin(); }, "WriteItemBegin outside a collection"},
};

INSTANTIATE_TEST_SUITE_P(Table, WriterMisuse, ::testing::ValuesIn(MisuseCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace rtl::test
