// The object inspector's editors as a user drives them in the designer's window, headlessly: the value's
// editor over its row (lists, check boxes, colours, typed text), and the dialogs (string list editor,
// collection editor, font dialog, image picker). Each edit is checked in the saved form and undone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsViews.h>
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

namespace user = rtl::user;

// Each test edits some part of this form. It has to be exactly the text that the designer writes
// when saving, since ExpectSavedAndUndone compares the whole file with it once the edits are
// undone. New components or properties must therefore stand in the order and layout that Save
// gives them.
const std::string Form = "object frmFiles: TForm\n"
                         "  Caption = 'Files'\n"
                         "  VendorTheme = vtDark\n"
                         "  object cmbSize: TComboBox\n"
                         "    Left = 8\n"
                         "    Top = 8\n"
                         "    Items.Strings = (\n"
                         "      'Small'\n"
                         "      'Large')\n"
                         "  end\n"
                         "  object memNotes: TMemo\n"
                         "    Left = 8\n"
                         "    Top = 40\n"
                         "    Lines.Strings = (\n"
                         "      'one')\n"
                         "  end\n"
                         "  object lvFiles: TListView\n"
                         "    Left = 8\n"
                         "    Top = 120\n"
                         "    Columns = <\n"
                         "      item\n"
                         "        Caption = 'Name'\n"
                         "      end\n"
                         "      item\n"
                         "        Caption = 'Size'\n"
                         "      end>\n"
                         "    ViewStyle = vsReport\n"
                         "  end\n"
                         "  object sbMain: TStatusBar\n"
                         "    Panels = <\n"
                         "      item\n"
                         "        Text = 'Ready'\n"
                         "      end>\n"
                         "  end\n"
                         "  object hdrTop: THeaderControl\n"
                         "    Sections = <>\n"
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

// Reads in binary, so line ends are compared as they were written. A file that can't be opened
// gives an empty string, which then fails the comparison in the test.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Opens the form from a real file in the designer's window, so an edit passes from the inspector's
// controls to the designer and by Save back to that file. Tests act on Window's controls as a user
// would, and read the results from Designer and from the file.
class InspectorEditors : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        // The process id keeps test programs running side by side from writing each other's file.
        // The tests of one process reuse the name one after another.
        Path = ::testing::TempDir() + "korvane_inspector_editors_" + std::to_string(getpid()) + ".dfm";
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before OpenForm reads it.
        std::ofstream(Path, std::ios::binary) << Form;
        ASSERT_TRUE(Window.OpenForm(Path));
        // Opening must not count as a step: the tests undo until nothing is left and expect the
        // form as it was opened.
        ASSERT_FALSE(Designer.CanUndo());
    }
    void TearDown() override
    {
        // A handler set by a test may hold references to that test's locals, which are gone by
        // now, so it is dropped before the backend is reset.
        rtl::HeadlessBackend()->ModalHandler = nullptr;
        rtl::SetBackend(nullptr);
        std::remove(Path.c_str());
    }
    void Select(const std::string& Name)
    {
        // The form is matched by its own name first; other names are looked up among its
        // components. Tests select again after undoing, since undo puts new components in place of
        // the old ones.
        Designer.Select(Name == Designer.Root()->Name() ? Designer.Root()
                                                        : Designer.Root()->FindComponent(Name));
    }
    // Chooses a property's row in the list, as a click on it does.
    void Choose(const std::string& Property)
    {
        // The row is looked up on each call, because unfolding, filtering or another selection
        // shifts the rows. A failed ASSERT leaves just this helper, and the calling test goes on.
        const int Row = Window.RowOf(Property);
        ASSERT_GE(Row, 0) << Property;
        ASSERT_TRUE(user::Pick(*Window.lstProperties, Row)) << Property;
    }
    std::string Saved()
    {
        // Save writes over the file that SetUp made, so each call gives the form's present state,
        // including the one after undoing.
        EXPECT_TRUE(Designer.Save());
        return ReadFile(Path);
    }
    // Plays the next modal dialog: checks its caption, then does what the user does.
    void Play(const std::string& Caption, std::function<void(rtl::TCustomForm&)> User)
    {
        // Caption and User are copied into the handler, as it runs after Play has returned, inside
        // the click that opens the dialog. The handler stays set until another replaces it.
        // References captured in User itself must still be alive at that click.
        rtl::HeadlessBackend()->ModalHandler = [Caption, User](rtl::TCustomForm& Dialog)
        {
            EXPECT_EQ(Dialog.Caption(), Caption);
            User(Dialog);
        };
    }
    // The saved form has Line, and after undoing every step, the form as it was read again.
    void ExpectSavedAndUndone(const std::string& Line)
    {
        // Line is searched as plain text. A leading line break and the indentation in it pin the
        // property to its nesting level: two spaces for the form's own, four for a component's,
        // six for the menu item's.
        EXPECT_NE(Saved().find(Line), std::string::npos) << Line << " in\n" << ReadFile(Path);
        // Undoing everything also readies the designer for the next case of a loop, which starts
        // from the same form.
        while (Designer.CanUndo())
            Designer.Undo();
        EXPECT_EQ(Saved(), Form);
    }

    std::string Path;
    // Window keeps to this designer, so Designer is declared first: it is built before Window and
    // destroyed after it.
    rtl::TFormDesigner Designer;
    rtl::TfrmFormDesigner Window{Designer};
};

