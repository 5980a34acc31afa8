// The form designer on the example form, played headlessly: the palette, placing, selecting, moving and
// deleting on the form, the object inspector, the registered editors, saving and the question on closing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include <korvane/design/AvailableComponent.h>
#include <korvane/design/Properties.h>
#include <korvane/design/Registration.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/designer/DesignerWindow.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/ObjectInspector.h>
#include <korvane/validation/Korvane.h>

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// Joined at compile time, so the macro has to expand to a string literal. The file is a source to
// copy from: tests that save do so to the scratch path.
const std::string Example = KORVANE_TEST_DATA "/../../examples/signup.dfm";
// Stands in for picture data and need not be a valid bitmap, as the palette test only compares the
// bytes that reach the button.
const std::string FakeBitmap = "BM-the-validator's-picture";

// Reads without translating line ends, since several tests check the exact bytes after a save. It
// reports no error: a path that cannot be opened gives the same result as an empty file.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Builds a path and creates nothing. The process id separates programs running in parallel; tests
// in one process share the path for signup.dfm, which works because TearDown deletes the file each
// time.
std::string Scratch(const std::string& Name)
{
    return ::testing::TempDir() + "korvane_designer_" + std::to_string(getpid()) + "_" + Name;
}

// The reading options used for each Open in these tests. With them a form needs neither its own
// class nor its handlers: frmSignup, declared as TfrmSignup, is held as a TForm.
rtl::TReadOptions EditOptions()
{
    rtl::TReadOptions O;
    O.KeepUnknown = true;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    return O;
}

// Lines of B that A lacks, counting repeats. The order of lines does not matter, nor where a list
// closes: the editor gives the rules back sorted, so another rule line ends the list.
std::vector<std::string> LinesAdded(const std::string& A, const std::string& B)
{
    // The map keeps a number for each line because forms repeat lines such as "  end"; a plain set
    // would miss an added repeat. Dropping the bracket after a closing quote makes the last string
    // of a list equal to the same string in the middle.
    auto Lines = [](const std::string& Text)
    {
        std::map<std::string, int> Count;
        std::istringstream In(Text);
        for (std::string L; std::getline(In, L);)
            ++Count[L.ends_with("')") ? L.substr(0, L.size() - 1) : L];
        return Count;
    };
    // Stays modifiable because the lookup in the loop below creates an entry of 0 for a line not
    // yet known.
    auto Before = Lines(A);
    std::vector<std::string> Added;
    // Adds a line as often as B has it more than A, and nothing if A has as many or more. The
    // results come out sorted by bytes, where a space precedes a quote and a quote precedes
    // letters.
    for (auto& [Line, N] : Lines(B))
        for (int I = Before[Line]; I < N; ++I)
            Added.push_back(Line);
    return Added;
}

