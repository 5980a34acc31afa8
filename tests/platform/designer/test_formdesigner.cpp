// The form designer on a form of platform controls, played headlessly: the palette, placing, selecting,
// moving and deleting on the form, the object inspector and registered editors, the surface it drives,
// saving and the question on closing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/Timer.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/designer/DesignSurface.h>
#include <korvane/platform/designer/DesignerWindow.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/ObjectInspector.h>

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// Tests compare these bytes as they stand, so they need not form a real picture.
const std::string FakeBitmap = "BM-the-timer's-picture";

// Two edits, a group box to place into, and a timer whose icon sits at 16, 264.
const std::string Sample = "object frmSample: TForm\n"
                           "  Left = 200\n"
                           "  Top = 120\n"
                           "  BorderStyle = bsDialog\n"
                           "  Caption = 'Sample'\n"
                           "  ClientHeight = 300\n"
                           "  ClientWidth = 360\n"
                           "  Font.Name = 'MS Sans Serif'\n"
                           "  object edtName: TEdit\n"
                           "    Left = 120\n"
                           "    Top = 16\n"
                           "    Width = 220\n"
                           "    Height = 21\n"
                           "    TabOrder = 0\n"
                           "  end\n"
                           "  object edtAge: TEdit\n"
                           "    Left = 120\n"
                           "    Top = 156\n"
                           "    Width = 60\n"
                           "    Height = 21\n"
                           "    TabOrder = 1\n"
                           "  end\n"
                           "  object Timer1: TTimer\n"
                           "    Interval = 500\n"
                           "    Left = 16\n"
                           "    Top = 264\n"
                           "  end\n"
                           "end\n";

// Binary mode keeps line ends as they are in the file, which the byte-for-byte comparisons need. A
// file that cannot be opened gives an empty string, and the real-form test uses that to decide
// whether to skip.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// The process id keeps test processes that run side by side from writing to each other's files.
// Name separates the files within one process. The caller removes what it creates.
std::string Scratch(const std::string& Name)
{
    return ::testing::TempDir() + "korvane_formdesigner_" + std::to_string(getpid()) + "_" + Name;
}

// Options that let a form be read without its own code: unknown content is kept, unknown handler
// names are accepted, and a root of an unknown class such as TfrmVendor is built as a plain TForm.
rtl::TReadOptions EditOptions()
{
    rtl::TReadOptions O;
    O.KeepUnknown = true;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    return O;
}

// A list the timer streams itself, edited only in its dialog, for one timer at a time.
class TTimerItemsEditor : public rtl::TPropertyEditor
{
  public:
    using TPropertyEditor::TPropertyEditor;
    // paDialog with paReadOnly gives a row whose value box is disabled while its ellipsis button
    // works. As paMultiSelect is absent, the row disappears when two timers are selected.
    rtl::TPropertyAttributes GetAttributes() override { return rtl::paDialog | rtl::paReadOnly; }
    std::string GetValue() override { return "(Timer items)"; }
    void Edit() override
    {
        ++Edits;
        Designer()->Modified();
    }
    // Static because the designer creates the editor objects itself and a test never holds one.
    // SetUp sets it back to zero.
    static inline int Edits = 0;
};

// A double-click on a timer: counted, and the form changed.
class TTimerEditor : public rtl::TComponentEditor
{
  public:
    using TComponentEditor::TComponentEditor;
    void Edit() override
    {
        ++Edits;
        Designer()->Modified();
    }
    // Static for the same reason as the count in TTimerItemsEditor, and likewise reset in SetUp.
    static inline int Edits = 0;
};

class FormDesigner : public ::testing::Test
{
  protected:
    // The order matters: the registry is emptied before it is filled, the file is written before
    // it is opened, and the window comes last, on a designer that already has its form, palette
    // and pictures.
    void SetUp() override
    {
        // Some tests count message boxes from the start without clearing the transcript, so each
        // test has to begin with a fresh backend.
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        rtl::ClearDesignRegistry();
        rtl::RegisterStandardPalette();
        // "Items" is not a published property of the timer. This registration by name is what
        // gives it a row in the inspector.
        rtl::RegisterPropertyEditor<TTimerItemsEditor>("TTimerItems", rtl::TTimer::StaticClass(), "Items");
        rtl::RegisterComponentEditor<TTimerEditor>(rtl::TTimer::StaticClass());
        TTimerItemsEditor::Edits = 0;
        TTimerEditor::Edits = 0;
        Path = Scratch("sample.dfm");
        Original = Sample;
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Open reads it.
        std::ofstream(Path, std::ios::binary) << Original;
        // Only the timer gets a picture, and an empty string stands for none. Comparing addresses
        // is enough because StaticClass returns the one info object of the class.
        Designer.BitmapSource = [](const rtl::TClassInfo& C)
        { return &C == &rtl::TTimer::StaticClass() ? FakeBitmap : std::string(); };
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a designer
        // without a form.
        ASSERT_TRUE(Designer.Open(Path, EditOptions()));
        Window = std::make_unique<rtl::TfrmFormDesigner>(Designer);
        Window->Show();
    }
    void TearDown() override
    {
        // The window goes first, while the registry and the backend it was built on are still in
        // place.
        Window.reset();
        rtl::ClearDesignRegistry();
        rtl::SetBackend(nullptr);
        std::remove(Path.c_str());
    }

