// The tool's side of the window system plugin: Gui.h and EditWindow.h forward to korvane-gui.so, loaded
// on first use from beside the executable (the build tree) or from ../lib/korvane (an install). Without
// it every windowed function fails as in a build without Qt, and GuiProblem() says why.
#include <climits>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

#include "apps/korvane/EditWindow.h"
#include "apps/korvane/Gui.h"
#include "apps/korvane/GuiPlugin.h"
#include <korvane/package/Version.h>

namespace korvane::tool
{

namespace
{
int GArgc = 0;
char** GArgv = nullptr;
bool GTried = false;
const TGuiPlugin* GPlugin = nullptr;
std::string GLoadProblem;

std::string ExecutableDir()
{
    char Path[PATH_MAX];
    const ssize_t Length = readlink("/proc/self/exe", Path, sizeof Path - 1);
    if (Length <= 0) return ".";
    const std::string Exe(Path, static_cast<std::size_t>(Length));
    return Exe.substr(0, Exe.rfind('/'));
}

// Null, with the reason in Why, when the file is missing or no plugin of this build.
const TGuiPlugin* Open(const std::string& Path, std::string& Why)
{
    // RTLD_NOW: a symbol the tool lacks is found here, not in the middle of a window.
    void* Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle)
    {
        const char* Error = dlerror();
        Why = Error ? Error : Path + ": cannot be opened";
        return nullptr;
    }
    const auto Entry = reinterpret_cast<TGuiPluginEntry>(dlsym(Handle, GuiPluginEntry));
    const TGuiPlugin* Table = Entry ? Entry() : nullptr;
    if (!Table)
        Why = Path + ": no entry point " + GuiPluginEntry;
    else if (Table->Version != GuiPluginVersion || Table->Build != korvane::Version)
        Why = Path + ": built for korvane " + Table->Build + " (plugin interface " +
              std::to_string(Table->Version) + "), not this korvane " + std::string(korvane::Version) +
              " (plugin interface " + std::to_string(GuiPluginVersion) + ")";
    else
        return Table;
    dlclose(Handle);
    return nullptr;
}

const TGuiPlugin* Plugin()
{
    if (GTried) return GPlugin;
    GTried = true;
    const std::string Dir = ExecutableDir();
    std::string Why;
    bool WhyIsAbsence = true;
    for (const std::string& Path :
         {Dir + "/" KORVANE_GUI_PLUGIN, Dir + "/" KORVANE_GUI_PLUGIN_INSTALLED "/" KORVANE_GUI_PLUGIN})
    {
        std::string This;
        GPlugin = Open(Path, This);
        if (GPlugin) break;
        // A plugin that is there but fails to load says more than one that is absent.
        const bool Absent = access(Path.c_str(), F_OK) != 0;
        if (Why.empty() || (WhyIsAbsence && !Absent))
        {
            Why = This;
            WhyIsAbsence = Absent;
        }
    }
    if (GPlugin)
        GPlugin->SetArguments(GArgc, GArgv);
    else
        GLoadProblem = "the window system plugin " KORVANE_GUI_PLUGIN " could not be loaded: " + Why;
    return GPlugin;
}
} // namespace

void SetArguments(int Argc, char** Argv)
{
    GArgc = Argc;
    GArgv = Argv;
    if (GPlugin) GPlugin->SetArguments(Argc, Argv);
}

bool InstallGuiBackend(bool ForPicture)
{
    return Plugin() && GPlugin->InstallGuiBackend(ForPicture);
}

std::string GuiProblem()
{
    return Plugin() ? GPlugin->GuiProblem() : GLoadProblem;
}

void SetMessageObserver(std::function<void(const rtl::TMessageRecord&)> Observer)
{
    if (Plugin()) GPlugin->SetMessageObserver(std::move(Observer));
}

int RunGuiLoop()
{
    return Plugin() ? GPlugin->RunGuiLoop() : 0;
}

bool GrabWindow(const rtl::TCustomForm& Form, const std::string& Path)
{
    return Plugin() && GPlugin->GrabWindow(Form, Path);
}

bool RunEditWindows(rtl::TFormDesigner& Designer, const std::string& Screenshot)
{
    return Plugin() && GPlugin->RunEditWindows(Designer, Screenshot);
}

} // namespace korvane::tool
