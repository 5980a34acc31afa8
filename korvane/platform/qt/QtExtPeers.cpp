#include <korvane/platform/qt/QtExtPeers_p.h>

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <climits>

namespace rtl::qt
{

// ---- splitters ----

namespace
{
class TSplitterBar : public QFrame
{
  public:
    TQtSplitterPeer* Peer = nullptr;

  protected:
    void mousePressEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton) FLast = Event->globalPosition().toPoint();
        FDragging = Event->button() == Qt::LeftButton;
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        if (!FDragging || !Peer) return;
        const QPoint Now = Event->globalPosition().toPoint();
        const TAlign A = Peer->Splitter().Align();
        const int Delta =
            (A == TAlign::alTop || A == TAlign::alBottom) ? Now.y() - FLast.y() : Now.x() - FLast.x();
        FLast = Now;
        if (Delta != 0) Peer->UserDrag(Delta);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        mouseMoveEvent(Event);
        FDragging = false;
    }

  private:
    QPoint FLast;
    bool FDragging = false;
};
} // namespace

TQtSplitterPeer::TQtSplitterPeer(TSplitter& ASplitter, TQtPeerHost& Host)
    : TQtControlPeer(ASplitter, Host, new TSplitterBar)
{
    static_cast<TSplitterBar*>(Widget())->Peer = this;
}

TQtSplitterPeer::~TQtSplitterPeer()
{
    if (auto* W = static_cast<TSplitterBar*>(Widget())) W->Peer = nullptr;
}

void TQtSplitterPeer::UserDrag(int Delta)
{
    Splitter().UserMove(Delta);
    UserActed();
}

void TQtSplitterPeer::SyncAllOwn()
{
    const TAlign A = Splitter().Align();
    Widget()->setCursor(A == TAlign::alTop || A == TAlign::alBottom ? Qt::SplitVCursor : Qt::SplitHCursor);
    auto* Bar = static_cast<QFrame*>(Widget());
    Bar->setFrameStyle(Splitter().Beveled() ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
}

void TQtSplitterPeer::Sync(TChange What)
{
    if (What == TChange::Align || What == TChange::Beveled) SyncAllOwn();
}

// ---- panels ----

namespace
{
class TPanelFrame : public QFrame
{
  public:
    QString Caption;

  protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QFrame::paintEvent(Event);
        if (Caption.isEmpty()) return;
        QPainter P(this);
        P.drawText(rect(), Qt::AlignCenter, Caption);
    }
};
} // namespace

TQtPanelPeer::TQtPanelPeer(TPanel& Panel, TQtPeerHost& Host) : TQtControlPeer(Panel, Host, new TPanelFrame)
{
}

void TQtPanelPeer::SyncAllOwn()
{
    auto* Frame = static_cast<TPanelFrame*>(Widget());
    Frame->Caption = QStr(Control().Caption());
    switch (static_cast<TPanel&>(Control()).BevelOuter())
    {
    case TBevelCut::bvNone:
    case TBevelCut::bvSpace:
        Frame->setFrameStyle(QFrame::NoFrame);
        break;
    case TBevelCut::bvLowered:
        Frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case TBevelCut::bvRaised:
        Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    Frame->update();
}

void TQtPanelPeer::Sync(TChange What)
{
    if (What == TChange::Text || What == TChange::BevelOuter) SyncAllOwn();
}

// ---- spin edits ----

namespace
{
class TSpinBox : public QSpinBox
{
  public:
    using QSpinBox::lineEdit;
    TQtSpinEditPeer* Peer = nullptr;
    void stepBy(int Steps) override
    {
        if (!Peer) return;
        for (int I = 0; I < std::abs(Steps); ++I)
            Peer->UserStep(Steps > 0);
    }

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* Event) override
    {
        // The model steps on the arrow keys itself (they reach it as key presses).
        if (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down)
        {
            Event->accept();
            return;
        }
        QSpinBox::keyPressEvent(Event);
    }
};

TSpinBox* MakeSpinBox()
{
    auto* Box = new TSpinBox;
    Box->setKeyboardTracking(true);
    Box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return Box;
}
} // namespace

TQtSpinEditPeer::TQtSpinEditPeer(TSpinEdit& ASpin, TQtPeerHost& Host)
    : TQtSpinEditPeer(ASpin, Host, MakeSpinBox())
{
}

TQtSpinEditPeer::TQtSpinEditPeer(TSpinEdit& ASpin, TQtPeerHost& Host, QWidget* Box)
    : TQtEditPeer(ASpin, Host, Box, static_cast<TSpinBox*>(Box)->lineEdit()), FBox(Box)
{
    static_cast<TSpinBox*>(FBox)->Peer = this;
}

TQtSpinEditPeer::~TQtSpinEditPeer()
{
    if (Widget()) static_cast<TSpinBox*>(FBox)->Peer = nullptr;
}

void TQtSpinEditPeer::UserStep(bool Up)
{
    Spin().UserStep(Up);
    // The model takes a step as typed text and does not report it back.
    SyncText();
    UserActed();
}

bool TQtSpinEditPeer::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool Result = TQtEditPeer::eventFilter(Watched, Event);
    if (Event->type() == QEvent::KeyPress) SyncText();
    return Result;
}

void TQtSpinEditPeer::Sync(TChange What)
{
    if (What == TChange::MinValue || What == TChange::MaxValue)
        SyncAllOwn();
    else
        TQtEditPeer::Sync(What);
}

void TQtSpinEditPeer::SyncAllOwn()
{
    auto* Box = static_cast<TSpinBox*>(FBox);
    const bool Limited = Spin().MinValue() != Spin().MaxValue();
    {
        QSignalBlocker Block(Box);
        Box->setRange(Limited ? Spin().MinValue() : INT_MIN, Limited ? Spin().MaxValue() : INT_MAX);
    }
    TQtEditPeer::SyncAllOwn();
}

} // namespace rtl::qt
