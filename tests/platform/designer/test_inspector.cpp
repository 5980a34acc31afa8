// The object inspector's rows headlessly: pages, order, filter, rows that unfold, how each row is
// edited, and the properties a form keeps without the platform modelling them, edited and saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/designer/DesignerWindow.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/ObjectInspector.h>

namespace korvane::test
{
namespace
{

// Mixes properties the platform models with ones it only keeps: VendorTheme, OnVendorHook,
// VendorLines and everything in TVendorGrid. The tests spell out results that follow from this
// text. The order of the components gives the choices for Menu, the two items in vilIcons give the
// range of ImageIndex, and the save test searches for lines with this exact indentation, so a
// change here usually needs a change there.
const std::string Form = "object frmOrder: TfrmOrder\n"
                         "  Caption = 'Order'\n"
                         "  Color = $00C0FFEE\n"
                         "  VendorTheme = vtDark\n"
                         "  OnVendorHook = frmOrderHook\n"
                         "  Font.Style = [fsBold]\n"
                         "  object cmbSize: TComboBox\n"
                         "    Left = 8\n"
                         "    Top = 8\n"
                         "    Items.Strings = (\n"
                         "      'Small'\n"
                         "      'Large')\n"
                         "    VendorLines = 2\n"
                         "    OnChange = cmbSizeChange\n"
                         "  end\n"
                         "  object grdLines: TVendorGrid\n"
                         "    Left = 8\n"
                         "    Top = 40\n"
                         "    RowCount = 3\n"
                         "  end\n"
                         "  object vilIcons: TVirtualImageList\n"
                         "    Images = <\n"
                         "      item\n"
                         "        Name = 'a'\n"
                         "      end\n"
                         "      item\n"
                         "        Name = 'b'\n"
                         "      end>\n"
                         "  end\n"
                         "  object mnuMain: TMainMenu\n"
                         "    Images = vilIcons\n"
                         "    object miFile: TMenuItem\n"
                         "      Caption = 'File'\n"
                         "      ImageIndex = 1\n"
                         "    end\n"
                         "  end\n"
                         "end\n";

// Binary mode keeps line endings as written, since callers search for text with "\n" in it. A file
// that cannot be opened gives an empty string, which makes those searches fail.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Every test gets a freshly written form file and its own designer, so edits and saves in one test
// cannot reach another.
class Inspector : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // TearDown makes the same call, so a backend set during one test is not carried into the
        // next.
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        // The process id keeps test processes running side by side off each other's file. Tests
        // within one process share the name, which works because they run in turn and each
        // rewrites the file.
        Path = ::testing::TempDir() + "korvane_inspector_" + std::to_string(getpid()) + ".dfm";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the designer opens the file.
        std::ofstream(Path, std::ios::binary) << Form;
        rtl::TReadOptions O;
        // The tests on VendorTheme, OnVendorHook, VendorLines and RowCount depend on this option.
        O.KeepUnknown = true;
        // No code here defines cmbSizeChange or frmOrderHook, so any handler name is accepted.
        O.OnUnknownMethod = [](const std::string&) { return true; };
        // TfrmOrder has no class of its own here and is read as a plain TForm.
        O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
        { return &rtl::TForm::StaticClass(); };
        // TVendorGrid becomes a TPanel. The test of kept properties checks that the panel's own
        // properties do not show up among the grid's rows.
        O.OnUnknownClass = [](const std::string&) -> const rtl::TClassInfo*
        { return &rtl::TPanel::StaticClass(); };
        // If this fails, gtest skips the test body but still runs TearDown.
        ASSERT_TRUE(Designer.Open(Path, O));
    }
    void TearDown() override
    {
        rtl::SetBackend(nullptr);
        std::remove(Path.c_str());
    }
    // Tests also pass the root's own name, frmOrder, and then expect the rows of the form itself.
    void Select(const std::string& Name) { Designer.Select(Designer.Root()->FindComponent(Name)); }
    // The result points into Rows and is null when no name matches exactly, case included. Keep
    // the vector in a variable while the pointer is in use: a temporary is gone at the end of the
    // expression, and assigning new rows to the vector invalidates it.
    const rtl::TInspectorRow* Row(const std::vector<rtl::TInspectorRow>& Rows, const std::string& Name)
    {
        for (const rtl::TInspectorRow& R : Rows)
            if (R.Name == Name) return &R;
        return nullptr;
    }
    // Two spaces per level let one comparison check order and nesting together:
    // "Font.Style.fsBold" at depth 2 comes out with four leading spaces.
    std::vector<std::string> Names(const rtl::TInspectorView& View)
    {
        std::vector<std::string> N;
        for (const rtl::TInspectorRow& R : rtl::InspectorRows(Designer, View))
            N.push_back(std::string(static_cast<std::size_t>(R.Depth) * 2, ' ') + R.Name);
        return N;
    }
    std::string Path;
    rtl::TFormDesigner Designer;
};

