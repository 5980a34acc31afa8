// The designer's commands, played headlessly: aligning and sizing with exact coordinates, the tab order
// and creation order dialogs, the page control's verbs and tabs, a new form and the recent files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/CommonDialogs.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/Timer.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/designer/DesignerCommands.h>
#include <korvane/platform/designer/DesignerWindow.h>
#include <korvane/platform/designer/PaletteGlyphs.h>

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// The process id in the name keeps test processes that run at the same time off each other's
// files. Within one process the same Name gives the same path again, so a test can name a file
// twice and mean the same one.
std::string Scratch(const std::string& Name)
{
    return ::testing::TempDir() + "korvane_designercommands_" + std::to_string(getpid()) + "_" + Name;
}

// Three controls, selected A, B, C: A(10,10 50x20), B(150,40 30x30), C(60,100 40x10) on a 400x300 form.
class DesignerCommands : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        // Emptied before the standard editors are registered, so that what an earlier test
        // registered cannot answer a lookup here. FindComponentEditor in the page control tests
        // depends on this registration.
        rtl::ClearDesignRegistry();
        rtl::RegisterStandardEditors();
        auto Form = std::make_unique<rtl::TForm>(nullptr);
        Form->SetName("frmTest");
        Form->SetClientWidth(400);
        Form->SetClientHeight(300);
        A = Add<rtl::TEdit>(*Form, "A", 10, 10, 50, 20);
        B = Add<rtl::TEdit>(*Form, "B", 150, 40, 30, 30);
        C = Add<rtl::TEdit>(*Form, "C", 60, 100, 40, 10);
        // The form changes hands but stays where it is in memory, so A, B and C remain valid after
        // the move. The designer gets a file name here, which lets the tests call Save without
        // being asked for one.
        Designer.Adopt(std::move(Form), Scratch("test.dfm"));
        // The order matters: A is selected first and so is the reference for aligning. The second
        // argument adds to the selection, while a Select without it starts a new one.
        Designer.Select(A);
        Designer.Select(B, true);
        Designer.Select(C, true);
    }
    void TearDown() override
    {
        // PlayOrder leaves its handler installed, and without this it would answer the dialogs of
        // the next test too.
        if (rtl::THeadlessBackend* H = rtl::HeadlessBackend()) H->ModalHandler = nullptr;
        // A test that saved nothing has no such file; remove then fails and its result is ignored.
        std::remove(Designer.FileName().c_str());
        rtl::ClearDesignRegistry();
    }
    // Makes the form the owner even of a control inside a container: Box is owned by the form, so
    // an edit put on Box gets the form as owner and Box as parent. A form has no owner, so for its
    // direct children the form itself is taken. The name T0 is used for the top because T is the
    // type.
    template <class T> T* Add(rtl::TWinControl& Parent, const char* Name, int L, int T0, int W, int H)
    {
        auto* Control = new T(Parent.Owner() ? Parent.Owner() : &Parent);
        Control->SetName(Name);
        Control->SetBounds(L, T0, W, H);
        Control->SetParent(&Parent);
        return Control;
    }
    // Four numbers for each control, in the order left, top, width, height, which is also the
    // layout of TCase::Expected in the align test.
    std::vector<int> Bounds() const
    {
        return {A->Left(),  A->Top(),    A->Width(), A->Height(), B->Left(),  B->Top(),
                B->Width(), B->Height(), C->Left(),  C->Top(),    C->Width(), C->Height()};
    }
    rtl::TFormDesigner Designer;
    // These three only point into the designer's form, which owns the controls. Once that form is
    // replaced, by a new form, an opened file or an undo, they must not be used; look the control
    // up by name again.
    rtl::TEdit* A = nullptr;
    rtl::TEdit* B = nullptr;
    rtl::TEdit* C = nullptr;
};

