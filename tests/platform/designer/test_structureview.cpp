// The structure view headlessly: the tree of a small form exactly, and every component of a large real
// form reachable through it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/ToolWin.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/StructureView.h>

namespace korvane::test
{
namespace
{

// Reading options for forms whose root class and event handlers do not exist in this program. A
// root such as TfrmMain has no class of its own here, so OnUnknownRootClass answers with TForm's
// class whatever name it is given.
rtl::TReadOptions Options()
{
    rtl::TReadOptions O;
    O.KeepUnknown = true;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    return O;
}

// Flattens the tree to one string per node, two blanks per level before the text, so a single
// comparison covers order, nesting and captions. A node at level 2 reads "    btnGo: TButton".
std::vector<std::string> Lines(const std::vector<rtl::TStructureNode>& Nodes)
{
    std::vector<std::string> L;
    // The level becomes an unsigned count, so a negative one would ask for an enormous string and
    // throw instead of comparing unequal.
    for (const rtl::TStructureNode& N : Nodes)
        L.push_back(std::string(static_cast<std::size_t>(N.Level) * 2, ' ') + N.Text);
    return L;
}

// Each test gets a fresh fixture object and so its own designer, while the backend and the class
// registration outlive the test.
class StructureView : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        // Has to come before any Open, since the form text gives classes such as TPanel only by
        // name. It runs once per test, so it must bear being repeated in one process.
        rtl::RegisterPlatformClasses();
    }
    void TearDown() override { rtl::SetBackend(nullptr); }
    // Built before SetUp runs and destroyed after TearDown, so the designer goes away with no
    // backend set.
    rtl::TFormDesigner Designer;
};

TEST_F(StructureView, NestsControlsMenusAndActionsAsTheFormFileDoes)
{
    // The process id keeps test processes running at the same time from writing over each other's
    // file.
    const std::string Path = ::testing::TempDir() + "korvane_structure_" + std::to_string(getpid()) + ".dfm";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Open reads the file. Menu and Action name components that are declared further down in the
    // text.
    std::ofstream(Path, std::ios::binary) << "object frmMain: TfrmMain\n"
                                             "  Menu = mnuMain\n"
                                             "  object pnlTop: TPanel\n"
                                             "    Width = 300\n"
                                             "    Height = 100\n"
                                             "    object btnGo: TButton\n"
                                             "      Action = actGo\n"
                                             "    end\n"
                                             "  end\n"
                                             "  object tbrMain: TToolBar\n"
                                             "    object tbnGo: TToolButton\n"
                                             "    end\n"
                                             "  end\n"
                                             "  object mnuMain: TMainMenu\n"
                                             "    object miFile: TMenuItem\n"
                                             "      Caption = 'File'\n"
                                             "      object miOpen: TMenuItem\n"
                                             "        Caption = 'Open'\n"
                                             "      end\n"
                                             "    end\n"
                                             "  end\n"
                                             "  object alMain: TActionList\n"
                                             "    object actGo: TAction\n"
                                             "      Caption = 'Go'\n"
                                             "    end\n"
                                             "  end\n"
                                             "end\n";
    ASSERT_TRUE(Designer.Open(Path, Options()));
    // The file can go before the tree is built, because the nodes come from the components the
    // designer has loaded.
    std::remove(Path.c_str());
    const auto Nodes = rtl::StructureNodes(Designer);
    EXPECT_EQ(Lines(Nodes), (std::vector<std::string>{"frmMain: TfrmMain", "  pnlTop: TPanel",
                                                      "    btnGo: TButton", "  tbrMain: TToolBar",
                                                      "    tbnGo: TToolButton", "  mnuMain: TMainMenu",
                                                      "    miFile: TMenuItem", "      miOpen: TMenuItem",
                                                      "  alMain: TActionList", "    actGo: TAction"}));
    // Indexes count from 0 at the form, in the order listed above, so miOpen, the eighth line, is
    // 7.
    EXPECT_EQ(rtl::StructureIndexOf(Nodes, Designer.Root()->FindComponent("miOpen")), 7);
    EXPECT_EQ(rtl::StructureIndexOf(Nodes, nullptr), -1);

    // A component placed afterwards is in the tree under its parent.
    Designer.Select(Designer.Root()->FindComponent("pnlTop"));
    // The drop point is taken from the panel's own rectangle: 200 and 50 lie inside its 300 by
    // 100, wherever the panel stands on the form.
    const rtl::TRect Panel = Designer.DesignRect(*Designer.Root()->FindComponent("pnlTop"));
    rtl::TComponent* Placed = Designer.Place(rtl::TButton::StaticClass(), Panel.Left + 200, Panel.Top + 50);
    ASSERT_NE(Placed, nullptr);
    // Nodes was filled before the button was placed, so the list has to be built again.
    const auto After = rtl::StructureNodes(Designer);
    const int At = rtl::StructureIndexOf(After, Placed);
    // Must stop the test on failure, because At is used as an index next and -1 would become a
    // huge one.
    ASSERT_GE(At, 0);
    // The form is level 0 and pnlTop level 1, so 2 means inside the panel; a button dropped on the
    // form itself would give 1.
    EXPECT_EQ(After[static_cast<std::size_t>(At)].Level, 2);
}

TEST_F(StructureView, EveryComponentOfALargeRealFormIsReachable)
{
    const std::string Dir = "/work/shared/real-forms/codesnip/";
    if (!std::ifstream(Dir + "FmMain.dfm"))
    {
        GTEST_SKIP() << "no real forms here";
    }
    ASSERT_TRUE(Designer.Open(Dir + "FmMain.dfm", {Dir + "FmBase.dfm", Dir + "FmHelpAware.dfm"}, Options()));
    const auto Nodes = rtl::StructureNodes(Designer);
    int MenuItems = 0, Actions = 0, ToolButtons = 0;
    for (const rtl::TStructureNode& N : Nodes)
    {
        // Each comparison yields 0 or 1, so the sums count the nodes whose component is of that
        // class or derived from it.
        MenuItems += dynamic_cast<rtl::TMenuItem*>(N.Component) != nullptr;
        Actions += dynamic_cast<rtl::TContainedAction*>(N.Component) != nullptr;
        ToolButtons += dynamic_cast<rtl::TToolButton*>(N.Component) != nullptr;
        // Comparing the two conditions fails both for a root below level 0 and for another
        // component at level 0.
        EXPECT_EQ(N.Level == 0, N.Component == Designer.Root()) << N.Text;
    }
    EXPECT_GT(MenuItems, 20);
    EXPECT_GT(Actions, 20);
    EXPECT_GT(ToolButtons, 5);
    rtl::TComponent* Root = Designer.Root();
    // One node for each component the form owns, plus one for the form. The count alone could hide
    // a missing component behind one listed twice, so the loop below looks up each one.
    EXPECT_EQ(Nodes.size(), static_cast<std::size_t>(Root->ComponentCount()) + 1);
    for (int I = 0; I < Root->ComponentCount(); ++I)
        EXPECT_GE(rtl::StructureIndexOf(Nodes, Root->Components(I)), 0) << Root->Components(I)->Name();
}

} // namespace
} // namespace korvane::test
