// The package in the platform's form designer, on the example form: the validator on the palette and in
// the object inspector, the Validation Editor from a double-click or the inspector, and the form saved
// with exactly what was changed.
#include <gtest/gtest.h>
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
#include <korvane/design/DataTypeDialog.h>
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

// KORVANE_TEST_DATA has to be a string literal, since the compiler joins it to the path after it.
// The tests only read this form; SetUp copies it to a scratch file, and that copy is what gets
// edited and saved.
const std::string Example = KORVANE_TEST_DATA "/../../examples/signup.dfm";
// Marker text instead of a real picture. BitmapSource hands it out for TKorvane alone, so finding
// the same bytes in a button's glyph shows that they came from there.
const std::string FakeBitmap = "BM-the-validator's-picture";

// Binary mode keeps the line ends as they are, because the tests compare whole files byte for
// byte. A file that cannot be opened yields an empty string, not an error.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// The process id keeps test programs running side by side off each other's files. Within one
// process the same Name gives the same path again, so a test has to remove what it creates.
std::string Scratch(const std::string& Name)
{
    return ::testing::TempDir() + "korvane_designer_" + std::to_string(getpid()) + "_" + Name;
}

// Lets a form open without the program it belongs to: every unknown handler name is accepted, and
// an unknown root class such as TfrmSignup is opened as a TForm.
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
    // Counts each distinct line of a text. A closing bracket after a quote is cut off first, so
    // 'a;') and 'a;' count as the same line.
    auto Lines = [](const std::string& Text)
    {
        std::map<std::string, int> Count;
        std::istringstream In(Text);
        for (std::string L; std::getline(In, L);)
            ++Count[L.ends_with("')") ? L.substr(0, L.size() - 1) : L];
        return Count;
    };
    // Cannot be const: looking up a line that A lacks inserts it with the count 0, so all its
    // copies in B count as added.
    auto Before = Lines(A);
    std::vector<std::string> Added;
    // With two copies in A and five in B the inner loop runs from 2 to 4 and adds three. The map
    // hands out its lines in byte order, so the expected lists in the tests have to be sorted the
    // same way.
    for (auto& [Line, N] : Lines(B))
        for (int I = Before[Line]; I < N; ++I)
            Added.push_back(Line);
    return Added;
}

