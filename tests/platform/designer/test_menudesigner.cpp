// The menu designer's changes to a designed form's menu: where new items go, how they are named, what
// deleting and moving do, that each change is an undoable step, and that the form writes what it shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/MenuDesigner.h>

namespace rtl::test
{
namespace
{

// File1 has sub-items and Help1 has none, which gives the tests both an item to insert into and
// one that must first become a submenu. The popup menu starts empty. The names follow from the
// captions, such as Exit1 from 'E&xit', and the naming tests depend on that.
constexpr const char* Sample = R"(object Form1: TForm
  Caption = 'Menus'
  ClientHeight = 200
  ClientWidth = 320
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    Left = 200
    Top = 100
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
    end
  end
  object PopupMenu1: TPopupMenu
  end
end
)";

// The items' names, sub-items in parentheses: "File1(Open1 Exit1) Help1".
std::string Outline(const TMenuItem& Parent)
{
    // Each call starts with an empty string, so a space comes only between items of one level and
    // never after an opening parenthesis. Items without sub-items get no parentheses, and an empty
    // menu gives an empty string.
    std::string S;
    for (int I = 0; I < Parent.Count(); ++I)
    {
        if (!S.empty()) S += ' ';
        S += Parent.Items(I)->Name();
        if (Parent.Items(I)->Count() > 0) S += "(" + Outline(*Parent.Items(I)) + ")";
    }
    return S;
}

// The members are public because the changes in the parameterised cases are lambdas outside the
// class that use Item and Designer.
class MenuDesigner : public ::testing::Test
{
  public:
    void SetUp() override
    {
        SetBackend(nullptr);
        RegisterPlatformClasses();
        // The registry is shared by the whole process, so it is emptied before the standard
        // entries, which include the menus' editor, are registered again for each test.
        ClearDesignRegistry();
        RegisterStandardPalette();
        Designer.Adopt(ReadComponentText(Sample), "menus.dfm");
    }
    // Looked up each time: undo reads the form back as new components.
    TMainMenu& Menu() const { return *Designer.Root()->FindComponent<TMainMenu>("MainMenu1"); }
    // Gives null for a name the form doesn't have, which tests use to see that an item was deleted
    // or renamed.
    TMenuItem* Item(const char* Name) const { return Designer.Root()->FindComponent<TMenuItem>(Name); }
    std::string Shown() const { return Outline(Menu().Items()); }
    // What the form file holds, read back.
    std::string Written() const
    {
        // The form is written as text and read into a separate tree that lives only for this call,
        // so nesting lost in writing shows up even where the designed menu looks right.
        std::unique_ptr<TComponent> Read = ReadComponentText(WriteComponentText(*Designer.Root()));
        return Outline(Read->FindComponent<TMainMenu>("MainMenu1")->Items());
    }
    TFormDesigner Designer;
};

// The outline of Sample, which each change starts from and which undoing must bring back.
constexpr const char* Before = "File1(Open1 Exit1) Help1";

struct TChangeCase
{
    const char* Name;
    // Gets the fixture so that items are looked up when the change runs; the cases themselves are
    // built before there is a form.
    std::function<void(TMenuDesigner&, MenuDesigner&)> Change;
    const char* After;
};

class MenuDesignerChanges : public MenuDesigner, public ::testing::WithParamInterface<TChangeCase>
{
};

TEST_P(MenuDesignerChanges, ChangeIsWrittenNestedAndUndoneAsOneStep)
{
    const TChangeCase& C = GetParam();
    ASSERT_EQ(Shown(), Before);
    // M works on the menu as it is now. Undo replaces that menu, so M isn't used after it, and
    // Shown looks the menu up again.
    TMenuDesigner M(&Designer, Menu());
    C.Change(M, *this);
    EXPECT_EQ(Shown(), C.After);
    EXPECT_EQ(Written(), C.After);
    EXPECT_TRUE(Designer.IsModified());

    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Shown(), Before);
    EXPECT_FALSE(Designer.IsModified());
    // Nothing more to undo means that the change, even one that took several calls, was a single
    // step.
    EXPECT_FALSE(Designer.CanUndo());
    ASSERT_TRUE(Designer.Redo());
    EXPECT_EQ(Shown(), C.After);
}

