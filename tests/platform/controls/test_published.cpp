// What the standard classes publish as the classic platform does: each property or event of the table
// reads strictly from a tiny form and is written back just so, changing nothing else; and the classes
// added last are registered and read and write a small form of their own.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ExtCtrlsNotebook.h>
#include <korvane/platform/controls/FileCtrl.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/MPlayer.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdActnsDialogs.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/TaskDialogs.h>

using namespace rtl;

namespace
{

// Tests how the standard controls are streamed as text: a form is read with ReadComponentText,
// written again with WriteComponentText, and the texts are compared. A table of class and line
// pairs drives a parameterised test, for which TinyForm builds the same small form with and
// without the line, so that the line must be the whole difference. The tests on the AddedClasses
// fixture mostly spell out a complete form, round-trip it and then look into the objects it made.
// Classes have to be registered before a form is read or a class looked up, which the fixtures do
// in SetUp and the plain tests do themselves. The reads share the options built here, which accept
// an event line whatever method it names.
TReadOptions Strict()
{
    // The handler says yes to any method name, since the forms name handlers such as
    // ButtonDropDownClick that no class here defines. The other options stay at their defaults,
    // KeepUnknown among them.
    TReadOptions O;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    return O;
}

// One row of the table. Parent has three states that TinyForm and the test both branch on: null
// puts the object straight on Form1, an empty string makes it the root, and a class name wraps it
// in a Holder of that class. A row with two strings leaves Parent null.
struct TPublishedCase
{
    // Goes into the form text as the object's class and also into the name of the generated test.
    const char* Class;
    // Compared character by character, so the spacing, the quotes and the order of a set's
    // elements must be the writer's. The indentation and the line end are left out, as TinyForm
    // and the test add them.
    const char* Line;             // as the writer writes it
    const char* Parent = nullptr; // the class the object must sit in; "" for the root itself
};

// Properties and events real forms carry; the value is one that differs from the default.
const TPublishedCase PublishedCases[] = {
    {"TMemo", "WantReturns = False"},
    {"TMemo", "WantTabs = True"},
    {"TRichEdit", "WantReturns = False"},
    {"TRichEdit", "WantTabs = True"},
    {"TButton", "CommandLinkHint = 'More options'"},
    {"TButton", "DisabledImageIndex = 1"},
    {"TButton", "DisabledImageName = 'Off'"},
    {"TButton", "DropDownMenu = pmMenu"},
    {"TButton", "ElevationRequired = True"},
    {"TButton", "HotImageIndex = 2"},
    {"TButton", "HotImageName = 'Hot'"},
    {"TButton", "ImageAlignment = iaRight"},
    {"TButton", "ImageMargins.Left = 2"},
    {"TButton", "PressedImageIndex = 3"},
    {"TButton", "PressedImageName = 'Down'"},
    {"TButton", "SelectedImageIndex = 4"},
    {"TButton", "SelectedImageName = 'Selected'"},
    {"TButton", "Style = bsSplitButton"},
    {"TButton", "StylusHotImageIndex = 5"},
    {"TButton", "StylusHotImageName = 'Pen'"},
    {"TButton", "WordWrap = True"},
    {"TButton", "OnDropDownClick = ButtonDropDownClick"},
    {"TBitBtn", "Style = bsNew"},
    {"TBitBtn", "HotImageIndex = 2"},
    {"TSpeedButton", "DisabledImageIndex = 1"},
    {"TSpeedButton", "HotImageName = 'Hot'"},
    {"TSpeedButton", "PressedImageIndex = 3"},
    {"TSpeedButton", "SelectedImageName = 'Selected'"},
    {"TCheckBox", "WordWrap = True"},
    {"TRadioButton", "WordWrap = True"},
    {"TComboBox", "AutoDropDownWidth = True"},
    {"TComboBox", "OnDrawItem = ComboDrawItem"},
    {"TComboBox", "OnSelect = ComboSelect"},
    {"TListBox", "OnDrawItem = ListDrawItem"},
    {"TPageControl", "OnChanging = PagesChanging"},
    {"TTabControl", "OnChanging = TabsChanging"},
    {"TTreeView", "OnChanging = TreeChanging"},
    {"TListView", "OnChanging = ListChanging"},
    {"TSplitter", "ResizeStyle = rsLine"},
    {"TSplitter", "OnMoved = SplitterMoved"},
    {"TAction", "HelpType = htContext", "TActionList"},
    {"TActionList", "OnStateChange = ActionsStateChange"},
    {"TMenuItem", "SubMenuImages = ilImages", "TMainMenu"},
    {"TToolButton", "DropdownMenu = pmMenu", "TToolBar"},
    // The classes added with the file, media and notebook pages.
    {"TDriveComboBox", "TextCase = tcUpperCase"},
    {"TDriveComboBox", "DirList = dlbFolders"},
    {"TDirectoryListBox", "Directory = 'C:\\Data'"},
    {"TFileListBox", "FileType = [ftReadOnly, ftNormal]"},
    {"TFileListBox", "Mask = '*.txt'"},
    {"TFilterComboBox", "Filter = 'Text (*.txt)|*.txt'"},
    {"TMediaPlayer", "VisibleButtons = [btPlay, btPause, btStop]"},
    {"TMediaPlayer", "DeviceType = dtWaveAudio"},
    {"TMediaPlayer", "OnClick = PlayerClick"},
    {"TNotebook", "OnPageChanged = NotebookPageChanged"},
    {"TFileOpenDialog", "Options = [fdoPickFolders, fdoPathMustExist]"},
    {"TFileSaveDialog", "DefaultExtension = 'txt'"},
    {"TTaskDialog", "CommonButtons = [tcbYes, tcbNo]"},
    {"TTaskDialog", "MainIcon = tdiWarning"},
    {"TTaskDialog", "ProgressBar.Max = 50"},
    {"TFileOpen", "Dialog.Filter = 'Text (*.txt)|*.txt'", "TActionList"},
    {"TFileSaveAs", "Dialog.DefaultExt = 'txt'", "TActionList"},
    {"TSearchFind", "OnAccept = FindAccept", "TActionList"},
    {"TFontEdit", "BeforeExecute = FontBeforeExecute", "TActionList"},
    {"TCategoryPanelGroup", "HeaderHeight = 30"},
    {"TCategoryPanelGroup", "HeaderStyle = hsThemed"},
    {"TCategoryPanel", "Collapsed = True", "TCategoryPanelGroup"},
    {"TCategoryPanel", "OnExpand = PanelExpand", "TCategoryPanelGroup"},
    {"TPageScroller", "Orientation = soVertical"},
    {"TPageScroller", "Control = dlbFolders"},
    {"TSpinButton", "FocusControl = dlbFolders"},
    {"TSpinButton", "OnUpClick = SpinUpClick"},
    // Kept for every class of a kind: edits, lists, docking and the rarer control events.
    {"TEdit", "Alignment = taRightJustify"},
    {"TLabeledEdit", "Alignment = taCenter"},
    {"TComboBox", "ExtendedUI = True"},
    {"TComboBox", "OnDropDown = ComboDropDown"},
    {"TColorBox", "OnCloseUp = ColorsCloseUp"},
    {"TListBox", "ScrollWidth = 200"},
    {"TCheckListBox", "BevelInner = bvLowered"},
    {"TLabel", "EllipsisPosition = epEndEllipsis"},
    {"TLabel", "OnStartDock = LabelStartDock"},
    {"TRadioButton", "OnDblClick = RadioDblClick"},
    {"TRichEdit", "Zoom = 150"},
    {"TRichEdit", "OnSelectionChange = RichSelectionChange"},
    {"TButton", "OnMouseActivate = ButtonMouseActivate"},
    {"TPanel", "BevelEdges = [beLeft, beRight]"},
    {"TPanel", "DockSite = True"},
    {"TPanel", "UseDockManager = False"},
    {"TPanel", "OnCanResize = PanelCanResize"},
    {"TFlowPanel", "OnDockDrop = FlowDockDrop"},
    {"TScrollBox", "OnMouseWheelUp = BoxWheelUp"},
    {"TPageControl", "OnDrawTab = PagesDrawTab"},
    {"TToolBar", "OnCustomDrawButton = BarCustomDrawButton"},
    {"TGroupBox", "ShowFrame = False"},
    {"TRadioGroup", "WordWrap = True"},
    {"TTabSheet", "ImageName = 'Page'", "TPageControl"},
    {"TTreeView", "BevelKind = bkFlat"},
    {"TListView", "HotTrackStyles = [htHandPoint]"},
    {"TListView", "OnDataHint = ListDataHint"},
    {"TStatusBar", "OnDrawPanel = BarDrawPanel"},
    {"TImage", "OnProgress = ImageProgress"},
    {"TPopupMenu", "MenuAnimation = [maTopToBottom]"},
    {"TPopupMenu", "OnClose = MenuClose"},
    {"TMainMenu", "AutoMerge = True"},
    {"TTabControl", "MultiSelect = True"},
    {"TStaticText", "BevelKind = bkTile"},
    // On the root of a file.
    {"TForm", "PopupMode = pmAuto", ""},
    {"TForm", "PrintScale = poNone", ""},
    {"TForm", "OnHelp = FormHelp", ""},
    {"TForm", "OnGetSiteInfo = FormGetSiteInfo", ""},
    {"TForm", "WindowMenu = mniWindow", ""},
    {"TFrame", "TabOrder = 0", ""},
    {"TFrame", "AutoScroll = False", ""},
    {"TFrame", "OnMouseWheelDown = FrameWheelDown", ""},
};

// A form with the components the references name and one object of the case's class.
std::string TinyForm(const TPublishedCase& Case, bool WithLine)
{
    // The null test has to come first, because *Parent reads the first character; that character
    // is the terminating zero when the string is empty.
    if (Case.Parent && !*Case.Parent)
    {
        // A form's root holds a menu for the references to its items.
        const bool Form = std::string(Case.Class) == "TForm";
        // The line stands before mnuMain, so WindowMenu = mniWindow refers to an item that comes
        // later in the text and can be resolved only after the children are read. A TFrame root
        // gets no menu.
        return std::string("object Root: ") + Case.Class + "\n" +
               (WithLine ? std::string("  ") + Case.Line + "\n" : "") +
               (Form ? "  object mnuMain: TMainMenu\n"
                       "    object mniWindow: TMenuItem\n"
                       "    end\n"
                       "  end\n"
                     : "") +
               "end\n";
    }
    // These three components are what the reference lines point at: pmMenu for DropDownMenu,
    // ilImages for SubMenuImages, dlbFolders for DirList, Control and FocusControl. They are there
    // with and without the line, so they cancel out when the two written forms are compared. A row
    // that refers to another name needs its component added here.
    std::string Text = "object Form1: TForm\n"
                       "  Caption = 'Tiny'\n"
                       "  object pmMenu: TPopupMenu\n"
                       "  end\n"
                       "  object ilImages: TImageList\n"
                       "  end\n"
                       "  object dlbFolders: TDirectoryListBox\n"
                       "  end\n";
    // The indentation of Subject itself: two spaces on the form, four inside a Holder. Its
    // property lines get two more.
    std::string Indent = "  ";
    if (Case.Parent && *Case.Parent)
    {
        // Some classes are tested inside the kind of object they belong to, such as a TTabSheet in
        // a TPageControl or a TAction in a TActionList. Holder is written in both variants of the
        // form too.
        Text += Indent + "object Holder: " + Case.Parent + "\n";
        Indent += "  ";
    }
    Text += Indent + "object Subject: " + Case.Class + "\n";
    // This puts the line at four spaces on the form and at six inside a Holder, the same depths
    // the test looks for in the written text.
    if (WithLine) Text += Indent + "  " + Case.Line + "\n";
    Text += Indent + "end\n";
    // Holder sits directly on the form, so its end takes a fixed two spaces and not Indent, which
    // has grown to four by now.
    if (Case.Parent && *Case.Parent) Text += "  end\n";
    return Text + "end\n";
}

// SetUp runs before every row, so RegisterPlatformClasses is called many times in one process and
// has to bear being repeated.
class Published : public ::testing::TestWithParam<TPublishedCase>
{
  protected:
    void SetUp() override { RegisterPlatformClasses(); }
};

// Both sides of the comparison come from the writer. The tiny form leaves out much that the writer
// may add, and comparing with the source text would trip over that; here such additions are in
// both texts and drop out.
TEST_P(Published, ReadsStrictlyAndIsWrittenBackAloneAsRead)
{
    const TPublishedCase& Case = GetParam();
    // The form without the line, read and written once. The temporary that owns the component
    // lives until the end of the whole expression, so the reference passed to the writer stays
    // valid during the call.
    const std::string Plain = WriteComponentText(*ReadComponentText(TinyForm(Case, false), Strict()));
    std::unique_ptr<TComponent> Form = ReadComponentText(TinyForm(Case, true), Strict());
    const std::string Written = WriteComponentText(*Form);
    // The line is where the writer puts it; taken out, what is left is the form without it.
    const std::string Indent = !Case.Parent ? "    " : *Case.Parent ? "      " : "  ";
    // The line end is part of the search, so that HeaderHeight = 30 can't match the start of a
    // longer value such as 300. For TMemo with WantTabs = True the text looked for is four spaces,
    // the line and a newline.
    const std::string Line = Indent + Case.Line + "\n";
    const std::size_t At = Written.find(Line);
    // Has to be an ASSERT: with At equal to npos the erase below would throw out_of_range. The
    // whole written form is printed, which shows how the writer spelled the line or that it left
    // it out.
    ASSERT_NE(At, std::string::npos) << Written;
    // Erases from a copy, since Written is needed whole for the next check. Any other property
    // that changed along with the tested one shows up here as a difference from Plain.
    EXPECT_EQ(std::string(Written).erase(At, Line.size()), Plain);
    // A second pass must give the same text again. This catches a value that is written in a form
    // the strict reader takes for something else.
    EXPECT_EQ(WriteComponentText(*ReadComponentText(Written, Strict())), Written);
}

// Makes one test per row, so a failing property is reported by itself and can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(Classes, Published, ::testing::ValuesIn(PublishedCases),
                         [](const auto& Info)
                         {
                             // Googletest accepts only letters, digits and underscores in these
                             // names and wants them unique. The second row, TMemo with WantTabs =
                             // True at index 1, becomes TMemo_WantTabs___True_1: the two spaces
                             // and the equals sign turn into three underscores.
                             std::string Name = std::string(Info.param.Class) + "_" + Info.param.Line;
                             // The cast to unsigned char is needed because isalnum is undefined
                             // for a negative char.
                             for (char& C : Name)
                                 if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                             // The index keeps names apart when two lines differ only in
                             // characters that were replaced. It also means that a row inserted in
                             // the middle renames the tests after it.
                             return Name + "_" + std::to_string(Info.index);
                         });

