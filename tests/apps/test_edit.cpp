// korvane edit in real (offscreen) windows: the form on its design surface is inert, the mouse and keys
// on it act on the designer, a double-click opens the Validation Editor, closing with changes asks.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "apps/korvane/EditWindowQt.h"
#include "tests/qt/QtTestSupport.h"
#include <korvane/design/Registration.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/package/Package.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/validation/Korvane.h>

namespace
{

using namespace korvane;
using namespace korvane::tool;

// Joined at compile time by literal concatenation, so the macro has to expand to a string literal.
const std::string Example = KORVANE_TEST_DATA "/../../examples/signup.dfm";

// Binary mode keeps line endings as they are, so a comparison with the original is byte for byte.
// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Each test edits its own copy of the example through a designer and the windows shown over it.
// Tests send input to the glass, let events settle, then compare the model, the native widgets and
// the file.
class EditInWindow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        korvane::RegisterPackageClasses();
        // The registry is shared by the whole process, so it is emptied before the palette and the
        // package register again; otherwise each test would start with what the one before it
        // left.
        rtl::ClearDesignRegistry();
        rtl::RegisterStandardPalette();
        korvane::Register();
        // The process id keeps test processes running at the same time off each other's file.
        Path = ::testing::TempDir() + "korvane_edit_" + std::to_string(getpid()) + ".dfm";
        Original = ReadFile(Example);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the designer opens it.
        std::ofstream(Path, std::ios::binary) << Original;
        rtl::TReadOptions Options;
        // The form may name event handlers that no code here defines; accepting them lets the read
        // go on.
        Options.OnUnknownMethod = [](const std::string&) { return true; };
        // The form's own class is not registered here, so its root is read as a plain TForm.
        Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
        { return &rtl::TForm::StaticClass(); };
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs and
        // has to cope with Windows being null.
        ASSERT_TRUE(Designer.Open(Path, Options));
        Windows = std::make_unique<TEditWindows>(Designer);
        Glass = Windows->Surface().Glass();
        ASSERT_NE(Glass, nullptr);
        QWidget* FormWindow = Windows->Surface().Window();
        // Input is sent only once the window is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormWindow));
        QApplication::setActiveWindow(FormWindow);
        qttest::Settle();
    }
    void TearDown() override
    {
        // The windows were built on the designer, so they go first, and pending events are handled
        // before the registry they may need is cleared.
        Windows.reset();
        qttest::Settle();
        rtl::ClearDesignRegistry();
        std::remove(Path.c_str());
    }
    // Name has to be on the current form, as the lookup is dereferenced unchecked. The point is
    // used directly as a position on the glass: edtName at 120,16 sized 220 by 21 spans 120 to 340
    // and 16 to 37, giving (230, 26).
    QPoint Centre(const std::string& Name)
    {
        const rtl::TRect R = Designer.DesignRect(*Designer.Root()->FindComponent(Name));
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    // Looked up at each call, because undo reads the form back and replaces its components; a kept
    // reference would dangle. Not to be called once edtName is deleted.
    rtl::TEdit& NameEdit() { return *static_cast<rtl::TEdit*>(Designer.Root()->FindComponent("edtName")); }

    std::string Path;
    std::string Original;
    // Declared before Windows, so that it is destroyed after them.
    rtl::TFormDesigner Designer;
    std::unique_ptr<TEditWindows> Windows;
    // Belongs to the form's window and is valid only as long as that window. After an undo or a
    // reopening, ask Surface() for the glass again.
    QWidget* Glass = nullptr;
};