TEST_F(InspectorEditors, EachKindOfValueIsEditedOverItsRowAndUndone)
{
    struct TCase
    {
        const char* Component;
        const char* Property;
        // Runs once the row is chosen and its editor is in place. It gets the window alone, so it
        // must reach the controls through it.
        std::function<void(rtl::TfrmFormDesigner&)> Edit;
        const char* SavedLine;
    };
    // A dotted name reaches into a property: Font.Size is a field of the font, and
    // Font.Style.fsItalic is one element of a set, edited with a check box. Color comes three
    // times, once for each way in: picked from the list, typed, and set in the dialog.
    const TCase Cases[] = {
        {"frmFiles", "BorderStyle", [](auto& W) { user::Pick(*W.cmbValue, "bsDialog"); },
         "\n  BorderStyle = bsDialog\n"},
        {"cmbSize", "Enabled", [](auto& W) { user::Pick(*W.cmbValue, "False"); }, "\n    Enabled = False\n"},
        {"lvFiles", "LargeImages", [](auto& W) { user::Pick(*W.cmbValue, "vilIcons"); },
         "\n    LargeImages = vilIcons\n"},
        {"frmFiles", "Font.Style.fsItalic", [](auto& W) { user::Tick(*W.chkValue); },
         "\n  Font.Style = [fsItalic]\n"},
        {"frmFiles", "Color", [](auto& W) { user::Pick(*W.cmbColor, "clWindow"); }, "\n  Color = clWindow\n"},
        {"frmFiles", "Color",
         [](auto& W)
         {
             // Typed text is taken over on Enter. Hexadecimal 123456 is 1193046 in decimal, the
             // form in which a colour without a name is saved.
             user::Retype(*W.cmbColor, "$00123456");
             user::PressKey(*W.cmbColor, rtl::VK_RETURN);
         },
         "\n  Color = 1193046\n"},
        {"frmFiles", "Color",
         [](auto& W)
         {
             // The lambda captures nothing and so can't call the fixture's Play; it sets the
             // handler itself and checks the caption there.
             rtl::HeadlessBackend()->ModalHandler = [](rtl::TCustomForm& D)
             {
                 EXPECT_EQ(D.Caption(), "Colour");
                 // Red is the lowest byte of a colour, so red 18 with green and blue at 0 is saved
                 // as 18. The unreadable blue must neither stop the dialog from being accepted nor
                 // change that component.
                 user::Retype(D.Component<rtl::TEdit>("edtRed"), "18");
                 user::Retype(D.Component<rtl::TEdit>("edtBlue"), "blue"); // not a number: kept
                 // Enter in this field accepts the dialog; no button is clicked.
                 user::PressKey(D.Component<rtl::TEdit>("edtGreen"), rtl::VK_RETURN);
             };
             user::Click(*W.btnEllipsis);
         },
         "\n  Color = 18\n"},
        {"frmFiles", "Font.Size",
         [](auto& W)
         {
             // The size is in points but the form stores the height in pixels, negative for the
             // height without internal leading: 12 * 96 / 72 = 16 at 96 pixels an inch, hence -16.
             user::Retype(*W.edtValue, "12");
             user::PressKey(*W.edtValue, rtl::VK_RETURN);
         },
         "\n  Font.Height = -16\n"},
        {"miFile", "ImageIndex", [](auto& W) { user::Pick(*W.cmbValue, "0"); }, "\n      ImageIndex = 0\n"},
    };
    // The cases share one window and one designer. Each ends with all its steps undone, so their
    // order doesn't matter.
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(std::string(C.Component) + "." + C.Property);
        Select(C.Component);
        Choose(C.Property);
        // The editor lies over the value column of the chosen row, the others hidden.
        int Shown = 0;
        // The list's type is spelled out because the editors are pointers to different classes,
        // from which no common element type would be deduced.
        for (rtl::TWinControl* E : std::initializer_list<rtl::TWinControl*>{Window.edtValue, Window.cmbValue,
                                                                            Window.cmbColor, Window.chkValue})
            if (E->Visible())
            {
                ++Shown;
                const rtl::TListBox& List = *Window.lstProperties;
                EXPECT_GT(E->Left(), List.Left() + 100);
                EXPECT_LE(E->Left() + E->Width(), List.Left() + List.Width());
                EXPECT_GE(E->Top(), List.Top());
                EXPECT_LE(E->Top() + E->Height(), List.Top() + List.Height());
            }
        // Neither none nor two will do: an editor left over from the previous case's row would be
        // counted here too.
        EXPECT_EQ(Shown, 1);
        C.Edit(Window);
        EXPECT_TRUE(Designer.IsModified());
        ExpectSavedAndUndone(C.SavedLine);
    }
}

