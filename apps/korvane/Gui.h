#pragma once
// Real windows through the Qt backend (validate --gui and the commands that show forms), when this build
// has it and a display can be opened.
#include <functional>
#include <string>

#include <korvane/platform/controls/Backend.h>

namespace rtl
{
class TCustomForm;
}

namespace korvane::tool
{

void SetArguments(int Argc, char** Argv);
// Installs the Qt backend; false when this build has none or no display a user can see can be opened,
// with the reason in GuiProblem(). Never aborts and never leaves boxes waiting on an invisible screen.
// ForPicture: windows only pictured, never answered, so the offscreen platform serves.
bool InstallGuiBackend(bool ForPicture = false);
// Why InstallGuiBackend failed, as one sentence ("no display: DISPLAY and WAYLAND_DISPLAY are not set").
std::string GuiProblem();
// Called for each message box the Qt backend shows.
void SetMessageObserver(std::function<void(const rtl::TMessageRecord&)> Observer);

// Runs the window system's loop while a form is shown; 0 at once without the Qt backend.
int RunGuiLoop();
// Writes a picture of a shown form's window to a PNG file; false without the Qt backend or on failure.
bool GrabWindow(const rtl::TCustomForm& Form, const std::string& Path);

} // namespace korvane::tool
