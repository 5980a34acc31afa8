// Built when there is no Qt backend: the designer has no windows to show.
#include "apps/korvane/EditWindow.h"

namespace korvane::tool
{

bool RunEditWindows(rtl::TFormDesigner&, const std::string&)
{
    return false;
}

} // namespace korvane::tool