// The common ground of the designer tests: a scratch copy of the example, a Designer holding it,
// and a shown window with palette and inspector. Tests drive the form through Designer in form
// coordinates and the window through simulated user actions.
class FormDesigner : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // One test expects an empty transcript without clearing it, so nothing recorded by an
        // earlier test may remain.
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        rtl::ClearDesignRegistry();
        rtl::RegisterStandardPalette();
        // Comes after the standard palette and before the window is made; the palette test expects
        // the package's page at the end of the list.
        Register();
        Path = Scratch("signup.dfm");
        Original = ReadFile(Example);
        std::ofstream(Path, std::ios::binary) << Original;
        // Classes are compared by address, as each has one TClassInfo. The others get an empty
        // string, and only TKorvane gets the marker.
        Designer.BitmapSource = [](const rtl::TClassInfo& C)
        { return &C == &TKorvane::StaticClass() ? FakeBitmap : std::string(); };
        // Failing here skips the test body, so tests may take an open form for granted.
        ASSERT_TRUE(Designer.Open(Path, EditOptions()));
        Window = std::make_unique<rtl::TfrmFormDesigner>(Designer);
        Window->Show();
    }
    void TearDown() override
    {
        // Harmless for the tests that have already dropped the window before opening another file.
        Window.reset();
        rtl::ClearDesignRegistry();
        rtl::SetBackend(nullptr);
        std::remove(Path.c_str());
    }

    // Dereferences without a check, so it may be used only while the headless backend is the
    // active one.
    static rtl::THeadlessBackend& Headless() { return *rtl::HeadlessBackend(); }
    // Finds a component by name and casts it to T. A wrong name or type is reported with the name;
    // returning a reference rules out the ASSERT macros, so callers must ask for what the form
    // really has.
    template <class T> T& Named(const std::string& Name)
    {
        auto* C = dynamic_cast<T*>(Designer.Root()->FindComponent(Name));
        EXPECT_NE(C, nullptr) << Name;
        return *C;
    }
    TKorvane& Validator() { return Named<TKorvane>("Korvane1"); }
    // A click in the middle of a component on the form.
    void ClickOn(const rtl::TComponent& C, rtl::TShiftState Shift = 0)
    {
        // DesignRect gives form coordinates for nested controls and for icons as well, so the same
        // helper clicks both.
        const rtl::TRect R = Designer.DesignRect(C);
        Designer.MouseDown((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, Shift);
        Designer.MouseUp((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }
    // Chooses by property name, so tests do not depend on the order of the rows. If the row is
    // absent, the failure is recorded and the earlier row remains chosen.
    void ChooseRow(const std::string& Property)
    {
        const int Row = Window->RowOf(Property);
        ASSERT_GE(Row, 0) << Property;
        user::Pick(*Window->lstProperties, Row);
    }
    // Reads from the window's rows rather than from the component, so it checks what the user
    // would see.
    std::string RowValue(const std::string& Property)
    {
        const int Row = Window->RowOf(Property);
        return Row < 0 ? "(none)" : Window->Rows()[static_cast<std::size_t>(Row)].Value;
    }

    std::string Path;
    std::string Original;
    // Has to stand above Window: members are destroyed in reverse order, and the window is built
    // on this object.
    rtl::TFormDesigner Designer;
    std::unique_ptr<rtl::TfrmFormDesigner> Window;
};

TEST_F(FormDesigner, OpensUnchangedWithTheFormSelected)
{
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Designer.Root()});
    EXPECT_FALSE(Designer.IsModified());
    EXPECT_FALSE(Window->btnSave->Enabled());
    // The caption shows only the part of the path after the last slash.
    EXPECT_EQ(Window->Caption(), "Form designer - " + Path.substr(Path.rfind('/') + 1));
    // The file says TfrmSignup; the inspector shows the class that actually holds the form, chosen
    // in EditOptions.
    EXPECT_EQ(Window->lblSelection->Caption(), "frmSignup: TForm");
    EXPECT_EQ(RowValue("Caption"), "Sign up");
    // Properties of a nested object have rows of their own, addressed with a dot.
    EXPECT_EQ(RowValue("Font.Name"), "MS Sans Serif");
    EXPECT_EQ(RowValue("BorderStyle"), "bsDialog");
}

TEST_F(FormDesigner, ThePaletteShowsEveryPageAndPlacesWithUniqueNames)
{
    std::vector<std::string> Pages;
    for (int I = 0; I < Window->cmbPage->Items().Count(); ++I)
        Pages.push_back(Window->cmbPage->Items()[I]);
    EXPECT_EQ(Pages, (std::vector<std::string>{"Standard", "Additional", "Win32", "System", "Dialogs",
                                               "Samples", "Quarnel"}));
    user::Pick(*Window->cmbPage, "Quarnel");
    rtl::TBitBtn* Button = Window->PaletteButton("TKorvane");
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->Glyph().FileBytes(), FakeBitmap); // the class's picture
    EXPECT_EQ(Button->Hint(), "TKorvane");

    user::Click(*Button);
    EXPECT_EQ(Designer.PaletteClass(), &TKorvane::StaticClass());
    // The press alone places the component, without a release, and its corner lands on the point
    // pressed.
    Designer.MouseDown(300, 20, 0);
    auto* Placed = dynamic_cast<TKorvane*>(Designer.Root()->FindComponent("Korvane2")); // Korvane1 is taken
    ASSERT_NE(Placed, nullptr);
    EXPECT_EQ(Placed->Owner(), Designer.Root());
    EXPECT_EQ(Placed->DesignLeft(), 300);
    EXPECT_EQ(Placed->DesignTop(), 20);
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Placed});
    EXPECT_EQ(Designer.PaletteClass(), nullptr); // one placement a choice
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_TRUE(Window->btnSave->Enabled());
    // The last two characters of the caption mark unsaved changes.
    EXPECT_EQ(Window->Caption().substr(Window->Caption().size() - 2), " *");
    EXPECT_EQ(Designer.ComponentAt(310, 30), Placed); // its icon

    // A control goes into the container under the click, at the click, showing its name.
    user::Pick(*Window->cmbPage, "Standard");
    user::Click(*Window->PaletteButton("TGroupBox"));
    // The group box takes the point 10, 230 as its corner, which makes it the container under the
    // next click.
    Designer.MouseDown(10, 230, 0);
    auto& Group = Named<rtl::TGroupBox>("GroupBox1");
    user::Click(*Window->PaletteButton("TEdit"));
    Designer.MouseDown(20, 250, 0);
    auto& Edit = Named<rtl::TEdit>("Edit1");
    EXPECT_EQ(Edit.Parent(), &Group);
    // The click at 20, 250 is converted to the group's coordinates: 20 - 10 = 10 across and 250 -
    // 230 = 20 down. DesignRect converts back, hence the 20 in the last check.
    EXPECT_EQ(Edit.Left(), 10);
    EXPECT_EQ(Edit.Top(), 20);
    EXPECT_EQ(Edit.Text(), "Edit1");
    EXPECT_EQ(Designer.DesignRect(Edit).Left, 20);
}

