#include <korvane/platform/qt/QtPeers_p.h>

#include <korvane/platform/controls/ComCtrls.h>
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
    explicit TQtContainerPeer(TControl& Control) : TQtControlPeer(Control, new QWidget) {}
};
} // namespace

std::unique_ptr<TQtControlPeer> MakePeer(TControl& Control)
{
    if (auto* Form = dynamic_cast<TCustomForm*>(&Control)) return std::make_unique<TQtFormPeer>(*Form);
    if (auto Peer = MakeComPeer(Control)) return Peer;
    if (auto* Spin = dynamic_cast<TSpinEdit*>(&Control)) return std::make_unique<TQtSpinEditPeer>(*Spin);
    if (auto* Memo = dynamic_cast<TCustomMemo*>(&Control)) return std::make_unique<TQtMemoPeer>(*Memo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Control)) return std::make_unique<TQtEditPeer>(*Edit);
    if (auto* Combo = dynamic_cast<TCustomComboBox*>(&Control))
        return std::make_unique<TQtComboBoxPeer>(*Combo);
    if (auto* Button = dynamic_cast<TButtonControl*>(&Control))
        return std::make_unique<TQtButtonPeer>(*Button);
    if (auto* List = dynamic_cast<TCustomListBox*>(&Control)) return std::make_unique<TQtListBoxPeer>(*List);
    if (auto* Radio = dynamic_cast<TCustomRadioGroup*>(&Control))
        return std::make_unique<TQtRadioGroupPeer>(*Radio);
    if (auto* Box = dynamic_cast<TCustomGroupBox*>(&Control)) return std::make_unique<TQtGroupBoxPeer>(*Box);
    if (auto* Label = dynamic_cast<TCustomLabel*>(&Control)) return std::make_unique<TQtLabelPeer>(*Label);
    if (auto* Splitter = dynamic_cast<TSplitter*>(&Control))
        return std::make_unique<TQtSplitterPeer>(*Splitter);
    if (auto* Panel = dynamic_cast<TPanel*>(&Control)) return std::make_unique<TQtPanelPeer>(*Panel);
    if (dynamic_cast<TWinControl*>(&Control)) return std::make_unique<TQtContainerPeer>(Control);
    return nullptr;
}

} // namespace rtl::qt