    // Dereferences the result, so it may be called only while the headless backend is the current
    // one.
    static rtl::THeadlessBackend& Headless() { return *rtl::HeadlessBackend(); }
    // Finds a component of the open form by name and type. A missing name and a wrong type both
    // give null from the cast and are reported under the name. The reference lasts only until that
    // component is deleted or another form is opened.
    template <class T> T& Named(const std::string& Name)
    {
        auto* C = dynamic_cast<T*>(Designer.Root()->FindComponent(Name));
        EXPECT_NE(C, nullptr) << Name;
        return *C;
    }
    rtl::TTimer& Timer() { return Named<rtl::TTimer>("Timer1"); }
    // A click in the middle of a component on the form.
    void ClickOn(const rtl::TComponent& C, rtl::TShiftState Shift = 0)
    {
        // The rectangle is in the form's coordinates, also for a control inside a container. For
        // edtName it runs from 120 to 340 and from 16 to 37, so the click lands at (230, 26).
        const rtl::TRect R = Designer.DesignRect(C);
        Designer.MouseDown((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, Shift);
        // Released at the very point of the press, so the designer sees a click and not a drag.
        Designer.MouseUp((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }
    void ChooseRow(const std::string& Property)
    {
        // RowOf gives -1 when the selection has no such row. Picking the row in the list, as a
        // user would, is what makes the window show the matching value control.
        const int Row = Window->RowOf(Property);
        ASSERT_GE(Row, 0) << Property;
        user::Pick(*Window->lstProperties, Row);
    }
    std::string RowValue(const std::string& Property)
    {
        const int Row = Window->RowOf(Property);
        // "(none)" tells a missing row from one that is there with a blank value, such as an event
        // without a handler.
        return Row < 0 ? "(none)" : Window->Rows()[static_cast<std::size_t>(Row)].Value;
    }

    std::string Path;
    std::string Original;
    rtl::TFormDesigner Designer;
    // Declared after Designer, which it refers to, so that it is also destroyed before it.
    std::unique_ptr<rtl::TfrmFormDesigner> Window;
};

TEST_F(FormDesigner, OpensUnchangedWithTheFormSelected)
{
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Designer.Root()});
    EXPECT_FALSE(Designer.IsModified());
    EXPECT_FALSE(Window->btnSave->Enabled());
    // The caption carries the file name without its directory, and no " *" while nothing has
    // changed.
    EXPECT_EQ(Window->Caption(), "Form designer - " + Path.substr(Path.rfind('/') + 1));
    EXPECT_EQ(Window->lblSelection->Caption(), "frmSample: TForm");
    EXPECT_EQ(RowValue("Caption"), "Sample");
    EXPECT_EQ(RowValue("Font.Name"), "MS Sans Serif");
    EXPECT_EQ(RowValue("BorderStyle"), "bsDialog");
}

TEST_F(FormDesigner, ThePaletteShowsEveryPageAndPlacesWithUniqueNames)
{
    std::vector<std::string> Pages;
    for (int I = 0; I < Window->cmbPage->Items().Count(); ++I)
        Pages.push_back(Window->cmbPage->Items()[I]);
    EXPECT_EQ(Pages,
              (std::vector<std::string>{"Standard", "Additional", "Win32", "System", "Dialogs", "Samples"}));
    // The palette shows one page at a time, so the page is picked before its button is looked up.
    user::Pick(*Window->cmbPage, "System");
    rtl::TBitBtn* Button = Window->PaletteButton("TTimer");
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->Glyph().FileBytes(), FakeBitmap); // the class's picture
    EXPECT_EQ(Button->Hint(), "TTimer");