// Every name the classic platform publishes on a standard class is in its table (the list is data:
// tests/data/published-names.txt).
TEST(PublishedNames, EachStandardClassPublishesTheClassicNames)
{
    RegisterPlatformClasses();
    // The path is joined by the compiler from two adjacent literals, so KORVANE_TEST_DATA must be
    // defined as a quoted string.
    std::ifstream In(KORVANE_TEST_DATA "/published-names.txt");
    // Stops here if the file can't be opened; without it the loop would read nothing and the
    // failure would be a puzzling class count of 0.
    ASSERT_TRUE(In) << "published-names.txt";
    std::string Line;
    int Classes = 0;
    while (std::getline(In, Line))
    {
        // Testing for an empty line first keeps Line[0] meaningful. A comment needs its # in the
        // very first column.
        if (Line.empty() || Line[0] == '#') continue;
        // A line holds the class name and then the names it must publish, separated by blanks; the
        // first word is taken off before the inner loop reads the rest.
        std::istringstream Names(Line);
        std::string Class, Name;
        Names >> Class;
        ++Classes;
        const TClassInfo* Info = GetClass(Class);
        // A class that isn't registered ends the test, because Info is dereferenced next. A
        // missing name is only an EXPECT, so one run lists the gaps of the classes it reaches.
        ASSERT_NE(Info, nullptr) << Class;
        while (Names >> Name)
            EXPECT_NE(Info->Properties().Find(Name), nullptr) << Class << "." << Name;
    }
    // Guards against a data file that opens but is empty or cut short, with which the loop would
    // check little or nothing and still pass.
    EXPECT_GE(Classes, 40);
}