TEST_F(Inspector, PagesAreSortedApartAndTheFilterFindsNestedNames)
{
    Select("cmbSize");
    rtl::TInspectorView View;
    const auto Props = rtl::InspectorRows(Designer, View);
    for (std::size_t I = 1; I < Props.size(); ++I)
    {
        // The order ignores case, and equal neighbours are allowed.
        EXPECT_LE(rtl::CompareText(Props[I - 1].Name, Props[I].Name), 0) << Props[I].Name;
        EXPECT_NE(Props[I].Kind, rtl::TPropKind::pkEvent) << Props[I].Name;
    }
    EXPECT_EQ(Row(Props, "Font.Name"), nullptr); // folded
    ASSERT_NE(Row(Props, "Font"), nullptr);
    EXPECT_TRUE(Row(Props, "Font")->Expandable);

    View.Page = rtl::TInspectorPage::ipEvents;
    const auto Events = rtl::InspectorRows(Designer, View);
    ASSERT_FALSE(Events.empty());
    for (const rtl::TInspectorRow& R : Events)
        EXPECT_EQ(R.Name.substr(0, 2), "On") << R.Name;
    ASSERT_NE(Row(Events, "OnChange"), nullptr);
    EXPECT_EQ(Row(Events, "OnChange")->Value, "cmbSizeChange");

    View.Page = rtl::TInspectorPage::ipProperties;
    View.Filter = "sTyLe";
    // Nothing was unfolded in this view, so the filter opens the way to its matches by itself.
    // Font is listed only because Font.Style below it matches, while Font.Name stays out. The set
    // elements match through their full dotted names.
    EXPECT_EQ(Names(View), (std::vector<std::string>{"Font", "  Font.Style", "    Font.Style.fsBold",
                                                     "    Font.Style.fsItalic", "    Font.Style.fsUnderline",
                                                     "    Font.Style.fsStrikeOut", "Style", "StyleElements",
                                                     "  StyleElements.seFont", "  StyleElements.seClient",
                                                     "  StyleElements.seBorder"}));
}

TEST_F(Inspector, ObjectsAndSetsUnfoldAndASetElementIsACheckBox)
{
    Select("frmOrder");
    rtl::TInspectorView View;
    // Unfolding goes one level at a time: Font.Style appears, but its elements stay hidden until
    // it is toggled too.
    View.Toggle("Font");
    auto Rows = rtl::InspectorRows(Designer, View);
    ASSERT_NE(Row(Rows, "Font.Style"), nullptr);
    EXPECT_EQ(Row(Rows, "Font.Style")->Depth, 1);
    EXPECT_TRUE(Row(Rows, "Font")->Expanded);
    EXPECT_EQ(Row(Rows, "Font.Style.fsBold"), nullptr);
    // Lower case on purpose: the view must find the row whatever the case of the name.
    View.Toggle("font.style");
    Rows = rtl::InspectorRows(Designer, View);
    const rtl::TInspectorRow* Bold = Row(Rows, "Font.Style.fsBold");
    ASSERT_NE(Bold, nullptr);
    EXPECT_EQ(Bold->Caption(), "fsBold");
    EXPECT_EQ(Bold->Depth, 2);
    EXPECT_EQ(Bold->Editor, rtl::TRowEditor::reCheckBox);
    EXPECT_EQ(Bold->Value, "True");

    // The set starts as [fsBold], grows to hold both elements, then loses fsBold, which leaves
    // [fsItalic]. Each edit must change its own element and leave the others alone.
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "Font.Style.fsItalic", "True"));
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "Font.Style.fsBold", "False"));
    Rows = rtl::InspectorRows(Designer, View);
    EXPECT_EQ(Row(Rows, "Font.Style")->Value, "[fsItalic]");
    // Refused because the value is neither True nor False; the next one because the set has no
    // such element.
    EXPECT_FALSE(rtl::SetPropertyValue(Designer, "Font.Style.fsItalic", "maybe"));
    EXPECT_FALSE(rtl::SetPropertyValue(Designer, "Font.Style.fsWide", "True"));
    // Folding Font hides Font.Style even though that row was itself left unfolded.
    View.Toggle("Font");
    EXPECT_EQ(Row(rtl::InspectorRows(Designer, View), "Font.Style"), nullptr);
}

