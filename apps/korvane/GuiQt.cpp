// --gui: real message boxes through the Qt backend.
#include "apps/korvane/Gui.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"

namespace korvane::tool
{

namespace
{
int* GArgc = nullptr;
char** GArgv = nullptr;
} // namespace

void SetArguments(int Argc, char** Argv)
{
    static int Count = 0;
    Count = Argc;
    GArgc = &Count;
    GArgv = Argv;
}

bool InstallGuiBackend()
{
    static int NoArgs = 0;
    return rtl::qt::InstallQtBackend(GArgc ? *GArgc : NoArgs, GArgv);
}

void SetMessageObserver(std::function<void(const rtl::TMessageRecord&)> Observer)
{
    rtl::qt::SetMessageObserver(std::move(Observer));
}

} // namespace korvane::tool