TEST_F(EditInWindow, TheFormIsInertClicksSelectDragsMoveAndDelDeletes)
{
    auto* Line = qttest::WidgetOf<QLineEdit>(NameEdit());
    ASSERT_NE(Line, nullptr);
    EXPECT_TRUE(Line->isVisible()); // drawn by its peer, at its bounds
    EXPECT_EQ(Line->geometry(), QRect(120, 16, 220, 21));
    auto* Form = dynamic_cast<rtl::TCustomForm*>(Designer.Root());
    EXPECT_EQ(Form->ActiveControl(), nullptr); // activating the window gave no control the focus
    EXPECT_FALSE(Form->Visible());             // nor was the form shown in the model

    // The click selects in the designer and the typed keys go nowhere: neither the model's text
    // nor the widget's changes, and selecting alone does not count as a modification.
    QTest::mouseClick(Glass, Qt::LeftButton, {}, Centre("edtName"));
    QTest::keyClicks(Glass, "typed");
    qttest::Settle();
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{&NameEdit()});
    EXPECT_EQ(NameEdit().Text(), "");
    EXPECT_EQ(Line->text(), "");
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    EXPECT_FALSE(Designer.IsModified());

    // Taken before the drag, since Centre follows the control as it moves.
    const QPoint From = Centre("edtName");
    QTest::mousePress(Glass, Qt::LeftButton, {}, From);
    // Built by hand to state that the left button is held: a move has no button that caused it
    // (NoButton), and the held one is in the buttons state, which makes it a drag.
    QMouseEvent Move(QEvent::MouseMove, QPointF(From + QPoint(8, 4)),
                     Glass->mapToGlobal(QPointF(From + QPoint(8, 4))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Glass, &Move);
    QTest::mouseRelease(Glass, Qt::LeftButton, {}, From + QPoint(8, 4));
    qttest::Settle();
    // The drag of (8, 4) takes the control from 120,16 to 128,20, in the model and in the widget
    // alike.
    EXPECT_EQ(NameEdit().Left(), 128);
    EXPECT_EQ(NameEdit().Top(), 20);
    EXPECT_EQ(Line->geometry().topLeft(), QPoint(128, 20));
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_EQ(rtl::qt::FormWindow(Windows->Window())->windowTitle().right(2), " *");
    EXPECT_TRUE(qttest::WidgetOf<QPushButton>(*Windows->Window().btnSave)->isEnabled());

    // Acts on the selection, which is still edtName after the drag. Neither NameEdit() nor Line
    // may be used from here on.
    QTest::keyClick(Glass, Qt::Key_Delete);
    qttest::Settle();
    EXPECT_EQ(Designer.Root()->FindComponent("edtName"), nullptr);
}

