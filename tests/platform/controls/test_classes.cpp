// The classes of the standard pages in form files as real applications save them: each fixture reads
// without skipping anything, writes back the same text, and what it says is what the model holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/components/Streaming.h"
#include "platform/controls/ComCtrlsBars.h"
#include "platform/controls/ComCtrlsDates.h"
#include "platform/controls/ComCtrlsPages.h"
#include "platform/controls/ComCtrlsViews.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/ExtCtrlsGraphic.h"
#include "platform/controls/ExtCtrlsMisc.h"
#include "platform/controls/Forms.h"
#include "platform/controls/ImgList.h"
#include "platform/controls/RegisterPlatform.h"
#include "platform/controls/ToolWin.h"

using namespace rtl;

namespace
{

std::string ReadFixture(const std::string& Name)
{
    std::ifstream In(KORVANE_TEST_DATA "/forms/" + Name, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Strict: an application's own form class reads as a form and its handlers stay unbound; nothing else
// is let through.
TReadOptions StrictOptions(const std::string& Name)
{
    TReadOptions O;
    O.FileName = Name;
    O.OnUnknownRootClass = [](const std::string&) { return &TForm::StaticClass(); };
    O.OnUnknownMethod = [](const std::string&) { return true; };
    return O;
}

template <class T> T& Find(TComponent& Root, const char* Name)
{
    auto* C = dynamic_cast<T*>(Root.FindComponent(Name));
    if (!C) throw std::runtime_error(std::string("no ") + Name);
    return *C;
}

struct TFixtureCase
{
    const char* Name;
    const char* File;
    std::function<void(TComponent&)> Check;
};

void CheckCommon(TComponent& F)
{
    auto& Pages = Find<TPageControl>(F, "pgcMain");
    EXPECT_EQ(Pages.PageCount(), 3);
    EXPECT_EQ(Pages.ActivePage(), &Find<TTabSheet>(F, "tshGeneral"));
    EXPECT_EQ(Pages.Anchors(), akLeft | akTop | akRight | akBottom);
    EXPECT_FALSE(Find<TTabSheet>(F, "tshHidden").TabVisible());
    EXPECT_EQ(Find<TTabSheet>(F, "tshList").PageIndex(), 1);
    // Only the active sheet shows.
    EXPECT_TRUE(Find<TEdit>(F, "edtCount").CanFocus());
    EXPECT_FALSE(Find<TEdit>(F, "edtFilter").CanFocus());
    EXPECT_EQ(Find<TEdit>(F, "edtCount").TextHint, "How many");

    auto& Up = Find<TUpDown>(F, "udCount");
    EXPECT_EQ(Up.Associate(), &Find<TEdit>(F, "edtCount"));
    EXPECT_EQ(Up.Max(), 20);
    EXPECT_EQ(Up.Position(), 3);
    EXPECT_TRUE(Up.Wrap);

    auto& Bar = Find<TToolBar>(F, "tbrMain");
    EXPECT_EQ(Bar.ButtonCount(), 4);
    EXPECT_EQ(Bar.Images(), &Find<TImageList>(F, "imlTools"));
    EXPECT_EQ(Bar.Buttons(1)->Style(), TToolButtonStyle::tbsSeparator);
    EXPECT_TRUE(Find<TToolButton>(F, "btnBold").Down());
    EXPECT_EQ(Find<TToolButton>(F, "btnMore").DropdownMenu(), &Find<TPopupMenu>(F, "popMore"));

    auto& Status = Find<TStatusBar>(F, "stbMain");
    ASSERT_EQ(Status.Panels().Count(), 2);
    EXPECT_EQ(Status.Panels()[0].Text, "Ready");
    EXPECT_EQ(Status.Panels()[1].Bevel, TStatusPanelBevel::pbRaised);

    auto& List = Find<TListView>(F, "lvItems");
    ASSERT_EQ(List.Columns().Count(), 2);
    EXPECT_EQ(List.Columns()[1].Caption, "Size");
    EXPECT_EQ(List.ViewStyle(), TViewStyle::vsReport);
    EXPECT_TRUE(List.RowSelect());
    EXPECT_FALSE(List.HideSelection);

    EXPECT_DOUBLE_EQ(Find<TDateTimePicker>(F, "dtpWhen").Date(), 45000.5);
    EXPECT_EQ(Find<THotKey>(F, "hkyShortcut").HotKey(), 16467);
    EXPECT_EQ(Find<TComboBoxEx>(F, "cbxKinds").Items().Count(), 2);
    EXPECT_EQ(Find<TComboBoxEx>(F, "cbxKinds").ItemIndex(), 1);
    EXPECT_EQ(Find<TTabControl>(F, "tabSides").TabIndex(), 1);
    auto& Form = dynamic_cast<TCustomForm&>(F);
    EXPECT_TRUE(Form.KeyPreview);
    EXPECT_FALSE(Form.Scaled);
    EXPECT_TRUE(Form.ShowHint());
}

const TFixtureCase FixtureCases[] = {
    {"CommonControls", "classes_comctrls.dfm", CheckCommon},
};

class StandardClasses : public ::testing::TestWithParam<TFixtureCase>
{
  protected:
    void SetUp() override
    {
        SetBackend(nullptr);
        RegisterPlatformClasses();
    }
};

TEST_P(StandardClasses, ReadStrictlyWriteBackTheSameTextAndHoldTheValues)
{
    const std::string Text = ReadFixture(GetParam().File);
    ASSERT_FALSE(Text.empty()) << GetParam().File;
    std::unique_ptr<TComponent> Form = ReadComponentText(Text, StrictOptions(GetParam().File));
    GetParam().Check(*Form);
    const std::string Written = WriteComponentText(*Form);
    // KORVANE_FIXTURE_OUT=dir writes what the writer made there, to review a fixture that changed.
    if (const char* Out = std::getenv("KORVANE_FIXTURE_OUT"))
        std::ofstream(std::string(Out) + "/" + GetParam().File) << Written;
    EXPECT_EQ(Written, Text);
    std::unique_ptr<TComponent> Again = ReadComponentText(Written, StrictOptions(GetParam().File));
    GetParam().Check(*Again);
    EXPECT_EQ(WriteComponentText(*Again), Written);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StandardClasses, ::testing::ValuesIn(FixtureCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