TEST_F(Inspector, EachRowSaysHowItIsEdited)
{
    Select("frmOrder");
    auto Rows = rtl::InspectorRows(Designer);
    // Color stays valid because Rows is not assigned again in this test. Rows are a snapshot, so
    // the effect of an edit is read from a new call.
    const rtl::TInspectorRow* Color = Row(Rows, "Color");
    ASSERT_NE(Color, nullptr);
    EXPECT_EQ(Color->Editor, rtl::TRowEditor::reColor);
    EXPECT_EQ(Color->Value, "$00C0FFEE");
    EXPECT_EQ(Color->Values.front(), "clBlack");
    EXPECT_NE(std::find(Color->Values.begin(), Color->Values.end(), "clBtnFace"), Color->Values.end());
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "Color", "$00123456"));
    EXPECT_EQ(Designer.Form()->Color(), 0x123456);
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "Color", "clBtnFace"));
    EXPECT_EQ(Row(rtl::InspectorRows(Designer), "Color")->Value, "clBtnFace");
    EXPECT_EQ(Row(Rows, "BorderStyle")->Editor, rtl::TRowEditor::reList);
    EXPECT_EQ(Row(Rows, "Visible")->Editor, rtl::TRowEditor::reCheckBox);
    EXPECT_EQ(Row(Rows, "Menu")->Editor, rtl::TRowEditor::reList);
    // The empty entry comes first, then the components in file order, with the nested miFile
    // included. The list is not narrowed to menus.
    EXPECT_EQ(Row(Rows, "Menu")->Values,
              (std::vector<std::string>{"", "cmbSize", "grdLines", "vilIcons", "mnuMain", "miFile"}));

    Select("miFile");
    const std::vector<rtl::TInspectorRow> MenuItemRows = rtl::InspectorRows(Designer);
    const rtl::TInspectorRow* Image = Row(MenuItemRows, "ImageIndex");
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Image->Editor, rtl::TRowEditor::reImage);
    // miFile gets its images through mnuMain, whose Images names vilIcons. Two items there give 0
    // and 1, after -1 for no image.
    EXPECT_EQ(Image->Values, (std::vector<std::string>{"-1", "0", "1"}));
    EXPECT_EQ(Image->Value, "1");

    Select("cmbSize");
    const std::vector<rtl::TInspectorRow> ComboRows = rtl::InspectorRows(Designer);
    const rtl::TInspectorRow* Items = Row(ComboRows, "Items");
    ASSERT_NE(Items, nullptr);
    EXPECT_EQ(Items->Editor, rtl::TRowEditor::reStrings);
    // Lines are joined with "\n" and there is none after the last; the edit below takes the same
    // form.
    EXPECT_EQ(rtl::StringsText(Designer, "Items"), "Small\nLarge");
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "Items", "Small\nMedium\nLarge"));
    EXPECT_EQ(rtl::StringsText(Designer, "Items"), "Small\nMedium\nLarge");
}