TEST_F(DesignerCommands, AlignsRelativeToTheFirstSelected)
{
    using rtl::TAlignCommand;
    struct TCase
    {
        TAlignCommand Command;
        std::vector<int> Expected; // left, top, width, height of A, B, C
    };
    // A is 10..60 by 10..30. Right edges meet at 60, so B goes to 60 - 30 = 30 and C to 60 - 40 =
    // 20. Horizontal centres meet at 35: B at 35 - 15 = 20, C at 35 - 20 = 15. Spacing across
    // 10..180 leaves 170 - 120 = 50 for two gaps, which puts C at 60 + 25 = 85 while the outer two
    // stay. Centring puts the 170 wide span at (400 - 170) / 2 = 115, so each control moves by
    // 105.
    const TCase Cases[] = {
        {TAlignCommand::acLefts, {10, 10, 50, 20, 10, 40, 30, 30, 10, 100, 40, 10}},
        {TAlignCommand::acRights, {10, 10, 50, 20, 30, 40, 30, 30, 20, 100, 40, 10}},
        {TAlignCommand::acTops, {10, 10, 50, 20, 150, 10, 30, 30, 60, 10, 40, 10}},
        {TAlignCommand::acBottoms, {10, 10, 50, 20, 150, 0, 30, 30, 60, 20, 40, 10}},
        {TAlignCommand::acHorzCentres, {10, 10, 50, 20, 20, 40, 30, 30, 15, 100, 40, 10}},
        {TAlignCommand::acVertCentres, {10, 10, 50, 20, 150, 5, 30, 30, 60, 15, 40, 10}},
        // Gaps of 25 between A, C and B (by their left edges); of 20 between A, B and C (by tops).
        {TAlignCommand::acSpaceHorz, {10, 10, 50, 20, 150, 40, 30, 30, 85, 100, 40, 10}},
        {TAlignCommand::acSpaceVert, {10, 10, 50, 20, 150, 50, 30, 30, 60, 100, 40, 10}},
        // The selection spans 10..180 x 10..110: moved as a whole to the middle of 400x300.
        {TAlignCommand::acCentreHorzInWindow, {115, 10, 50, 20, 255, 40, 30, 30, 165, 100, 40, 10}},
        {TAlignCommand::acCentreVertInWindow, {10, 100, 50, 20, 150, 130, 30, 30, 60, 190, 40, 10}},
    };
    // Taken once, ahead of the loop, because each case moves the controls and the next has to
    // start from the same places.
    const std::vector<int> Before = Bounds();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(static_cast<int>(Case.Command));
        A->SetBounds(Before[0], Before[1], Before[2], Before[3]);
        B->SetBounds(Before[4], Before[5], Before[6], Before[7]);
        C->SetBounds(Before[8], Before[9], Before[10], Before[11]);
        // SetBounds above goes straight to the controls, past the designer. Saving here makes the
        // starting position the unmodified state, so that IsModified below speaks for this command
        // alone.
        ASSERT_TRUE(Designer.Save());
        EXPECT_TRUE(rtl::AlignSelection(Designer, Case.Command));
        EXPECT_EQ(Bounds(), Case.Expected);
        EXPECT_TRUE(Designer.IsModified());
    }
}

TEST_F(DesignerCommands, TheReferenceIsTheFirstSelectedAndTooFewChangeNothing)
{
    // Replaces the selection made in SetUp, so B is now the reference and A goes to B's left edge
    // at 150.
    Designer.Select(B);
    Designer.Select(A, true);
    EXPECT_TRUE(rtl::AlignSelection(Designer, rtl::TAlignCommand::acLefts));
    EXPECT_EQ(A->Left(), 150);
    EXPECT_EQ(C->Left(), 60); // not selected

    // Alone, a control is aligned with nothing and spacing needs three.
    ASSERT_TRUE(Designer.Save()); // unchanged again
    Designer.Select(A);
    // A refused command returns false, and the IsModified check at the end shows that it also
    // leaves the form unmodified.
    EXPECT_FALSE(rtl::AlignSelection(Designer, rtl::TAlignCommand::acLefts));
    EXPECT_FALSE(rtl::SizeSelection(Designer, rtl::TSizeCommand::scGrowWidth));
    Designer.Select(B, true);
    // Two controls are enough for aligning but leave no middle one to space out.
    EXPECT_FALSE(rtl::AlignSelection(Designer, rtl::TAlignCommand::acSpaceHorz));
    EXPECT_FALSE(Designer.IsModified());
}

