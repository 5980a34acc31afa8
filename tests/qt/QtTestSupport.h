#pragma once
// Shared by the Qt backend tests: the application under the offscreen platform, and helpers that play
// the user on real widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/qt/QtApplication.h>
#include <korvane/platform/qt/QtBackend.h>

namespace qttest
{

// The test program's main: one QApplication for all tests, on the offscreen platform unless told otherwise.
inline int RunAll(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    rtl::qt::TQtApplication App(argc, argv);
    return RUN_ALL_TESTS();
}

template <class W> W* WidgetOf(const rtl::TControl& Control)
{
    return qobject_cast<W*>(rtl::qt::ControlWidget(Control));
}

// Runs Action once the event loop (a modal form's, a message box's) is running.
inline void Later(std::function<void()> Action, int Ms = 0)
{
    QTimer::singleShot(Ms, qApp, std::move(Action));
}

// The message box on screen, or null.
inline QMessageBox* ActiveMessageBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Clicks the OK button of the message box that is on screen once the loop is running; Seen gets its text.
inline void CloseNextMessageBox(QString* Seen = nullptr, QMessageBox::Icon* Icon = nullptr,
                                int* Buttons = nullptr)
{
    Later(
        [=]
        {
            QMessageBox* Box = ActiveMessageBox();
            ASSERT_NE(Box, nullptr);
            if (Seen) *Seen = Box->text();
            if (Icon) *Icon = Box->icon();
            if (Buttons) *Buttons = static_cast<int>(Box->buttons().size());
            QAbstractButton* Ok = Box->button(QMessageBox::Ok);
            ASSERT_NE(Ok, nullptr);
            QTest::mouseClick(Ok, Qt::LeftButton);
        });
}

// The user's close button on a window: a close event from the window system (spontaneous), unlike
// QWidget::close(), which is the program closing it.
inline bool UserClose(QWidget* Window)
{
    QCloseEvent Event;
    QSpontaneKeyEvent::setSpontaneous(&Event);
    qApp->notify(Window, &Event); // as QTest sends its key events: sendEvent would clear the flag
    return Event.isAccepted();
}

// Lets the event loop deliver what is pending, then does the model's loop work.
inline void Settle()
{
    rtl::qt::ProcessEvents();
}

// A form the test owns, shown as a real window.
struct TFormFixture : ::testing::Test
{
    std::unique_ptr<rtl::TForm> Form = std::make_unique<rtl::TForm>(nullptr);

    void ShowAndActivate(rtl::TCustomForm& F)
    {
        F.Show();
        QWidget* W = rtl::qt::FormWindow(F);
        ASSERT_NE(W, nullptr);
        QApplication::setActiveWindow(W);
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    }
    void TearDown() override
    {
        Form.reset();
        Settle();
    }
};

} // namespace qttest