// Kept properties are shown as read, edited as form file values and saved; a stand-in shows its own.
TEST_F(Inspector, KeptPropertiesAreShownEditedAndSaved)
{
    Select("frmOrder");
    auto Rows = rtl::InspectorRows(Designer);
    ASSERT_NE(Row(Rows, "VendorTheme"), nullptr);
    EXPECT_TRUE(Row(Rows, "VendorTheme")->Kept);
    EXPECT_EQ(Row(Rows, "VendorTheme")->Value, "vtDark");
    rtl::TInspectorView View;
    View.Page = rtl::TInspectorPage::ipEvents;
    // A kept event belongs on the events page, although the platform does not model it.
    ASSERT_NE(Row(rtl::InspectorRows(Designer, View), "OnVendorHook"), nullptr);
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "VendorTheme", "vtLight"));

    Select("cmbSize");
    EXPECT_EQ(Row(rtl::InspectorRows(Designer), "VendorLines")->Value, "2");
    // A kept value may change its kind, here from a number to a list. It is shown in the
    // inspector's own spacing, so the blank before the closing bracket is gone.
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "VendorLines", "( 'a' 'b' )"));
    EXPECT_EQ(Row(rtl::InspectorRows(Designer), "VendorLines")->Value, "( 'a' 'b')");

    Select("grdLines");
    Rows = rtl::InspectorRows(Designer);
    std::vector<std::string> Shown;
    for (const rtl::TInspectorRow& R : Rows)
        Shown.push_back(R.Name + " = " + R.Value);
    // Just the three properties from the file and the name, with nothing from the TPanel that
    // stands in.
    EXPECT_EQ(Shown, (std::vector<std::string>{"Left = 8", "Name = grdLines", "RowCount = 3", "Top = 40"}));
    EXPECT_TRUE(rtl::SetPropertyValue(Designer, "RowCount", "12"));

    // An unclosed string, two values, no value, a second property smuggled in after a line break,
    // and an unclosed set. None may replace the 12 set above, which the saved file confirms.
    for (const char* Bad : {"'open", "1 2", "", "1\n  Other = 2", "[a"})
    {
        // Cleared for each value, so the count below covers that one refusal: exactly one error
        // box.
        rtl::HeadlessBackend()->ClearTranscript();
        EXPECT_FALSE(rtl::SetPropertyValue(Designer, "RowCount", Bad)) << Bad;
        ASSERT_EQ(rtl::HeadlessBackend()->Transcript().size(), 1U) << Bad;
        EXPECT_EQ(rtl::HeadlessBackend()->Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
    }
    ASSERT_TRUE(Designer.Save());
    const std::string Saved = ReadFile(Path);
    // The line breaks and indentation tie each text to whole lines at the right level. The last
    // one can only match grdLines, as cmbSize has Top = 8, and shows that untouched properties
    // survive the save.
    for (const char* Line : {"\n  VendorTheme = vtLight\n", "\n    VendorLines = (\n      'a'\n      'b')\n",
                             "\n    RowCount = 12\n", "\n    Left = 8\n    Top = 40\n"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line << " in\n" << Saved;
}

// The designer's window: tabs, filter, unfolding by double-click, and the structure view in step with the
// selection both ways.
TEST_F(Inspector, TheWindowShowsPagesFilterUnfoldsAndFollowsTheStructure)
{
    namespace user = rtl::user;
    // The window works on the fixture's designer and, being local, is destroyed before it.
    rtl::TfrmFormDesigner Window(Designer);
    Window.Show();
    // Fetches the rows on each call, so it reflects the current page and filter.
    auto Shown = [&](const std::string& Name) { return Row(Window.Rows(), Name) != nullptr; };
    EXPECT_FALSE(Shown("OnVendorHook"));
    Window.tabInspector->SetTabIndex(1);
    ASSERT_TRUE(Window.tabInspector->OnChange);
    // The test sets the tab index from code and then runs the handler itself, as a user's click on
    // the tab would.
    Window.tabInspector->OnChange(Window.tabInspector);
    EXPECT_TRUE(Shown("OnVendorHook"));
    EXPECT_FALSE(Shown("Caption"));
    Window.tabInspector->SetTabIndex(0);
    Window.tabInspector->OnChange(Window.tabInspector);

    user::Retype(*Window.edtFilter, "capt");
    ASSERT_EQ(Window.Rows().size(), 1U);
    // The first two characters hold the fold mark, blank for a row that cannot unfold, and a tab
    // separates name from value.
    EXPECT_EQ(Window.lstProperties->Items()[0], "  Caption\tOrder");
    user::Retype(*Window.edtFilter, "");
    EXPECT_FALSE(Shown("Font.Name"));
    const int Font = Window.RowOf("Font");
    ASSERT_GE(Font, 0);
    EXPECT_EQ(Window.lstProperties->Items()[Font], "+ Font\t(TFont)");
    // The nested rows go in below Font, so its index still holds afterwards.
    user::DoubleClickItem(*Window.lstProperties, Font);
    EXPECT_EQ(Window.lstProperties->Items()[Font], "- Font\t(TFont)");
    // A nested row shows only the last part of its name, indented three further than a top-level
    // one.
    EXPECT_EQ(Window.lstProperties->Items()[Window.RowOf("Font.Name")], "     Name\tMS Sans Serif");
    // Asking for a row on the other page or folded brings it into the list.
    EXPECT_GE(Window.RowOf("OnVendorHook"), 0);
    // RowOf is more than a lookup: it switched the page here, so indexes taken earlier, such as
    // Font, no longer fit the list.
    EXPECT_EQ(Window.tabInspector->TabIndex(), 1);

    const int MenuItem =
        rtl::StructureIndexOf(Window.StructureNodes(), Designer.Root()->FindComponent("miFile"));
    ASSERT_GE(MenuItem, 0);
    EXPECT_EQ(Window.lstStructure->Items()[MenuItem], "      miFile: TMenuItem");
    // From the list to the designer: picking a node replaces the selection, and the label follows.
    user::Pick(*Window.lstStructure, MenuItem);
    ASSERT_EQ(Designer.Selection().size(), 1U);
    EXPECT_EQ(Designer.Selection().front()->Name(), "miFile");
    EXPECT_EQ(Window.lblSelection->Caption(), "miFile: TMenuItem");
    // The other direction: the selection changes in the designer alone, and the window has to move
    // its list to match.
    Select("cmbSize");
    EXPECT_EQ(Window.lstStructure->ItemIndex(),
              rtl::StructureIndexOf(Window.StructureNodes(), Designer.Root()->FindComponent("cmbSize")));
}

} // namespace
} // namespace korvane::test