// Insert puts the new item before the given one on the same level, or last on the top level when
// given null; AddChild puts it last below the given one. A new item without a caption is called
// N1. The case's name becomes part of the test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuDesignerChanges,
    ::testing::Values(
        TChangeCase{"InsertBeforeASubItem",
                    [](TMenuDesigner& M, MenuDesigner& T) { M.Insert(T.Item("Exit1")); },
                    "File1(Open1 N1 Exit1) Help1"},
        TChangeCase{"InsertBeforeTheFirst",
                    [](TMenuDesigner& M, MenuDesigner& T) { M.Insert(T.Item("File1")); },
                    "N1 File1(Open1 Exit1) Help1"},
        TChangeCase{"InsertWithoutSelection", [](TMenuDesigner& M, MenuDesigner&) { M.Insert(nullptr); },
                    "File1(Open1 Exit1) Help1 N1"},
        TChangeCase{"AddChildMakesASubmenu",
                    [](TMenuDesigner& M, MenuDesigner& T) { M.AddChild(*T.Item("Help1")); },
                    "File1(Open1 Exit1) Help1(N1)"},
        TChangeCase{"AddChildGoesLast",
                    [](TMenuDesigner& M, MenuDesigner& T) { M.AddChild(*T.Item("File1")); },
                    "File1(Open1 Exit1 N1) Help1"},
        TChangeCase{"DeleteTakesTheSubItems",
                    [](TMenuDesigner& M, MenuDesigner& T) { M.Delete(*T.Item("File1")); }, "Help1"},
        TChangeCase{"DeleteASubItem", [](TMenuDesigner& M, MenuDesigner& T) { M.Delete(*T.Item("Open1")); },
                    "File1(Exit1) Help1"},
        TChangeCase{"MoveUp",
                    [](TMenuDesigner& M, MenuDesigner& T) { EXPECT_TRUE(M.MoveUp(*T.Item("Exit1"))); },
                    "File1(Exit1 Open1) Help1"},
        TChangeCase{"MoveDown",
                    [](TMenuDesigner& M, MenuDesigner& T) { EXPECT_TRUE(M.MoveDown(*T.Item("File1"))); },
                    "Help1 File1(Open1 Exit1)"},
        // Two changes in one editor session: one step.
        TChangeCase{"CaptionRenamesANewItem",
                    [](TMenuDesigner& M, MenuDesigner& T)
                    {
                        // Without this bracket the insertion and the caption would be two steps,
                        // and the single Undo in the test would leave the new item in the menu.
                        T.Designer.BeginChange();
                        M.SetCaption(*M.Insert(nullptr), "&Window");
                        T.Designer.EndChange();
                    },
                    "File1(Open1 Exit1) Help1 Window1"}),
    [](const ::testing::TestParamInfo<TChangeCase>& Info) { return std::string(Info.param.Name); });

TEST_F(MenuDesigner, DeletedItemsLeaveTheFormAndTheSelection)
{
    // The selected item isn't deleted itself but goes with its parent. The selection must then
    // fall back to the menu and not keep a pointer to a destroyed item.
    Designer.Select(Item("Open1"));
    TMenuDesigner M(&Designer, Menu());
    M.Delete(*Item("File1"));
    EXPECT_EQ(Item("File1"), nullptr);
    EXPECT_EQ(Item("Open1"), nullptr);
    EXPECT_EQ(Item("Exit1"), nullptr);
    EXPECT_EQ(Designer.Selection(), std::vector<TComponent*>({&Menu()}));
}