// Every class on every page can be placed, and the form with all of them saved and read back.
TEST_F(FormDesigner, EveryPaletteClassPlacesSavesAndReadsBack)
{
    std::vector<std::string> Placed;
    for (const std::string& Page : rtl::PalettePages())
        for (const rtl::TClassInfo* Class : rtl::PaletteClasses(Page))
        {
            SCOPED_TRACE(Class->Name);
            // Sets the class directly and passes over the window's buttons, so the loop depends
            // only on the registry.
            Designer.SetPaletteClass(Class);
            // Moves three pixels along for each component and starts over after sixty, so X stays
            // between 4 and 4 + 3 * 59 = 181.
            Designer.MouseDown(4 + 3 * static_cast<int>(Placed.size() % 60), 4, 0);
            // A placed component becomes the only one selected, which is how the loop gets hold of
            // it without knowing its name.
            ASSERT_EQ(Designer.Selection().size(), 1U);
            ASSERT_EQ(&Designer.Selection().front()->ClassType(), Class);
            Placed.push_back(Designer.Selection().front()->Name());
        }
    // Without a lower bound the test would also pass on an empty palette, where the loops never
    // run.
    EXPECT_GT(Placed.size(), 40U);
    ASSERT_TRUE(Designer.Save());
    // A second designer proves that the names come from the file and not from the form still in
    // memory.
    rtl::TFormDesigner Again;
    ASSERT_TRUE(Again.Open(Path, EditOptions()));
    for (const std::string& Name : Placed)
        EXPECT_NE(Again.Root()->FindComponent(Name), nullptr) << Name;
}

// Follows one selection through click, click with Shift, drag and Delete, so each step relies on
// the selection the step before it left behind.
TEST_F(FormDesigner, ClicksSelectDragsMoveAndDeleteDeletes)
{
    // These references are good only until the Delete key below; after it the components are
    // looked up by name.
    auto& Name = Named<rtl::TEdit>("edtName");
    auto& Age = Named<rtl::TEdit>("edtAge");
    ClickOn(Name);
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{&Name});
    EXPECT_EQ(Window->lblSelection->Caption(), "edtName: TEdit");
    EXPECT_FALSE(Designer.IsModified()); // a click alone changes nothing
    ClickOn(Validator());
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{&Validator()}); // its icon at Left, Top

    // The controls are inert: typing on the form is the designer's, not the edit's.
    ClickOn(Name);
    // False means that the designer did not use the key, and the check below shows that the edit
    // did not get it either.
    EXPECT_FALSE(Designer.KeyDown('A', 0));
    EXPECT_EQ(Name.Text(), "");

    ClickOn(Age, rtl::ssShift);
    EXPECT_EQ(Designer.Selection(), (std::vector<rtl::TComponent*>{&Name, &Age}));
    // Taken before the drag, so all three mouse points are measured from the old position.
    const rtl::TRect R = Designer.DesignRect(Age);
    // Pressing on a control that is already selected keeps the whole selection, so both edits will
    // move.
    Designer.MouseDown(R.Left + 2, R.Top + 2, 0);
    Designer.MouseMove(R.Left + 7, R.Top + 4);
    // The distance counts from the press to the release: 12 - 2 = 10 each way. The stop at 7, 4 in
    // between must not be added on top. Age goes from Top 156 to 166.
    Designer.MouseUp(R.Left + 12, R.Top + 12);
    EXPECT_EQ(Age.Left(), 130); // both moved by (10, 10)
    EXPECT_EQ(Age.Top(), 166);
    EXPECT_EQ(Name.Left(), 130);
    EXPECT_TRUE(Designer.IsModified());

    // True means that the key was handled; both selected edits go with one press.
    EXPECT_TRUE(Designer.KeyDown(rtl::VK_DELETE, 0));
    EXPECT_EQ(Designer.Root()->FindComponent("edtName"), nullptr);
    EXPECT_EQ(Designer.Root()->FindComponent("edtAge"), nullptr);
    // With everything selected gone, the selection falls back to the form and is never empty here.
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Designer.Root()});
    Designer.KeyDown(rtl::VK_DELETE, 0); // the form itself stays
    EXPECT_NE(Designer.Root(), nullptr);
}