TEST_F(InspectorEditors, FontUnfoldsAndItsDialogChangesNameSizeStyleAndColourInOneStep)
{
    Select("frmFiles");
    const int Font = Window.RowOf("Font");
    ASSERT_GE(Font, 0);
    // The number of rows while the font is still folded, to be compared after the double click.
    const std::size_t Folded = Window.Rows().size();
    user::DoubleClickItem(*Window.lstProperties, Font);
    EXPECT_TRUE(Window.View().IsExpanded("Font"));
    EXPECT_GT(Window.Rows().size(), Folded);
    // Sub-rows come directly below their parent, so Font's own index still holds. A row's text is
    // its indentation, the name, a tab and the value; a sub-row is indented by five spaces.
    EXPECT_EQ(Window.lstProperties->Items()[Font + 1], "     Charset\tDEFAULT_CHARSET");

    Choose("Font");
    ASSERT_TRUE(Window.btnEllipsis->Visible());
    Play("Font",
         [](rtl::TCustomForm& D)
         {
             // Four settings are changed before OK, so that the single Undo further down can show
             // they were applied together.
             user::Retype(D.Component<rtl::TComboBox>("cmbFontName"), "Tahoma");
             user::Retype(D.Component<rtl::TEdit>("edtFontSize"), "10");
             user::Tick(D.Component<rtl::TCheckBox>("chkBold"));
             user::Pick(D.Component<rtl::TComboBox>("cmbFontColor"), "clNavy");
             user::Click(D.Component<rtl::TButton>("btnOK"));
         });
    user::Click(*Window.btnEllipsis);
    // F refers into the present form and isn't used after the Undo below, which reads the form
    // back as new components; from there on the font is fetched again.
    const rtl::TFont& F = Designer.Form()->Font();
    EXPECT_EQ(F.Name(), "Tahoma");
    EXPECT_EQ(F.Size(), 10);
    EXPECT_EQ(F.Style(), rtl::fsBold);
    EXPECT_EQ(F.Color(), rtl::clNavy);
    Designer.Undo(); // one step
    EXPECT_EQ(Designer.Form()->Font().Name(), "MS Sans Serif");
    // With nothing left to undo, the name, size, style and colour made up exactly one step.
    EXPECT_FALSE(Designer.CanUndo());

    // Now a new name is typed but the dialog is left with Escape, which must change nothing and
    // add no step. The Font row is still the chosen one after the undo, so the button works
    // without choosing it again.
    Play("Font",
         [](rtl::TCustomForm& D)
         {
             user::Retype(D.Component<rtl::TComboBox>("cmbFontName"), "Arial");
             user::PressKey(D.Component<rtl::TEdit>("edtFontSize"), rtl::VK_ESCAPE);
         });
    user::Click(*Window.btnEllipsis);
    EXPECT_EQ(Designer.Form()->Font().Name(), "MS Sans Serif");
    EXPECT_FALSE(Designer.IsModified());
}