// Gives each test its own scratch copy of the example form, opened in Designer with a designer
// window on top. The backend and the design registry outlive the fixture, so they are reset both
// before and after a test.
class ValidatorInDesigner : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        // Must come before the two registrations below, or the classes of an earlier test would
        // still be listed. The standard palette goes in before Register, and the page order the
        // tests expect has the package last.
        rtl::ClearDesignRegistry();
        rtl::RegisterStandardPalette();
        Register();
        Path = Scratch("signup.dfm");
        Original = ReadFile(Example);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Open reads it.
        std::ofstream(Path, std::ios::binary) << Original;
        Designer.BitmapSource = [](const rtl::TClassInfo& C)
        { return &C == &TKorvane::StaticClass() ? FakeBitmap : std::string(); };
        // A failure here leaves SetUp and skips the test body, but TearDown still runs; Window is
        // then null, which reset accepts.
        ASSERT_TRUE(Designer.Open(Path, EditOptions()));
        Window = std::make_unique<rtl::TfrmFormDesigner>(Designer);
        Window->Show();
    }
    void TearDown() override
    {
        // The window was built on Designer, so it goes first, while Designer and the registry are
        // still there.
        Window.reset();
        rtl::ClearDesignRegistry();
        rtl::SetBackend(nullptr);
        std::remove(Path.c_str());
    }

    static rtl::THeadlessBackend& Headless() { return *rtl::HeadlessBackend(); }
    // Uses EXPECT_NE because the ASSERT macros need a function returning void. The name has to
    // exist on the form with a type that casts to T.
    template <class T> T& Named(const std::string& Name)
    {
        auto* C = dynamic_cast<T*>(Designer.Root()->FindComponent(Name));
        EXPECT_NE(C, nullptr) << Name;
        return *C;
    }
    // Looks the validator up on each call, so it also finds the right object after a test has
    // reopened the form.
    TKorvane& Validator() { return Named<TKorvane>("Korvane1"); }
    // A click in the middle of a component on the form.
    void ClickOn(const rtl::TComponent& C, rtl::TShiftState Shift = 0)
    {
        const rtl::TRect R = Designer.DesignRect(C);
        // Press and release at the same point, so the designer sees a click and not a drag.
        Designer.MouseDown((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, Shift);
        Designer.MouseUp((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }
    // The assertion leaves only this helper, not the calling test, which goes on with the row
    // chosen before.
    void ChooseRow(const std::string& Property)
    {
        const int Row = Window->RowOf(Property);
        ASSERT_GE(Row, 0) << Property;
        user::Pick(*Window->lstProperties, Row);
    }
    // A property without a row gives "(none)", so a test can tell it from a row whose value is
    // empty.
    std::string RowValue(const std::string& Property)
    {
        const int Row = Window->RowOf(Property);
        return Row < 0 ? "(none)" : Window->Rows()[static_cast<std::size_t>(Row)].Value;
    }

    std::string Path;
    // The example's bytes as copied by SetUp; comparing them with the file at Path shows whether
    // anything was written.
    std::string Original;
    // Declared before Window and therefore destroyed after it, whichever way the test ends.
    rtl::TFormDesigner Designer;
    std::unique_ptr<rtl::TfrmFormDesigner> Window;
};

// The package's page, after the designer's own, with the validator's picture; a placed validator takes
// the next free name and shows as an icon.
TEST_F(ValidatorInDesigner, TheValidatorIsOnThePackagesPageAndPlacesAsAnIcon)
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
    // The button only arms the designer with a class; the component is created by the next press
    // on the form.
    EXPECT_EQ(Designer.PaletteClass(), &TKorvane::StaticClass());
    Designer.MouseDown(300, 20, 0);
    auto* Placed = dynamic_cast<TKorvane*>(Designer.Root()->FindComponent("Korvane2")); // Korvane1 is taken
    ASSERT_NE(Placed, nullptr);
    EXPECT_EQ(Placed->Owner(), Designer.Root());
    EXPECT_EQ(Placed->DesignLeft(), 300);
    EXPECT_EQ(Placed->DesignTop(), 20);
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Placed});
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_EQ(Designer.ComponentAt(310, 30), Placed); // its icon
    // The placement above has used up the palette choice, so this click selects instead of placing
    // another validator.
    ClickOn(Validator());
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{&Validator()}); // its icon at Left, Top
}

// Goes through the ways a row can be edited: a list for an enumeration, a dialog behind the
// ellipsis button, and typed text for an event.
TEST_F(ValidatorInDesigner, TheInspectorShowsAndEditsTheValidator)
{
    ClickOn(Validator());
    EXPECT_EQ(RowValue("Expression"), "chkAgree and (rbEmail or rbPhone)");
    EXPECT_EQ(RowValue("ValidateVisible"), "True");
    EXPECT_EQ(RowValue("BeforeValidate"), "");
    EXPECT_EQ(RowValue("Components"), "(Validate Components)");
    ChooseRow("ExpressionSeverity");
    EXPECT_TRUE(Window->cmbValue->Visible());
    EXPECT_EQ(Window->cmbValue->Text(), "svError");
    // Picking from the list applies the value at once, whereas text typed into edtValue is applied
    // with Enter.
    user::Pick(*Window->cmbValue, "svWarning");
    EXPECT_EQ(Validator().ExpressionSeverity(), TSeverity::svWarning);
    ChooseRow("Components");
    EXPECT_TRUE(Window->btnEllipsis->Enabled());
    EXPECT_FALSE(Window->edtValue->Enabled()); // only its dialog edits it
    ChooseRow("AfterValidate");
    user::Retype(*Window->edtValue, "Korvane1After");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(RowValue("AfterValidate"), "Korvane1After");
    EXPECT_TRUE(Designer.IsModified());
}