    user::Click(*Button);
    EXPECT_EQ(Designer.PaletteClass(), &rtl::TTimer::StaticClass());
    // The press alone places the component; no release is needed. The point becomes the icon's top
    // left corner.
    Designer.MouseDown(300, 20, 0);
    auto* Placed = dynamic_cast<rtl::TTimer*>(Designer.Root()->FindComponent("Timer2")); // Timer1 is taken
    ASSERT_NE(Placed, nullptr);
    EXPECT_EQ(Placed->Owner(), Designer.Root());
    EXPECT_EQ(Placed->DesignLeft(), 300);
    EXPECT_EQ(Placed->DesignTop(), 20);
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Placed});
    EXPECT_EQ(Designer.PaletteClass(), nullptr); // one placement a choice
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_TRUE(Window->btnSave->Enabled());
    EXPECT_EQ(Window->Caption().substr(Window->Caption().size() - 2), " *");
    // Ten pixels in from the icon's corner at (300, 20), so the hit test has to use the icon's
    // area and not just its origin.
    EXPECT_EQ(Designer.ComponentAt(310, 30), Placed); // its icon

    // A control goes into the container under the click, at the click, showing its name.
    user::Pick(*Window->cmbPage, "Standard");
    user::Click(*Window->PaletteButton("TGroupBox"));
    // Empty form at this point, so the group box becomes a child of the form with its corner at
    // (10, 60).
    Designer.MouseDown(10, 60, 0);
    auto& Group = Named<rtl::TGroupBox>("GroupBox1");
    user::Click(*Window->PaletteButton("TEdit"));
    // This point lies inside the new group box, which makes it the parent. Left and Top are then
    // relative to it: 20 - 10 = 10 and 80 - 60 = 20.
    Designer.MouseDown(20, 80, 0);
    auto& Edit = Named<rtl::TEdit>("Edit1");
    EXPECT_EQ(Edit.Parent(), &Group);
    EXPECT_EQ(Edit.Left(), 10);
    EXPECT_EQ(Edit.Top(), 20);
    EXPECT_EQ(Edit.Text(), "Edit1");
    // Back in the form's coordinates: the group's 10 plus the edit's own 10.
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
            // Has to be set again for each class, since a placement uses up the choice.
            Designer.SetPaletteClass(Class);
            // Spreads the clicks over x from 4 to 181 and then starts again, which stays within
            // the 360 wide form. The sixth, with five placed, lands at 4 + 3 * 5 = 19. A y of 4
            // keeps clear of edtName, whose Top is 16.
            Designer.MouseDown(4 + 3 * static_cast<int>(Placed.size() % 60), 4, 0);
            ASSERT_EQ(Designer.Selection().size(), 1U);
            // A placement selects the new component alone, so the front of the selection is the
            // one just made. Its class must be this very one, not a descendant.
            ASSERT_EQ(&Designer.Selection().front()->ClassType(), Class);
            Placed.push_back(Designer.Selection().front()->Name());
        }
    // Guards against an empty or nearly empty palette, with which the loops above would check next
    // to nothing.
    EXPECT_GT(Placed.size(), 40U);
    ASSERT_TRUE(Designer.Save());
    // A second designer starts with no form, so whatever it finds below was read from the saved
    // file.
    rtl::TFormDesigner Again;
    ASSERT_TRUE(Again.Open(Path, EditOptions()));
    for (const std::string& Name : Placed)
        EXPECT_NE(Again.Root()->FindComponent(Name), nullptr) << Name;
}

TEST_F(FormDesigner, ClicksSelectDragsMoveAndDeleteDeletes)
{
    auto& Name = Named<rtl::TEdit>("edtName");
    auto& Age = Named<rtl::TEdit>("edtAge");
    ClickOn(Name);
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{&Name});
    EXPECT_EQ(Window->lblSelection->Caption(), "edtName: TEdit");
    EXPECT_FALSE(Designer.IsModified()); // a click alone changes nothing
    ClickOn(Timer());
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{&Timer()}); // its icon at Left, Top

    // The controls are inert: typing on the form is the designer's, not the edit's.
    ClickOn(Name);
    // False means the designer has no use for the key. Delete, further down, returns true.
    EXPECT_FALSE(Designer.KeyDown('A', 0));
    EXPECT_EQ(Name.Text(), "");

    // Shift adds to the selection instead of replacing it, and the order is that of the clicks.
    ClickOn(Age, rtl::ssShift);
    EXPECT_EQ(Designer.Selection(), (std::vector<rtl::TComponent*>{&Name, &Age}));
    const rtl::TRect R = Designer.DesignRect(Age);
    // Pressing without Shift on a control that is already selected keeps the whole selection;
    // otherwise edtName would be dropped here and would not move along.
    Designer.MouseDown(R.Left + 2, R.Top + 2, 0);
    Designer.MouseMove(R.Left + 7, R.Top + 4);
    // The distance runs from press to release: 12 - 2 = 10 each way. So edtAge goes from (120,
    // 156) to (130, 166), and the step in between leaves no trace in the result.
    Designer.MouseUp(R.Left + 12, R.Top + 12);
    EXPECT_EQ(Age.Left(), 130); // both moved by (10, 10)
    EXPECT_EQ(Age.Top(), 166);
    EXPECT_EQ(Name.Left(), 130);
    EXPECT_TRUE(Designer.IsModified());

    EXPECT_TRUE(Designer.KeyDown(rtl::VK_DELETE, 0));
    // Name and Age refer to deleted components from here on, so the checks search by name instead
    // of using them.
    EXPECT_EQ(Designer.Root()->FindComponent("edtName"), nullptr);
    EXPECT_EQ(Designer.Root()->FindComponent("edtAge"), nullptr);
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Designer.Root()});
    Designer.KeyDown(rtl::VK_DELETE, 0); // the form itself stays
    EXPECT_NE(Designer.Root(), nullptr);
}

