// The classes of the standard pages in form files as real applications save them: each fixture reads
// without skipping anything, writes back the same text, and what it says is what the model holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/AppEvnts.h>
#include <korvane/platform/controls/CheckLst.h>
#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsDates.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ComCtrlsViews.h>
#include <korvane/platform/controls/CommonDialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/ExtCtrlsEdits.h>
#include <korvane/platform/controls/ExtCtrlsGraphic.h>
#include <korvane/platform/controls/ExtCtrlsPanels.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Grids.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdActns.h>
#include <korvane/platform/controls/Tabs.h>
#include <korvane/platform/controls/Timer.h>
#include <korvane/platform/controls/ToolWin.h>
#include <korvane/platform/controls/ValEdit.h>

using namespace rtl;

namespace
{

// A file that can't be opened gives an empty string rather than an error, so the caller has to
// check for that.
std::string ReadFixture(const std::string& Name)
{
    // Binary mode keeps the line ends as stored, which the text comparison after writing depends
    // on.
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

// A missing component and one of another class both end in the same exception, because
// dynamic_cast turns either into null. It throws instead of using an EXPECT since a reference must
// be returned; GoogleTest reports the exception as a failure of the running test.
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
    // Called twice per case, on the form read from the fixture and on the one read from the
    // written text, so it should only look at the model.
    std::function<void(TComponent&)> Check;
};

void CheckCommon(TComponent& F)
{
    auto& Pages = Find<TPageControl>(F, "pgcMain");
    EXPECT_EQ(Pages.PageCount(), 3);
    // Comparing addresses shows that a reference was resolved to the very component in this form,
    // not merely to one with equal values. The checks of Associate, Images, DropdownMenu, Action
    // and Menu work the same way.
    EXPECT_EQ(Pages.ActivePage(), &Find<TTabSheet>(F, "tshGeneral"));
    EXPECT_EQ(Pages.Anchors(), akLeft | akTop | akRight | akBottom);
    EXPECT_FALSE(Find<TTabSheet>(F, "tshHidden").TabVisible());
    EXPECT_EQ(Find<TTabSheet>(F, "tshList").PageIndex(), 1);
    // Only the active sheet shows.
    EXPECT_TRUE(Find<TEdit>(F, "edtCount").CanFocus());
    EXPECT_FALSE(Find<TEdit>(F, "edtFilter").CanFocus());
    EXPECT_EQ(Find<TEdit>(F, "edtCount").TextHint(), "How many");

    auto& Up = Find<TUpDown>(F, "udCount");
    EXPECT_EQ(Up.Associate(), &Find<TEdit>(F, "edtCount"));
    EXPECT_EQ(Up.Max(), 20);
    EXPECT_EQ(Up.Position(), 3);
    EXPECT_TRUE(Up.Wrap);

    auto& Bar = Find<TToolBar>(F, "tbrMain");
    EXPECT_EQ(Bar.ButtonCount(), 4);
    EXPECT_EQ(Bar.Images(), &Find<TImageList>(F, "imlTools"));
    // Indexes start at 0, so this is the second button; the separator counts as one of the four.
    EXPECT_EQ(Bar.Buttons(1)->Style(), TToolButtonStyle::tbsSeparator);
    EXPECT_TRUE(Find<TToolButton>(F, "btnBold").Down());
    EXPECT_EQ(Find<TToolButton>(F, "btnMore").DropdownMenu(), &Find<TPopupMenu>(F, "popMore"));

    auto& Status = Find<TStatusBar>(F, "stbMain");
    // Guards the indexing below. A failed ASSERT leaves only this function, not the test that
    // called it, so the writing and rereading still run.
    ASSERT_EQ(Status.Panels().Count(), 2);
    EXPECT_EQ(Status.Panels()[0].Text, "Ready");
    EXPECT_EQ(Status.Panels()[1].Bevel, TStatusPanelBevel::pbRaised);

    auto& List = Find<TListView>(F, "lvItems");
    ASSERT_EQ(List.Columns().Count(), 2);
    EXPECT_EQ(List.Columns()[1].Caption, "Size");
    EXPECT_EQ(List.ViewStyle(), TViewStyle::vsReport);
    EXPECT_TRUE(List.RowSelect());
    EXPECT_FALSE(List.HideSelection);

    // The whole part counts days and the fraction is the time of day, .5 being noon: the value
    // must come through with its time, although the accessor is called Date.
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

void CheckPages(TComponent& F)
{
    auto& Form = dynamic_cast<TCustomForm&>(F);
    EXPECT_EQ(Form.BorderWidth(), 4);
    EXPECT_EQ(Form.Constraints().MinWidth, 400);
    EXPECT_EQ(Form.Menu(), &Find<TMainMenu>(F, "mnuMain"));
    EXPECT_FALSE(Find<TPanel>(F, "pnlTop").FullRepaint);

    auto& Go = Find<TButton>(F, "btnGo");
    EXPECT_EQ(Go.Action(), &Find<TAction>(F, "actGo"));
    EXPECT_EQ(Go.Caption(), "&Go"); // from the action, the file leaves it out
    EXPECT_EQ(Go.Anchors(), akTop | akRight);
    EXPECT_TRUE(Go.AlignWithMargins());
    EXPECT_EQ(Go.Margins().Left, 5);
    EXPECT_EQ(Go.Margins().Top, 3);
    EXPECT_EQ(Go.Cursor(), crHandPoint);
    EXPECT_EQ(Find<TAction>(F, "actGo").ShortCut, 16455);

    auto& Find1 = Find<TButtonedEdit>(F, "edtFind");
    EXPECT_TRUE(Find1.RightButton().Visible);
    EXPECT_EQ(Find1.RightButton().ImageIndex, 2);
    EXPECT_EQ(Find1.TextHint(), "Find...");
    auto& Named = Find<TLabeledEdit>(F, "ledName");
    EXPECT_EQ(Named.EditLabel().Caption(), "Name");
    EXPECT_EQ(Named.EditLabel().Top(), 24 - 13 - 3); // above the edit

    auto& Grid = Find<TStringGrid>(F, "grdOrders");
    EXPECT_EQ(Grid.ColCount(), 3);
    EXPECT_EQ(Grid.ColWidths(0), 120);
    EXPECT_EQ(Grid.ColWidths(1), 64);
    // Tests this one flag and says nothing about the others in the set, unlike the Anchors checks,
    // which compare the whole set.
    EXPECT_TRUE(Grid.Options() & goRowSelect);
    EXPECT_EQ(Find<TValueListEditor>(F, "vleSettings").Values("Port"), "8080");
    EXPECT_EQ(Find<TCheckListBox>(F, "clbOptions").Items().Count(), 2);
    EXPECT_EQ(Find<TShape>(F, "shpMark").Brush().Color, clRed);
    EXPECT_EQ(Find<TColorBox>(F, "cbxColor").Selected(), clRed);
    EXPECT_EQ(Find<TTimer>(F, "tmrPoll").Interval(), 250);
    auto& Grid2 = Find<TGridPanel>(F, "gpnLayout");
    ASSERT_EQ(Grid2.ControlCollection().Count(), 1);
    // The collection item holds a reference to a control of the form, which has to be resolved
    // like a component's own property.
    EXPECT_EQ(Grid2.ControlCollection()[0].Control(), &Find<TCheckBox>(F, "chkLate"));
    EXPECT_DOUBLE_EQ(Grid2.ColumnCollection()[1].Value, 80);
    // Five raw bytes, compared as a string. Building the expected value from a literal works
    // because none of them is zero; data with a zero byte would need an explicit length.
    EXPECT_EQ(Find<TImageCollection>(F, "icoImages").ImageData("open"), std::string("\x01\x02\x03\x04\x05"));
    EXPECT_EQ(Find<TVirtualImageList>(F, "vilImages").ImageCollection(),
              &Find<TImageCollection>(F, "icoImages"));
    // A bar separates the text shown to the user from the file mask, so the whole string describes
    // one filter entry.
    EXPECT_EQ(Find<TOpenDialog>(F, "dlgOpen").Filter, "Text files (*.txt)|*.txt");
    EXPECT_EQ(Find<TNextTab>(F, "NextTab1").Wrap, true);
    EXPECT_EQ(Find<TMenuItem>(F, "mniOpen").ShortCut, 16463);
    EXPECT_EQ(Find<TMenuItem>(F, "mniOpen").ImageIndex, 1);
    EXPECT_TRUE(Find<TMenuItem>(F, "mniWrap").RadioItem);
    EXPECT_EQ(Find<TMainMenu>(F, "mnuMain").Images(), &Find<TImageList>(F, "imlSmall"));
}

void CheckDataModule(TComponent& F)
{
    // StrictOptions offers TForm for an unknown root class, but this root must be a data module:
    // the cast to a reference throws std::bad_cast if it was read as a form.
    auto& Module = dynamic_cast<TDataModule&>(F);
    EXPECT_EQ(Module.PixelsPerInch(), 96);
    EXPECT_FALSE(Find<TTimer>(F, "tmrSave").Enabled());
    EXPECT_EQ(Find<TImageList>(F, "imlMain").Width(), 24);
    auto& Save = Find<TAction>(F, "actSave");
    EXPECT_EQ(Save.ShortCut, 16467);
    // Further shortcuts are kept in a list apart from ShortCut, so the one checked above is not
    // counted here.
    EXPECT_EQ(Save.SecondaryShortCuts.Count(), 1);
    EXPECT_EQ(Find<TActionList>(F, "actMain").Images(), &Find<TImageList>(F, "imlMain"));
}

// File serves both as the path below the forms directory and as the file name given to the reader.
// A new fixture needs a row here and a check function for its values.
const TFixtureCase FixtureCases[] = {
    {"CommonControls", "classes_comctrls.dfm", CheckCommon},
    {"StandardPages", "classes_stdpages.dfm", CheckPages},
    {"DataModule", "classes_datamodule.dfm", CheckDataModule},
};

class StandardClasses : public ::testing::TestWithParam<TFixtureCase>
{
  protected:
    void SetUp() override
    {
        // Keeps a case from depending on a backend that an earlier test installed.
        SetBackend(nullptr);
        // The reader finds classes by their registered names, so this must come before any form is
        // read. It runs again for each case, so repeated registration has to be harmless.
        RegisterPlatformClasses();
    }
};

// Goes twice round: text to model to text, then from the written text to a second model and text.
// The value checks on both models catch a property that is read wrongly yet written back
// unchanged.
TEST_P(StandardClasses, ReadStrictlyWriteBackTheSameTextAndHoldTheValues)
{
    const std::string Text = ReadFixture(GetParam().File);
    // Stops here on a missing or empty fixture, before the reader would fail with a less telling
    // error.
    ASSERT_FALSE(Text.empty()) << GetParam().File;
    std::unique_ptr<TComponent> Form = ReadComponentText(Text, StrictOptions(GetParam().File));
    GetParam().Check(*Form);
    const std::string Written = WriteComponentText(*Form);
    // KORVANE_FIXTURE_OUT=dir writes what the writer made there, to review a fixture that changed.
    if (const char* Out = std::getenv("KORVANE_FIXTURE_OUT"))
        std::ofstream(std::string(Out) + "/" + GetParam().File) << Written;
    // EXPECT rather than ASSERT, so that after a difference the second round still shows whether
    // values were lost or only the layout of the text changed.
    EXPECT_EQ(Written, Text);
    // Reads Written, not Text, so the writer's own output is tested even where it differs from the
    // fixture.
    std::unique_ptr<TComponent> Again = ReadComponentText(Written, StrictOptions(GetParam().File));
    GetParam().Check(*Again);
    EXPECT_EQ(WriteComponentText(*Again), Written);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StandardClasses, ::testing::ValuesIn(FixtureCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

namespace
{

struct TCollectionFault
{
    const char* Name;
    // Spliced into the form text between other lines, so it needs the indentation of an item's
    // property and its own line end.
    const char* Item; // the lines of one status panel
    const char* Message;
};

const TCollectionFault CollectionFaults[] = {
    {"UnknownProperty", "        Colour = 5\n",
     "Error reading Form1.stbMain.Panels (f.dfm, line 6): Property Colour does not exist"},
    {"WrongKind", "        Width = 'wide'\n",
     "Error reading Form1.stbMain.Panels (f.dfm, line 6): Invalid property value: integer expected but "
     "string "
     "found"},
    {"UnknownElement", "        Bevel = pbSunken\n",
     "Error reading Form1.stbMain.Panels (f.dfm, line 6): Invalid property value: pbSunken is not one of "
     "pbNone, "
     "pbLowered, pbRaised"},
};

class CollectionItems : public ::testing::TestWithParam<TCollectionFault>
{
};

// The first property of the item is valid, so the reader is already inside the item when it meets
// the fault, and the reported line must be that of the faulty property, not of the item or the
// collection.
TEST_P(CollectionItems, AFaultInAnItemNamesTheFileTheLineAndTheCollection)
{
    RegisterPlatformClasses();
    // Apart from the inserted line the form is well formed; "end>" closes the item and the
    // collection together.
    const std::string Text = std::string("object Form1: TForm\n"
                                         "  object stbMain: TStatusBar\n"
                                         "    Panels = <\n"
                                         "      item\n"
                                         "        Text = 'Ready'\n") +
                             GetParam().Item +
                             "      end>\n"
                             "  end\n"
                             "end\n";
    // No handlers for unknown names are set: the root is a plain TForm and the text names no
    // events. FileName is only a label here, since the text comes from memory, and it turns up in
    // the message.
    TReadOptions Options;
    Options.FileName = "f.dfm";
    try
    {
        ReadComponentText(Text, Options);
        // Without this, a reader that accepted the faulty line would let the test pass.
        FAIL() << "read without an error";
    }
    catch (const EReadError& E)
    {
        // Compares the full message, so a change in its wording, path, file name or line number
        // has to be made in the table too.
        EXPECT_EQ(std::string(E.what()), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, CollectionItems, ::testing::ValuesIn(CollectionFaults),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
