// Editing on the form designer as its users expect: every change can be undone and redone, the
// clipboard holds components as form text, the keys nudge and resize, the handles resize, controls land
// in the container under the mouse, and the packages hear of renames and deletions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/Timer.h>
#include <korvane/platform/designer/DesignIntf.h>
#include <korvane/platform/designer/DesignerCommands.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/ObjectInspector.h>

namespace korvane::test
{
namespace
{

// An edit on the form, a panel holding a label, and a timer.
const std::string Sample = "object frmSample: TForm\n"
                           "  Left = 200\n"
                           "  Top = 120\n"
                           "  Caption = 'Sample'\n"
                           "  ClientHeight = 300\n"
                           "  ClientWidth = 400\n"
                           "  object edtName: TEdit\n"
                           "    Left = 120\n"
                           "    Top = 16\n"
                           "    Width = 220\n"
                           "    Height = 21\n"
                           "    TabOrder = 0\n"
                           "  end\n"
                           "  object pnlBox: TPanel\n"
                           "    Left = 8\n"
                           "    Top = 60\n"
                           "    Width = 200\n"
                           "    Height = 120\n"
                           "    TabOrder = 1\n"
                           "    object lblHint: TLabel\n"
                           "      Left = 4\n"
                           "      Top = 4\n"
                           "      Width = 40\n"
                           "      Height = 13\n"
                           "      Caption = 'Hint'\n"
                           "    end\n"
                           "  end\n"
                           "  object Timer1: TTimer\n"
                           "    Left = 16\n"
                           "    Top = 264\n"
                           "  end\n"
                           "end\n";

class DesignerEdits : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        Path = ::testing::TempDir() + "korvane_designeredits_" + std::to_string(getpid()) + ".dfm";
        std::ofstream(Path, std::ios::binary) << Sample;
        ASSERT_TRUE(Designer.Open(Path, {}));
    }
    void TearDown() override
    {
        rtl::ClearDesignRegistry();
        rtl::SetBackend(nullptr);
        std::remove(Path.c_str());
    }

    static rtl::THeadlessBackend& Headless() { return *rtl::HeadlessBackend(); }
    std::string Text() const { return rtl::WriteComponentText(*Designer.Root()); }
    rtl::TComponent* Find(const std::string& Name) const { return Designer.Root()->FindComponent(Name); }
    rtl::TControl& Control(const std::string& Name) const
    {
        auto* C = dynamic_cast<rtl::TControl*>(Find(Name));
        EXPECT_NE(C, nullptr) << Name;
        return *C;
    }
    std::vector<std::string> SelectedNames() const
    {
        std::vector<std::string> Names;
        for (const rtl::TComponent* C : Designer.Selection())
            Names.push_back(C->Name());
        return Names;
    }
    void SelectNamed(const std::string& Name) { Designer.Select(Find(Name)); }

    std::string Path;
    rtl::TFormDesigner Designer;
};

// ---- undo and redo ----

// Each kind of change, made with edtName selected: undone, the form reads exactly as before, with what
// was selected when it was made; redone, as after it.
struct TChange
{
    const char* Name;
    std::function<void(rtl::TFormDesigner&)> Make;
    std::string Selected = "edtName";
};