// A frame read as the root of its own file keeps its tab order.
TEST(PublishedRoot, AFrameRootKeepsItsTabOrder)
{
    RegisterPlatformClasses();
    // Zero is a value the writer could easily take for a default and drop, so the text carries it
    // and must come back unchanged.
    const std::string Text = "object Frame1: TFrame\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 320\n"
                             "  Height = 240\n"
                             "  TabOrder = 0\n"
                             "end\n";
    std::unique_ptr<TComponent> Frame = ReadComponentText(Text, Strict());
    // The cast to a reference throws bad_cast if the reader made something other than a TFrame, so
    // a wrong class fails the test as well.
    EXPECT_EQ(dynamic_cast<TFrame&>(*Frame).FrameTabOrder(), 0);
    EXPECT_EQ(WriteComponentText(*Frame), Text);
}

// ---- the classes added last ----

class AddedClasses : public ::testing::Test
{
  protected:
    // The tests below use GetClass, read forms or build components directly; registering here lets
    // each of them run alone and in any order.
    void SetUp() override { RegisterPlatformClasses(); }
    // Reads Text strictly, checks it writes back the same, and hands the form over.
    std::unique_ptr<TComponent> RoundTrip(const std::string& Text)
    {
        // Text must already be as the writer would put it, with the same order of properties and
        // the values it always writes. The check is an EXPECT because the ASSERT macros need a
        // function returning void; a mismatch is therefore reported and the caller's checks still
        // run.
        std::unique_ptr<TComponent> Form = ReadComponentText(Text, Strict());
        EXPECT_EQ(WriteComponentText(*Form), Text);
        return Form;
    }
};

