// Keeping reads of what a real application's forms hold beyond the platform: inherited forms and inline
// frames without their ancestors, identifiers and item properties the platform does not know. Each is
// read into components, written back byte for byte (and the same in binary), and refused by a strict read
// at its own line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl::test
{
namespace
{

class Keeping : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { RegisterPlatformClasses(); }

    // Read keeping, with what was kept told in Kept.
    std::unique_ptr<TComponent> Keep(const std::string& Text)
    {
        TReadOptions O;
        O.FileName = "f.dfm";
        O.KeepUnknown = true;
        O.OnKept = [this](const TKeptReport& K) { Kept.push_back(K.Message()); };
        return ReadComponent(Text, O);
    }
    static std::string StrictError(const std::string& Text)
    {
        TReadOptions O;
        O.FileName = "f.dfm";
        O.OnUnknownMethod = [](const std::string&) { return true; };
        try
        {
            ReadComponent(Text, O);
        }
        catch (const EReadError& E)
        {
            return E.what();
        }
        return "read without an error";
    }
    // Written back as read, and in binary as the file's own tree is.
    static void ExpectWrittenAsRead(TComponent& Root, const std::string& Text)
    {
        EXPECT_EQ(WriteComponentText(Root), Text);
        EXPECT_EQ(WriteComponentBinary(Root), WriteFormBinary(ParseForm(Text)));
    }

    std::vector<std::string> Kept;
};

// ---- inherited forms and inline frames without their ancestors ----

// Spellings the canonical layout would change ('' as #39, [0] without a space) show that each part is
// written as read.
const std::string Inherited = "inherited dlgAbout: TdlgAbout\n"
                              "  Caption = 'About'\n"
                              "  inherited pnlBody: TPanel\n"
                              "    Width = 409\n"
                              "    Caption = 'It'#39's'\n"
                              "    object lblName: TLabel[0]\n"
                              "      Caption = 'Don'#39't'\n"
                              "    end\n"
                              "  end\n"
                              "  inherited btnHelp: TButton\n"
                              "    Left = 362\n"
                              "  end\n"
                              "end\n";

// Two frames of one class, each with children of the same names, as a frame owns its own.
const std::string Frames = "object frmMain: TForm\n"
                           "  Caption = 'Main'\n"
                           "  inline frmTop: TBrowserFrame\n"
                           "    Left = 0\n"
                           "    TabOrder = 0\n"
                           "    inherited pnlBrowser: TPanel\n"
                           "      Width = 401\n"
                           "      inherited wbBrowser: TWebBrowser\n"
                           "        Width = 401\n"
                           "        ControlData = {4C000000}\n"
                           "      end\n"
                           "    end\n"
                           "  end\n"
                           "  inline frmBottom: TBrowserFrame\n"
                           "    Top = 200\n"
                           "    inherited pnlBrowser: TPanel\n"
                           "      Width = 300\n"
                           "      object lblNote: TLabel\n"
                           "        Caption = 'note'\n"
                           "      end\n"
                           "    end\n"
                           "  end\n"
                           "end\n";

TEST_F(Keeping, AnInheritedFormWithoutItsAncestorIsMadeFromTheFileAndWrittenBackAsRead)
{
    std::unique_ptr<TComponent> Root = Keep(Inherited);
    ExpectWrittenAsRead(*Root, Inherited);
    // Made of the classes the file names, with what the model knows of what they read.
    auto* Body = dynamic_cast<TPanel*>(Root->FindComponent("pnlBody"));
    ASSERT_NE(Body, nullptr);
    EXPECT_EQ(Body->Width(), 409);
    EXPECT_EQ(Body->Streamed()->Kind, TFormObjectKind::okInherited);
    auto* Name = dynamic_cast<TLabel*>(Root->FindComponent("lblName"));
    ASSERT_NE(Name, nullptr);
    EXPECT_EQ(Name->Parent(), Body);
    EXPECT_EQ(Kept,
              (std::vector<std::string>{
                  "dlgAbout.pnlBody (f.dfm, line 3): inherited object without its ancestor kept as read",
                  "dlgAbout.btnHelp (f.dfm, line 10): inherited object without its ancestor kept as read"}));
    EXPECT_EQ(StrictError(Inherited),
              "Error reading dlgAbout.pnlBody (f.dfm, line 3): Ancestor component pnlBody not found");
}

TEST_F(Keeping, AnInlineFrameWithoutItsFormIsAFrameOwningWhatIsInIt)
{
    std::unique_ptr<TComponent> Root = Keep(Frames);
    ExpectWrittenAsRead(*Root, Frames);
    auto* Top = dynamic_cast<TFrame*>(Root->FindComponent("frmTop"));
    auto* Bottom = dynamic_cast<TFrame*>(Root->FindComponent("frmBottom"));
    ASSERT_NE(Top, nullptr);
    ASSERT_NE(Bottom, nullptr);
    EXPECT_EQ(StreamedClassName(*Top), "TBrowserFrame");
    // The same names in each frame, owned by it; the browser of no known class kept whole.
    auto* TopPanel = dynamic_cast<TPanel*>(Top->FindComponent("pnlBrowser"));
    auto* BottomPanel = dynamic_cast<TPanel*>(Bottom->FindComponent("pnlBrowser"));
    ASSERT_NE(TopPanel, nullptr);
    ASSERT_NE(BottomPanel, nullptr);
    EXPECT_EQ(TopPanel->Parent(), Top);
    EXPECT_EQ(BottomPanel->Width(), 300);
    EXPECT_EQ(Root->FindComponent("pnlBrowser"), nullptr);
    EXPECT_NE(Bottom->FindComponent("lblNote"), nullptr);
    // Each frame told once, not what is in it.
    EXPECT_EQ(Kept, (std::vector<std::string>{
                        "frmMain.frmTop (f.dfm, line 3): inline object without its form kept as read",
                        "frmMain.frmBottom (f.dfm, line 14): inline object without its form kept as read"}));
    EXPECT_EQ(StrictError(Frames),
              "Error reading frmMain.frmTop (f.dfm, line 3): Ancestor component frmTop not found");
}

// ---- identifiers and item properties the platform does not know ----

struct TUnknownCase
{
    const char* What;
    std::string Lines; // of the object edtName: TEdit, between Left and Text
    const char* Kept;
    const char* Strict;
};

// Lines of the items below edtName's: the status panel's Bevel and Colour, the list column's WidthType.
constexpr int BevelLine = 10, ColourLine = 11, WidthTypeLine = 23;

std::string EditForm(const std::string& Lines)
{
    return "object frm: TForm\n"
           "  object edtName: TEdit\n"
           "    Left = 8\n" +
           Lines +
           "    Text = 'Ada'\n"
           "  end\n"
           "  object stbMain: TStatusBar\n"
           "    Panels = <\n"
           "      item\n"
           "        Text = 'Ready'\n"
           "        Bevel = pbFancy\n"
           "        Colour = (\n"
           "          5)\n"
           "        Width = 60\n"
           "      end\n"
           "      item\n"
           "        Width = 70\n"
           "      end>\n"
           "  end\n"
           "  object lvFiles: TListView\n"
           "    Columns = <\n"
           "      item\n"
           "        Caption = 'Name'\n"
           "        WidthType = (\n"
           "          -1)\n"
           "      end>\n"
           "  end\n"
           "end\n";
}

TEST_F(Keeping, AnUnknownIdentifierOrItemPropertyIsKeptInItsPlace)
{
    const TUnknownCase Cases[] = {
        {"an enum identifier", "    BevelKind = bkFancy\n",
         "frm.edtName.BevelKind (f.dfm, line 4): unknown identifier kept as read",
         "Error reading frm.edtName.BevelKind (f.dfm, line 4): Invalid property value: bkFancy is not one of "
         "bkNone, bkTile, bkSoft, bkFlat"},
        {"a set element", "    BevelEdges = [beLeft,\n      beFancy]\n",
         "frm.edtName.BevelEdges (f.dfm, line 4): unknown identifier kept as read",
         "Error reading frm.edtName.BevelEdges (f.dfm, line 4): Invalid property value: beFancy is not one "
         "of "
         "beLeft, beTop, beRight, beBottom"},
    };
    for (const TUnknownCase& C : Cases)
    {
        SCOPED_TRACE(C.What);
        Kept.clear();
        const std::string Text = EditForm(C.Lines);
        const auto Line = [&](int L)
        { return std::to_string(L + static_cast<int>(std::count(C.Lines.begin(), C.Lines.end(), '\n'))); };
        std::unique_ptr<TComponent> Root = Keep(Text);
        ExpectWrittenAsRead(*Root, Text);
        // What follows is read, and what the model knows of the items.
        auto& Edit = dynamic_cast<TEdit&>(*Root->FindComponent("edtName"));
        EXPECT_EQ(Edit.Text(), "Ada");
        auto& Bar = dynamic_cast<TStatusBar&>(*Root->FindComponent("stbMain"));
        ASSERT_EQ(Bar.Panels().Count(), 2);
        EXPECT_EQ(Bar.Panels()[0].Width, 60);
        EXPECT_EQ(Bar.Panels()[0].Text, "Ready");
        EXPECT_EQ(Kept,
                  (std::vector<std::string>{C.Kept,
                                            "frm.stbMain.Panels (f.dfm, line " + Line(BevelLine) +
                                                "): unknown identifier in Bevel of an item kept as read",
                                            "frm.stbMain.Panels (f.dfm, line " + Line(ColourLine) +
                                                "): unknown property Colour of an item kept as read",
                                            "frm.lvFiles.Columns (f.dfm, line " + Line(WidthTypeLine) +
                                                "): unknown property WidthType of an item kept as read"}));
        EXPECT_EQ(StrictError(Text), C.Strict);
    }
    // Strictly, an item's unknown parts are refused at their own lines.
    const std::string Known = EditForm("");
    const auto Without = [&](const std::string& From)
    {
        std::string T = Known;
        return T.replace(T.find(From), From.size(), "");
    };
    EXPECT_EQ(StrictError(Known),
              "Error reading frm.stbMain.Panels (f.dfm, line " + std::to_string(BevelLine) +
                  "): Invalid property value: pbFancy is not one of pbNone, pbLowered, pbRaised");
    EXPECT_EQ(StrictError(Without("        Bevel = pbFancy\n")),
              "Error reading frm.stbMain.Panels (f.dfm, line " + std::to_string(ColourLine - 1) +
                  "): Property Colour does not exist");
    EXPECT_EQ(StrictError(Without("        Bevel = pbFancy\n        Colour = (\n          5)\n")),
              "Error reading frm.lvFiles.Columns (f.dfm, line " + std::to_string(WidthTypeLine - 3) +
                  "): Property WidthType does not exist");
}

// A form file read keeping is written back from the bytes it read, through either LoadFormFile, even
// once the file has changed on disk; a property the user changes is the one line written anew.
TEST_F(Keeping, AFormFileIsWrittenBackFromTheBytesItWasReadFrom)
{
    std::string Text;
    for (const char C : EditForm("    BevelKind = bkFancy\n"))
        Text += C == '\n' ? std::string("\r\n") : std::string(1, C);
    const std::string Path = (std::filesystem::current_path() / "keeping_form_file.dfm").string();
    std::ofstream(Path, std::ios::binary) << Text;
    TReadOptions O;
    O.KeepUnknown = true;
    std::unique_ptr<TComponent> Root = LoadFormFile(Path, O);
    TForm Into(nullptr);
    LoadFormFile(Path, Into, O);
    std::ofstream(Path, std::ios::binary) << "object frm: TForm\r\nend\r\n";
    std::filesystem::remove(Path);
    EXPECT_EQ(WriteComponentText(*Root), Text);
    EXPECT_EQ(WriteComponentText(Into), Text);
    dynamic_cast<TEdit&>(*Into.FindComponent("edtName")).SetText("Bea");
    std::string Changed = Text;
    Changed.replace(Changed.find("'Ada'"), 5, "'Bea'");
    EXPECT_EQ(WriteComponentText(Into), Changed);
    EXPECT_EQ(WriteComponentText(*Root), Text);
}

// The model's own value replaces the kept one once it changes, and only then.
TEST_F(Keeping, AKeptIdentifierGivesWayToTheModelsValueOnceItIsSet)
{
    const std::string Text = EditForm("    BevelKind = bkFancy\n");
    std::unique_ptr<TComponent> Root = Keep(Text);
    auto& Edit = dynamic_cast<TEdit&>(*Root->FindComponent("edtName"));
    Edit.SetText("Bea");
    std::string Want = Text;
    Want.replace(Want.find("'Ada'"), 5, "'Bea'");
    EXPECT_EQ(WriteComponentText(*Root), Want);
    Edit.BevelKind = 3;
    Want.replace(Want.find("bkFancy"), 7, "bkFlat");
    EXPECT_EQ(WriteComponentText(*Root), Want);
}

// ---- references into other forms ----

const std::string MainForm = "object frmMain: TForm\n"
                             "  object lblName: TLabel\n"
                             "    FocusControl = frmShared.edtShared\n"
                             "  end\n"
                             "end\n";
const std::string SharedForm = "object frmShared: TForm\n"
                               "  object edtShared: TEdit\n"
                               "  end\n"
                               "end\n";

TControl* FocusOf(TComponent& Main)
{
    return dynamic_cast<TLabel&>(*Main.FindComponent("lblName")).FocusControl();
}

// Left pending while the other form is not loaded, as the classic reader's global fixup does, in either
// order of loading; written back as read throughout.
TEST_F(Keeping, AReferenceIntoAnotherFormIsResolvedOnceThatFormIsLoaded)
{
    {
        std::unique_ptr<TComponent> Main = Keep(MainForm);
        EXPECT_EQ(Kept,
                  (std::vector<std::string>{"frmMain.lblName.FocusControl (f.dfm, line 3): reference to "
                                            "frmShared.edtShared kept as read"}));
        EXPECT_EQ(FocusOf(*Main), nullptr);
        ExpectWrittenAsRead(*Main, MainForm);
        {
            std::unique_ptr<TComponent> Shared = ReadComponent(SharedForm);
            EXPECT_EQ(FocusOf(*Main), Shared->FindComponent("edtShared"));
            ExpectWrittenAsRead(*Main, MainForm);
        }
        // Gone with its form, and still written as read.
        EXPECT_EQ(FocusOf(*Main), nullptr);
        ExpectWrittenAsRead(*Main, MainForm);
    }
    std::unique_ptr<TComponent> Shared = ReadComponent(SharedForm);
    std::unique_ptr<TComponent> Main = Keep(MainForm);
    EXPECT_EQ(FocusOf(*Main), Shared->FindComponent("edtShared"));
    ExpectWrittenAsRead(*Main, MainForm);
}

// A strict read accepts a reference into a form not loaded, and keeps it for writing back; into this form
// it must find the component.
TEST_F(Keeping, AStrictReadLeavesAReferenceIntoAnotherFormPending)
{
    std::unique_ptr<TComponent> Main = ReadComponent(MainForm);
    EXPECT_EQ(FocusOf(*Main), nullptr);
    EXPECT_NE(WriteComponentText(*Main).find("    FocusControl = frmShared.edtShared\n"), std::string::npos);
    std::unique_ptr<TComponent> Shared = ReadComponent(SharedForm);
    EXPECT_EQ(FocusOf(*Main), Shared->FindComponent("edtShared"));
    std::string Own = MainForm;
    Own.replace(Own.find("frmShared"), 9, "frmMain");
    EXPECT_EQ(StrictError(Own), "Error reading frmMain.lblName.FocusControl (f.dfm, line 3): Component "
                                "frmMain.edtShared not found");
}

// ---- ancestor forms ----

TEST_F(Keeping, AFaultInAnAncestorFormIsPlacedInThatForm)
{
    const std::string Base = "object frmBase: TForm\n"
                             "  object edtName: TEdit\n"
                             "    Text = 'x'\n"
                             "    BevelKind = bkFancy\n"
                             "  end\n"
                             "end\n";
    const std::string Child = "inherited frmChild: TForm\n"
                              "  inherited edtName: TEdit\n"
                              "    Text = 'y'\n"
                              "  end\n"
                              "end\n";
    TReadOptions O;
    O.FileName = "child.dfm";
    O.Ancestors = {Base};
    O.AncestorNames = {"base.dfm"};
    O.OnKept = [this](const TKeptReport& K) { Kept.push_back(K.Message()); };
    try
    {
        ReadComponent(Child, O);
        ADD_FAILURE() << "read without an error";
    }
    catch (const EReadError& E)
    {
        EXPECT_EQ(std::string(E.what()),
                  "Error reading frmBase.edtName.BevelKind (base.dfm, line 4): Invalid "
                  "property value: bkFancy is not one of bkNone, bkTile, bkSoft, bkFlat");
        EXPECT_EQ(E.FileName, "base.dfm");
        EXPECT_EQ(E.Line, 4);
    }
    // Kept, it is told in that form too, and the form's own parts in its own.
    O.KeepUnknown = true;
    std::unique_ptr<TComponent> Root = ReadComponent(Child, O);
    EXPECT_EQ(WriteComponentText(*Root), Child);
    EXPECT_EQ(Kept, (std::vector<std::string>{
                        "frmBase.edtName.BevelKind (base.dfm, line 4): unknown identifier kept as read"}));
}

} // namespace
} // namespace rtl::test