TEST_F(DesignerEdits, EveryChangeIsUndoneAndRedoneExactly)
{
    const std::vector<TChange> Changes = {
        {"drag",
         [](rtl::TFormDesigner& D)
         {
             D.MouseDown(130, 20, 0);
             D.MouseMove(135, 22);
             D.MouseMove(140, 30);
             D.MouseUp(141, 31);
         }},
        {"property", [](rtl::TFormDesigner& D) { ASSERT_TRUE(rtl::SetPropertyValue(D, "Text", "Ada")); }},
        {"place", [](rtl::TFormDesigner& D) { D.Place(rtl::TButton::StaticClass(), 20, 200); }},
        {"delete", [](rtl::TFormDesigner& D) { D.DeleteSelection(); }},
        {"delete a container",
         [](rtl::TFormDesigner& D)
         {
             D.Select(D.Root()->FindComponent("pnlBox"));
             D.DeleteSelection();
         },
         "pnlBox"},
        {"root property",
         [](rtl::TFormDesigner& D)
         {
             D.Select(D.Root());
             ASSERT_TRUE(rtl::SetPropertyValue(D, "Color", "clRed"));
         },
         "frmSample"},
        {"editor",
         [](rtl::TFormDesigner& D)
         {
             // An editor that reports each of its changes: one step.
             D.BeginChange();
             ASSERT_TRUE(rtl::SetPropertyValue(D, "Text", "A"));
             ASSERT_TRUE(rtl::SetPropertyValue(D, "MaxLength", "9"));
             D.EndChange();
         }},
    };
    for (const TChange& Change : Changes)
    {
        SCOPED_TRACE(Change.Name);
        ASSERT_TRUE(Designer.Open(Path, {}));
        SelectNamed("edtName");
        const std::string Before = Text();
        Change.Make(Designer);
        const std::string After = Text();
        ASSERT_NE(After, Before);
        EXPECT_TRUE(Designer.IsModified());
        EXPECT_TRUE(Designer.CanUndo());

        EXPECT_TRUE(Designer.KeyDown('Z', rtl::ssCtrl));
        EXPECT_EQ(Text(), Before);
        EXPECT_FALSE(Designer.IsModified()); // back at the file as saved
        EXPECT_EQ(SelectedNames(), std::vector<std::string>{Change.Selected});
        EXPECT_FALSE(Designer.CanUndo());
        EXPECT_FALSE(Designer.Undo());

        EXPECT_TRUE(Designer.KeyDown('Y', rtl::ssCtrl));
        EXPECT_EQ(Text(), After);
        EXPECT_TRUE(Designer.IsModified());
        EXPECT_TRUE(Designer.KeyDown('Z', rtl::ssCtrl));
        EXPECT_TRUE(Designer.KeyDown('Z', rtl::ssCtrl | rtl::ssShift));
        EXPECT_EQ(Text(), After);
        EXPECT_FALSE(Designer.Redo());
    }
}

TEST_F(DesignerEdits, TheModifiedMarkFollowsTheStateLastSaved)
{
    SelectNamed("edtName");
    Designer.MoveSelection(1, 0);
    ASSERT_TRUE(Designer.Save());
    Designer.MoveSelection(1, 0);
    EXPECT_EQ(Designer.Title().substr(Designer.Title().size() - 2), " *");
    ASSERT_TRUE(Designer.Undo());
    EXPECT_FALSE(Designer.IsModified()); // as saved
    EXPECT_EQ(Control("edtName").Left(), 121);
    ASSERT_TRUE(Designer.Undo());
    EXPECT_TRUE(Designer.IsModified()); // before the save: not what the file holds
    EXPECT_EQ(Control("edtName").Left(), 120);
    ASSERT_TRUE(Designer.Redo());
    EXPECT_FALSE(Designer.IsModified());

    // A new change after undoing drops what could be redone.
    ASSERT_TRUE(Designer.Undo());
    Designer.MoveSelection(0, 5);
    EXPECT_FALSE(Designer.CanRedo());
    EXPECT_TRUE(Designer.IsModified());
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Control("edtName").Top(), 16);
}

TEST_F(DesignerEdits, AClickOrAnEditorWithoutAChangeIsNoStep)
{
    Designer.MouseDown(130, 20, 0);
    Designer.MouseUp(130, 20);
    Designer.BeginChange();
    Designer.Modified(); // told, but nothing differs
    Designer.EndChange();
    EXPECT_FALSE(Designer.CanUndo());
    EXPECT_TRUE(Designer.IsModified()); // as before: the designer was told of a change
}