TEST_F(AddedClasses, AreRegisteredAndCreatable)
{
    // Covers a class that is known by name but has no factory, and a factory entered under the
    // wrong name, which the ClassName comparison finds.
    for (const char* Name :
         {"TDriveComboBox", "TDirectoryListBox", "TFileListBox", "TFilterComboBox", "TMediaPlayer",
          "TNotebook", "TPage", "TFileOpenDialog", "TFileSaveDialog", "TTaskDialog"})
    {
        // Adds the class name to failures inside the loop, which would otherwise not tell which
        // class was meant.
        SCOPED_TRACE(Name);
        const TClassInfo* Class = GetClass(Name);
        ASSERT_NE(Class, nullptr);
        ASSERT_NE(Class->Create, nullptr);
        // Create returns a plain pointer and is given no owner here, so the unique_ptr takes over
        // deleting the object.
        std::unique_ptr<TComponent> Made(Class->Create(nullptr));
        EXPECT_EQ(Made->ClassName(), Name);
    }
}

// The notebook's pages are unnamed objects; PageIndex (read before them) picks the one that shows and
// ActivePage names it by caption.
TEST_F(AddedClasses, ANotebookShowsThePageAtPageIndexAndNamesItByCaption)
{
    // PageIndex = 1 is read while the notebook has no pages yet, so the value has to be held until
    // they arrive rather than be rejected as out of range. The pages carry no Width or Height, and
    // the round trip also demands that none are written for them.
    const std::string Text = "object Form1: TForm\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 320\n"
                             "  Height = 240\n"
                             "  Caption = 'Pages'\n"
                             "  Color = clBtnFace\n"
                             "  Font.Charset = DEFAULT_CHARSET\n"
                             "  Font.Color = clWindowText\n"
                             "  Font.Height = -11\n"
                             "  Font.Name = 'MS Sans Serif'\n"
                             "  Font.Style = []\n"
                             "  OldCreateOrder = False\n"
                             "  object nbkSteps: TNotebook\n"
                             "    Left = 8\n"
                             "    Top = 8\n"
                             "    Width = 200\n"
                             "    Height = 120\n"
                             "    PageIndex = 1\n"
                             "    TabOrder = 0\n"
                             "    object TPage\n"
                             "      Left = 0\n"
                             "      Top = 0\n"
                             "      Caption = 'First'\n"
                             "    end\n"
                             "    object TPage\n"
                             "      Left = 0\n"
                             "      Top = 0\n"
                             "      Caption = 'Second'\n"
                             "      object lblSecond: TLabel\n"
                             "        Left = 4\n"
                             "        Top = 4\n"
                             "        Width = 40\n"
                             "        Height = 13\n"
                             "        Caption = 'Second'\n"
                             "      end\n"
                             "    end\n"
                             "  end\n"
                             "end\n";
    std::unique_ptr<TComponent> Form = RoundTrip(Text);
    auto& Book = Form->Component<TNotebook>("nbkSteps");
    // An ASSERT, since the lines below reach for pages 0 and 1.
    ASSERT_EQ(Book.PageCount(), 2);
    EXPECT_EQ(Book.ActivePageCaption(), "Second");
    EXPECT_FALSE(Book.Pages(0)->Visible());
    EXPECT_TRUE(Book.Pages(1)->Visible());
    // The text gives the page no size, so 200 by 120 can only come from the notebook.
    EXPECT_EQ(Book.Pages(1)->Width(), 200);
    EXPECT_EQ(Book.Pages(1)->Height(), 120);
    // The label is found by name through the form although it is nested two levels down, while its
    // parent is the page and not the form or the notebook.
    EXPECT_EQ(Form->Component<TControl>("lblSecond").Parent(), Book.Pages(1));

    int Changes = 0;
    // Set after the form has been read, so Changes counts just the switches made by the code
    // below.
    Book.OnPageChanged = [&](TObject*) { ++Changes; };
    // Goes from page 1 to page 0, which swaps the visibility of the two and raises the event once.
    Book.SetActivePageCaption("First");
    EXPECT_EQ(Book.PageIndex(), 0);
    EXPECT_TRUE(Book.Pages(0)->Visible());
    EXPECT_FALSE(Book.Pages(1)->Visible());
    // A caption no page has and an index beyond the two pages are both ignored: PageIndex stays 0,
    // no event is raised, and Changes is still 1 from the switch above.
    Book.SetActivePageCaption("Missing");
    Book.SetPageIndex(5);
    EXPECT_EQ(Book.PageIndex(), 0);
    EXPECT_EQ(Changes, 1);
    // A page added in code is written as the ones read were.
    Book.AddPage("Third");
    // The new page must come out nameless, with zero Left and Top and no size. The search text
    // includes the end line, so an extra property after Caption would fail it.
    const std::string Written = WriteComponentText(*Form);
    EXPECT_NE(
        Written.find("    object TPage\n      Left = 0\n      Top = 0\n      Caption = 'Third'\n    end\n"),
        std::string::npos)
        << Written;
}