TEST_F(DesignerCommands, SizesToTheSmallestOrLargest)
{
    using rtl::TSizeCommand;
    // Expected holds width and height of A, B and C. The widths are 50, 30 and 40, so shrinking
    // gives 30 and growing 50; the heights are 20, 30 and 10, giving 10 and 30. The other
    // dimension keeps its value.
    const std::pair<TSizeCommand, std::vector<int>> Cases[] = {
        {TSizeCommand::scShrinkWidth, {30, 20, 30, 30, 30, 10}},
        {TSizeCommand::scGrowWidth, {50, 20, 50, 30, 50, 10}},
        {TSizeCommand::scShrinkHeight, {50, 10, 30, 10, 40, 10}},
        {TSizeCommand::scGrowHeight, {50, 30, 30, 30, 40, 30}},
    };
    for (const auto& [Command, Expected] : Cases)
    {
        SCOPED_TRACE(static_cast<int>(Command));
        // Back to the starting sizes, since after one case the three are equal in one dimension
        // and the next would have nothing to change there.
        A->SetBounds(10, 10, 50, 20);
        B->SetBounds(150, 40, 30, 30);
        C->SetBounds(60, 100, 40, 10);
        EXPECT_TRUE(rtl::SizeSelection(Designer, Command));
        EXPECT_EQ(
            (std::vector<int>{A->Width(), A->Height(), B->Width(), B->Height(), C->Width(), C->Height()}),
            Expected);
        // Sizing works from the top left corner: the position stays as it was.
        EXPECT_EQ(A->Left(), 10);
        EXPECT_EQ(B->Top(), 40);
    }
}

// Plays the order dialog: chooses a line, presses the buttons named, one after the other.
void PlayOrder(int Line, std::vector<std::string> Buttons)
{
    // Only installs the handler; it runs later, when the command under test shows its dialog. Line
    // and Buttons are captured by value because this function has returned by then.
    rtl::HeadlessBackend()->ModalHandler = [Line, Buttons](rtl::TCustomForm& Dialog)
    {
        // The line is chosen before any button is pressed, as Up and Down move the chosen line.
        user::Pick(Dialog.Component<rtl::TListBox>("lstOrder"), Line);
        for (const std::string& Name : Buttons)
            user::Click(Dialog.Component<rtl::TButton>(Name));
        // When none of the buttons ended the dialog it is closed here, so that the command showing
        // it can return.
        if (!Dialog.ModalEnded() && Dialog.ModalResult() == rtl::mrNone) user::CloseForm(Dialog);
    };
}

// Takes any range of pointers to something with a Name, so it serves both the tab order list and
// the creation order list.
std::vector<std::string> Names(const auto& Components)
{
    std::vector<std::string> N;
    for (const auto* C : Components)
        N.push_back(C->Name());
    return N;
}

TEST_F(DesignerCommands, TheTabOrderDialogReordersOnOKOnly)
{
    struct TCase
    {
        int Line;
        std::vector<std::string> Buttons;
        std::vector<std::string> Expected;
        // Expected both as the dialog's return value and as the designer's modified mark.
        bool Changed;
    };
    // The choice follows the line moved: in the first case C goes from 2 to 1 to 0 with two
    // presses of Up and no new pick, giving C, A, B. In the second A changes places with B. An OK
    // that leaves the order as it was counts as no change.
    const TCase Cases[] = {
        {2, {"btnUp", "btnUp", "btnOK"}, {"C", "A", "B"}, true},
        {0, {"btnDown", "btnOK"}, {"B", "A", "C"}, true},
        {0, {"btnUp", "btnOK"}, {"A", "B", "C"}, false},   // the first goes no higher
        {2, {"btnDown", "btnOK"}, {"A", "B", "C"}, false}, // nor the last lower
        {0, {"btnDown", "btnCancel"}, {"A", "B", "C"}, false},
    };
    Designer.Select(A);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Line);
        // Restores the order A, B, C that the case before may have changed; the Save after it
        // makes this the unmodified state.
        for (rtl::TEdit* E : {A, B, C})
            E->SetTabOrder(E == A ? 0 : E == B ? 1 : 2);
        ASSERT_TRUE(Designer.Save());
        // A is no container, so the dialog works on its parent, the form.
        Designer.Select(A);
        PlayOrder(Case.Line, Case.Buttons);
        EXPECT_EQ(rtl::EditTabOrder(Designer), Case.Changed);
        EXPECT_EQ(Names(rtl::TabOrderList(*Designer.Form())), Case.Expected);
        EXPECT_EQ(Designer.IsModified(), Case.Changed);
    }
}

