// Reading a form and writing it back changes nothing the user did not change: the values that the
// model works out for itself come out as the classic platform works them out, from the first write on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsDates.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/ScrollBar.h>
#include <korvane/platform/controls/StdCtrls.h>

using namespace rtl;

namespace
{

std::string Reread(const std::string& Text)
{
    std::unique_ptr<TComponent> Form = ReadComponentText(Text);
    return WriteComponentText(*Form);
}

// A line of Text with the value of Property of the object Name (empty when not written).
std::string Written(const std::string& Text, const std::string& Name, const std::string& Property)
{
    std::size_t At = Text.find("object " + Name + ":");
    if (At == std::string::npos) return {};
    const std::size_t End = Text.find("\n  end", At);
    At = Text.find(Property + " = ", At);
    if (At == std::string::npos || At > End) return {};
    return Text.substr(At, Text.find('\n', At) - At);
}

} // namespace

// A status bar takes a tab slot though it publishes no TabOrder: the controls written behind it keep
// their numbers through every read and write.
TEST(LoadKeeps, TabOrderBehindAControlWithoutOne)
{
    RegisterPlatformClasses();
    struct TCase
    {
        const char* Name;
        const char* Children;
        const char* Control;
        const char* Expected;
    };
    const TCase Cases[] = {
        {"status bar first, nothing stored",
         "  object StatusBar1: TStatusBar\n  end\n  object PageControl1: TPageControl\n  end\n",
         "PageControl1", "TabOrder = 1"},
        {"status bar first, stored",
         "  object StatusBar1: TStatusBar\n  end\n"
         "  object PageControl1: TPageControl\n    TabOrder = 1\n  end\n",
         "PageControl1", "TabOrder = 1"},
        {"status bar between",
         "  object Edit1: TEdit\n    TabOrder = 0\n  end\n  object StatusBar1: TStatusBar\n  end\n"
         "  object Edit2: TEdit\n    TabOrder = 2\n  end\n",
         "Edit2", "TabOrder = 2"},
        {"status bar last",
         "  object PageControl1: TPageControl\n  end\n  object StatusBar1: TStatusBar\n  end\n",
         "PageControl1", "TabOrder = 0"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const std::string First = Reread(std::string("object Form1: TForm\n") + C.Children + "end\n");
        EXPECT_EQ(Written(First, C.Control, "TabOrder"), C.Expected);
        EXPECT_EQ(Reread(First), First);
    }
}

// The tab orders a file gives are applied once every sibling is read, lowest first, each to the slot it
// names or behind the one before: a run already in place, then one out of place, ties and a value past
// the end all come out as the classic reader makes them.
TEST(LoadKeeps, TabOrdersFromTheFile)
{
    RegisterPlatformClasses();
    struct TCase
    {
        std::vector<int> Read;     // of Edit0, Edit1, ... in file order
        std::vector<int> Expected; // as written back
    };
    const TCase Cases[] = {
        {{0, 1, 2, 3}, {0, 1, 2, 3}}, {{0, 1, 3, 2}, {0, 1, 3, 2}}, {{1, 1, 0, 0}, {2, 3, 0, 1}},
        {{0, 1, 9, 2}, {0, 1, 3, 2}}, {{3, 2, 1, 0}, {3, 2, 1, 0}},
    };
    for (const TCase& C : Cases)
    {
        std::string Text = "object Form1: TForm\n";
        for (std::size_t I = 0; I < C.Read.size(); ++I)
            Text += "  object Edit" + std::to_string(I) +
                    ": TEdit\n    TabOrder = " + std::to_string(C.Read[I]) + "\n  end\n";
        Text += "end\n";
        SCOPED_TRACE(Text);
        const std::string First = Reread(Text);
        for (std::size_t I = 0; I < C.Expected.size(); ++I)
            EXPECT_EQ(Written(First, "Edit" + std::to_string(I), "TabOrder"),
                      "TabOrder = " + std::to_string(C.Expected[I]));
    }
}

// The up-down writes its position into the associate only when the position changes after loading.
TEST(LoadKeeps, UpDownLeavesItsAssociatesTextAsRead)
{
    RegisterPlatformClasses();
    const std::string Text = "object Form1: TForm\n"
                             "  object Edit1: TEdit\n"
                             "    TabOrder = 0\n"
                             "    Text = '2000'\n"
                             "  end\n"
                             "  object UpDown1: TUpDown\n"
                             "    Associate = Edit1\n"
                             "    Max = 5000\n"
                             "    Position = 2000\n"
                             "    TabOrder = 1\n"
                             "  end\n"
                             "end\n";
    std::unique_ptr<TComponent> Form = ReadComponentText(Text);
    auto& Edit = dynamic_cast<TEdit&>(*Form->FindComponent("Edit1"));
    auto& Up = dynamic_cast<TUpDown&>(*Form->FindComponent("UpDown1"));
    EXPECT_EQ(Edit.Text(), "2000");
    EXPECT_EQ(Written(WriteComponentText(*Form), "Edit1", "Text"), "Text = '2000'");
    Up.SetPosition(2001);
    EXPECT_EQ(Edit.Text(), "2,001");
}

// A currency is a count of ten-thousandths: its limits come through text and binary unchanged.
TEST(LoadKeeps, CurrencyLimitsThroughTextAndBinary)
{
    for (const char* Money : {"-922337203685477.580800000000000000c", "922337203685477.580700000000000000c",
                              "0.000100000000000000c", "-12.345600000000000000c"})
    {
        SCOPED_TRACE(Money);
        const std::string Text = std::string("object Form1: TForm\n  Money = ") + Money + "\nend\n";
        EXPECT_EQ(WriteFormText(ParseForm(Text)), Text);
        EXPECT_EQ(WriteFormText(ParseForm(WriteFormBinary(ParseForm(Text)))), Text);
    }
    EXPECT_THROW(ParseForm("object Form1: TForm\n  Money = 922337203685477.5808c\nend\n"), std::exception);
}

// A date property is a float: a whole date set in code is written as the classic writer writes a float,
// Date and Time both the whole moment.
TEST(LoadKeeps, WholeDatesAreWrittenAsFloats)
{
    RegisterPlatformClasses();
    struct TCase
    {
        double Date;
        const char* Expected;
    };
    const TCase Cases[] = {
        {45000, "Date = 45000.000000000000000000"},
        {45000.5, "Date = 45000.500000000000000000"},
        {-1, "Date = -1.000000000000000000"},
    };
    for (const TCase& C : Cases)
    {
        std::unique_ptr<TComponent> Form =
            ReadComponentText("object Form1: TForm\n  object Picker1: TDateTimePicker\n  end\nend\n");
        dynamic_cast<TDateTimePicker&>(*Form->FindComponent("Picker1")).SetDateTime(C.Date);
        EXPECT_EQ(Written(WriteComponentText(*Form), "Picker1", "Date"), C.Expected);
    }
}

// What each registered class publishes, by name: a form that sets one must read without options.
TEST(LoadKeeps, RegisteredClassesPublishTheClassicProperties)
{
    RegisterPlatformClasses();
    struct TCase
    {
        const char* Class;
        std::vector<const char*> Names;
    };
    const TCase Cases[] = {
        {"TScrollBar",
         {"Kind", "Min", "Max", "Position", "SmallChange", "LargeChange", "PageSize", "TabOrder", "TabStop",
          "OnChange", "OnScroll", "OnEnter", "OnKeyDown"}},
        {"TFrame", {"TabOrder", "TabStop"}},
        {"TUpDown", {"Associate", "Thousands", "OnChanging", "OnClick"}},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Class);
        const TClassInfo* Class = GetClass(C.Class);
        ASSERT_NE(Class, nullptr);
        for (const char* Name : C.Names)
            EXPECT_NE(Class->Properties().Find(Name), nullptr) << Name;
    }
}

// A scroll bar reads its range whatever the order, and keeps the position once loaded.
TEST(LoadKeeps, ScrollBarReadsAsStored)
{
    RegisterPlatformClasses();
    const std::string Text = "object Form1: TForm\n"
                             "  object ScrollBar1: TScrollBar\n"
                             "    Kind = sbVertical\n"
                             "    Position = 150\n"
                             "    Max = 200\n"
                             "  end\n"
                             "end\n";
    std::unique_ptr<TComponent> Form = ReadComponentText(Text);
    auto& Bar = dynamic_cast<TScrollBar&>(*Form->FindComponent("ScrollBar1"));
    EXPECT_EQ(Bar.Kind(), TScrollBarKind::sbVertical);
    EXPECT_EQ(Bar.Position(), 150);
    EXPECT_EQ(Written(WriteComponentText(*Form), "ScrollBar1", "Position"), "Position = 150");
    Bar.SetMax(120);
    EXPECT_EQ(Bar.Position(), 120);
}
