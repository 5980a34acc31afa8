// The plugin's one entry point. Linked with -Bsymbolic-functions, so that these are the plugin's own
// functions and not the tool's forwarders of the same names.
#include "apps/korvane/GuiPlugin.h"

#include "apps/korvane/EditWindow.h"
#include "apps/korvane/Gui.h"
#include <korvane/package/Version.h>

extern "C" __attribute__((visibility("default"))) const korvane::tool::TGuiPlugin* korvane_gui_plugin()
{
    using namespace korvane::tool;
    static const TGuiPlugin Table{
        GuiPluginVersion, korvane::Version.data(), &SetArguments, &InstallGuiBackend,
        &GuiProblem,      &SetMessageObserver,     &RunGuiLoop,   &GrabWindow,
        &RunEditWindows};
    return &Table;
}