TEST_F(ValidatorInDesigner, SeveralValidatorsShowOnlyWhatTheirEditorsAllow)
{
    user::Pick(*Window->cmbPage, "Quarnel");
    user::Click(*Window->PaletteButton("TKorvane"));
    Designer.MouseDown(300, 20, 0);
    // The validator just placed is still selected, so one click with Shift is enough to make two.
    ClickOn(Validator(), rtl::ssShift);
    ASSERT_EQ(Designer.Selection().size(), 2U);
    EXPECT_EQ(Window->lblSelection->Caption(), "2 components selected");
    EXPECT_EQ(Window->RowOf("Components"), -1); // its editor is for one component only
    // Names are unique on a form, so one value could not be given to both.
    EXPECT_EQ(Window->RowOf("Name"), -1);
    // Empty, not "(none)": the row is there but has no common value to show.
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
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ between entries.
    const char* Name;
    // Takes the base fixture because EditAndSave is declared only further down; the lambdas in
    // Entries capture nothing and so convert to this pointer.
    void (*Open)(ValidatorInDesigner&);
};

// Runs one test body once for each way of opening the Validation Editor. The two openers are
// public because the lambdas in Entries call them from outside the class.
class EditAndSave : public ValidatorInDesigner, public ::testing::WithParamInterface<TEntry>
{
  public:
    void DoubleClickValidator()
    {
        const rtl::TRect R = Designer.DesignRect(Validator());
        Designer.DblClick(R.Left + 4, R.Top + 4);
    }
    // The order matters: the click fills the inspector with the validator's rows, and the button
    // acts on the row chosen there.
    void EllipsisOfComponents()
    {
        ClickOn(Validator());
        ChooseRow("Components");
        user::Click(*Window->btnEllipsis);
    }
};

// The downcasts hold only because the test passes *this, which is an EditAndSave; a plain
// ValidatorInDesigner must not be passed.
const TEntry Entries[] = {
    {"DoubleClick", [](ValidatorInDesigner& F) { static_cast<EditAndSave&>(F).DoubleClickValidator(); }},
    {"InspectorEllipsis",
     [](ValidatorInDesigner& F) { static_cast<EditAndSave&>(F).EllipsisOfComponents(); }},
};

INSTANTIATE_TEST_SUITE_P(From, EditAndSave, ::testing::ValuesIn(Entries),
                         [](const ::testing::TestParamInfo<TEntry>& Info)
                         { return std::string(Info.param.Name); });

