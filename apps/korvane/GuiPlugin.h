#pragma once
// The window system plugin (korvane-gui.so): the Qt side of Gui.h and EditWindow.h, handed to the tool
// as one table by a C entry point, so that only the windowed commands map the Qt libraries. The plugin
// binds to the tool's own copy of the korvane libraries: it must come from the same build, which
// Version and Build check.
#include <functional>
#include <string>

#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/designer/FormDesigner.h>

namespace korvane::tool
{

// Raised whenever the table or one of its functions changes.
inline constexpr int GuiPluginVersion = 1;
inline constexpr const char* GuiPluginEntry = "korvane_gui_plugin";

struct TGuiPlugin
{
    int Version;
    const char* Build; // the korvane version it was built with
    void (*SetArguments)(int Argc, char** Argv);
    bool (*InstallGuiBackend)(bool ForPicture);
    std::string (*GuiProblem)();
    void (*SetMessageObserver)(std::function<void(const rtl::TMessageRecord&)> Observer);
    int (*RunGuiLoop)();
    bool (*GrabWindow)(const rtl::TCustomForm& Form, const std::string& Path);
    bool (*RunEditWindows)(rtl::TFormDesigner& Designer, const std::string& Screenshot);
};

using TGuiPluginEntry = const TGuiPlugin* (*)();

} // namespace korvane::tool