TEST_F(MenuDesigner, MovesPastTheEndsChangeNothing)
{
    TMenuDesigner M(&Designer, Menu());
    EXPECT_FALSE(M.MoveUp(*Item("File1")));
    EXPECT_FALSE(M.MoveDown(*Item("Help1")));
    // Exit1 is the last below File1, though not the last in the menu: moving stays within one
    // parent and doesn't lift an item to the level above.
    EXPECT_FALSE(M.MoveDown(*Item("Exit1")));
    EXPECT_EQ(Shown(), Before);
    EXPECT_FALSE(Designer.IsModified());
}

// Captions typed one after another into a new item, and the name it ends with.
struct TNameCase
{
    // Set in turn on the same item; an empty list leaves it as Insert made it.
    std::vector<const char*> Captions;
    const char* Name;
};

TEST_F(MenuDesigner, NewItemsAreNamedAfterTheirCaptions)
{
    // The name is made of the caption's letters and digits with the first free number added, so
    // \"&Open...\" gives Open2 beside Open1. A leading digit can't start a name and gets an N in
    // front. A caption with nothing usable, such as \"-\" or one emptied again, gives N1.
    const TNameCase Cases[] = {
        {{}, "N1"},
        {{"&File"}, "File2"}, // File1 is taken
        {{"&Open..."}, "Open2"},
        {{"-"}, "N1"},
        {{"2nd"}, "N2nd1"},
        {{"S", "Sa", "Save &As"}, "SaveAs1"}, // followed while typed
        {{"&Print", ""}, "N1"},
    };
    for (const TNameCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TMenuDesigner M(&Designer, Menu());
        TMenuItem* New = M.Insert(nullptr);
        for (const char* Caption : C.Captions)
            M.SetCaption(*New, Caption);
        EXPECT_EQ(New->Name(), C.Name);
        // Frees the name for the next case; otherwise the later cases that expect N1 would find it
        // taken.
        M.Delete(*New);
    }
}

TEST_F(MenuDesigner, ANameGivenByHandStays)
{
    TMenuDesigner M(&Designer, Menu());
    TMenuItem* New = M.Insert(nullptr);
    // This name doesn't match what the empty caption would give, so SetCaption must leave it
    // alone.
    New->SetName("mnuTools");
    M.SetCaption(*New, "&Tools");
    EXPECT_EQ(New->Name(), "mnuTools");
    // Exit1 counts as named by its caption because 'E&xit' without the ampersand is Exit, followed
    // by a number. Its new name is then Quit1, and the old one is no longer found.
    M.SetCaption(*Item("Exit1"), "&Quit"); // named after its caption: follows it
    EXPECT_EQ(Item("Exit1"), nullptr);
    ASSERT_NE(Item("Quit1"), nullptr);
    EXPECT_EQ(Item("Quit1")->Caption(), "&Quit");
}

TEST_F(MenuDesigner, TheEditorIsRegisteredForBothKindsOfMenu)
{
    for (const char* Name : {"MainMenu1", "PopupMenu1"})
    {
        SCOPED_TRACE(Name);
        // The editor is looked up by the component, so both menu classes must lead to one offering
        // the same single command.
        std::unique_ptr<TComponentEditor> Editor =
            FindComponentEditor(Designer.Root()->FindComponent(Name), &Designer);
        ASSERT_NE(Editor, nullptr);
        EXPECT_EQ(Editor->GetVerbCount(), 1);
        EXPECT_EQ(Editor->GetVerb(0), "Menu Designer...");
    }
}

TEST_F(MenuDesigner, APopupMenuGetsItemsToo)
{
    auto* Popup = Designer.Root()->FindComponent<TPopupMenu>("PopupMenu1");
    TMenuDesigner M(&Designer, *Popup);
    // Runs from the inside out: Insert makes the popup's first item, AddChild puts another below
    // it, and the caption names that inner one.
    M.SetCaption(*M.AddChild(*M.Insert(nullptr)), "&Copy");
    EXPECT_EQ(Outline(Popup->Items()), "N1(Copy1)");
    // The inner item sits below N1 in the menu but belongs to the form, which is why looking it up
    // by name in the form finds it.
    EXPECT_EQ(Item("Copy1")->Owner(), Designer.Root());
}

} // namespace
} // namespace rtl::test