// A new field on the form, its rule added through the picker with an integer data type, the expression
// typed: the file read back holds exactly that, everything else as before.
TEST_P(EditAndSave, ARuleAddedThroughThePickerIsSavedWithNothingElseChanged)
{
    user::Click(*Window->PaletteButton("TEdit"));
    Designer.MouseDown(200, 156, 0);
    ASSERT_NE(Designer.Root()->FindComponent("Edit1"), nullptr);

    int Editors = 0, DataTypes = 0;
    // Plays the user for each modal form. The data type form comes up while the editor is being
    // worked, so the handler is entered again from within itself and has to sort out that form
    // first.
    Headless().ModalHandler = [&](rtl::TCustomForm& F)
    {
        if (auto* Properties = dynamic_cast<TfrmProperties*>(&F))
        {
            ++DataTypes;
            user::Pick(*Properties->grpData, 5); // Integer
            user::CloseForm(*Properties);
            return;
        }
        // Casting to a reference throws std::bad_cast, so a modal form of some other kind fails
        // the test instead of passing unnoticed.
        auto& Editor = dynamic_cast<TfrmValidationEditor&>(F);
        ++Editors;
        user::ChoosePopup(*Editor.lstComponent, "Add Component");
        ASSERT_NE(frmAvailableComponent, nullptr);
        rtl::TListBox& Offered = *frmAvailableComponent->lstComponent;
        ASSERT_GE(Offered.ItemIndexOf("Edit1 : TEdit"), 0);
        user::DoubleClickItem(Offered, Offered.ItemIndexOf("Edit1 : TEdit"));
        user::Pick(*Editor.lstComponent, "Edit1 : TEdit");
        user::Click(*Editor.btnAdvanced);
        user::Retype(*Editor.rchExpression, "chkAgree and Edit1");
        user::CloseForm(Editor);
    };
    GetParam().Open(*this);
    EXPECT_EQ(Editors, 1);
    EXPECT_EQ(DataTypes, 1);
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_EQ(ReadFile(Path), Original); // nothing on disk until saved

    // Ctrl+S goes to the inspector's list, which shows that the shortcut does not need the focus
    // on the form.
    user::PressKey(*Window->lstProperties, 'S', rtl::ssCtrl);
    EXPECT_FALSE(Designer.IsModified());
    EXPECT_FALSE(Window->btnSave->Enabled());
    // Compared with the form written back unchanged, which keeps the file's bytes: the rule list the user
    // changed is written in the writer's own layout, which breaks the long rule in two.
    std::string Unchanged;
    {
        // A second designer reads the example itself and only writes it to a string, so neither
        // the example nor the edited form is touched.
        rtl::TFormDesigner Plain;
        ASSERT_TRUE(Plain.Open(Example, EditOptions()));
        Unchanged = rtl::WriteComponentText(*Plain.Root());
    }
    const std::string Saved = ReadFile(Path);
    EXPECT_EQ(Unchanged, Original);
    // With the arguments this way round the result is what the save took away.
    EXPECT_EQ(LinesAdded(Saved, Unchanged),
              (std::vector<std::string>{
                  "      'edtBirth;TMaskEdit;Date of birth;2;2;dd/mm/yyyy;/;01/01/1900;Today;'",
                  "    Expression = 'chkAgree and (rbEmail or rbPhone)'"}));
    // Only copies beyond those already there are listed, so a line such as "  end", which occurs
    // throughout the form, shows up once for the new edit. Left and Top are the point of the
    // click, 200 and 156.
    EXPECT_EQ(LinesAdded(Unchanged, Saved),
              (std::vector<std::string>{
                  "      ",
                  "        'ay;'",
                  "        'edtBirth;TMaskEdit;Date of birth;2;2;dd/mm/yyyy;/;01/01/1900;Tod' +",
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
    // Reads the file in a fresh designer, so the checks below see what is on disk and not what is
    // still in memory.
    ASSERT_TRUE(Again.Open(Path, EditOptions()));
    auto* K = dynamic_cast<TKorvane*>(Again.Root()->FindComponent("Korvane1"));
    ASSERT_NE(K, nullptr);
    EXPECT_EQ(K->Expression(), "chkAgree and Edit1");
    EXPECT_EQ(K->GetValidationList()->Count(), 11);
}

TEST_F(ValidatorInDesigner, AValidatorOnADataModuleGetsTheClassicErrorAndTheFileStaysUnlessSaved)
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
    // Overwrites the scratch copy made by SetUp, so TearDown removes this file too.
    std::ofstream(Path, std::ios::binary) << Module;
    Window.reset();
    ASSERT_TRUE(Designer.Open(Path, EditOptions()));
    EXPECT_EQ(Designer.Form(), nullptr);
    Window = std::make_unique<rtl::TfrmFormDesigner>(Designer);
    Headless().ClearTranscript();
    // The validator stands at 8, 8, so this point lies four pixels inside its icon.
    Designer.DblClick(12, 12);
    EXPECT_EQ(Headless().Transcript(),
              std::vector<rtl::TMessageRecord>{ErrorBox("The parent for TKorvane has to be TForm")});
    EXPECT_TRUE(Designer.IsModified()); // the editor tells the designer all the same
    Headless().MessageAnswer = [](const rtl::TMessageRecord&, rtl::TMsgDlgButtons) { return rtl::mrNo; };
    EXPECT_TRUE(Designer.CloseQuery());
    EXPECT_EQ(ReadFile(Path), Module);
}

// Escape closes the editor from any of its controls; what it changed is one step to undo.
TEST_F(ValidatorInDesigner, EscapeClosesTheValidationEditorAndUndoTakesItsChangesBack)
{
    // Counts the calls of the handler: a second one means that the form is still open after
    // Escape.
    int Shown = 0;
    Headless().ModalHandler = [&](rtl::TCustomForm& F)
    {
        auto& Editor = dynamic_cast<TfrmValidationEditor&>(F);
        if (++Shown > 1) return; // still open: Escape did not close it
        user::Retype(*Editor.edtExprMessage, "Agree first");
        user::PressKey(*Editor.rchExpression, rtl::VK_ESCAPE);
    };
    const std::string Before = Validator().ExpressionMessage();
    ASSERT_TRUE(Designer.EditComponent(Validator()));
    // The handler refers to the local Shown, so it is taken out before that goes out of scope.
    Headless().ModalHandler = nullptr;
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Validator().ExpressionMessage(), "Agree first");
    // One step has to be enough, and CanUndo below confirms that nothing else was recorded.
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Validator().ExpressionMessage(), Before);
    EXPECT_FALSE(Designer.CanUndo());
}