// A step read back is the same kind of form: an inherited one stays its differences on its ancestor, a
// binary one remembers it came from a binary file.
TEST_F(DesignerEdits, UndoKeepsAnInheritedFormInheritedAndABinaryFormBinary)
{
    const std::string Base = Path + ".base.dfm";
    std::ofstream(Base, std::ios::binary) << "object frmBase: TForm\n"
                                             "  object edtName: TEdit\n"
                                             "    Left = 8\n"
                                             "  end\n"
                                             "end\n";
    const std::string Child = "inherited frmChild: TForm\n"
                              "  Caption = 'Child'\n"
                              "  inherited edtName: TEdit\n"
                              "    Left = 16\n"
                              "  end\n"
                              "end\n";
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Child;
    ASSERT_TRUE(Designer.Open(Path, {Base}, {}));
    SelectNamed("edtName");
    Designer.MoveSelection(4, 0);
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Control("edtName").Left(), 16);
    EXPECT_EQ(rtl::WriteComponentText(*Designer.Root()), Child);
    std::remove(Base.c_str());

    std::ofstream(Path, std::ios::binary | std::ios::trunc) << rtl::WriteFormBinary(rtl::ParseForm(Sample));
    ASSERT_TRUE(Designer.Open(Path, {}));
    SelectNamed("edtName");
    Designer.MoveSelection(4, 0);
    ASSERT_TRUE(Designer.Undo());
    EXPECT_TRUE(rtl::IsBinaryForm(rtl::WriteComponent(*Designer.Root())));
    EXPECT_EQ(Control("edtName").Left(), 120);
}

// A key that deletes what the mouse is dragging ends the drag: the rest of it moves nothing.
TEST_F(DesignerEdits, DeletingWhileDraggingEndsTheDrag)
{
    Designer.MouseDown(130, 20, 0);
    Designer.MouseMove(135, 20);
    ASSERT_TRUE(Designer.KeyDown(rtl::VK_DELETE, 0));
    Designer.MouseMove(150, 30);
    Designer.MouseUp(150, 30);
    EXPECT_EQ(Find("edtName"), nullptr);
    ASSERT_TRUE(Designer.Undo()); // the delete
    EXPECT_EQ(Control("edtName").Left(), 125);
    ASSERT_TRUE(Designer.Undo()); // the drag up to it
    EXPECT_EQ(Control("edtName").Left(), 120);
    EXPECT_FALSE(Designer.CanUndo());
}

// A sheet deleted with Del leaves its page control's pages: the form writes without it (a dangling page
// would be read here, under the sanitizers), undo brings it back in its place.
TEST_F(DesignerEdits, DeletingATabSheetTakesItFromItsPageControl)
{
    ASSERT_TRUE(Designer.Paste("object pgcMain: TPageControl\n"
                               "  Left = 220\n  Top = 60\n  Width = 170\n  Height = 120\n"
                               "  ActivePage = tshTwo\n"
                               "  object tshOne: TTabSheet\n    Caption = 'One'\n  end\n"
                               "  object tshTwo: TTabSheet\n    Caption = 'Two'\n  end\n"
                               "  object tshThree: TTabSheet\n    Caption = 'Three'\n  end\n"
                               "end\n"));
    const std::string Before = Text();
    auto Pages = [this]
    {
        auto& Control = dynamic_cast<rtl::TPageControl&>(*Find("pgcMain"));
        std::string Names;
        for (int I = 0; I < Control.PageCount(); ++I)
            Names += Control.Pages(I)->Name() + (Control.Pages(I) == Control.ActivePage() ? "* " : " ");
        return Names;
    };
    ASSERT_EQ(Pages(), "tshOne tshTwo* tshThree ");
    SelectNamed("tshTwo");
    ASSERT_TRUE(Designer.KeyDown(rtl::VK_DELETE, 0));
    EXPECT_EQ(Pages(), "tshOne tshThree* ");
    EXPECT_EQ(Text().find("tshTwo"), std::string::npos);
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Pages(), "tshOne tshTwo* tshThree ");
    EXPECT_EQ(Text(), Before);
}

