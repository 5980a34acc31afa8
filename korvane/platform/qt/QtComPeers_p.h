#pragma once
// Peers of the common controls and the other standard pages (internal to the Qt backend): page and tab
// controls, tool bars and their buttons, status bars, list and tree views, grids, progress and track
// bars, up-down arrows, date pickers, images, shapes and bevels.
#include <memory>

#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/qt/QtPeer.h>

namespace rtl::qt
{

// A peer for one of the classes above, or null when the control is of another class.
std::unique_ptr<TQtControlPeer> MakeComPeer(TControl& Control);

} // namespace rtl::qt