TEST_F(InspectorEditors, TheStringListEditorSavesLinesAndUndoRestoresThem)
{
    struct TCase
    {
        const char* Component;
        const char* Property;
        // The lines the dialog must show on opening. Typed then replaces them with one line more,
        // on which the check of the line count relies.
        std::vector<std::string> Before;
        const char* Typed;
        const char* SavedLines;
    };
    const TCase Cases[] = {
        {"cmbSize",
         "Items",
         {"Small", "Large"},
         "Small\r\nMedium\r\nLarge",
         "    Items.Strings = (\n      'Small'\n      'Medium'\n      'Large')\n"},
        {"memNotes", "Lines", {"one"}, "one\r\ntwo", "    Lines.Strings = (\n      'one'\n      'two')\n"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Component);
        Select(C.Component);
        Choose(C.Property);
        EXPECT_FALSE(Window.edtValue->Enabled()); // only the dialog edits it
        std::vector<std::string> Shown;
        std::string Count;
        // The lambda fills Shown and Count by reference. That holds because the double click below
        // plays the dialog to its end before they go out of scope.
        Play("String List Editor",
             [&](rtl::TCustomForm& D)
             {
                 auto& Memo = D.Component<rtl::TMemo>("memLines");
                 for (int I = 0; I < Memo.Lines().Count(); ++I)
                     Shown.push_back(Memo.Lines()[I]);
                 user::Retype(Memo, C.Typed);
                 // The label is read while the dialog is still open, so it must follow the typing:
                 // cmbSize goes from two lines to \"3 lines\", memNotes from one to \"2 lines\".
                 Count = D.Component<rtl::TLabel>("lblLines").Caption();
                 user::PressKey(Memo, rtl::VK_RETURN, rtl::ssCtrl); // Enter alone is a new line
             });
        // Here a double click on the row opens the dialog; the cancelled edit below uses the
        // button, so both ways in are covered.
        user::DoubleClickItem(*Window.lstProperties, Window.RowOf(C.Property));
        EXPECT_EQ(Shown, C.Before);
        EXPECT_EQ(Count, std::to_string(C.Before.size() + 1) + " lines");
        ExpectSavedAndUndone(C.SavedLines);
    }

    // Cancel must leave the form unmodified. The check means something because the last case above
    // ended undone and saved.
    Select("cmbSize");
    Choose("Items");
    Play("String List Editor",
         [](rtl::TCustomForm& D)
         {
             user::Retype(D.Component<rtl::TMemo>("memLines"), "gone");
             user::Click(D.Component<rtl::TButton>("btnCancel"));
         });
    user::Click(*Window.btnEllipsis);
    EXPECT_FALSE(Designer.IsModified());
}