TEST_F(FormDesigner, TheInspectorShowsAndEditsValuesOfEveryKind)
{
    ClickOn(Named<rtl::TEdit>("edtName"));
    ChooseRow("Text");
    // Changes only the text in the inspector; the component keeps its value until Enter.
    user::Retype(*Window->edtValue, "Ada");
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Text(), ""); // applied with Enter
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Text(), "Ada");
    EXPECT_TRUE(Designer.IsModified());

    ChooseRow("Font.Style");
    // A set is typed and shown in the same notation, with its members in square brackets.
    user::Retype(*Window->edtValue, "[fsBold, fsItalic]");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(RowValue("Font.Style"), "[fsBold, fsItalic]");

    ClickOn(Validator());
    EXPECT_EQ(RowValue("Expression"), "chkAgree and (rbEmail or rbPhone)");
    EXPECT_EQ(RowValue("ValidateVisible"), "True");
    EXPECT_EQ(RowValue("BeforeValidate"), "");
    EXPECT_EQ(RowValue("Components"), "(Validate Components)");
    ChooseRow("ExpressionSeverity");
    EXPECT_TRUE(Window->cmbValue->Visible());
    EXPECT_EQ(Window->cmbValue->Text(), "svError");
    // No Enter follows, as a choice from the list is applied straight away.
    user::Pick(*Window->cmbValue, "svWarning");
    EXPECT_EQ(Validator().ExpressionSeverity(), TSeverity::svWarning);
    ChooseRow("Components");
    EXPECT_TRUE(Window->btnEllipsis->Enabled());
    // The value shown for this row is only a label, so it cannot be typed over.
    EXPECT_FALSE(Window->edtValue->Enabled()); // only its dialog edits it
    ChooseRow("AfterValidate");
    user::Retype(*Window->edtValue, "Korvane1After");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(RowValue("AfterValidate"), "Korvane1After");

    // A value the property does not take: the error box, nothing changed.
    ClickOn(Named<rtl::TEdit>("edtAge"));
    ChooseRow("TabOrder");
    user::Retype(*Window->edtValue, "many");
    // Empties the record just before Enter, so the comparison sees exactly the boxes this one
    // value causes.
    Headless().ClearTranscript();
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(Headless().Transcript(),
              std::vector<rtl::TMessageRecord>{ErrorBox("Invalid property value: 'many' for TabOrder")});
    EXPECT_EQ(Named<rtl::TEdit>("edtAge").TabOrder(), 5);
    ChooseRow("Name");
    // The name already belongs to another edit on the form, so it must be refused.
    user::Retype(*Window->edtValue, "edtName");
    Headless().ClearTranscript();
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    // Stops the test if no box was shown, because the next line reads the first entry.
    ASSERT_EQ(Headless().Transcript().size(), 1U);
    EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
    EXPECT_EQ(Named<rtl::TEdit>("edtAge").Name(), "edtAge");
}

// With several components selected the inspector offers only shared rows that make sense for all
// of them, and a typed value is written to each.
TEST_F(FormDesigner, SeveralSelectedShowOnlyWhatTheirEditorsAllow)
{
    user::Pick(*Window->cmbPage, "Quarnel");
    // Leaves the new Korvane2 selected; the click with Shift then adds Korvane1.
    user::Click(*Window->PaletteButton("TKorvane"));
    Designer.MouseDown(300, 20, 0);
    ClickOn(Validator(), rtl::ssShift);
    ASSERT_EQ(Designer.Selection().size(), 2U);
    EXPECT_EQ(Window->lblSelection->Caption(), "2 components selected");
    EXPECT_EQ(Window->RowOf("Components"), -1); // its editor is for one component only
    EXPECT_EQ(Window->RowOf("Name"), -1);
    // An empty value here means a row without a common value; a row that was left out would read
    // "(none)".
    EXPECT_EQ(RowValue("Expression"), ""); // they differ
    ChooseRow("ExpressionMessage");
    user::Retype(*Window->edtValue, "Both");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(Validator().ExpressionMessage(), "Both");
    EXPECT_EQ(Named<TKorvane>("Korvane2").ExpressionMessage(), "Both");
}

// ---- the Validation Editor from the designer, and saving ----