TEST_F(DesignerCommands, TheTabOrderIsOfTheSelectedContainerOrTheFirstOnesParent)
{
    auto* Box = Add<rtl::TGroupBox>(*Designer.Form(), "Box", 200, 150, 150, 100);
    auto* Inner1 = Add<rtl::TEdit>(*Box, "Inner1", 8, 20, 60, 21);
    Add<rtl::TEdit>(*Box, "Inner2", 8, 50, 60, 21);
    Designer.Select(Box);
    // A selected container stands for itself, while a selected edit stands for the container it
    // lies in.
    EXPECT_EQ(rtl::TabOrderContainer(Designer), Box);
    Designer.Select(Inner1);
    EXPECT_EQ(rtl::TabOrderContainer(Designer), Box);
    Designer.Select(A);
    EXPECT_EQ(rtl::TabOrderContainer(Designer), Designer.Form());
    // Controls follow the order they were added in. Inner1 and Inner2 are missing because they
    // belong to the tab order of Box.
    EXPECT_EQ(Names(rtl::TabOrderList(*Designer.Form())), (std::vector<std::string>{"A", "B", "C", "Box"}));
}

TEST_F(DesignerCommands, TheCreationOrderDialogReordersTheNonVisualAndTheFileFollows)
{
    // The root is given as owner, which makes the timers part of the form and leaves it to free
    // them.
    for (const char* Name : {"Timer1", "Timer2", "Timer3"})
        (new rtl::TTimer(Designer.Root()))->SetName(Name);
    PlayOrder(0, {"btnDown", "btnDown", "btnOK"});
    EXPECT_TRUE(rtl::EditCreationOrder(Designer));
    EXPECT_EQ(Names(rtl::CreationOrderList(Designer)),
              (std::vector<std::string>{"Timer2", "Timer3", "Timer1"}));
    EXPECT_TRUE(Designer.IsModified());
    // Writes the file that is read below, and clears the modified mark so that the cancelled
    // dialog can be seen to leave it clear.
    ASSERT_TRUE(Designer.Save());
    std::ifstream In(Designer.FileName());
    std::stringstream S;
    S << In.rdbuf();
    const std::string Text = S.str();
    // Compares where each name first occurs, since the file lists the components in creation
    // order.
    EXPECT_LT(Text.find("Timer2"), Text.find("Timer3"));
    EXPECT_LT(Text.find("Timer3"), Text.find("Timer1"));

    PlayOrder(1, {"btnCancel"});
    EXPECT_FALSE(rtl::EditCreationOrder(Designer));
    EXPECT_FALSE(Designer.IsModified());
}

