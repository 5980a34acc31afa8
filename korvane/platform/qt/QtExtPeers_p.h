#pragma once
// Peers of the splitter, the panel and the spin edit (internal to the Qt backend).
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/qt/QtStdPeers_p.h>

namespace rtl::qt
{

// A bar the user drags; each move goes to the model, which resizes the neighbour and realigns.
class TQtSplitterPeer : public TQtControlPeer
{
  public:
    TQtSplitterPeer(TSplitter& Splitter, TQtPeerHost& Host);
    ~TQtSplitterPeer() override;
    TSplitter& Splitter() const { return static_cast<TSplitter&>(Control()); }
    void UserDrag(int Delta);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
};

class TQtPanelPeer : public TQtControlPeer
{
  public:
    TQtPanelPeer(TPanel& Panel, TQtPeerHost& Host);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
};

// The spin edit's arrows and arrow keys step the model's value; what the user types goes in as text.
class TQtSpinEditPeer : public TQtEditPeer
{
  public:
    TQtSpinEditPeer(TSpinEdit& Spin, TQtPeerHost& Host);
    ~TQtSpinEditPeer() override;
    TSpinEdit& Spin() const { return static_cast<TSpinEdit&>(Control()); }
    void UserStep(bool Up);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    TQtSpinEditPeer(TSpinEdit& Spin, TQtPeerHost& Host, QWidget* Box);
    QWidget* FBox;
};

} // namespace rtl::qt
