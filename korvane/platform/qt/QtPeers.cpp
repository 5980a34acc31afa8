/*
 * Fills the table from which the backend picks the peer for a control. Each entry pairs a control
 * class with the peer class built for it, RegisterComPeers adds its own pairs to the same table,
 * and the container peer defined here gives its control a bare QWidget.
 */
#include <korvane/platform/qt/QtPeers_p.h>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/qt/QtComPeers_p.h>
#include <korvane/platform/qt/QtExtPeers_p.h>
#include <korvane/platform/qt/QtFormPeer.h>

namespace rtl::qt
{

namespace
{
// A windowed control of a kind without a peer of its own still holds its children.
class TQtContainerPeer : public TQtControlPeer
{
  public:
    TQtContainerPeer(TWinControl& Control, TQtPeerHost& Host) : TQtControlPeer(Control, Host, new QWidget) {}
};
} // namespace

void RegisterPeers(TQtPeerClasses& Peers)
{
    // This is the fallback for windowed controls: Find climbs the class parents and stops here
    // when nothing nearer has an entry.
    Peers.Register<TWinControl, TQtContainerPeer>();
    Peers.Register<TCustomForm, TQtFormPeer>();
    Peers.Register<TCustomEdit, TQtEditPeer>();
    Peers.Register<TCustomMemo, TQtMemoPeer>();
    Peers.Register<TSpinEdit, TQtSpinEditPeer>();
    Peers.Register<TCustomComboBox, TQtComboBoxPeer>();
    Peers.Register<TButtonControl, TQtButtonPeer>();
    Peers.Register<TCustomListBox, TQtListBoxPeer>();
    Peers.Register<TCustomGroupBox, TQtGroupBoxPeer>();
    Peers.Register<TCustomRadioGroup, TQtRadioGroupPeer>();
    Peers.Register<TCustomLabel, TQtLabelPeer>();
    Peers.Register<TSplitter, TQtSplitterPeer>();
    Peers.Register<TPanel, TQtPanelPeer>();
    RegisterComPeers(Peers);
}

} // namespace rtl::qt