// The designer's keys on the glass: nudging, resizing, the clipboard, undo (onto the window of the form
// read back) and redo, Escape.
TEST_F(EditInWindow, TheKeysNudgeResizeCopyPasteUndoAndRedo)
{
    QTest::mouseClick(Glass, Qt::LeftButton, {}, Centre("edtName"));
    // Ctrl with an arrow moves by one pixel (Left 120 to 121), Shift with an arrow resizes by one
    // (Height 21 to 22). These are two separate undo steps.
    QTest::keyClick(Glass, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(Glass, Qt::Key_Down, Qt::ShiftModifier);
    qttest::Settle();
    EXPECT_EQ(NameEdit().Left(), 121);
    EXPECT_EQ(NameEdit().Height(), 22);

    QTest::keyClick(Glass, Qt::Key_C, Qt::ControlModifier);
    // The first 22 characters are exactly the object's header line with its newline.
    EXPECT_EQ(QGuiApplication::clipboard()->text().left(22), "object edtName: TEdit\n");
    QTest::keyClick(Glass, Qt::Key_V, Qt::ControlModifier);
    qttest::Settle();
    ASSERT_EQ(Designer.Selection().size(), 1U);
    // The name edtName is taken, so the copy gets a numbered one, and the copy becomes the
    // selection.
    EXPECT_EQ(Designer.Selection().front()->Name(), "edtName1");

    // Three steps back: the form as opened, shown on a new window that has the glass and the keys.
    for (int I = 0; I < 3; ++I)
    {
        // Undoes the paste, the resize and the move in turn. The glass is fetched on each pass
        // because the previous undo may have replaced the window.
        QTest::keyClick(Windows->Surface().Glass(), Qt::Key_Z, Qt::ControlModifier);
        qttest::Settle();
    }
    EXPECT_EQ(Designer.Root()->FindComponent("edtName1"), nullptr);
    EXPECT_EQ(NameEdit().Left(), 120);
    EXPECT_EQ(NameEdit().Height(), 21);
    // Being back at the state that was opened clears the modified flag.
    EXPECT_FALSE(Designer.IsModified());
    QWidget* Shown = Windows->Surface().Window();
    ASSERT_NE(Shown, nullptr);
    EXPECT_EQ(Shown, rtl::qt::FormWindow(*Designer.Form()));
    EXPECT_TRUE(Shown->isVisible());
    ASSERT_NE(Windows->Surface().Glass(), nullptr);
    EXPECT_EQ(Windows->Surface().Glass()->parentWidget(), Shown);
    auto* Line = qttest::WidgetOf<QLineEdit>(NameEdit());
    ASSERT_NE(Line, nullptr);
    EXPECT_EQ(Line->geometry(), QRect(120, 16, 220, 21));

    // The two redo shortcuts, one step each: first the move, then the resize. The paste stays
    // undone.
    QTest::keyClick(Windows->Surface().Glass(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(Windows->Surface().Glass(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    qttest::Settle();
    EXPECT_EQ(NameEdit().Left(), 121);
    EXPECT_EQ(NameEdit().Height(), 22);
    EXPECT_TRUE(Designer.IsModified());
    EXPECT_EQ(rtl::qt::FormWindow(Windows->Window())->windowTitle().right(2), " *");

    QTest::keyClick(Windows->Surface().Glass(), Qt::Key_Escape);
    qttest::Settle();
    EXPECT_EQ(Designer.Selection(), std::vector<rtl::TComponent*>{Designer.Root()});
}

// Wherever the form is, the designer's window stays off it; the example is centred on the screen.
TEST_F(EditInWindow, TheDesignersWindowNeverCoversTheForm)
{
    for (const char* Place : {"", "  Left = 4\n  Top = 4\n  Position = poDesigned\n",
                              "  Left = 500\n  Top = 40\n  Position = poDesigned\n"})
    {
        SCOPED_TRACE(Place);
        // The empty case checks the windows SetUp made; the others rewrite the file and open it
        // again.
        if (*Place)
        {
            // The windows on the old form go before the designer replaces that form.
            Windows.reset();
            qttest::Settle();
            std::string Text = Original;
            // Each line has to be in the example exactly as written: a failed find would make
            // erase throw std::out_of_range.
            for (const char* Line : {"  Left = 200\n", "  Top = 120\n", "  Position = poScreenCenter\n"})
                Text.erase(Text.find(Line), std::string(Line).size());
            // Goes right after the first line, the form's header, where its properties begin.
            Text.insert(Text.find('\n') + 1, Place);
            std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
            rtl::TReadOptions Options;
            Options.OnUnknownMethod = [](const std::string&) { return true; };
            Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
            { return &rtl::TForm::StaticClass(); };
            ASSERT_TRUE(Designer.Open(Path, Options));
            Windows = std::make_unique<TEditWindows>(Designer);
            qttest::Settle();
        }
        // Frame geometry counts the title bar and borders, so the windows may not overlap even
        // there.
        const QRect Form = Windows->Surface().Window()->frameGeometry();
        const QRect Own = rtl::qt::FormWindow(Windows->Window())->frameGeometry();
        EXPECT_FALSE(Form.intersects(Own))
            << Form.x() << "," << Form.y() << " " << Form.width() << "x" << Form.height() << " and "
            << Own.x() << "," << Own.y() << " " << Own.width() << "x" << Own.height();
        EXPECT_GE(Own.left(), 0);
    }
}

TEST_F(EditInWindow, PlacingFromThePaletteAndDoubleClickingTheValidatorOpenTheEditor)
{
    rtl::TfrmFormDesigner& Window = Windows->Window();
    rtl::user::Pick(*Window.cmbPage, "Standard");
    auto* EditButton = qttest::WidgetOf<QPushButton>(*Window.PaletteButton("TEdit"));
    ASSERT_NE(EditButton, nullptr);
    // The click on the palette only picks the class; the next click on the glass places it.
    QTest::mouseClick(EditButton, Qt::LeftButton);
    QTest::mouseClick(Glass, Qt::LeftButton, {}, QPoint(200, 160));
    qttest::Settle();
    auto* Placed = dynamic_cast<rtl::TEdit*>(Designer.Root()->FindComponent("Edit1"));
    ASSERT_NE(Placed, nullptr);
    QWidget* Widget = rtl::qt::ControlWidget(*Placed);
    ASSERT_NE(Widget, nullptr);
    EXPECT_TRUE(Widget->isVisible());
    // A widget that took the focus would take the keys away from the glass.
    EXPECT_EQ(Widget->focusPolicy(), Qt::NoFocus);
    // Qt keeps child widgets in stacking order, so the last child is the topmost.
    EXPECT_EQ(Glass->parentWidget()->children().last(), Glass); // the glass stays on top

    std::set<TfrmValidationEditor*> Shown; // each editor closed once, however often the timer fires
    QTimer Closer;
    // Runs while the double-click is still being handled, as the editor has to be closed for that
    // call to return; the timer is therefore started first.
    QObject::connect(&Closer, &QTimer::timeout,
                     [&]
                     {
                         for (int I = 0; I < rtl::Screen().FormCount(); ++I)
                             if (auto* Editor = dynamic_cast<TfrmValidationEditor*>(rtl::Screen().Forms(I));
                                 Editor && Editor->Visible() && rtl::qt::FormWindow(*Editor) &&
                                 !Shown.count(Editor))
                             {
                                 // Recorded before closing, so a timer tick during the close does
                                 // not close the same editor again.
                                 Shown.insert(Editor);
                                 rtl::qt::FormWindow(*Editor)->close(); // the window's close button
                             }
                     });
    Closer.start(20);
    QTest::mouseDClick(Glass, Qt::LeftButton, {}, Centre("Korvane1"));
    qttest::Settle();
    Closer.stop();
    EXPECT_EQ(Shown.size(), 1U);
    EXPECT_EQ(Designer.Selection(),
              std::vector<rtl::TComponent*>{Designer.Root()->FindComponent("Korvane1")});
    EXPECT_TRUE(Designer.IsModified());
}

// Every palette class placed on the shown form shows under the glass: its peer's widget, or for a
// control the backend has no widget for, a dashed frame the glass draws.
TEST_F(EditInWindow, EveryPaletteClassShowsUnderTheGlass)
{
    int Controls = 0;
    for (const std::string& Page : rtl::PalettePages())
        for (const rtl::TClassInfo* Class : rtl::PaletteClasses(Page))
        {
            SCOPED_TRACE(Class->Name);
            Designer.SetPaletteClass(Class);
            // Places the picked class near the corner and leaves it selected, which the checks
            // below and the Delete key rely on.
            QTest::mouseClick(Glass, Qt::LeftButton, {}, QPoint(4, 4));
            qttest::Settle();
            ASSERT_EQ(&Designer.Selection().front()->ClassType(), Class);
            if (auto* Control = dynamic_cast<rtl::TControl*>(Designer.Selection().front()))
            {
                ++Controls;
                if (!rtl::qt::ControlWidget(*Control))
                {
                    // A control without a widget can be seen only in what the glass paints, so its
                    // pixels are examined.
                    const QImage Shown = Glass->grab().toImage();
                    const rtl::TRect R = Designer.DesignRect(*Control);
                    // Some of the left edge (away from the selection's handles) is drawn on.
                    int Drawn = 0;
                    // Skips the corners and the middle, where the handles are. For a control from
                    // 4 to 25 the middle is 14, which leaves rows 8, 9, 19 and 20. The frame is
                    // dashed, so one row differing from its right neighbour is enough.
                    for (int Y = R.Top + 4; Y < R.Bottom - 4; ++Y)
                        if (std::abs(Y - (R.Top + R.Bottom) / 2) > 4 &&
                            Shown.pixelColor(R.Left, Y) != Shown.pixelColor(R.Left + 1, Y))
                            ++Drawn;
                    EXPECT_GT(Drawn, 0) << "no frame drawn";
                }
            }
            EXPECT_EQ(Glass->parentWidget()->children().last(), Glass);
            // Removes the control so that the next class is placed on a bare spot, not on top of
            // this one.
            QTest::keyClick(Glass, Qt::Key_Delete);
            qttest::Settle();
        }
    // Guards against an empty palette, with which the loops would pass without checking anything.
    EXPECT_GT(Controls, 30);
}

TEST_F(EditInWindow, ClosingTheFormsWindowWithChangesAsksAndCancelKeepsItOpen)
{
    Designer.Select(&NameEdit());
    Designer.MoveSelection(0, 2);
    // Has to be called before the close that asks, because the message box holds up that call
    // until it is answered. The lambda copies the button and the pointer, so it may run after
    // Answer has returned, but the string behind Text has to live until then.
    auto Answer = [](QMessageBox::StandardButton Button, QString* Text)
    {
        qttest::Later(
            [=]
            {
                // A failed assertion leaves only this callback, not the test.
                QMessageBox* Box = qttest::ActiveMessageBox();
                ASSERT_NE(Box, nullptr);
                *Text = Box->text();
                EXPECT_NE(Box->button(QMessageBox::Yes), nullptr);
                EXPECT_NE(Box->button(QMessageBox::No), nullptr);
                QTest::mouseClick(Box->button(Button), Qt::LeftButton);
            },
            50);
    };
    QString Asked;
    Answer(QMessageBox::Cancel, &Asked);
    Windows->Surface().Window()->close();
    qttest::Settle();
    EXPECT_TRUE(Asked.startsWith("Save changes to ")) << Asked.toStdString();
    EXPECT_TRUE(Windows->Window().Visible());
    EXPECT_TRUE(Windows->Surface().Window()->isVisible());

    // The change is still pending after Cancel, so closing asks again; No closes without writing,
    // and the file still equals the original.
    Answer(QMessageBox::No, &Asked);
    Windows->Surface().Window()->close();
    qttest::Settle();
    EXPECT_FALSE(Windows->Window().Visible()); // the designer closes: the program would end
    EXPECT_EQ(ReadFile(Path), Original);
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