// Ctrl+S on a form not yet saved anywhere asks where, as File > Save does, rather than failing on an
// empty name; with no one to ask, nothing happens.
TEST_F(DesignerEdits, CtrlSOnAnUntitledFormAsksWhereToSave)
{
    rtl::NewForm(Designer);
    Headless().ClearTranscript();
    ASSERT_TRUE(Designer.KeyDown('S', rtl::ssCtrl));
    EXPECT_TRUE(Headless().Transcript().empty());
    EXPECT_EQ(Designer.FileName(), "");
    const std::string Chosen = Path + ".new.dfm";
    int Asked = 0;
    Designer.OnAskFileName = [&](std::string& Name)
    {
        ++Asked;
        Name = Chosen;
        return true;
    };
    ASSERT_TRUE(Designer.KeyDown('S', rtl::ssCtrl));
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Designer.FileName(), Chosen);
    EXPECT_TRUE(std::ifstream(Chosen).good());
    ASSERT_TRUE(Designer.KeyDown('S', rtl::ssCtrl)); // saved somewhere now: no more asking
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Headless().Transcript().empty());
    std::remove(Chosen.c_str());
}

// The surface hears of the new root before the old one goes.
TEST_F(DesignerEdits, TheSurfaceMovesToTheFormReadBack)
{
    struct TSurface : rtl::TDesignSurface
    {
        using TDesignSurface::TDesignSurface;
        void Refresh() override {}
        void RootChanged() override
        {
            Seen.push_back(Designer().Root());
            OldStillNamed = Old && Old->Name() == "frmSample";
        }
        std::vector<rtl::TComponent*> Seen;
        rtl::TComponent* Old = nullptr;
        bool OldStillNamed = false;
    } Surface(Designer);
    Surface.Old = Designer.Root();
    SelectNamed("edtName");
    Designer.MoveSelection(0, 1);
    ASSERT_TRUE(Designer.Undo());
    ASSERT_EQ(Surface.Seen.size(), 1U);
    EXPECT_EQ(Surface.Seen[0], Designer.Root());
    EXPECT_NE(Designer.Root(), Surface.Old);
    EXPECT_TRUE(Surface.OldStillNamed);
    EXPECT_TRUE(Designer.Root()->ComponentState() & rtl::csDesigning);
    EXPECT_TRUE(Find("edtName")->ComponentState() & rtl::csDesigning);
}

// ---- the clipboard ----

TEST_F(DesignerEdits, CopiedComponentsAreTheirFormTextOnTheClipboard)
{
    Designer.Select(Find("pnlBox"));
    Designer.Select(Find("Timer1"), true);
    Designer.Select(Find("lblHint"), true); // inside the panel: copied with it, once
    ASSERT_TRUE(Designer.KeyDown('C', rtl::ssCtrl));
    EXPECT_EQ(rtl::Backend().ClipboardText(), "object pnlBox: TPanel\n"
                                              "  Left = 8\n"
                                              "  Top = 60\n"
                                              "  Width = 200\n"
                                              "  Height = 120\n"
                                              "  TabOrder = 1\n"
                                              "  object lblHint: TLabel\n"
                                              "    Left = 4\n"
                                              "    Top = 4\n"
                                              "    Width = 40\n"
                                              "    Height = 13\n"
                                              "    Caption = 'Hint'\n"
                                              "  end\n"
                                              "end\n"
                                              "object Timer1: TTimer\n"
                                              "  Left = 16\n"
                                              "  Top = 264\n"
                                              "end\n");
    EXPECT_FALSE(Designer.IsModified());

    // Cut: the same text, and the components go.
    SelectNamed("edtName");
    ASSERT_TRUE(Designer.KeyDown('X', rtl::ssCtrl));
    EXPECT_EQ(rtl::Backend().ClipboardText().substr(0, 22), "object edtName: TEdit\n");
    EXPECT_EQ(Find("edtName"), nullptr);
    // Copying the form alone copies nothing.
    rtl::Backend().SetClipboardText("kept");
    EXPECT_FALSE(Designer.CopySelection());
    EXPECT_EQ(rtl::Backend().ClipboardText(), "kept");
}

