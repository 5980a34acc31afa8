/*
 * Connects three kinds of control to Qt widgets: a draggable splitter bar, a painted panel and a
 * number box. User input travels from the widget through its Peer pointer to the peer, which calls
 * the model's User method and then UserActed; model changes come back through Sync and SyncAllOwn,
 * which copy properties into the widget. The splitter's and the spin edit's widgets hold a bare
 * Peer pointer that the peer sets on construction and clears on destruction, so a widget that
 * outlives its peer stops reporting.
 */
#include <korvane/platform/qt/QtExtPeers_p.h>

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <algorithm>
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
        // Global coordinates, because the bar itself moves during the drag and local ones would
        // shift with it.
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
        // Each move reports only the distance since the last one: from 100 to 103 and then 107 the
        // model gets 3 and 4.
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
// Drawn as the classic panel: the outer bevel, BorderWidth of face, the inner bevel, each BevelWidth
// wide; BorderStyle bsSingle adds a sunken border outside them all.
class TPanelFrame : public QFrame
{
  public:
    QString Caption;
    TBevelCut Outer = TBevelCut::bvRaised;
    TBevelCut Inner = TBevelCut::bvNone;
    int BevelWidth = 1;
    int BorderWidth = 0;
    bool Single = false;
    bool ShowCaption = true;
    Qt::Alignment Alignment = Qt::AlignCenter;

  protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QFrame::paintEvent(Event);
        QPainter P(this);
        QRect R = rect();
        const QColor Light = palette().color(QPalette::Light);
        const QColor Dark = palette().color(QPalette::Mid);
        // Draws nested one-pixel rings and shrinks R by each, so the next bevel starts inside the
        // last. The second colour is drawn later and so owns the shared bottom-left and top-right
        // corners. It stops once R is a pixel wide or high.
        auto Edge = [&](const QColor& TopLeft, const QColor& BottomRight, int Width)
        {
            for (int I = 0; I < Width && R.width() > 1 && R.height() > 1; ++I)
            {
                P.setPen(TopLeft);
                P.drawLine(R.topLeft(), R.topRight());
                P.drawLine(R.topLeft(), R.bottomLeft());
                P.setPen(BottomRight);
                P.drawLine(R.bottomLeft(), R.bottomRight());
                P.drawLine(R.topRight(), R.bottomRight());
                R.adjust(1, 1, -1, -1);
            }
        };
        auto Bevel = [&](TBevelCut Cut)
        {
            if (Cut == TBevelCut::bvLowered) Edge(Dark, Light, BevelWidth);
            if (Cut == TBevelCut::bvRaised) Edge(Light, Dark, BevelWidth);
            if (Cut == TBevelCut::bvSpace) R.adjust(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
        };
        if (Single)
        {
            Edge(Dark, Light, 1);
            Edge(palette().color(QPalette::Shadow), palette().color(QPalette::Midlight), 1);
        }
        // For a 100 by 50 panel with a raised outer and a lowered inner bevel, BevelWidth 2 and
        // BorderWidth 3, R shrinks to 96 by 46, then 90 by 40, then 86 by 36 for the caption.
        Bevel(Outer);
        R.adjust(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
        Bevel(Inner);
        if (Caption.isEmpty() || !ShowCaption) return;
        P.setPen(palette().color(QPalette::WindowText));
        P.drawText(R.adjusted(2, 0, -2, 0), static_cast<int>(Alignment) | Qt::TextShowMnemonic, Caption);
    }
};
} // namespace

TQtPanelPeer::TQtPanelPeer(TPanel& Panel, TQtPeerHost& Host) : TQtControlPeer(Panel, Host, new TPanelFrame)
{
}

void TQtPanelPeer::SyncAllOwn()
{
    auto* Frame = static_cast<TPanelFrame*>(Widget());
    const TPanel& Panel = static_cast<TPanel&>(Control());
    Frame->setFrameStyle(QFrame::NoFrame);
    Frame->Caption = QStr(Panel.Caption());
    Frame->Outer = Panel.BevelOuter();
    Frame->Inner = Panel.BevelInner;
    // A negative width would make paintEvent grow its rectangle instead of shrinking it.
    Frame->BevelWidth = std::clamp(Panel.BevelWidth, 0, 64);
    Frame->BorderWidth = std::clamp(Panel.BorderWidth(), 0, 64);
    Frame->Single = Panel.BorderStyle != 0;
    Frame->ShowCaption = Panel.ShowCaption;
    const Qt::Alignment H = Panel.Alignment == TAlignment::taLeftJustify    ? Qt::AlignLeft
                            : Panel.Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                                            : Qt::AlignHCenter;
    const Qt::Alignment V = Panel.VerticalAlignment == 0   ? Qt::AlignTop
                            : Panel.VerticalAlignment == 1 ? Qt::AlignBottom
                                                           : Qt::AlignVCenter;
    Frame->Alignment = H | V;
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
    // Replaces QSpinBox's own arithmetic: the model is stepped once for each step, so -3 becomes
    // three downward UserStep calls.
    void stepBy(int Steps) override
    {
        if (!Peer) return;
        for (int I = 0; I < std::abs(Steps); ++I)
            Peer->UserStep(Steps > 0);
    }

  protected:
    // Both arrows stay enabled whatever number the box holds, leaving the limits to the model.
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

// Box must come from MakeSpinBox, since it is cast to TSpinBox. The base edits through the box's
// inner line edit, so the box has to exist before the base is constructed; hence the two
// constructors.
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
    // An arrow key may have stepped the model inside the base filter, so the text is fetched
    // afterwards; Result is still the base's answer.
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
    // Equal limits mean no limit: 0 and 0 give the whole int range, 1 and 10 give 1 to 10.
    const bool Limited = Spin().MinValue() != Spin().MaxValue();
    {
        // Narrowing the range can change the box's value, and that must not be signalled as an
        // edit. The base's sync comes after, so the model's text replaces whatever the new range
        // left.
        QSignalBlocker Block(Box);
        Box->setRange(Limited ? Spin().MinValue() : INT_MIN, Limited ? Spin().MaxValue() : INT_MAX);
    }
    TQtEditPeer::SyncAllOwn();
}

} // namespace rtl::qt