TEST_F(InspectorEditors, TheCollectionEditorAddsDeletesAndMovesItemsEachAStep)
{
    struct TCase
    {
        const char* Component;
        const char* Property;
        std::vector<std::string> Steps; // a button's name, or "#n" to choose item n, or "=Prop:Value"
        std::vector<std::string> Listed;
        const char* SavedBlock;
        // Choosing an item is no step, while each button and each property value is one: five
        // entries with one \"#0\" among them make four.
        int UndoSteps;
    };
    // For lvFiles: Name, Size gets a third item, which is selected at once and so takes the
    // caption Kind; moving it up gives Name, Kind, Size, and deleting item 0 leaves Kind, Size.
    // For hdrTop the second btnDelete follows without a new choice, so after a deletion the
    // remaining item must be selected.
    const TCase Cases[] = {
        {"lvFiles",
         "Columns",
         {"btnAdd", "=Caption:Kind", "btnUp", "#0", "btnDelete"},
         {"0 - Kind", "1 - Size"},
         "    Columns = <\n      item\n        Caption = 'Kind'\n      end\n      item\n"
         "        Caption = 'Size'\n      end>\n",
         4},
        {"sbMain",
         "Panels",
         {"btnAdd", "=Text:Line 1", "=Width:80", "#0", "btnDown"},
         {"0 - Line 1", "1 - Ready"},
         "    Panels = <\n      item\n        Text = 'Line 1'\n        Width = 80\n      end\n      item\n"
         "        Text = 'Ready'\n      end>\n",
         4},
        {"hdrTop",
         "Sections",
         {"btnAdd", "btnAdd", "=Text:Second", "#0", "btnDelete", "btnDelete"},
         {},
         "    Sections = <>\n",
         5},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Component);
        Select(C.Component);
        const int Row = Window.RowOf(C.Property);
        ASSERT_GE(Row, 0);
        // An index in Rows is also the index in the list box, so the row found by name can be used
        // for both.
        EXPECT_EQ(Window.Rows()[static_cast<std::size_t>(Row)].Editor, rtl::TRowEditor::reCollection);
        Choose(C.Property);
        std::vector<std::string> Listed;
        Play(std::string("Editing ") + C.Component + "." + C.Property,
             [&](rtl::TCustomForm& D)
             {
                 auto& Items = D.Component<rtl::TListBox>("lstItems");
                 auto& Props = D.Component<rtl::TListBox>("lstItemProps");
                 for (const std::string& Step : C.Steps)
                     if (Step[0] == '#')
                         user::Pick(Items, std::stoi(Step.substr(1)));
                     else if (Step[0] == '=')
                     {
                         // \"=Caption:Kind\" has its colon at 8, so the name is the 7 characters
                         // after the equals sign and the value starts at 9. Only the first colon
                         // splits, so a value may contain more of them.
                         const std::size_t Colon = Step.find(':');
                         const std::string Name = Step.substr(1, Colon - 1);
                         int Found = -1;
                         // The tab is part of the prefix, so a name matches as a whole and not as
                         // the start of a longer one.
                         for (int I = 0; I < Props.Items().Count(); ++I)
                             if (Props.Items()[I].rfind(Name + "\t", 0) == 0) Found = I;
                         // On failure this leaves the lambda alone: the remaining steps are
                         // skipped and the test goes on after the click.
                         ASSERT_GE(Found, 0) << Name;
                         user::Pick(Props, Found);
                         auto& Value = D.Component<rtl::TEdit>("edtItemValue");
                         user::Retype(Value, Step.substr(Colon + 1));
                         user::PressKey(Value, rtl::VK_RETURN);
                     }
                     else
                         user::Click(D.Component<rtl::TButton>(Step));
                 // The list belongs to the dialog, so its texts are copied before the dialog
                 // closes.
                 for (int I = 0; I < Items.Items().Count(); ++I)
                     Listed.push_back(Items.Items()[I]);
                 // Escape only closes this dialog. Its edits are already steps of the designer and
                 // stay, as the count of undo steps below shows.
                 user::PressKey(Items, rtl::VK_ESCAPE);
             });
        user::Click(*Window.btnEllipsis);
        EXPECT_EQ(Listed, C.Listed);
        int Steps = 0;
        for (; Designer.CanUndo(); ++Steps)
            Designer.Undo();
        EXPECT_EQ(Steps, C.UndoSteps); // each add, delete, move and property set
        // Counting the steps undid them all, so they are redone before the saved block is checked.
        // This also shows that redo brings back the whole series.
        while (Designer.CanRedo())
            Designer.Redo();
        ExpectSavedAndUndone(C.SavedBlock);
    }
}