struct TEntry
{
    // Appears in the name of the test, which Google Test limits to letters, digits and
    // underscores, without duplicates.
    const char* Name;
    // A plain function pointer, so the entries must not capture anything; each gets the running
    // fixture as its argument.
    void (*Open)(FormDesigner&);
};

// Pairs the fixture with a parameter that says how the editor is opened. The test calls
// GetParam().Open with itself, and the lambda calls back one of the two methods here.
class EditAndSave : public FormDesigner, public ::testing::WithParamInterface<TEntry>
{
  public:
    // Hits the icon four pixels in from its corner and needs no selection beforehand.
    void DoubleClickValidator()
    {
        const rtl::TRect R = Designer.DesignRect(Validator());
        Designer.DblClick(R.Left + 4, R.Top + 4);
    }
    // Selects the validator, then its Components row, and only then presses the button, which
    // opens the editor for the chosen row.
    void EllipsisOfComponents()
    {
        ClickOn(Validator());
        ChooseRow("Components");
        user::Click(*Window->btnEllipsis);
    }
};

// The cast down to EditAndSave relies on the object really being one, which holds for the single
// caller below.
const TEntry Entries[] = {
    {"DoubleClick", [](FormDesigner& F) { static_cast<EditAndSave&>(F).DoubleClickValidator(); }},
    {"InspectorEllipsis", [](FormDesigner& F) { static_cast<EditAndSave&>(F).EllipsisOfComponents(); }},
};

// The parameter's name ends the test's name, giving From/EditAndSave and then a suffix such as
// DoubleClick instead of a bare index.
INSTANTIATE_TEST_SUITE_P(From, EditAndSave, ::testing::ValuesIn(Entries),
                         [](const ::testing::TestParamInfo<TEntry>& Info)
                         { return std::string(Info.param.Name); });

// A new field on the form, its rule added through the picker with an integer data type, the expression
// typed: the file read back holds exactly that, everything else as before.
TEST_P(EditAndSave, ARuleAddedThroughThePickerIsSavedWithNothingElseChanged)
{
    // TEdit is on the Standard page, which comes first, so no page is picked beforehand.
    user::Click(*Window->PaletteButton("TEdit"));
    Designer.MouseDown(200, 156, 0);
    ASSERT_NE(Designer.Root()->FindComponent("Edit1"), nullptr);

    // Both counters have to end at 1: each dialog comes up exactly once, however the editor was
    // opened.
    int Editors = 0, DataTypes = 0;
    // Called for whichever form is shown modally. Adding the component brings up the data type
    // form while the editor's own call is still running, so that form is recognised and closed
    // before anything is assumed to be the editor.
    Headless().ModalHandler = [&](rtl::TCustomForm& F)
    {
        if (auto* Properties = dynamic_cast<TfrmProperties*>(&F))
        {
            ++DataTypes;
            user::Pick(*Properties->grpData, 5); // Integer
            user::CloseForm(*Properties);
            return;
        }
        // Throws if the form is not the editor, so an unexpected dialog cannot slip through.
        auto& Editor = dynamic_cast<TfrmValidationEditor&>(F);
        ++Editors;
        user::ChoosePopup(*Editor.lstComponent, "Add Component");
        ASSERT_NE(frmAvailableComponent, nullptr);
        rtl::TListBox& Offered = *frmAvailableComponent->lstComponent;
        ASSERT_GE(Offered.ItemIndexOf("Edit1 : TEdit"), 0);
        // Adds the component offered under this text; the editor's own list then shows it under
        // the same text, which the next line picks.
        user::DoubleClickItem(Offered, Offered.ItemIndexOf("Edit1 : TEdit"));
        user::Pick(*Editor.lstComponent, "Edit1 : TEdit");
        user::Click(*Editor.btnAdvanced);
        // Replaces the whole expression, so both radio buttons disappear from it.
        user::Retype(*Editor.rchExpression, "chkAgree and Edit1");
        user::CloseForm(Editor);
    };
    GetParam().Open(*this);
    EXPECT_EQ(Editors, 1);
    EXPECT_EQ(DataTypes, 1);
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_EQ(ReadFile(Path), Original); // nothing on disk until saved

    // Sent to the inspector's list, so saving has to work with the focus away from the form.
    user::PressKey(*Window->lstProperties, 'S', rtl::ssCtrl);
    EXPECT_FALSE(Designer.IsModified());
    EXPECT_FALSE(Window->btnSave->Enabled());
    // Compared with the form written back unchanged: the writer's own layout of long strings aside.
    std::string Unchanged;
    {
        // Opened on the example, not on the scratch file, which already holds the saved changes by
        // now.
        rtl::TFormDesigner Plain;
        ASSERT_TRUE(Plain.Open(Example, EditOptions()));
        Unchanged = rtl::WriteComponentText(*Plain.Root());
    }
    const std::string Saved = ReadFile(Path);
    // Reversed arguments give the lines lost by saving; here the old expression is the only one
    // expected.
    EXPECT_EQ(LinesAdded(Saved, Unchanged),
              (std::vector<std::string>{"    Expression = 'chkAgree and (rbEmail or rbPhone)'"}));
    // Sorted by bytes, as LinesAdded returns them, not in the order of the file. Left and Top
    // repeat the point of the click, and Text the name given to the new edit.
    EXPECT_EQ(LinesAdded(Unchanged, Saved), (std::vector<std::string>{
                                                "      'Edit1;TEdit;Edit1;2;5;1;1;;;'",
                                                "    Expression = 'chkAgree and Edit1'",
                                                "    Height = 21",
                                                "    Left = 200",
                                                "    TabOrder = 11",
                                                "    Text = 'Edit1'",
                                                "    Top = 156",
                                                "    Width = 121",
                                                "  end",
                                                "  object Edit1: TEdit",
                                            }));

    EXPECT_EQ(Saved.substr(0, Saved.find('\n')), "object frmSignup: TfrmSignup"); // the root's own class

    // And it reads back as it was left.
    rtl::TFormDesigner Again;
    // Opens the saved file from disk, so the checks cover reading as well as writing.
    ASSERT_TRUE(Again.Open(Path, EditOptions()));
    auto* K = dynamic_cast<TKorvane*>(Again.Root()->FindComponent("Korvane1"));
    ASSERT_NE(K, nullptr);
    EXPECT_EQ(K->Expression(), "chkAgree and Edit1");
    EXPECT_EQ(K->GetValidationList()->Count(), 11);
}