// A form read as the tool reads it keeps its lines as they were; components that move to another depth
// through the clipboard are laid out for the depth they land at, on the clipboard and in the form.
TEST_F(DesignerEdits, ClipboardTextIsLaidOutForTheDepthItLandsAt)
{
    rtl::TReadOptions Keep;
    Keep.KeepUnknown = true;
    ASSERT_TRUE(Designer.Open(Path, Keep));
    SelectNamed("lblHint");
    ASSERT_TRUE(Designer.CopySelection());
    EXPECT_EQ(rtl::Backend().ClipboardText(), "object lblHint: TLabel\n"
                                              "  Left = 4\n"
                                              "  Top = 4\n"
                                              "  Width = 40\n"
                                              "  Height = 13\n"
                                              "  Caption = 'Hint'\n"
                                              "end\n");
    Designer.Select(Designer.Root());
    ASSERT_TRUE(Designer.PasteFromClipboard());
    ASSERT_TRUE(Designer.Paste("object cbxAgree: TCheckBox\n    Left = 10\n      Top = 90\nend\n"));
    ASSERT_TRUE(Designer.Save());
    std::ifstream In(Path, std::ios::binary);
    const std::string Saved((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    EXPECT_NE(Saved.find("  object lblHint1: TLabel\n    Left = 4\n    Top = 4\n"), std::string::npos)
        << Saved;
    EXPECT_NE(Saved.find("  object cbxAgree: TCheckBox\n    Left = 10\n    Top = 90\n  end\n"),
              std::string::npos)
        << Saved;
    // What was not pasted is written as read.
    EXPECT_EQ(Saved.substr(0, Sample.size() - 4), Sample.substr(0, Sample.size() - 4));
}

TEST_F(DesignerEdits, PastedComponentsAreNamedAnewSteppedAsideAndSelected)
{
    Designer.Select(Find("edtName"));
    Designer.Select(Find("pnlBox"), true);
    ASSERT_TRUE(Designer.CopySelection());
    SelectNamed("edtName"); // pastes beside it, on the form
    ASSERT_TRUE(Designer.KeyDown('V', rtl::ssCtrl));
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"edtName1", "pnlBox1"}));
    EXPECT_EQ(Find("lblHint1")->Name(), "lblHint1");
    EXPECT_EQ(Control("lblHint1").Parent(), &Control("pnlBox1"));
    EXPECT_EQ(Control("edtName1").Parent(), Designer.Root());
    EXPECT_EQ(Control("edtName1").Left(), 128); // where edtName is: a step aside
    EXPECT_EQ(Control("edtName1").Top(), 24);
    EXPECT_EQ(Control("pnlBox1").Left(), 16);
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_TRUE(Find("edtName1")->ComponentState() & rtl::csDesigning);

    // Again: the next free numbers and the next step; the classic Button1 gives Button2.
    ASSERT_TRUE(Designer.PasteFromClipboard());
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"edtName2", "pnlBox2"}));
    EXPECT_EQ(Control("edtName2").Left(), 136);
    Designer.Place(rtl::TButton::StaticClass(), 300, 250);
    ASSERT_TRUE(Designer.CopySelection());
    ASSERT_TRUE(Designer.PasteFromClipboard());
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"Button2"});

    // Into the selected container, at the place copied, which is free there.
    SelectNamed("edtName");
    ASSERT_TRUE(Designer.CopySelection());
    SelectNamed("pnlBox");
    ASSERT_TRUE(Designer.PasteFromClipboard());
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"edtName3"});
    EXPECT_EQ(Control("edtName3").Parent(), &Control("pnlBox"));
    EXPECT_EQ(Control("edtName3").Left(), 120);

    // One undo takes a paste back.
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Find("edtName3"), nullptr);
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"pnlBox"});
}

// A radio group's buttons are its items: a paste or a placing on it goes beside it, into its parent.
TEST_F(DesignerEdits, ARadioGroupTakesNoControls)
{
    Designer.Place(rtl::TRadioGroup::StaticClass(), 240, 200);
    ASSERT_EQ(SelectedNames(), std::vector<std::string>{"RadioGroup1"});
    Designer.Select(Find("edtName"));
    ASSERT_TRUE(Designer.CopySelection());
    SelectNamed("RadioGroup1");
    ASSERT_TRUE(Designer.PasteFromClipboard());
    EXPECT_EQ(Control("edtName1").Parent(), Designer.Root());
    const rtl::TRect R = Designer.DesignRect(*Find("RadioGroup1"));
    Designer.Place(rtl::TButton::StaticClass(), R.Left + 20, R.Top + 20);
    EXPECT_EQ(Control("Button1").Parent(), Designer.Root());
}