TEST_F(DesignerCommands, ThePageControlsVerbsAddStepAndDeletePages)
{
    auto* Pages = Add<rtl::TPageControl>(*Designer.Form(), "Pages", 20, 150, 300, 120);
    std::unique_ptr<rtl::TComponentEditor> Editor = rtl::FindComponentEditor(Pages, &Designer);
    ASSERT_NE(Editor, nullptr);
    // Four verbs, numbered 0 to 3. Asking for number 4, one past the last, gives an empty text and
    // no failure.
    ASSERT_EQ(Editor->GetVerbCount(), 4);
    EXPECT_EQ((std::vector<std::string>{Editor->GetVerb(0), Editor->GetVerb(1), Editor->GetVerb(2),
                                        Editor->GetVerb(3), Editor->GetVerb(4)}),
              (std::vector<std::string>{"New Page", "Next Page", "Previous Page", "Delete Page", ""}));
    // Gives a dash when no page is active, so the checks can also run on a page control without
    // pages.
    auto Active = [&] { return Pages->ActivePage() ? Pages->ActivePage()->Name() : std::string("-"); };

    Editor->Edit(); // a double-click adds a page
    // The second page after the one from Edit, hence two pages with TabSheet2 active and selected.
    Editor->ExecuteVerb(0);
    ASSERT_EQ(Pages->PageCount(), 2);
    EXPECT_EQ(Pages->Pages(1)->Caption(), "TabSheet2");
    // The form owns the sheet, though the sheet lies on the page control. That is why the root's
    // FindComponent can be used below to tell whether a sheet is gone.
    EXPECT_EQ(Pages->Pages(0)->Owner(), Designer.Root());
    EXPECT_EQ(Active(), "TabSheet2");
    EXPECT_EQ(Designer.Selection().front(), Pages->Pages(1));
    EXPECT_TRUE(Designer.IsModified());
    Editor->ExecuteVerb(1); // wraps
    EXPECT_EQ(Active(), "TabSheet1");
    // Wraps the other way: from the first page, Previous goes to the last.
    Editor->ExecuteVerb(2);
    EXPECT_EQ(Active(), "TabSheet2");
    // On a sheet too; deleting the selected sheet leaves the page control selected.
    std::unique_ptr<rtl::TComponentEditor> OnSheet = rtl::FindComponentEditor(Pages->Pages(1), &Designer);
    ASSERT_NE(OnSheet, nullptr);
    // Deletes the very sheet this editor was made for, so OnSheet must not be used after this.
    OnSheet->ExecuteVerb(3);
    ASSERT_EQ(Pages->PageCount(), 1);
    EXPECT_EQ(Active(), "TabSheet1");
    EXPECT_EQ(Designer.Root()->FindComponent("TabSheet2"), nullptr);
    EXPECT_EQ(Designer.Selection(), (std::vector<rtl::TComponent*>{Pages}));
    // Removes TabSheet1, the last page; the call after it finds nothing to delete.
    Editor->ExecuteVerb(3);
    Editor->ExecuteVerb(3); // none left: nothing
    EXPECT_EQ(Pages->PageCount(), 0);
    // Stepping with no pages leaves no page active.
    Editor->ExecuteVerb(1);
    EXPECT_EQ(Active(), "-");
}

TEST_F(DesignerCommands, AClickOnATabShowsItsPage)
{
    auto* Pages = Add<rtl::TPageControl>(*Designer.Form(), "Pages", 20, 150, 300, 120);
    std::unique_ptr<rtl::TComponentEditor> Editor = rtl::FindComponentEditor(Pages, &Designer);
    for (int I = 0; I < 3; ++I)
        Editor->ExecuteVerb(0);
    Pages->Pages(1)->SetCaption("Two"); // a narrower tab: 30 wide
    // Adding pages and changing the caption are saved first, so the modified mark checked at the
    // end comes from the clicks.
    ASSERT_TRUE(Designer.Save());
    // Tabs from x 22: TabSheet1 66 wide, Two 30, TabSheet3 66; 20 high from y 152.
    struct TCase
    {
        int X, Y;
        const char* Shown;
    };
    // The tabs cover x 22..87, 88..117 and 118..183, and y 152..171, so 171 is still on a tab. The
    // order of the cases counts: the last two clicks, right of the last tab and below the row of
    // tabs, must leave TabSheet3 showing from the case before.
    const TCase Cases[] = {{30, 160, "TabSheet1"},
                           {100, 160, "Two"},
                           {120, 171, "TabSheet3"},
                           {200, 160, "TabSheet3"},
                           {100, 180, "TabSheet3"}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.X);
        Designer.MouseDown(Case.X, Case.Y, 0);
        Designer.MouseUp(Case.X, Case.Y);
        // Compared by caption, because the second sheet was given a new caption but not a new
        // name.
        EXPECT_EQ(Pages->ActivePage()->Caption(), Case.Shown);
    }
    EXPECT_TRUE(Designer.IsModified());
    // The page control begins at x 20, so 10 lies outside it and there is no tab to find.
    EXPECT_EQ(rtl::TabAt(Designer, *Pages, 10, 160), nullptr);
}