TEST_F(FormDesigner, TheInspectorShowsAndEditsValuesOfEveryKind)
{
    ClickOn(Named<rtl::TEdit>("edtName"));
    ChooseRow("Text");
    // Retype only changes the text in the box. The property keeps its old value until Enter is
    // pressed, as the next check shows.
    user::Retype(*Window->edtValue, "Ada");
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Text(), ""); // applied with Enter
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Text(), "Ada");
    EXPECT_TRUE(Designer.IsModified());

    ChooseRow("Font.Style");
    user::Retype(*Window->edtValue, "[fsBold, fsItalic]");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(RowValue("Font.Style"), "[fsBold, fsItalic]");

    Designer.Select(Designer.Root());
    ChooseRow("BorderStyle");
    // A property with a fixed set of values gets the combo box in place of the edit, and picking
    // an entry applies it at once, without Enter.
    EXPECT_TRUE(Window->cmbValue->Visible());
    EXPECT_EQ(Window->cmbValue->Text(), "bsDialog");
    user::Pick(*Window->cmbValue, "bsSizeable");
    EXPECT_EQ(Designer.Form()->BorderStyle(), rtl::TFormBorderStyle::bsSizeable);

    ClickOn(Timer());
    EXPECT_EQ(RowValue("Interval"), "500");
    EXPECT_EQ(RowValue("Enabled"), "True");
    EXPECT_EQ(RowValue("OnTimer"), "");
    EXPECT_EQ(RowValue("Items"), "(Timer items)"); // registered by name, not published
    ChooseRow("Enabled");
    EXPECT_TRUE(Window->cmbValue->Visible());
    user::Pick(*Window->cmbValue, "False");
    EXPECT_FALSE(Timer().Enabled());
    ChooseRow("Items");
    EXPECT_TRUE(Window->btnEllipsis->Enabled());
    EXPECT_FALSE(Window->edtValue->Enabled()); // only its dialog edits it
    user::Click(*Window->btnEllipsis);
    // Counts the call made through the ellipsis button. The value box is disabled for this row, so
    // the button is its way in.
    EXPECT_EQ(TTimerItemsEditor::Edits, 1);
    ChooseRow("OnTimer");
    user::Retype(*Window->edtValue, "Timer1Timer");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(RowValue("OnTimer"), "Timer1Timer");

    // A value the property does not take: the error box, nothing changed.
    ClickOn(Named<rtl::TEdit>("edtAge"));
    ChooseRow("TabOrder");
    user::Retype(*Window->edtValue, "many");
    // Drops earlier boxes so that the transcript holds just what this one entry causes.
    Headless().ClearTranscript();
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(Headless().Transcript(),
              std::vector<rtl::TMessageRecord>{ErrorBox("Invalid property value: 'many' for TabOrder")});
    EXPECT_EQ(Named<rtl::TEdit>("edtAge").TabOrder(), 1);
    ChooseRow("Name");
    // This name belongs to the other edit. Names on a form are unique, so the change is refused
    // with an error box and the component keeps its old name.
    user::Retype(*Window->edtValue, "edtName");
    Headless().ClearTranscript();
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    ASSERT_EQ(Headless().Transcript().size(), 1U);
    EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
    EXPECT_EQ(Named<rtl::TEdit>("edtAge").Name(), "edtAge");
}

// An event row takes a typed name, and drops down the handlers the form already has beside it.
TEST_F(FormDesigner, AnEventRowOffersTheFormsHandlersBesideTheTypedName)
{
    ClickOn(Named<rtl::TEdit>("edtName"));
    ChooseRow("OnChange");
    EXPECT_TRUE(Window->edtValue->Visible());
    EXPECT_FALSE(Window->cmbHandler->Visible()); // the form has none yet

    ClickOn(Timer());
    ChooseRow("OnTimer");
    user::Retype(*Window->edtValue, "Timer1Timer");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    // The form's own events count as well: FormCreate is set on the root, and the list for edtName
    // offers it beside the timer's handler.
    Designer.Select(Designer.Root());
    ChooseRow("OnCreate");
    user::Retype(*Window->edtValue, "FormCreate");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);

    ClickOn(Named<rtl::TEdit>("edtName"));
    ChooseRow("OnChange");
    ASSERT_TRUE(Window->cmbHandler->Visible());
    EXPECT_TRUE(Window->edtValue->Visible());
    EXPECT_EQ(Window->cmbHandler->Items().Text(), "FormCreate\r\nTimer1Timer\r\n"); // sorted, each once
    // Nothing is preselected, since edtName has no handler for this event yet.
    EXPECT_EQ(Window->cmbHandler->ItemIndex(), -1);
    user::Pick(*Window->cmbHandler, "Timer1Timer");
    EXPECT_EQ(RowValue("OnChange"), "Timer1Timer");
    EXPECT_EQ(Window->edtValue->Text(), "Timer1Timer");
    // Picking from the list makes a single undo step, so one Undo takes the row all the way back
    // to blank while edtName stays selected.
    ASSERT_TRUE(Designer.Undo()); // one step, as a typed name is
    EXPECT_EQ(RowValue("OnChange"), "");

    // Rows of other kinds have no such list.
    ChooseRow("Text");
    EXPECT_FALSE(Window->cmbHandler->Visible());
}