TEST_F(AddedClasses, TheFileControlsLinkToOneAnother)
{
    // The links run in both directions through the text: dcbDrive names dlbFolder and dlbFolder
    // names flbFiles before those are read, while flbFiles refers back to edtName. Forward links
    // have to wait until the target exists.
    const std::string Text = "object Form1: TForm\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 320\n"
                             "  Height = 240\n"
                             "  Caption = 'Files'\n"
                             "  Color = clBtnFace\n"
                             "  Font.Charset = DEFAULT_CHARSET\n"
                             "  Font.Color = clWindowText\n"
                             "  Font.Height = -11\n"
                             "  Font.Name = 'MS Sans Serif'\n"
                             "  Font.Style = []\n"
                             "  OldCreateOrder = False\n"
                             "  object edtName: TEdit\n"
                             "    Left = 8\n"
                             "    Top = 8\n"
                             "    Width = 121\n"
                             "    Height = 21\n"
                             "    TabOrder = 0\n"
                             "  end\n"
                             "  object dcbDrive: TDriveComboBox\n"
                             "    Left = 8\n"
                             "    Top = 32\n"
                             "    Width = 145\n"
                             "    Height = 21\n"
                             "    TabOrder = 1\n"
                             "    DirList = dlbFolder\n"
                             "  end\n"
                             "  object dlbFolder: TDirectoryListBox\n"
                             "    Left = 8\n"
                             "    Top = 56\n"
                             "    Width = 145\n"
                             "    Height = 97\n"
                             "    TabOrder = 2\n"
                             "    FileList = flbFiles\n"
                             "  end\n"
                             "  object flbFiles: TFileListBox\n"
                             "    Left = 160\n"
                             "    Top = 56\n"
                             "    Width = 145\n"
                             "    Height = 97\n"
                             "    TabOrder = 3\n"
                             "    FileEdit = edtName\n"
                             "    Mask = '*.pas'\n"
                             "    ShowGlyphs = True\n"
                             "  end\n"
                             "  object fcbFilter: TFilterComboBox\n"
                             "    Left = 160\n"
                             "    Top = 160\n"
                             "    Width = 145\n"
                             "    Height = 21\n"
                             "    TabOrder = 4\n"
                             "    FileList = flbFiles\n"
                             "    Filter = 'Units (*.pas)|*.pas'\n"
                             "  end\n"
                             "end\n";
    std::unique_ptr<TComponent> Form = RoundTrip(Text);
    auto& Files = Form->Component<TFileListBox>("flbFiles");
    // Compares addresses, so the link must lead to the very object on the form and not to another
    // of the same name or class.
    EXPECT_EQ(Form->Component<TDriveComboBox>("dcbDrive").DirList(),
              &Form->Component<TDirectoryListBox>("dlbFolder"));
    EXPECT_EQ(Form->Component<TDirectoryListBox>("dlbFolder").FileList(), &Files);
    EXPECT_EQ(Form->Component<TFilterComboBox>("fcbFilter").FileList(), &Files);
    // The edit is looked up as TCustomEdit, a base of the TEdit in the text, which gives both
    // sides of the comparison the same pointer type.
    EXPECT_EQ(Files.FileEdit(), &Form->Component<TCustomEdit>("edtName"));
    // A list linked to goes: the links to it clear.
    delete &Files;
    // Files is a dangling reference from here on, so the checks go through the controls that
    // linked to it. Both are asked, because one list can be the target of several links and each
    // has to be cleared.
    EXPECT_EQ(Form->Component<TFilterComboBox>("fcbFilter").FileList(), nullptr);
    EXPECT_EQ(Form->Component<TDirectoryListBox>("dlbFolder").FileList(), nullptr);
}