TEST_F(DesignerEdits, FormTextFromElsewherePastesAndOtherTextIsRefused)
{
    SelectNamed("lblHint"); // into its panel
    ASSERT_TRUE(Designer.Paste("  object cbxAgree: TCheckBox\r\n    Left = 10\r\n    Top = 90\r\n"
                               "    Caption = 'I agree'\r\n  end"));
    EXPECT_EQ(Control("cbxAgree").Parent(), &Control("pnlBox"));
    EXPECT_EQ(Control("cbxAgree").Top(), 90);
    // A whole form: the components on it.
    Designer.Select(Designer.Root());
    ASSERT_TRUE(Designer.Paste("object frmOther: TForm\n  Caption = 'Other'\n  object btnOk: TButton\n"
                               "    Left = 300\n  end\n  object Timer1: TTimer\n  end\nend\n"));
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"btnOk", "Timer2"}));
    EXPECT_EQ(Find("frmOther"), nullptr);
    EXPECT_EQ(Control("btnOk").Parent(), Designer.Root());

    struct TCase
    {
        const char* Text;
        const char* Box;
    };
    const std::vector<TCase> Refused = {
        {"",
         "Cannot paste: The text is not components as a form file holds them (object Name: TClass ... end)"},
        {"Left = 4",
         "Cannot paste: The text is not components as a form file holds them (object Name: TClass "
         "... end)"},
        {"object X: TNoSuchClass\nend", "Cannot paste: Class TNoSuchClass not found"},
        {"object edtA: TEdit\n  Wide = 3\nend", ""},
        {"object edtA: TEdit\n  Left = 'x'\n", ""},
    };
    for (const TCase& Case : Refused)
    {
        SCOPED_TRACE(Case.Text);
        const std::string Before = Text();
        Headless().ClearTranscript();
        EXPECT_FALSE(Designer.Paste(Case.Text));
        EXPECT_EQ(Text(), Before);
        ASSERT_EQ(Headless().Transcript().size(), 1U);
        EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
        if (*Case.Box)
            EXPECT_EQ(Headless().Transcript()[0].Text, Case.Box);
        else
            EXPECT_EQ(Headless().Transcript()[0].Text.rfind("Cannot paste: ", 0), 0U)
                << Headless().Transcript()[0].Text;
    }
}

TEST_F(DesignerEdits, SelectAllTakesTheChildrenOfTheCurrentContainer)
{
    SelectNamed("lblHint");
    ASSERT_TRUE(Designer.KeyDown('A', rtl::ssCtrl));
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"lblHint"});
    Designer.Select(Designer.Root());
    Designer.SelectAll();
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"edtName", "pnlBox", "Timer1"}));
}

// ---- keys, handles, containers and the grid ----