TEST_F(FormDesigner, SeveralSelectedShowOnlyWhatTheirEditorsAllow)
{
    user::Pick(*Window->cmbPage, "System");
    user::Click(*Window->PaletteButton("TTimer"));
    // Places Timer2 and leaves it selected, so the Shift click on Timer1 makes a selection of two.
    Designer.MouseDown(300, 20, 0);
    ClickOn(Timer(), rtl::ssShift);
    ASSERT_EQ(Designer.Selection().size(), 2U);
    EXPECT_EQ(Window->lblSelection->Caption(), "2 components selected");
    // The row is left out because TTimerItemsEditor does not set paMultiSelect.
    EXPECT_EQ(Window->RowOf("Items"), -1); // its editor is for one component only
    EXPECT_EQ(Window->RowOf("Name"), -1);
    // Timer1 has 500 from the file and Timer2 the interval a new timer starts with. Different
    // values show as blank, and typing one sets it on both.
    EXPECT_EQ(RowValue("Interval"), ""); // they differ
    ChooseRow("Interval");
    user::Retype(*Window->edtValue, "250");
    user::PressKey(*Window->edtValue, rtl::VK_RETURN);
    EXPECT_EQ(Timer().Interval(), 250);
    EXPECT_EQ(Named<rtl::TTimer>("Timer2").Interval(), 250);
}

TEST_F(FormDesigner, ADoubleClickRunsTheRegisteredEditorOfWhatIsUnderIt)
{
    const rtl::TRect R = Designer.DesignRect(Timer());
    Designer.DblClick(R.Left + 4, R.Top + 4);
    EXPECT_EQ(TTimerEditor::Edits, 1);
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{&Timer()});
    EXPECT_TRUE(Designer.IsModified());                                 // the editor told the designer
    // EditComponent reports whether it found an editor to run. For the edit it finds none, so the
    // timer editor's count stays at 1.
    EXPECT_FALSE(Designer.EditComponent(Named<rtl::TEdit>("edtName"))); // no editor for an edit
    EXPECT_EQ(TTimerEditor::Edits, 1);
}

// ---- the surface the designer drives ----

// A surface that records what the designer tells it.
class TRecordingSurface : public rtl::TDesignSurface
{
  public:
    using TDesignSurface::TDesignSurface;
    void Refresh() override { ++Refreshes; }
    // Tests compare this count before and after a step, because how many refreshes a single click
    // causes is not fixed here.
    int Refreshes = 0;
};

TEST_F(FormDesigner, TheSurfaceIsRefreshedOnEveryChangeUntilItGoes)
{
    // Constructing a surface attaches it to the designer; no separate call is made.
    auto First = std::make_unique<TRecordingSurface>(Designer);
    EXPECT_EQ(Designer.Surface(), First.get());
    ClickOn(Named<rtl::TEdit>("edtName"));
    const int AfterSelect = First->Refreshes;
    EXPECT_GT(AfterSelect, 0);
    Designer.MoveSelection(0, 4);
    EXPECT_GT(First->Refreshes, AfterSelect);
    const int AfterMove = First->Refreshes;
    ASSERT_TRUE(Designer.Save());
    EXPECT_GT(First->Refreshes, AfterMove);   // the title
    EXPECT_NE(Window->Caption().back(), '*'); // the designer's window heard it too

    // A second surface takes over; the first one leaving does not detach it.
    auto Second = std::make_unique<TRecordingSurface>(Designer);
    // Destroying a surface detaches it only if it is still the current one. Without that check,
    // First would clear the pointer that now belongs to Second.
    First.reset();
    EXPECT_EQ(Designer.Surface(), Second.get());
    Designer.MoveSelection(0, 4);
    // Exactly one: neither being attached nor First's end refreshed it, and one move causes one
    // refresh.
    EXPECT_EQ(Second->Refreshes, 1);
    Second.reset();
    EXPECT_EQ(Designer.Surface(), nullptr);
    // With no surface attached the move must still work, so the designer may not count on having
    // one.
    Designer.MoveSelection(0, 4); // nothing left to refresh
}