// A group box's header font is written only once it is its own.
TEST_F(AddedClasses, AGroupBoxWritesItsHeaderFontOnlyWhenItHasOne)
{
    // The two boxes show both cases: grpOwn has the flag set to False and its font lines follow,
    // while grpPlain has neither the flag nor a font and must be written without them.
    const std::string Text = "object Form1: TForm\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 320\n"
                             "  Height = 240\n"
                             "  Caption = 'Groups'\n"
                             "  Color = clBtnFace\n"
                             "  Font.Charset = DEFAULT_CHARSET\n"
                             "  Font.Color = clWindowText\n"
                             "  Font.Height = -11\n"
                             "  Font.Name = 'MS Sans Serif'\n"
                             "  Font.Style = []\n"
                             "  OldCreateOrder = False\n"
                             "  object grpOwn: TGroupBox\n"
                             "    Left = 8\n"
                             "    Top = 8\n"
                             "    Width = 185\n"
                             "    Height = 105\n"
                             "    Caption = 'Own'\n"
                             "    TabOrder = 0\n"
                             "    DefaultHeaderFont = False\n"
                             "    HeaderFont.Charset = DEFAULT_CHARSET\n"
                             "    HeaderFont.Color = clWindowText\n"
                             "    HeaderFont.Height = -16\n"
                             "    HeaderFont.Name = 'Tahoma'\n"
                             "    HeaderFont.Style = [fsBold]\n"
                             "  end\n"
                             "  object grpPlain: TGroupBox\n"
                             "    Left = 8\n"
                             "    Top = 120\n"
                             "    Width = 185\n"
                             "    Height = 105\n"
                             "    Caption = 'Plain'\n"
                             "    TabOrder = 1\n"
                             "  end\n"
                             "end\n";
    std::unique_ptr<TComponent> Form = RoundTrip(Text);
    auto& Own = Form->Component<TGroupBox>("grpOwn");
    EXPECT_FALSE(Own.DefaultHeaderFont);
    EXPECT_EQ(Own.HeaderFont().Height(), -16);
    auto& Plain = Form->Component<TGroupBox>("grpPlain");
    // The box with no font lines still reports the default, so reading it has not touched the
    // flag.
    EXPECT_TRUE(Plain.DefaultHeaderFont);
    // Changing the font makes it the box's own.
    Plain.HeaderFont().SetHeight(-14);
    // The height was set through the font object and not through the box, so the font must tell
    // its box of the change. If it didn't, the flag would stay True and the new height would be
    // lost on writing.
    EXPECT_FALSE(Plain.DefaultHeaderFont);
}

