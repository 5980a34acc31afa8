// Real windows through the Qt backend. Qt aborts the program when its platform cannot be opened, and on
// the offscreen or minimal platforms a modal box waits for a click that no one can give: both are found
// out before the QApplication is made, so that they are a usage error instead.
#include <QGuiApplication>
#include <QtGlobal>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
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

// An X server answers the 12 bytes that open a connection at once, if only to refuse them; a socket that
// takes the connection and stays silent would leave Qt waiting for ever, so it is given up after a few
// seconds. Only a local display (":N", ":N.S", "unix:N") is probed; its socket is in
// KORVANE_X11_SOCKET_DIR when set (for tests), else /tmp/.X11-unix. False only when it is there, takes the
// connection and does not answer.
bool X11DisplayAnswers(const std::string& Display, int TimeoutMs)
{
    std::string Rest = Display.rfind("unix:", 0) == 0 ? Display.substr(4) : Display;
    if (Rest.size() < 2 || Rest[0] != ':') return true;
    const std::string Number = Rest.substr(1, Rest.find('.') - 1);
    if (Number.empty() || Number.find_first_not_of("0123456789") != std::string::npos) return true;
    const std::string Dir =
        Env("KORVANE_X11_SOCKET_DIR").empty() ? "/tmp/.X11-unix" : Env("KORVANE_X11_SOCKET_DIR");
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    const std::string Path = Dir + "/X" + Number;
    if (Path.size() >= sizeof Address.sun_path) return true;
    std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
    const int Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (Fd < 0) return true;
    bool Answers = true;
    if (connect(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0)
    {
        // Little-endian byte order, protocol 11.0, no authorization.
        const unsigned char Setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        if (send(Fd, Setup, sizeof Setup, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof Setup))
        {
            pollfd Wait{Fd, POLLIN, 0};
            int Ready;
            while ((Ready = poll(&Wait, 1, TimeoutMs)) < 0 && errno == EINTR)
            {
            }
            Answers = Ready != 0;
        }
    }
    close(Fd);
    return Answers;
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
    const bool X11 = Name.empty() || Name == "xcb";
    if (X11 && !Env("DISPLAY").empty() && !X11DisplayAnswers(Env("DISPLAY"), 3000))
        return "the display " + Env("DISPLAY") + " does not answer";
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