// ---- rules follow their controls ----

std::vector<std::string> RuleNames(const TKorvane& Validator)
{
    // Joins both names because they can differ: the rule of edtAge reads "edtAge/Age".
    std::vector<std::string> Names;
    for (const TValidComp* Rule : *Validator.GetValidationList())
        Names.push_back(Rule->Name + "/" + Rule->FieldName);
    return Names;
}

// Renaming in the inspector renames the rule and the word in the expression; undo brings both back.
TEST_F(ValidatorInDesigner, ARenamedControlTakesItsRuleAndItsWordInTheExpression)
{
    struct TCase
    {
        const char* Control;
        const char* NewName;
        const char* Expression; // after, from "chkAgree and (rbEmail or rbPhone)"
        const char* Rule;       // the renamed rule's Name/FieldName
    };
    // A field name equal to the control's name is renamed with it, as in "rbMail/rbMail"; one that
    // differs, such as Age, stays.
    const std::vector<TCase> Cases = {
        {"rbEmail", "rbMail", "chkAgree and (rbMail or rbPhone)", "rbMail/rbMail"},
        {"chkAgree", "chkTerms", "chkTerms and (rbEmail or rbPhone)", "chkTerms/chkTerms"},
        {"edtAge", "edtYears", "chkAgree and (rbEmail or rbPhone)", "edtYears/Age"}, // its own field name
        {"lblName", "lblFullName", "chkAgree and (rbEmail or rbPhone)", ""},         // no rule
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Control);
        // Reads the scratch file again, which this test never saves, so each case starts from the
        // same names.
        ASSERT_TRUE(Designer.Open(Path, EditOptions()));
        const std::vector<std::string> Before = RuleNames(Validator());
        Designer.Select(&Named<rtl::TControl>(Case.Control));
        ASSERT_TRUE(rtl::SetPropertyValue(Designer, "Name", Case.NewName));
        EXPECT_EQ(Validator().Expression(), Case.Expression);
        const std::vector<std::string> After = RuleNames(Validator());
        EXPECT_EQ(After.size(), Before.size());
        if (*Case.Rule)
            EXPECT_NE(std::find(After.begin(), After.end(), Case.Rule), After.end());
        else
            EXPECT_EQ(After, Before);
        ASSERT_TRUE(Designer.Undo());
        EXPECT_EQ(Validator().Expression(), "chkAgree and (rbEmail or rbPhone)");
        EXPECT_EQ(RuleNames(Validator()), Before);
    }
}

TEST_F(ValidatorInDesigner, TheExpressionIsRenamedByWholeWordsInAnyCase)
{
    // Set directly on the component to get words in mixed case, words touching brackets, and
    // longer words that contain the name.
    Validator().SetExpression("RBEMAIL AND(rbEmail)or rbEmailX or xrbEmail or (NOT rbemail)");
    Designer.Select(&Named<rtl::TControl>("rbEmail"));
    ASSERT_TRUE(rtl::SetPropertyValue(Designer, "Name", "rbMail"));
    // Each whole word takes the new spelling, while rbEmailX, xrbEmail, the operators and the
    // spacing stay as typed.
    EXPECT_EQ(Validator().Expression(), "rbMail AND(rbMail)or rbEmailX or xrbEmail or (NOT rbMail)");
}

TEST_F(ValidatorInDesigner, ADeletedControlTakesItsRulesAlongAndUndoBringsThemBack)
{
    const std::vector<std::string> Before = RuleNames(Validator());
    Designer.Select(&Named<rtl::TControl>("edtAge"));
    // The second argument adds to the selection instead of replacing it.
    Designer.Select(&Named<rtl::TControl>("cmbCountry"), true);
    Designer.DeleteSelection();
    std::vector<std::string> Expected = Before;
    std::erase(Expected, "edtAge/Age");
    std::erase(Expected, "cmbCountry/Country");
    EXPECT_EQ(RuleNames(Validator()), Expected);
    // A single undo brings back both controls and both rules, so deleting a selection is one step.
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(RuleNames(Validator()), Before);
    EXPECT_NE(Designer.Root()->FindComponent("edtAge"), nullptr);
}

} // namespace
} // namespace korvane::test
