#pragma once
// Peers of the common controls and the other standard pages (internal to the Qt backend): page and tab
// controls, tool bars and their buttons, status bars, list and tree views, grids, progress and track
// bars, up-down arrows, date pickers, images, shapes and bevels.
#include <korvane/platform/qt/QtPeer.h>

namespace rtl::qt
{

// Registers the peers of the classes above.
void RegisterComPeers(TQtPeerClasses& Peers);

} // namespace rtl::qt
