// A form of the common controls read from a form file, shown as a real window and captured as a PNG.
// With KORVANE_CLASSES_FORM_PNG set the picture is written there too (docs/common-controls.png is made
// this way).
#include <QImage>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <set>

#include "tests/qt/QtTestSupport.h"
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/Grids.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>

using namespace rtl;

namespace
{

std::unique_ptr<TForm> LoadCommonForm()
{
    RegisterPlatformClasses();
    TReadOptions Options;
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    std::unique_ptr<TComponent> Root = LoadFormFile(KORVANE_TEST_DATA "/forms/classes_comctrls.dfm", Options);
    return std::unique_ptr<TForm>(dynamic_cast<TForm*>(Root.release()));
}

TEST(ClassesForm, TheCommonControlsShowAndTheFormIsCapturedAsAPng)
{
    std::unique_ptr<TForm> Form = LoadCommonForm();
    ASSERT_NE(Form, nullptr);
    Form->Show();
    qttest::Settle();

    // Only the active sheet's controls are on screen.
    auto* Count = dynamic_cast<TEdit*>(Form->FindComponent("edtCount"));
    auto* Filter = dynamic_cast<TEdit*>(Form->FindComponent("edtFilter"));
    ASSERT_TRUE(Count && Filter);
    EXPECT_TRUE(qt::ControlWidget(*Count)->isVisible());
    EXPECT_FALSE(qt::ControlWidget(*Filter)->isVisible());

    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const std::string Path = (Dir.path() + "/classes.png").toStdString();
    ASSERT_TRUE(qt::GrabForm(*Form, Path));
    QImage Image(QString::fromStdString(Path));
    ASSERT_FALSE(Image.isNull());
    EXPECT_EQ(Image.size() / Image.devicePixelRatio(), QSize(640, 460));
    std::set<QRgb> Colours;
    for (int Y = 0; Y < Image.height(); Y += 3)
        for (int X = 0; X < Image.width(); X += 3)
            Colours.insert(Image.pixel(X, Y));
    EXPECT_GT(Colours.size(), 10u);

    if (const QByteArray Out = qgetenv("KORVANE_CLASSES_FORM_PNG"); !Out.isEmpty())
    {
        EXPECT_TRUE(qt::GrabForm(*Form, Out.toStdString()));
    }
    Form.reset();
    qttest::Settle();
}

TEST(ClassesForm, ClickingATabShowsItsSheetAndTheUpDownStepsItsEdit)
{
    std::unique_ptr<TForm> Form = LoadCommonForm();
    ASSERT_NE(Form, nullptr);
    Form->Show();
    qttest::Settle();
    auto* Pages = dynamic_cast<TPageControl*>(Form->FindComponent("pgcMain"));
    auto* Up = dynamic_cast<TUpDown*>(Form->FindComponent("udCount"));
    auto* Count = dynamic_cast<TEdit*>(Form->FindComponent("edtCount"));
    ASSERT_TRUE(Pages && Up && Count);

    // The up arrow is the upper half.
    QWidget* Arrows = qt::ControlWidget(*Up);
    QTest::mouseClick(Arrows, Qt::LeftButton, {}, QPoint(Arrows->width() / 2, 3));
    EXPECT_EQ(Up->Position(), 4);
    EXPECT_EQ(Count->Text(), "4");

    // The user picks the second tab of the tab bar.
    auto* Bar = qt::ControlWidget(*Pages)->findChild<QTabBar*>();
    ASSERT_NE(Bar, nullptr);
    ASSERT_EQ(Bar->count(), 2); // the hidden tab is not shown
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->tabRect(1).center());
    qttest::Settle();
    EXPECT_EQ(Pages->ActivePage()->Name(), "tshList");
    EXPECT_FALSE(qt::ControlWidget(*Count)->isVisible());
    Form.reset();
    qttest::Settle();
}

// A string grid's cells show in its widget, those set before it was shown and after, and a
// designing form shows them as well.
TEST(ClassesForm, AStringGridShowsItsCells)
{
    for (const bool Designing : {false, true})
    {
        SCOPED_TRACE(Designing);
        TForm Form(nullptr);
        Form.SetBounds(0, 0, 300, 200);
        auto* Grid = new TStringGrid(&Form);
        Grid->SetParent(&Form);
        Grid->SetBounds(8, 8, 280, 150);
        Grid->SetColCount(3);
        Grid->SetRowCount(3);
        Grid->SetCells(1, 0, "Name");
        if (Designing) Form.SetState(csDesigning);
        Form.Show();
        qttest::Settle();
        auto* Table = qttest::WidgetOf<QTableWidget>(*Grid);
        ASSERT_NE(Table, nullptr);
        auto Cell = [Table](int Row, int Col)
        { return Table->item(Row, Col) ? Table->item(Row, Col)->text().toStdString() : std::string("-"); };
        EXPECT_EQ(Cell(0, 1), "Name");
        Grid->SetCells(2, 2, "Ada");
        qttest::Settle();
        EXPECT_EQ(Cell(2, 2), "Ada");
        EXPECT_EQ(Table->rowCount(), 3);
        EXPECT_EQ(Table->columnCount(), 3);
        Form.Hide();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
