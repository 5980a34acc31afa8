#pragma once
// The backend's own peers, one per kind of control (internal to the Qt backend).
#include <korvane/platform/qt/QtPeer.h>

namespace rtl::qt
{

// Registers a peer for every control class the backend shows; windowed controls of other kinds still
// get a plain widget that holds their children.
void RegisterPeers(TQtPeerClasses& Peers);

} // namespace rtl::qt