// Double-clicking the validator must bring up the error box instead of the editor, and answering
// No on closing must leave the file alone.
TEST_F(FormDesigner, AValidatorOnADataModuleGetsTheClassicErrorAndTheFileStaysUnlessSaved)
{
    const std::string Module = "object dmData: TDataModule\n"
                               "  Left = 10\n"
                               "  Top = 20\n"
                               "  object Korvane1: TKorvane\n"
                               "    Version = '1.0.0'\n"
                               "    ValidateVisible = True\n"
                               "    ExpressionSeverity = svNone\n"
                               "    Left = 8\n"
                               "    Top = 8\n"
                               "  end\n"
                               "end\n";
    std::ofstream(Path, std::ios::binary) << Module;
    // Dropped before the new file replaces the form, and built again once the data module is open.
    Window.reset();
    ASSERT_TRUE(Designer.Open(Path, EditOptions()));
    // There is a root but no form: a data module is not a TForm, and the error below is about just
    // that.
    EXPECT_EQ(Designer.Form(), nullptr);
    Window = std::make_unique<rtl::TfrmFormDesigner>(Designer);
    Headless().ClearTranscript();
    // Four pixels inside the icon of the validator, which the text above puts at 8, 8.
    Designer.DblClick(12, 12);
    EXPECT_EQ(Headless().Transcript(),
              std::vector<rtl::TMessageRecord>{ErrorBox("The parent for TKorvane has to be TForm")});
    EXPECT_TRUE(Designer.IsModified()); // the editor tells the designer all the same
    // Answers the question about saving with No, so CloseQuery agrees to close without writing.
    Headless().MessageAnswer = [](const rtl::TMessageRecord&, rtl::TMsgDlgButtons) { return rtl::mrNo; };
    EXPECT_TRUE(Designer.CloseQuery());
    EXPECT_EQ(ReadFile(Path), Module);
}