TEST_F(DesignerEdits, CtrlArrowsMoveShiftArrowsResizeAndEscapeSelectsTheParent)
{
    struct TCase
    {
        rtl::Word Key;
        rtl::TShiftState Shift;
        rtl::TRect Bounds; // of lblHint after the key
    };
    const std::vector<TCase> Cases = {
        {rtl::VK_LEFT, rtl::ssCtrl, {3, 4, 43, 17}},  {rtl::VK_RIGHT, rtl::ssCtrl, {5, 4, 45, 17}},
        {rtl::VK_UP, rtl::ssCtrl, {4, 3, 44, 16}},    {rtl::VK_DOWN, rtl::ssCtrl, {4, 5, 44, 18}},
        {rtl::VK_LEFT, rtl::ssShift, {4, 4, 43, 17}}, {rtl::VK_RIGHT, rtl::ssShift, {4, 4, 45, 17}},
        {rtl::VK_UP, rtl::ssShift, {4, 4, 44, 16}},   {rtl::VK_DOWN, rtl::ssShift, {4, 4, 44, 18}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::to_string(Case.Key) + "/" + std::to_string(Case.Shift));
        ASSERT_TRUE(Designer.Open(Path, {}));
        SelectNamed("lblHint");
        EXPECT_TRUE(Designer.KeyDown(Case.Key, Case.Shift));
        const rtl::TRect R = Control("lblHint").BoundsRect();
        EXPECT_EQ(
            (std::vector<int>{R.Left, R.Top, R.Right, R.Bottom}),
            (std::vector<int>{Case.Bounds.Left, Case.Bounds.Top, Case.Bounds.Right, Case.Bounds.Bottom}));
        EXPECT_TRUE(Designer.Undo()); // each key one step
        EXPECT_FALSE(Designer.IsModified());
    }
    EXPECT_FALSE(Designer.KeyDown(rtl::VK_LEFT, 0)); // plain arrows are not the designer's

    SelectNamed("lblHint");
    ASSERT_TRUE(Designer.KeyDown(rtl::VK_ESCAPE, 0));
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"pnlBox"});
    ASSERT_TRUE(Designer.KeyDown(rtl::VK_ESCAPE, 0));
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"frmSample"});
    SelectNamed("Timer1");
    ASSERT_TRUE(Designer.KeyDown(rtl::VK_ESCAPE, 0));
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"frmSample"});
}

TEST_F(DesignerEdits, TheHandlesResizeTheSelectedControl)
{
    // edtName is at 120, 16, 220 x 21 on the form: its handles at x 120, 229, 339 and y 16, 26, 36.
    struct TCase
    {
        int X, Y;   // the handle pressed
        int DX, DY; // the drag
        int Handle; // what HandleAt says
        rtl::TRect Bounds;
    };
    using D = rtl::TFormDesigner;
    const std::vector<TCase> Cases = {
        {339, 36, 10, 5, D::hdRight | D::hdBottom, {120, 16, 350, 42}},
        {120, 16, -10, -6, D::hdLeft | D::hdTop, {110, 10, 340, 37}},
        {229, 16, 30, 4, D::hdTop, {120, 20, 340, 37}},
        {339, 26, -300, 0, D::hdRight, {120, 16, 121, 37}}, // not past the other edge
        {121, 37, 0, 0, D::hdLeft | D::hdBottom, {120, 16, 340, 37}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::to_string(Case.X) + "," + std::to_string(Case.Y));
        ASSERT_TRUE(Designer.Open(Path, {}));
        SelectNamed("edtName");
        EXPECT_EQ(Designer.HandleAt(Case.X, Case.Y), Case.Handle);
        Designer.MouseDown(Case.X, Case.Y, 0);
        Designer.MouseMove(Case.X + Case.DX / 2, Case.Y + Case.DY / 2);
        Designer.MouseUp(Case.X + Case.DX, Case.Y + Case.DY);
        const rtl::TRect R = Control("edtName").BoundsRect();
        EXPECT_EQ(
            (std::vector<int>{R.Left, R.Top, R.Right, R.Bottom}),
            (std::vector<int>{Case.Bounds.Left, Case.Bounds.Top, Case.Bounds.Right, Case.Bounds.Bottom}));
        EXPECT_EQ(SelectedNames(), std::vector<std::string>{"edtName"});
        if (Case.DX || Case.DY)
        {
            EXPECT_TRUE(Designer.Undo()); // the drag was one step
            EXPECT_FALSE(Designer.CanUndo());
        }
    }
    EXPECT_EQ(Designer.HandleAt(200, 26), 0); // inside: a move
    Designer.Select(Find("Timer1"));
    EXPECT_EQ(Designer.HandleAt(16, 264), 0); // icons have none
}

