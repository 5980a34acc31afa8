#pragma once
// The windows of `korvane edit`: the designer's window, and the edited form shown for design.
#include <string>

#include <korvane/platform/designer/FormDesigner.h>

namespace korvane::tool
{

// Shows the designer's windows and runs until the designer's window closes. With Screenshot, opens the
// Validation Editor on the form's first validator instead, writes a picture of the three windows to
// that PNG file and returns without asking about changes. False without a window system.
bool RunEditWindows(rtl::TFormDesigner& Designer, const std::string& Screenshot);

} // namespace korvane::tool