TEST_F(DesignerCommands, ANewFormIsAnEmptyForm1)
{
    // Replaces the form made in SetUp, so A, B and C are not used in this test.
    rtl::NewForm(Designer);
    auto* Form = Designer.Form();
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->Name(), "Form1");
    EXPECT_EQ(Form->Caption(), "Form1");
    EXPECT_EQ((std::vector<int>{Form->Width(), Form->Height()}), (std::vector<int>{400, 300}));
    EXPECT_EQ(Form->ComponentCount(), 0);
    EXPECT_EQ(Designer.FileName(), "");
    EXPECT_FALSE(Designer.IsModified());
    // With no components to choose, the form itself is what is selected.
    EXPECT_EQ(Designer.Selection(), (std::vector<rtl::TComponent*>{Form}));
    EXPECT_TRUE(Form->ComponentState() & rtl::csDesigning);
}

TEST(RecentFiles, KeepsTheLatestEightOnceEachInTheSettingsFile)
{
    const std::string Dir = Scratch("config");
    ::setenv("XDG_CONFIG_HOME", Dir.c_str(), 1);
    EXPECT_EQ(rtl::TRecentFiles::DefaultPath(), Dir + "/korvane/recent");
    // Drops a list left by an earlier run, which would otherwise show up in the empty check below.
    std::remove(rtl::TRecentFiles::DefaultPath().c_str());
    {
        // The block ends this object's life before a new one reads the list, so the final check
        // sees what was stored in the file.
        rtl::TRecentFiles Recent;
        EXPECT_TRUE(Recent.Files().empty());
        for (int I = 1; I <= 10; ++I)
            ASSERT_TRUE(Recent.Add("/forms/f" + std::to_string(I) + ".dfm"));
        // Already in the list: it moves to the front and is not entered twice. After ten additions
        // the list holds f10 down to f3, f1 and f2 having dropped out, so f5 comes first and the
        // other seven keep their order.
        ASSERT_TRUE(Recent.Add("/forms/f5.dfm"));
    }
    const std::vector<std::string> Expected = {"/forms/f5.dfm", "/forms/f10.dfm", "/forms/f9.dfm",
                                               "/forms/f8.dfm", "/forms/f7.dfm",  "/forms/f6.dfm",
                                               "/forms/f4.dfm", "/forms/f3.dfm"};
    EXPECT_EQ(rtl::TRecentFiles().Files(), Expected);
    // Done while XDG_CONFIG_HOME is still set, because DefaultPath depends on it and would
    // otherwise name a file outside the scratch directory.
    std::remove(rtl::TRecentFiles::DefaultPath().c_str());
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(DesignerCommands, TheWindowsMenuNewAndOpenAskFirstAndKeepTheRecentFiles)
{
    const std::string Dir = Scratch("menuconfig");
    ::setenv("XDG_CONFIG_HOME", Dir.c_str(), 1);
    std::remove(rtl::TRecentFiles::DefaultPath().c_str());
    ASSERT_TRUE(Designer.Save());
    // Kept as a copy, since the designer's own file name is emptied by New form and this one is
    // needed to open the file again.
    const std::string Saved = Designer.FileName();
    rtl::TfrmFormDesigner Window(Designer);
    int RootChanges = 0;
    Window.OnRootChanged = [&] { ++RootChanges; };
    EXPECT_FALSE(Window.MenuItem({"Edit", "Undo"})->Enabled()); // nothing to take back yet

    // Besides checking the menu, this makes the form modified, which is what causes New form to
    // ask below.
    user::Choose(*Window.MenuItem({"Edit", "Align", "Left Edges"}));
    EXPECT_EQ(B->Left(), 10);
    // Brings the menu items' enabled state up to date with the change just made.
    Window.Refresh();
    EXPECT_TRUE(Window.MenuItem({"Edit", "Undo"})->Enabled()); // the designer's own undo
    EXPECT_FALSE(Window.MenuItem({"Edit", "Redo"})->Enabled());
    int Answer = rtl::mrCancel;
    // Answer is captured by reference, so the test can change the reply between two clicks without
    // installing a new handler.
    rtl::HeadlessBackend()->MessageAnswer = [&](const rtl::TMessageRecord&, rtl::TMsgDlgButtons)
    { return Answer; };
    user::Choose(*Window.MenuItem({"File", "New form"}));
    EXPECT_EQ(Designer.Root()->Name(), "frmTest"); // cancelled
    // Answering No goes on without saving, so the file on disk still holds the form as saved
    // before the aligning.
    Answer = rtl::mrNo;
    user::Choose(*Window.MenuItem({"File", "New form"}));
    EXPECT_EQ(Designer.Root()->Name(), "Form1");
    EXPECT_EQ(Window.Caption(), "Form designer - (untitled)");
    // The cancelled attempt replaced nothing and so is not counted.
    EXPECT_EQ(RootChanges, 1);

    // Stands in for the user in the file dialog: fills in the name and returns true as if it had
    // been accepted. The cast relies on an open dialog being the one that runs while the hook is
    // set.
    rtl::TCommonDialog::ExecuteHook() = [&](rtl::TCommonDialog& D)
    {
        static_cast<rtl::TOpenDialog&>(D).FileName = Saved;
        return true;
    };
    user::Choose(*Window.MenuItem({"File", "Open..."}));
    // The hook and the message handler refer to locals of this test, so both are taken out before
    // those locals go.
    rtl::TCommonDialog::ExecuteHook() = nullptr;
    rtl::HeadlessBackend()->MessageAnswer = nullptr;
    EXPECT_EQ(Designer.Root()->Name(), "frmTest");
    EXPECT_EQ(RootChanges, 2);
    // Just the opened file; the untitled form has no name to put in the list.
    EXPECT_EQ(rtl::TRecentFiles().Files(), std::vector<std::string>{Saved});
    ASSERT_EQ(Window.MenuItem({"File", "Open Recent"})->Count(), 1);
    EXPECT_NE(Window.MenuItem({"File", "Open Recent", Saved}), nullptr);
    // A recent file chosen opens; its item, which the list is rebuilt from inside, outlives the click.
    user::Choose(*Window.MenuItem({"File", "New form"}));
    user::Choose(*Window.MenuItem({"File", "Open Recent", Saved}));
    EXPECT_EQ(Designer.FileName(), Saved);
    // New form and the recent file each replaced the root once more, 2 + 2.
    EXPECT_EQ(RootChanges, 4);
    // Opening a file that is already listed adds no second entry.
    EXPECT_EQ(Window.MenuItem({"File", "Open Recent"})->Count(), 1);
    std::remove(rtl::TRecentFiles::DefaultPath().c_str());
    ::unsetenv("XDG_CONFIG_HOME");
}

// In the structure view the form's keys work on the component chosen there; Up and Down stay the list's.
TEST_F(DesignerCommands, TheStructureTakesTheFormsKeys)
{
    rtl::TfrmFormDesigner Window(Designer);
    // Finds the line of the structure list that shows a component by looking for its name followed
    // by a colon and a space; -1 when there is none.
    auto Row = [&](const std::string& Name)
    {
        for (int I = 0; I < Window.lstStructure->Items().Count(); ++I)
            if (Window.lstStructure->Items()[I].find(Name + ": ") != std::string::npos) return I;
        return -1;
    };
    user::Pick(*Window.lstStructure, Row("B"));
    ASSERT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{B});
    ASSERT_TRUE(user::Focus(*Window.lstStructure));
    // Ctrl with an arrow moves by one, from 150 to 151.
    user::PressKey(*Window.lstStructure, rtl::VK_RIGHT, rtl::ssCtrl);
    EXPECT_EQ(B->Left(), 151);
    user::PressKey(*Window.lstStructure, rtl::VK_DELETE);
    EXPECT_EQ(Designer.Root()->FindComponent("B"), nullptr);
    EXPECT_EQ(Row("B"), -1);
    user::PressKey(*Window.lstStructure, 'Z', rtl::ssCtrl);
    EXPECT_NE(Designer.Root()->FindComponent("B"), nullptr);
    // Undo reads the form back as new objects, so the member B no longer points at this control
    // and it has to be found by name.
    auto& Back = dynamic_cast<rtl::TControl&>(*Designer.Root()->FindComponent("B"));
    user::PressKey(*Window.lstStructure, rtl::VK_DOWN, rtl::ssShift); // the list's, not a resize
    // On the form, Shift+Down would have made the height 31.
    EXPECT_EQ(Back.Height(), 30);
}

