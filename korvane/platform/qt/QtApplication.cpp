#include <korvane/platform/qt/QtApplication.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/qt/QtBackend.h>

namespace rtl::qt
{

TQtApplication::TQtApplication(int& argc, char** argv)
{
    if (!QApplication::instance()) FOwnApp = std::make_unique<QApplication>(argc, argv);
    auto Backend = std::make_unique<TQtBackend>();
    FBackend = Backend.get();
    FPrevious = SetBackend(std::move(Backend));
}

TQtApplication::~TQtApplication()
{
    ProcessEvents();
    // Forms still shown keep their peers; they go with the forms, which the program owns.
    if (QtBackend() == FBackend) SetBackend(std::move(FPrevious));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FOwnApp.reset();
}

int TQtApplication::Exec()
{
    return ExecWhileFormsVisible();
}

int ExecWhileFormsVisible()
{
    // Forms hide rather than close their windows, so Qt's last-window rule does not apply.
    auto AnyVisible = []
    {
        for (int I = 0; I < Screen().FormCount(); ++I)
            if (Screen().Forms(I)->Visible()) return true;
        return false;
    };
    if (!AnyVisible()) return 0;
    QEventLoop Loop;
    QTimer Check;
    QObject::connect(&Check, &QTimer::timeout, &Loop,
                     [&]
                     {
                         if (!AnyVisible()) Loop.quit();
                     });
    Check.start(50);
    return Loop.exec();
}

bool DisplayAvailable()
{
    if (const char* Platform = std::getenv("QT_QPA_PLATFORM"); Platform && *Platform) return true;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    auto Set = [](const char* Name)
    {
        const char* V = std::getenv(Name);
        return V && *V;
    };
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
#endif
}

bool InstallQtBackend(int& argc, char** argv)
{
    if (QtBackend()) return true;
    if (!QApplication::instance() && !DisplayAvailable()) return false;
    // Kept until the process ends and never destroyed: Qt's own globals go at exit in an order that a
    // QApplication destroyed by a static destructor cannot rely on.
    static TQtApplication* App = new TQtApplication(argc, argv);
    (void)App;
    return true;
}

bool SetMessageObserver(std::function<void(const TMessageRecord&)> Observer)
{
    TQtBackend* B = QtBackend();
    if (!B) return false;
    B->OnMessage = std::move(Observer);
    return true;
}

void ProcessEvents()
{
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rtl::ProcessMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace rtl::qt
