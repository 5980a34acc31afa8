#pragma once
// The peer factory: one peer class per kind of control (internal to the Qt backend).
#include <memory>

#include <korvane/platform/qt/QtPeer.h>

namespace rtl::qt
{

// The peer for a control, by its most derived known class; null for controls the backend does not show.
std::unique_ptr<TQtControlPeer> MakePeer(TControl& Control);

} // namespace rtl::qt