TEST(PaletteGlyphs, EveryStandardPaletteClassHasA24By24PictureAndItsNameAsHint)
{
    rtl::RegisterPlatformClasses();
    // This test has no fixture, so it sets up the registry itself and empties it again at the end.
    // Clearing first means that only the standard palette is counted.
    rtl::ClearDesignRegistry();
    rtl::RegisterStandardPalette();
    std::set<std::string> Pictures;
    int Classes = 0;
    for (const std::string& Page : rtl::PalettePages())
        for (const rtl::TClassInfo* Class : rtl::PaletteClasses(Page))
        {
            SCOPED_TRACE(Class->Name);
            ++Classes;
            const std::string Bmp = rtl::StandardPaletteBitmap(*Class);
            // A bitmap file has 14 + 40 bytes of headers, then 24 rows of 24 pixels at 3 bytes. A
            // row is 72 bytes, already a multiple of four, so no padding is added: 54 + 1728 =
            // 1782. The assertion also guards the fixed offsets read next.
            ASSERT_EQ(Bmp.size(), 54u + 24 * 24 * 3);
            EXPECT_EQ(Bmp.substr(0, 2), "BM");
            // Width and height are four-byte little-endian numbers at offsets 18 and 22; 24 fits
            // in the lowest byte, so one byte of each is enough.
            EXPECT_EQ(Bmp[18], 24); // width
            EXPECT_EQ(Bmp[22], 24); // height
            Pictures.insert(Bmp);
        }
    // The set keeps equal pictures once, so this counts different pictures; classes may share one.
    EXPECT_GT(Pictures.size(), 15u); // kinds look apart
    rtl::TFormDesigner Designer;
    rtl::NewForm(Designer);
    rtl::TfrmFormDesigner Window(Designer);
    for (int Page = 0; Page < Window.cmbPage->Items().Count(); ++Page)
    {
        // The window shows one page of the palette at a time, so the page is picked before its
        // buttons are looked up.
        user::Pick(*Window.cmbPage, Page);
        for (const rtl::TClassInfo* Class : rtl::PaletteClasses(Window.cmbPage->Items()[Page]))
        {
            rtl::TBitBtn* Button = Window.PaletteButton(Class->Name);
            ASSERT_NE(Button, nullptr);
            EXPECT_EQ(Button->Hint(), Class->Name);
            EXPECT_EQ(Button->Caption(), "") << Class->Name; // a picture, not a cut-off name
        }
    }
    EXPECT_GT(Classes, 50);
    rtl::ClearDesignRegistry();
}

TEST(PlaceBeside, TheDesignersWindowGoesBesideTheFormWhichNeverMoves)
{
    struct TCase
    {
        int FormLeft, FormWidth;
        int WindowLeft;
        bool Beside;
    };
    // A 300 wide window on a 1280 wide screen; without room on either side it lies over the form, which
    // keeps the place its file gives it.
    const TCase Cases[] = {{400, 300, 8, true}, {20, 300, 328, true}, {100, 1000, 8, false}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.FormLeft);
        rtl::TForm Window(nullptr), Form(nullptr);
        // Starts at 500, which is none of the expected positions, so a call that did nothing would
        // fail each case.
        Window.SetBounds(500, 8, 300, 600);
        Form.SetBounds(Case.FormLeft, 100, Case.FormWidth, 200);
        rtl::PlaceBeside(Window, Form);
        EXPECT_EQ(Window.Left(), Case.WindowLeft);
        EXPECT_EQ(Form.Left(), Case.FormLeft);
        // True when the two do not overlap horizontally, whichever of them is on the left.
        EXPECT_EQ(Window.Left() + Window.Width() <= Form.Left() ||
                      Form.Left() + Form.Width() <= Window.Left(),
                  Case.Beside);
    }
}

} // namespace
} // namespace korvane::test