TEST_F(AddedClasses, TheDialogsKeepTheirItems)
{
    // Holds collections with two items, one item and none, since the closing bracket is placed
    // differently: after the last end, or at once as <>. The empty RadioButtons and the empty
    // CommonButtons set must be written too and not be left out.
    const std::string Text = "object Form1: TForm\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 320\n"
                             "  Height = 240\n"
                             "  Caption = 'Dialogs'\n"
                             "  Color = clBtnFace\n"
                             "  Font.Charset = DEFAULT_CHARSET\n"
                             "  Font.Color = clWindowText\n"
                             "  Font.Height = -11\n"
                             "  Font.Name = 'MS Sans Serif'\n"
                             "  Font.Style = []\n"
                             "  OldCreateOrder = False\n"
                             "  object dlgOpen: TFileOpenDialog\n"
                             "    FileTypeIndex = 2\n"
                             "    Options = [fdoFileMustExist]\n"
                             "    Title = 'Open'\n"
                             "    FileTypes = <\n"
                             "      item\n"
                             "        DisplayName = 'Text'\n"
                             "        FileMask = '*.txt'\n"
                             "      end\n"
                             "      item\n"
                             "        DisplayName = 'All'\n"
                             "        FileMask = '*.*'\n"
                             "      end>\n"
                             "    Left = 8\n"
                             "    Top = 8\n"
                             "  end\n"
                             "  object dlgTask: TTaskDialog\n"
                             "    Caption = 'Question'\n"
                             "    CommonButtons = []\n"
                             "    Text = 'Go on?'\n"
                             "    Buttons = <\n"
                             "      item\n"
                             "        Caption = 'Go'\n"
                             "        CommandLinkHint = 'Carry on'\n"
                             "        Default = True\n"
                             "        ModalResult = 1\n"
                             "      end>\n"
                             "    RadioButtons = <>\n"
                             "    Left = 40\n"
                             "    Top = 8\n"
                             "  end\n"
                             "end\n";
    std::unique_ptr<TComponent> Form = RoundTrip(Text);
    auto& Open = Form->Component<TFileOpenDialog>("dlgOpen");
    // Checked with ASSERT before the second item is indexed. Items count from 0, so [1] is the one
    // with the mask *.* and shows that the order was kept.
    ASSERT_EQ(Open.FileTypes().Count(), 2);
    EXPECT_EQ(Open.FileTypes()[1].FileMask, "*.*");
    auto& Task = Form->Component<TTaskDialog>("dlgTask");
    // The set is held as a bit mask, so the empty brackets in the text read as 0.
    EXPECT_EQ(Task.CommonButtons, 0);
    ASSERT_EQ(Task.Buttons().Count(), 1);
    EXPECT_TRUE(Task.Buttons()[0].Default);
    EXPECT_EQ(Task.RadioButtons().Count(), 0);
}

