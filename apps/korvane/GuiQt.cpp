// Real windows through the Qt backend. Qt aborts the program when its platform cannot be opened, and on
// the offscreen or minimal platforms a modal box waits for a click that no one can give: both are found
// out before the QApplication is made, so that they are a usage error instead.
#include <QGuiApplication>
#include <QtGlobal>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/korvane/Gui.h"
#include <korvane/platform/qt/QtApplication.h>
#include <korvane/platform/qt/QtBackend.h>

namespace korvane::tool
{

namespace
{
int* GArgc = nullptr;
char** GArgv = nullptr;
std::string GProblem;

std::string Env(const char* Name)
{
    const char* V = std::getenv(Name);
    return V ? V : "";
}

// Opens the platform in a child process, which Qt may abort without harm.
bool PlatformOpens()
{
    const pid_t Child = fork();
    if (Child < 0) return true; // cannot tell: let Qt try
    if (Child == 0)
    {
        const int Null = open("/dev/null", O_WRONLY);
        if (Null >= 0) dup2(Null, STDERR_FILENO);
        const rlimit NoCore{0, 0};
        setrlimit(RLIMIT_CORE, &NoCore);
        alarm(10); // a display that never answers
        int Argc = 1;
        char Name[] = "korvane";
        char* Argv[] = {Name, nullptr};
        QGuiApplication App(Argc, Argv);
        _exit(0);
    }
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0)
        if (errno != EINTR) return true;
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// Empty when a window a user can answer can be shown.
std::string FindProblem(bool ForPicture)
{
    const std::string Platform = Env("QT_QPA_PLATFORM");
    const std::string Name = Platform.substr(0, Platform.find(':'));
    if (!ForPicture && (Name == "offscreen" || Name == "minimal" || Name == "minimalegl"))
        return "QT_QPA_PLATFORM=" + Name + " has no screen on which anyone could answer the message boxes";
    if (Platform.empty() && Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty())
        return "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    if (!PlatformOpens())
    {
        const std::string Display = !Env("DISPLAY").empty() ? "DISPLAY=" + Env("DISPLAY")
                                    : !Platform.empty()     ? "QT_QPA_PLATFORM=" + Platform
                                                            : "WAYLAND_DISPLAY=" + Env("WAYLAND_DISPLAY");
        return "the display cannot be opened (" + Display + ")";
    }
    return "";
}
} // namespace

void SetArguments(int Argc, char** Argv)
{
    static int Count = 0;
    Count = Argc;
    GArgc = &Count;
    GArgv = Argv;
}

bool InstallGuiBackend(bool ForPicture)
{
    if (rtl::qt::QtBackend()) return true;
    GProblem = FindProblem(ForPicture);
    if (!GProblem.empty()) return false;
    // Qt's own warnings are the tool's messages too: one line each, prefixed; its chatter is dropped.
    qInstallMessageHandler(
        [](QtMsgType Type, const QMessageLogContext&, const QString& Message)
        {
            if (Type == QtDebugMsg || Type == QtInfoMsg) return;
            std::cerr << "korvane: qt: " << Message.toStdString() << "\n";
        });
    static int NoArgs = 0;
    if (rtl::qt::InstallQtBackend(GArgc ? *GArgc : NoArgs, GArgv)) return true;
    GProblem = "no display to show windows on";
    return false;
}

std::string GuiProblem()
{
    return GProblem;
}

void SetMessageObserver(std::function<void(const rtl::TMessageRecord&)> Observer)
{
    rtl::qt::SetMessageObserver(std::move(Observer));
}

int RunGuiLoop()
{
    return rtl::qt::ExecWhileFormsVisible();
}

bool GrabWindow(const rtl::TCustomForm& Form, const std::string& Path)
{
    rtl::qt::ProcessEvents();
    return rtl::qt::GrabForm(Form, Path);
}

} // namespace korvane::tool
