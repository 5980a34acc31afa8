// Built when there is no Qt backend: --gui is refused.
#include "apps/korvane/Gui.h"

namespace korvane::tool
{

void SetArguments(int, char**)
{
}
bool InstallGuiBackend(bool)
{
    return false;
}
std::string GuiProblem()
{
    return "this build of korvane has no Qt backend";
}
void SetMessageObserver(std::function<void(const rtl::TMessageRecord&)>)
{
}

int RunGuiLoop()
{
    return 0;
}
bool GrabWindow(const rtl::TCustomForm&, const std::string&)
{
    return false;
}

} // namespace korvane::tool