// Executing a dialog action runs its dialog; the way it closed picks the event.
TEST_F(AddedClasses, ADialogActionRunsItsDialogAndTellsHowItClosed)
{
    // Built on the stack with no owner and no form; the action brings its own dialog along.
    TFileOpen Open(nullptr);
    Open.Dialog().Filter = "Text (*.txt)|*.txt";
    std::vector<std::string> Heard;
    Open.BeforeExecute = [&](TObject*) { Heard.push_back("before"); };
    // Reads FileName when the event is raised. Hearing notes.txt therefore proves that the event
    // comes after the dialog has run and that the action looks at the same dialog the hook filled
    // in.
    Open.OnAccept = [&](TObject*) { Heard.push_back("accept " + Open.Dialog().FileName); };
    Open.OnCancel = [&](TObject*) { Heard.push_back("cancel"); };
    bool Confirm = true;
    // The hook stands in for showing the dialog, and its result says whether the user confirmed.
    // It is shared by the common dialogs, not tied to this one, which is why it gets the dialog as
    // an argument.
    TCommonDialog::ExecuteHook() = [&](TCommonDialog& D)
    {
        // The cast throws if the action runs a dialog that is no TOpenDialog. The filter check
        // then shows that what was set on the action's dialog reaches it.
        auto& File = dynamic_cast<TOpenDialog&>(D);
        EXPECT_EQ(File.Filter, "Text (*.txt)|*.txt");
        File.FileName = "notes.txt";
        return Confirm;
    };
    Open.Execute();
    // The hook captured Confirm by reference, so this alone makes the second run end as a cancel.
    Confirm = false;
    Open.Execute();
    // Must be cleared before the test returns: the lambda refers to the local Confirm, and a
    // dialog run by a later test would call it after that variable is gone.
    TCommonDialog::ExecuteHook() = nullptr;
    // Four entries for two runs: BeforeExecute comes first both times, and exactly one of OnAccept
    // and OnCancel follows.
    EXPECT_EQ(Heard, (std::vector<std::string>{"before", "accept notes.txt", "before", "cancel"}));
}

TEST_F(AddedClasses, AMediaPlayerActsOnlyOnItsEnabledButtons)
{
    TMediaPlayer Player(nullptr);
    std::vector<TMPBtnType> Clicked;
    // Collects the buttons that got through, in order, and leaves the third argument, a reference
    // to bool, as it was passed in.
    Player.OnButtonClick = [&](TObject*, TMPBtnType B, bool&) { Clicked.push_back(B); };
    // EnabledButtons has one bit per button, at the position of its enum value, so this shift
    // leaves btPlay as the sole enabled button.
    Player.EnabledButtons = 1u << static_cast<int>(TMPBtnType::btPlay);
    // The disabled button goes first, and the comparison below covers the whole list, so a click
    // let through here would show up as an extra btStop in front of btPlay.
    Player.UserButton(TMPBtnType::btStop);
    Player.UserButton(TMPBtnType::btPlay);
    EXPECT_EQ(Clicked, std::vector<TMPBtnType>{TMPBtnType::btPlay});
}

} // namespace