// What a surface draws: the frames of shown controls, the icons of the others with their pictures, then
// the selection, each standing for its component.
TEST_F(FormDesigner, TheMarksFrameControlsShowIconsAndThenTheSelection)
{
    auto& Name = Named<rtl::TEdit>("edtName");
    auto& Age = Named<rtl::TEdit>("edtAge");
    // A hidden control gets no outline, which is why edtAge is missing from the expected marks.
    Age.SetVisible(false);
    ClickOn(Name);
    ClickOn(Timer(), rtl::ssShift);
    using K = rtl::TDesignMark::TKind;
    // One expected mark. The rectangle is not listed, as the loop takes it from DesignRect for the
    // component concerned.
    struct TExpected
    {
        K Kind;
        const rtl::TComponent* Component;
        std::string Text;
        std::string Bitmap;
    };
    // The order is part of the check: a surface that draws the marks in turn puts the selection on
    // top. Selection marks carry neither text nor picture, because the outline or icon before them
    // already does.
    const std::vector<TExpected> Expected = {{K::mkOutline, &Name, "edtName", ""},
                                             {K::mkIcon, &Timer(), "Timer1", FakeBitmap},
                                             {K::mkSelection, &Name, "", ""},
                                             {K::mkSelection, &Timer(), "", ""}};
    const std::vector<rtl::TDesignMark> Marks = Designer.Marks();
    // Fatal on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(Marks.size(), Expected.size());
    for (std::size_t I = 0; I < Marks.size(); ++I)
    {
        SCOPED_TRACE(I);
        EXPECT_EQ(Marks[I].Kind, Expected[I].Kind);
        EXPECT_EQ(Marks[I].Component, Expected[I].Component);
        EXPECT_EQ(Marks[I].Text, Expected[I].Text);
        EXPECT_EQ(Marks[I].Bitmap, Expected[I].Bitmap);
        EXPECT_EQ(Marks[I].Rect, Designer.DesignRect(*Expected[I].Component));
    }
    // A check with fixed numbers from the sample file. The comparison in the loop would also pass
    // if DesignRect and Marks were wrong in the same way.
    EXPECT_EQ(Marks[1].Rect, (rtl::TRect{16, 264, 16 + rtl::IconSize, 264 + rtl::IconSize}));
}

TEST_F(FormDesigner, TheSurfacesCloseRequestClosesTheDesignersWindowAfterAsking)
{
    ClickOn(Named<rtl::TEdit>("edtName"));
    // The move marks the form as changed. Without it, closing would ask nothing.
    Designer.MoveSelection(0, 4);
    Headless().MessageAnswer = [](const rtl::TMessageRecord&, rtl::TMsgDlgButtons) { return rtl::mrCancel; };
    Designer.RequestClose();
    EXPECT_TRUE(Window->Visible());
    ASSERT_EQ(Headless().Transcript().size(), 1U);
    EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtConfirmation);
    Headless().MessageAnswer = [](const rtl::TMessageRecord&, rtl::TMsgDlgButtons) { return rtl::mrNo; };
    // Answering No closes the window without saving, so the file still holds the original text.
    // This is the second question in the transcript.
    Designer.RequestClose();
    EXPECT_FALSE(Window->Visible());
    EXPECT_EQ(ReadFile(Path), Original);

    Window.reset(); // without the designer's window a request changes nothing
    Designer.RequestClose();
    // Still the two questions from before: the third request asked nothing, as the window that
    // asks is gone.
    EXPECT_EQ(Headless().Transcript().size(), 2U);
}

TEST_F(FormDesigner, AChangedFormAsksBeforeClosing)
{
    // Unchanged: closes without a question.
    EXPECT_TRUE(Designer.CloseQuery());
    EXPECT_EQ(Headless().Transcript(), std::vector<rtl::TMessageRecord>{});

    ClickOn(Named<rtl::TEdit>("edtName"));
    Designer.MoveSelection(0, 4);
    int Answer = rtl::mrCancel;
    std::vector<rtl::TMsgDlgButtons> Offered;
    // Captures by reference, so changing Answer below changes the reply without installing a new
    // handler, and Offered collects the buttons of each question.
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
    EXPECT_EQ(Offered[0], rtl::mbYes | rtl::mbNo | rtl::mbCancel);
    EXPECT_EQ(ReadFile(Path), Original);

    Answer = rtl::mrYes; // saves, then closes
    user::CloseForm(*Window);
    EXPECT_FALSE(Window->Visible());
    EXPECT_FALSE(Designer.IsModified());
    EXPECT_NE(ReadFile(Path), Original);
    // The move took edtName from 16 to 20. Four spaces of indent and the line end tie the match to
    // a control's own Top, so the form's "Top = 120" cannot satisfy it.
    EXPECT_NE(ReadFile(Path).find("    Top = 20\n"), std::string::npos);
}