TEST_F(InspectorEditors, TheImagePickerShowsTheListsPicturesAndSetsTheIndex)
{
    Select("miFile");
    Choose("ImageIndex");
    ASSERT_TRUE(Window.btnEllipsis->Visible());
    std::vector<std::string> Buttons;
    Play("Image Index",
         [&](rtl::TCustomForm& D)
         {
             // The names and captions of the picture buttons are collected in the order of the
             // dialog's components. The menu's image list has two images, so there is one button
             // for none and one for each index.
             for (int I = 0; I < D.ComponentCount(); ++I)
                 if (auto* B = dynamic_cast<rtl::TBitBtn*>(D.Components(I)))
                     Buttons.push_back(B->Name() + ":" + B->Caption());
             // One click on a picture both chooses it and closes the dialog. The item starts at
             // index 1, so 0 is a real change.
             user::Click(D.Component<rtl::TBitBtn>("btnImage0"));
         });
    user::Click(*Window.btnEllipsis);
    EXPECT_EQ(Buttons, (std::vector<std::string>{"btnImageNone:None", "btnImage0:0", "btnImage1:1"}));
    ExpectSavedAndUndone("\n      ImageIndex = 0\n");
}

TEST_F(InspectorEditors, ADoubleClickOnAnEmptyEventNamesItsHandler)
{
    struct TCase
    {
        const char* Component;
        const char* Event;
        const char* SavedLine;
    };
    // A handler's name is the component's name and the event's without \"On\": cmbSize and
    // OnChange give cmbSizeChange. The form itself goes by \"Form\" and not by its name, hence
    // FormCreate.
    const TCase Cases[] = {{"cmbSize", "OnChange", "\n    OnChange = cmbSizeChange\n"},
                           {"frmFiles", "OnCreate", "\n  OnCreate = FormCreate\n"}};
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Event);
        Select(C.Component);
        user::DoubleClickItem(*Window.lstProperties, Window.RowOf(C.Event));
        // The row is looked up again after the first double click, which changed the form.
        const int Named = Window.RowOf(C.Event);
        user::DoubleClickItem(*Window.lstProperties, Named); // a named one stays as it is
        EXPECT_EQ(Designer.Form()->Caption(), "Files");
        ExpectSavedAndUndone(C.SavedLine);
    }
}

TEST_F(InspectorEditors, AKeptPropertyIsEditedAsTextAndSavedInItsPlace)
{
    Select("frmFiles");
    Choose("VendorTheme");
    ASSERT_TRUE(Window.edtValue->Visible());
    EXPECT_EQ(Window.edtValue->Text(), "vtDark");
    user::Retype(*Window.edtValue, "vtLight");
    user::PressKey(*Window.edtValue, rtl::VK_RETURN);
    // The text spans the lines before and after the property, so it also proves that the edited
    // value was written back between the caption and the first component.
    ExpectSavedAndUndone("  Caption = 'Files'\n  VendorTheme = vtLight\n  object cmbSize");
}

TEST_F(InspectorEditors, CollectionsAreRowsSortedAmongTheOthersAndFound)
{
    Select("lvFiles");
    std::vector<std::string> Names;
    for (const rtl::TInspectorRow& R : Window.Rows())
        Names.push_back(R.Name);
    // The order ignores case, as CompareText does; plain string comparison would put capitals
    // before small letters.
    EXPECT_TRUE(std::is_sorted(Names.begin(), Names.end(),
                               [](const std::string& A, const std::string& B)
                               { return rtl::CompareText(A, B) < 0; }));
    // The filter finds its text anywhere in a name and without regard to case: \"colu\" also finds
    // ShowColumnHeaders. A collection's value is shown as its class in parentheses.
    user::Retype(*Window.edtFilter, "colu");
    std::vector<std::string> Found;
    for (int I = 0; I < Window.lstProperties->Items().Count(); ++I)
        Found.push_back(Window.lstProperties->Items()[I]);
    EXPECT_EQ(Found, (std::vector<std::string>{"  ColumnClick\tTrue", "  Columns\t(TListColumns)",
                                               "  ShowColumnHeaders\tTrue"}));
    // The filter stays in force for the next selection, and no property of the combo box contains
    // \"colu\", so no row is left.
    Select("cmbSize");
    EXPECT_TRUE(Window.Rows().empty());
}

} // namespace
} // namespace korvane::test