TEST_F(FormDesigner, AChangedFormAsksBeforeClosing)
{
    // Unchanged: closes without a question.
    EXPECT_TRUE(Designer.CloseQuery());
    EXPECT_EQ(Headless().Transcript(), std::vector<rtl::TMessageRecord>{});

    ClickOn(Named<rtl::TEdit>("edtName"));
    Designer.MoveSelection(0, 4);
    // The handler below holds this variable by reference, so changing it later changes the answer
    // to the next question.
    int Answer = rtl::mrCancel;
    std::vector<rtl::TMsgDlgButtons> Offered;
    Headless().MessageAnswer = [&](const rtl::TMessageRecord&, rtl::TMsgDlgButtons Buttons)
    {
        Offered.push_back(Buttons);
        return Answer;
    };
    user::CloseForm(*Window); // Cancel: stays open
    EXPECT_TRUE(Window->Visible());
    ASSERT_EQ(Headless().Transcript().size(), 1U);
    EXPECT_EQ(Headless().Transcript()[0],
              (rtl::TMessageRecord{rtl::TMsgDlgType::mtConfirmation,
                                   "Save changes to " + Path.substr(Path.rfind('/') + 1) + "?"}));
    // Checks the buttons offered along with the text; Offered was filled by the handler when the
    // question came up.
    EXPECT_EQ(Offered[0], rtl::mbYes | rtl::mbNo | rtl::mbCancel);
    EXPECT_EQ(ReadFile(Path), Original);

    Answer = rtl::mrYes; // saves, then closes
    user::CloseForm(*Window);
    EXPECT_FALSE(Window->Visible());
    EXPECT_FALSE(Designer.IsModified());
    EXPECT_NE(ReadFile(Path), Original);
    // The move by 4 brings the edit's Top to 20. Searching with the leading spaces and the line
    // end keeps longer numbers such as 200 from matching.
    EXPECT_NE(ReadFile(Path).find("    Top = 20\n"), std::string::npos);
}

// A save that fails must report it once and change nothing: the form stays modified, the file name
// stays, and the file on disk keeps its bytes.
TEST_F(FormDesigner, AFailedSaveShowsTheWritersErrorAndKeepsTheOldFile)
{
    ClickOn(Named<rtl::TEdit>("edtName"));
    // Makes the form modified, without which the check of IsModified after each failure would mean
    // nothing.
    Designer.MoveSelection(4, 0);
    struct TCase
    {
        const char* Name;
        std::string Target;
    };
    const std::string Directory = Scratch("a-directory");
    mkdir(Directory.c_str(), 0755);
    // Neither target can be written as a file: one lies in a directory that was never made, the
    // other is itself a directory.
    const std::vector<TCase> Cases = {{"no such directory", Scratch("missing") + "/signup.dfm"},
                                      {"a directory as the file", Directory}};
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Headless().ClearTranscript();
        EXPECT_FALSE(Designer.SaveAs(C.Target));
        ASSERT_EQ(Headless().Transcript().size(), 1U);
        EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
        EXPECT_FALSE(Headless().Transcript()[0].Text.empty());
        EXPECT_TRUE(Designer.IsModified());
        // The designer takes over a new file name only when the save succeeds, so a later Save
        // still goes to the old file.
        EXPECT_EQ(Designer.FileName(), Path); // still the file it was
    }
    rmdir(Directory.c_str());

    // Yes on closing with a save that fails: the error, and the designer stays open.
    Headless().MessageAnswer = [](const rtl::TMessageRecord& Box, rtl::TMsgDlgButtons)
    { return Box.DlgType == rtl::TMsgDlgType::mtConfirmation ? rtl::mrYes : rtl::mrOk; };
    // Plays the file dialog: it fills in the target and returns true, as if the user had chosen a
    // name.
    Designer.OnAskFileName = [&](std::string& Target)
    {
        Target = Directory;
        return true;
    };
    // Made again because the cases above end by removing it; the target has to be a directory for
    // the save to fail.
    mkdir(Directory.c_str(), 0755);
    EXPECT_TRUE(Designer.SaveAsAsked() == false);
    rmdir(Directory.c_str());
    EXPECT_EQ(ReadFile(Path), Original);
}