TEST_F(DesignerEdits, ControlsLandInTheContainerUnderTheMouse)
{
    // On the label in the panel: into the panel.
    auto* Check = dynamic_cast<rtl::TControl*>(Designer.Place(rtl::TCheckBox::StaticClass(), 20, 70));
    ASSERT_NE(Check, nullptr);
    EXPECT_EQ(Check->Parent(), &Control("pnlBox"));
    EXPECT_EQ(Check->Left(), 12);
    EXPECT_EQ(Check->Top(), 10);

    // edtName dragged by (-100, +80) onto the panel: into it, where it was dropped.
    SelectNamed("edtName");
    Designer.MouseDown(130, 20, 0);
    Designer.MouseMove(60, 70);
    Designer.MouseUp(30, 100);
    EXPECT_EQ(Control("edtName").Parent(), &Control("pnlBox"));
    EXPECT_EQ(Designer.DesignRect(Control("edtName")).Left, 20);
    EXPECT_EQ(Designer.DesignRect(Control("edtName")).Top, 96);
    EXPECT_EQ(Control("edtName").Left(), 12);
    // And out again onto the form, then one undo takes the drag back, into the panel.
    Designer.MouseDown(30, 100, 0);
    Designer.MouseUp(300, 250);
    EXPECT_EQ(Control("edtName").Parent(), Designer.Root());
    EXPECT_EQ(Control("edtName").Left(), 290);
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Control("edtName").Parent(), &Control("pnlBox"));

    // A container is never dropped into itself.
    SelectNamed("pnlBox");
    Designer.MouseDown(100, 150, 0);
    Designer.MouseUp(110, 150);
    EXPECT_EQ(Control("pnlBox").Parent(), Designer.Root());
    EXPECT_EQ(Control("pnlBox").Left(), 18);
}

TEST_F(DesignerEdits, TheGridSnapsPlacingDraggingAndResizingWhenOn)
{
    EXPECT_FALSE(Designer.SnapToGrid());
    EXPECT_EQ(Designer.GridSize(), 8);
    Designer.SetSnapToGrid(true);
    auto* Button = dynamic_cast<rtl::TControl*>(Designer.Place(rtl::TButton::StaticClass(), 219, 211));
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->Left(), 216);
    EXPECT_EQ(Button->Top(), 208);
    // Dragging: the control lands on the nearest point of the grid (216 + 11: 224).
    Designer.MouseDown(220, 212, 0);
    Designer.MouseMove(226, 213);
    Designer.MouseUp(231, 215);
    EXPECT_EQ(Button->Left(), 224);
    EXPECT_EQ(Button->Top(), 208);
    // Resizing: the edges dragged land on the grid (a button is 75 x 25: 224, 208 to 299, 233).
    Designer.MouseDown(298, 232, 0);
    Designer.MouseUp(304, 233);
    EXPECT_EQ(Button->BoundsRect().Right, 304);
    EXPECT_EQ(Button->BoundsRect().Bottom, 232);
    EXPECT_EQ(Button->Left(), 224);
    Designer.SetGridSize(10);
    Designer.Place(rtl::TTimer::StaticClass(), 14, 16);
    EXPECT_EQ(Designer.Selection().front()->DesignLeft(), 10);
    EXPECT_EQ(Designer.Selection().front()->DesignTop(), 20);
}

// ---- what packages hear ----

TEST_F(DesignerEdits, PackagesHearOfRenamesAndOfEveryComponentDeleted)
{
    std::vector<std::string> Heard;
    rtl::RegisterComponentNotifications(
        [&](rtl::TComponent& Root, const std::string& Old, const std::string& New)
        { Heard.push_back(Root.Name() + ": " + Old + " -> " + New); },
        [&](rtl::TComponent& Root, const std::string& Name)
        { Heard.push_back(Root.Name() + ": - " + Name); });
    SelectNamed("edtName");
    ASSERT_TRUE(rtl::SetPropertyValue(Designer, "Name", "edtFullName"));
    ASSERT_TRUE(rtl::SetPropertyValue(Designer, "Text", "x")); // not a rename
    Headless().ClearTranscript();
    EXPECT_FALSE(rtl::SetPropertyValue(Designer, "Name", "pnlBox")); // taken: refused, nothing told
    Designer.Select(Find("pnlBox"));
    Designer.Select(Find("Timer1"), true);
    Designer.DeleteSelection();
    EXPECT_EQ(Heard, (std::vector<std::string>{"frmSample: edtName -> edtFullName", "frmSample: - pnlBox",
                                               "frmSample: - lblHint", "frmSample: - Timer1"}));
}

} // namespace
} // namespace korvane::test