TEST_F(FormDesigner, AFailedSaveShowsTheWritersErrorAndKeepsTheOldFile)
{
    ClickOn(Named<rtl::TEdit>("edtName"));
    // Makes the form changed, so that IsModified staying true after each failed save means
    // something.
    Designer.MoveSelection(4, 0);
    struct TCase
    {
        const char* Name;
        std::string Target;
    };
    const std::string Directory = Scratch("a-directory");
    mkdir(Directory.c_str(), 0755);
    // Two ways for a write to fail: the parent directory does not exist, or the target name is
    // itself a directory.
    const std::vector<TCase> Cases = {{"no such directory", Scratch("missing") + "/signup.dfm"},
                                      {"a directory as the file", Directory}};
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Headless().ClearTranscript();
        // A failed save returns false, shows one error box and leaves both the changed mark and
        // the file name alone, so the user can try again elsewhere.
        EXPECT_FALSE(Designer.SaveAs(C.Target));
        ASSERT_EQ(Headless().Transcript().size(), 1U);
        EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
        EXPECT_FALSE(Headless().Transcript()[0].Text.empty());
        EXPECT_TRUE(Designer.IsModified());
        EXPECT_EQ(Designer.FileName(), Path); // still the file it was
    }
    rmdir(Directory.c_str());

    // Yes on closing with a save that fails: the error, and the designer stays open.
    Headless().MessageAnswer = [](const rtl::TMessageRecord& Box, rtl::TMsgDlgButtons)
    { return Box.DlgType == rtl::TMsgDlgType::mtConfirmation ? rtl::mrYes : rtl::mrOk; };
    // Takes the place of the file dialog: it fills in the chosen name, and true means that one was
    // chosen. The directory is chosen again, so this save fails as well.
    Designer.OnAskFileName = [&](std::string& Target)
    {
        Target = Directory;
        return true;
    };
    // The directory was removed after the loop, so it has to be made again for the write to fail
    // in the same way.
    mkdir(Directory.c_str(), 0755);
    EXPECT_TRUE(Designer.SaveAsAsked() == false);
    rmdir(Directory.c_str());
    // Neither SaveAs nor SaveAsAsked touched the file the form was opened from.
    EXPECT_EQ(ReadFile(Path), Original);
}

TEST_F(FormDesigner, AnInheritedFormOpensOnItsAncestorAndIsSavedAsItsDifferences)
{
    const std::string Base = Scratch("base.dfm");
    std::ofstream(Base, std::ios::binary) << "object frmBase: TForm\n"
                                             "  Caption = 'Base'\n"
                                             "  object edtName: TEdit\n"
                                             "    Left = 8\n"
                                             "  end\n"
                                             "end\n";
    // An "inherited" entry changes something the ancestor already has; an "object" entry adds
    // something new. The child moves edtName from 8 to 16 and brings its own edtAge.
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
    // From here on the test drives the designer directly and needs no window.
    Window.reset();
    // The ancestor files are passed apart from the form's own file, and Save writes only to the
    // latter.
    ASSERT_TRUE(Designer.Open(Path, {Base}, EditOptions()));
    EXPECT_TRUE(Designer.Inherited());
    EXPECT_EQ(Designer.Root()->Name(), "frmChild");
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Left(), 16); // the ancestor's control, as the form changes it
    EXPECT_EQ(Named<rtl::TEdit>("edtAge").Top(), 40);

    Designer.Select(&Named<rtl::TEdit>("edtAge"));
    // Moves edtAge from 8 to 12, the one changed number expected among the lines the file already
    // had.
    Designer.MoveSelection(4, 0);
    // Places at the given point without the palette or the mouse. The name Edit1 is free, and the
    // TabOrder of 2 follows the two edits already there.
    ASSERT_NE(Designer.Place(rtl::TEdit::StaticClass(), 8, 80), nullptr);
    ASSERT_TRUE(Designer.Save());
    // Still inherited, with the differences only: the ancestor's control as this form changes it, the
    // form's own control with what its file held (the moved Left in its place), the placed control as
    // the writer writes a new one.
    EXPECT_EQ(ReadFile(Path), "inherited frmChild: TForm\n"
                              "  Caption = 'Child'\n"
                              "  inherited edtName: TEdit\n"
                              "    Left = 16\n"
                              "  end\n"
                              "  object edtAge: TEdit\n"
                              "    Left = 12\n"
                              "    Top = 40\n"
                              "  end\n"
                              "  object Edit1: TEdit\n"
                              "    Left = 8\n"
                              "    Top = 80\n"
                              "    Width = 121\n"
                              "    Height = 21\n"
                              "    TabOrder = 2\n"
                              "    Text = 'Edit1'\n"
                              "  end\n"
                              "end\n");
    // TearDown removes only Path, so the ancestor file is removed here.
    std::remove(Base.c_str());
}