TEST_F(FormDesigner, AnInheritedFormOpensOnItsAncestorAndIsSavedAsItsDifferences)
{
    const std::string Base = Scratch("base.dfm");
    // The ancestor gets a file of its own. TearDown deletes only the file at Path, so this test
    // removes Base itself at the end.
    std::ofstream(Base, std::ios::binary) << "object frmBase: TForm\n"
                                             "  Caption = 'Base'\n"
                                             "  object edtName: TEdit\n"
                                             "    Left = 8\n"
                                             "  end\n"
                                             "end\n";
    // Mixes both kinds of entry: edtName is "inherited" and changes a control of the ancestor,
    // while edtAge is an "object" that exists only here.
    const std::string Child = "inherited frmChild: TForm\n"
                              "  Caption = 'Child'\n"
                              "  inherited edtName: TEdit\n"
                              "    Left = 16\n"
                              "  end\n"
                              "  object edtAge: TEdit\n"
                              "    Left = 8\n"
                              "    Top = 40\n"
                              "  end\n"
                              "end\n";
    std::ofstream(Path, std::ios::binary) << Child;
    // No window is built again, as this test works through Designer alone.
    Window.reset();
    // This form of Open takes the ancestor files as a list before the options.
    ASSERT_TRUE(Designer.Open(Path, {Base}, EditOptions()));
    EXPECT_TRUE(Designer.Inherited());
    EXPECT_EQ(Designer.Root()->Name(), "frmChild");
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Left(), 16); // the ancestor's control, as the form changes it
    EXPECT_EQ(Named<rtl::TEdit>("edtAge").Top(), 40);

    Designer.Select(&Named<rtl::TEdit>("edtAge"));
    Designer.MoveSelection(4, 0);
    ASSERT_TRUE(Designer.Save());
    // Still inherited, with the differences only: the ancestor's control as this form changes it, the
    // form's own control as the writer writes a new one.
    EXPECT_EQ(ReadFile(Path), "inherited frmChild: TForm\n"
                              "  Caption = 'Child'\n"
                              "  inherited edtName: TEdit\n"
                              "    Left = 16\n"
                              "  end\n"
                              "  object edtAge: TEdit\n"
                              "    Left = 12\n"
                              "    Top = 40\n"
                              "    Width = 121\n"
                              "    Height = 21\n"
                              "    TabOrder = 1\n"
                              "  end\n"
                              "end\n");
    std::remove(Base.c_str());
}

// What the platform does not model is kept as read and written back in its place.
TEST_F(FormDesigner, WhatThePlatformDoesNotModelIsSavedAsRead)
{
    // Holds an unknown property on the root, an unknown class with a collection, and an unknown
    // property in the middle of a known edit.
    const std::string Text = "object frmVendor: TfrmVendor\n"
                             "  Caption = 'Vendor'\n"
                             "  VendorTheme = vtDark\n"
                             "  object grdOrders: TVendorGrid\n"
                             "    Left = 8\n"
                             "    Top = 8\n"
                             "    Columns = <\n"
                             "      item\n"
                             "        Title = 'Order'\n"
                             "      end>\n"
                             "  end\n"
                             "  object edtName: TEdit\n"
                             "    Left = 8\n"
                             "    Top = 100\n"
                             "    Width = 121\n"
                             "    Height = 21\n"
                             "    Ctl3D = False\n"
                             "    TabOrder = 0\n"
                             "  end\n"
                             "end\n";
    std::ofstream(Path, std::ios::binary) << Text;
    Window.reset();
    ASSERT_TRUE(Designer.Open(Path, EditOptions()));
    Designer.Select(&Named<rtl::TEdit>("edtName"));
    // Moves the edit that carries the unknown Ctl3D, so a changed property and a kept one have to
    // be written side by side.
    Designer.MoveSelection(0, 4);
    ASSERT_TRUE(Designer.Save());
    const std::string Saved = ReadFile(Path);
    EXPECT_EQ(Saved.substr(0, Saved.find('\n')), "object frmVendor: TfrmVendor");
    // Each piece starts and ends with a line break, so whole lines with their indentation must
    // match. The last one is the moved edit: 100 + 4 = 104.
    for (const char* Kept :
         {"\n  VendorTheme = vtDark\n", "\n  object grdOrders: TVendorGrid\n    Left = 8\n    Top = 8\n",
          "\n    Columns = <\n      item\n        Title = 'Order'\n      end>\n", "\n    Ctl3D = False\n",
          "\n    Top = 104\n"})
        EXPECT_NE(Saved.find(Kept), std::string::npos) << Kept << " in\n" << Saved;
}

TEST_F(FormDesigner, AFileThatCannotBeReadIsAnErrorBoxAndTheOpenFormStays)
{
    const std::string Broken = Scratch("broken.dfm");
    // The text is well formed, but the second line gives a string where Width takes a number; the
    // message has to name that line.
    std::ofstream(Broken, std::ios::binary) << "object Form1: TForm\n  Width = 'wide'\nend\n";
    // Kept as a pointer, so the check further down proves that the very same form is still open
    // and not one read again.
    rtl::TComponent* Before = Designer.Root();
    Headless().ClearTranscript();
    EXPECT_FALSE(Designer.Open(Broken, EditOptions()));
    ASSERT_EQ(Headless().Transcript().size(), 1U);
    EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
    EXPECT_NE(Headless().Transcript()[0].Text.find("line 2"), std::string::npos)
        << Headless().Transcript()[0].Text;
    EXPECT_EQ(Designer.Root(), Before);
    // A path without a file is refused in the same way, by returning false.
    EXPECT_FALSE(Designer.Open(Scratch("nowhere.dfm"), EditOptions()));
    std::remove(Broken.c_str());
}

} // namespace
} // namespace korvane::test