// What the platform does not model is kept as read and written back in its place.
TEST_F(FormDesigner, WhatThePlatformDoesNotModelIsSavedAsRead)
{
    // Unknown on several levels: the root's class, a property of the form, a whole component with
    // a collection inside, and one property of a known control.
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
    // A real change, so that the save has something new to write: Top goes from 100 to 104, and
    // everything unknown must come through around it.
    Designer.MoveSelection(0, 4);
    ASSERT_TRUE(Designer.Save());
    const std::string Saved = ReadFile(Path);
    // In memory the root is a plain TForm, by way of OnUnknownRootClass, but the file must keep
    // the class name it came with.
    EXPECT_EQ(Saved.substr(0, Saved.find('\n')), "object frmVendor: TfrmVendor");
    // Each fragment starts with a line break, which ties it to a whole line and its indent. The
    // longer ones also check that neighbouring lines stayed together and in order.
    for (const char* Kept :
         {"\n  VendorTheme = vtDark\n", "\n  object grdOrders: TVendorGrid\n    Left = 8\n    Top = 8\n",
          "\n    Columns = <\n      item\n        Title = 'Order'\n      end>\n", "\n    Ctl3D = False\n",
          "\n    Top = 104\n"})
        EXPECT_NE(Saved.find(Kept), std::string::npos) << Kept << " in\n" << Saved;
}

TEST_F(FormDesigner, AFileThatCannotBeReadIsAnErrorBoxAndTheOpenFormStays)
{
    const std::string Broken = Scratch("broken.dfm");
    // A string where Width takes a number makes the reader fail on the second line, and the error
    // text has to name that line.
    std::ofstream(Broken, std::ios::binary) << "object Form1: TForm\n  Width = 'wide'\nend\n";
    // Kept to compare addresses later: the same root object means the open form was not even
    // reloaded.
    rtl::TComponent* Before = Designer.Root();
    Headless().ClearTranscript();
    EXPECT_FALSE(Designer.Open(Broken, EditOptions()));
    ASSERT_EQ(Headless().Transcript().size(), 1U);
    EXPECT_EQ(Headless().Transcript()[0].DlgType, rtl::TMsgDlgType::mtError);
    EXPECT_NE(Headless().Transcript()[0].Text.find("line 2"), std::string::npos)
        << Headless().Transcript()[0].Text;
    EXPECT_EQ(Designer.Root(), Before);
    // A file that does not exist is refused in the same way as one with bad contents.
    EXPECT_FALSE(Designer.Open(Scratch("nowhere.dfm"), EditOptions()));
    std::remove(Broken.c_str());
}

// The designer's window undoes and redoes from its lists and buttons; its value box keeps the keys.
TEST_F(FormDesigner, CtrlZAndCtrlYInTheDesignersWindowUndoAndRedo)
{
    Designer.Select(&Named<rtl::TEdit>("edtName"));
    Designer.MoveSelection(5, 0);
    // In the value box Ctrl+Z belongs to the text being typed, so the form's move from 120 to 125
    // stays.
    user::PressKey(*Window->edtValue, 'Z', rtl::ssCtrl);
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Left(), 125);
    user::PressKey(*Window->lstProperties, 'Z', rtl::ssCtrl);
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Left(), 120);
    // Undoing the only change brings back the unchanged state, so the " *" is gone from the
    // caption.
    EXPECT_EQ(Window->Caption(), "Form designer - " + Path.substr(Path.rfind('/') + 1));
    // Redo is sent to a different control than undo was, to show that the keys work across the
    // window's lists.
    user::PressKey(*Window->cmbPage, 'Y', rtl::ssCtrl);
    EXPECT_EQ(Named<rtl::TEdit>("edtName").Left(), 125);
    EXPECT_EQ(Window->lblSelection->Caption(), "edtName: TEdit");
}

} // namespace
// A real application's form, opened on its ancestor forms and saved untouched, is the same file.
TEST(FormDesignerRealForm, AnUnchangedFormIsSavedAsItsOwnBytes)
{
    // The directory comes from a macro that has to be defined when this is compiled.
    const std::string Dir = KORVANE_REAL_FORMS;
    const std::string Form = ReadFile(Dir + "/FmFindTextDlg.dfm");
    // An empty result means the file is not there. The test is then skipped, not failed, so it can
    // run on machines without these forms.
    if (Form.empty()) GTEST_SKIP() << "no real forms at " << Dir;
    // This test has no fixture, so it registers the classes itself. It needs neither a palette nor
    // a window.
    rtl::RegisterPlatformClasses();
    std::vector<std::string> Ancestors;
    for (const char* A :
         {"FmBase.dfm", "FmHelpAware.dfm", "FmGenericDlg.dfm", "FmGenericModalDlg.dfm", "FmGenericOKDlg.dfm"})
        Ancestors.push_back(Dir + "/" + A);
    // Works on a copy, so saving never writes to the real form. The ancestors are read from where
    // they are.
    const std::string Path = Scratch("real.dfm");
    std::ofstream(Path, std::ios::binary) << Form;
    {
        // The inner block ends the designer's life before the file is compared, so the check sees
        // what is left on disk once it is gone.
        rtl::TFormDesigner Designer;
        ASSERT_TRUE(Designer.Open(Path, Ancestors, EditOptions()));
        ASSERT_TRUE(Designer.Save());
    }
    // Compares the whole content, so a difference in order, spacing or line ends fails the test
    // too.
    EXPECT_EQ(ReadFile(Path), Form);
    std::remove(Path.c_str());
}

} // namespace korvane::test
