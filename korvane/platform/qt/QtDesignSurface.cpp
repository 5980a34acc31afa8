/*
 * Lays a transparent child widget over a form's client area and routes mouse and key events from
 * it to the form designer. Attach builds the form's peers, finds its window, puts a new glass on
 * it and shows both; Refresh and RootChanged later keep the glass on top or move it to another
 * form's window. The glass filters the events of the window and the client widget to follow their
 * size and to intercept closing and activation. Window and glass are held in QPointers, because
 * either can be destroyed from outside.
 */
#include <korvane/platform/qt/QtDesignSurface.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/qt/QtBackend.h>
#include <korvane/platform/qt/QtComPaint_p.h>
#include <korvane/platform/qt/QtFormPeer.h>
#include <korvane/platform/qt/QtPeer.h>

namespace rtl::qt
{

class TDesignGlass : public QWidget
{
  public:
    TDesignGlass(QWidget* Window, QWidget* Client, TFormDesigner& Designer)
        : QWidget(Window), FDesigner(Designer), FClient(Client)
    {
        setObjectName("designGlass");
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(false);
        setGeometry(Area());
        // Installed on both widgets because with a menu bar the client is a separate child, laid
        // out by the form's peer after the window itself has been resized.
        Window->installEventFilter(this);
        if (FClient && FClient != Window) FClient->installEventFilter(this);
        // A control that gets the focus anyway (a click before the glass was up) hands it over.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* Now)
                {
                    if (Now && Now != this && parentWidget() && parentWidget()->isAncestorOf(Now)) setFocus();
                });
    }

    // NoFocus on every child also makes TQtFormPeer::FocusActiveControl return early. It has to be
    // repeated, as does raise(), because a control created since the last call comes with its own
    // focus policy and stacks above the glass.
    void Refresh()
    {
        if (!parentWidget()) return;
        for (QWidget* W : parentWidget()->findChildren<QWidget*>())
            if (W != this) W->setFocusPolicy(Qt::NoFocus);
        setGeometry(Area());
        raise();
        show();
        update();
    }

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FClient && Watched != parentWidget())
        {
            if (Event->type() == QEvent::Resize || Event->type() == QEvent::Move) setGeometry(Area());
            return false;
        }
        if (Watched != parentWidget()) return false;
        switch (Event->type())
        {
        case QEvent::Resize:
            setGeometry(Area());
            return false;
        // Consumed here, so the window's own closeEvent, which would close or hide the form, does
        // not run; ignoring the event keeps the window open.
        case QEvent::Close:
            Event->ignore();
            FDesigner.RequestClose();
            return true;
        case QEvent::WindowActivate:
            // Not the form's ActiveControl: the glass takes the keys.
            setFocus();
            return true;
        default:
            return false;
        }
    }
    // Returning false stops Tab from moving the focus, so Qt delivers it to keyPressEvent like
    // other keys.
    bool focusNextPrevChild(bool) override { return false; }
    void mousePressEvent(QMouseEvent* E) override
    {
        setFocus();
        if (E->button() == Qt::LeftButton)
            FDesigner.MouseDown(E->position().toPoint().x(), E->position().toPoint().y(),
                                ShiftState(E->modifiers()));
        Refresh();
    }
    void mouseMoveEvent(QMouseEvent* E) override
    {
        if (E->buttons() & Qt::LeftButton)
            FDesigner.MouseMove(E->position().toPoint().x(), E->position().toPoint().y());
        update();
    }
    void mouseReleaseEvent(QMouseEvent* E) override
    {
        if (E->button() == Qt::LeftButton)
            FDesigner.MouseUp(E->position().toPoint().x(), E->position().toPoint().y());
        update();
    }
    void mouseDoubleClickEvent(QMouseEvent* E) override
    {
        if (E->button() != Qt::LeftButton) return;
        FDesigner.DblClick(E->position().toPoint().x(), E->position().toPoint().y());
        if (auto* B = QtBackend()) B->SchedulePump();
        Refresh();
    }
    void keyPressEvent(QKeyEvent* E) override
    {
        const Word Key = VirtualKey(*E);
        if (Key && FDesigner.KeyDown(Key, ShiftState(E->modifiers())))
        {
            Refresh();
            return;
        }
        E->ignore();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        if (FDesigner.SnapToGrid())
        {
            P.setPen(QColor(0x80, 0x80, 0x80));
            const int Grid = FDesigner.GridSize();
            // The step must be above zero or the loops would not end. With a grid of 8 and a width
            // of 20 the dots fall at X 0, 8 and 16.
            for (int Y = 0; Y < height(); Y += Grid)
                for (int X = 0; X < width(); X += Grid)
                    P.drawPoint(X, Y);
        }
        for (const TDesignMark& Mark : FDesigner.Marks())
        {
            const QRect R(Mark.Rect.Left, Mark.Rect.Top, Mark.Rect.Width(), Mark.Rect.Height());
            switch (Mark.Kind)
            {
            case TDesignMark::TKind::mkOutline:
                // Controls that the backend shows no widget for (pictures, shapes) would be invisible.
                if (auto* Control = dynamic_cast<const TControl*>(Mark.Component);
                    !Control || !ControlWidget(*Control))
                    Outline(P, R, Mark.Text);
                break;
            case TDesignMark::TKind::mkIcon:
                Icon(P, R, Mark);
                break;
            case TDesignMark::TKind::mkSelection:
                Selection(P, R);
                break;
            }
        }
    }

  private:
    // The form's client area: the window less the menu bar that a form with a main menu shows above it.
    QRect Area() const
    {
        return FClient && FClient != parentWidget() ? FClient->geometry() : parentWidget()->rect();
    }
    static void Outline(QPainter& P, const QRect& R, const std::string& Name)
    {
        P.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DashLine));
        // A one-pixel pen draws one pixel past the width and height, hence the -1: a control 20
        // wide at 10 gets its frame on pixels 10 to 29.
        P.drawRect(R.adjusted(0, 0, -1, -1));
        P.drawText(R.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, QStr(Name));
    }
    static void Icon(QPainter& P, const QRect& R, const TDesignMark& Icon)
    {
        const QImage Picture = QImage::fromData(reinterpret_cast<const uchar*>(Icon.Bitmap.data()),
                                                static_cast<int>(Icon.Bitmap.size()), "BMP");
        PaintComponentIcon(P, R, Picture, Icon.Component ? QStr(Icon.Component->ClassType().Name) : QString(),
                           QStr(Icon.Text));
    }
    static void Selection(QPainter& P, const QRect& R)
    {
        P.setPen(QPen(QColor(0x20, 0x20, 0x20), 1, Qt::DotLine));
        // The frame runs just outside the component: one 20 wide at 10 is framed on pixels 9 and
        // 30.
        P.drawRect(R.adjusted(-1, -1, 0, 0));
        // Each handle is a square of H pixels centred on its point: 5 / 2 is 2, so a corner at 10
        // is covered from 8 to 12.
        const int H = 5;
        for (const QPoint& At : {R.topLeft(), R.topRight(), R.bottomLeft(), R.bottomRight(),
                                 QPoint(R.center().x(), R.top()), QPoint(R.center().x(), R.bottom()),
                                 QPoint(R.left(), R.center().y()), QPoint(R.right(), R.center().y())})
            P.fillRect(QRect(At.x() - H / 2, At.y() - H / 2, H, H), Qt::black);
    }

    TFormDesigner& FDesigner;
    QPointer<QWidget> FClient;
};

TQtDesignSurface::TQtDesignSurface(TFormDesigner& Designer, TCustomForm& Form) : TDesignSurface(Designer)
{
    Attach(Form);
}

void TQtDesignSurface::Attach(TCustomForm& Form)
{
    // The peers must exist before the window is asked for; if there is still none, Attach leaves
    // without making a glass.
    Form.CreatePeers();
    FWindow = FormWindow(Form);
    if (!FWindow) return;
    auto* Glass = new TDesignGlass(FWindow, FormClientWidget(Form), Designer());
    FGlass = Glass;
    FWindow->show();
    Glass->Refresh();
    Glass->setFocus();
}

void TQtDesignSurface::RootChanged()
{
    // A root that is not a form shows in a stand-in window, which stays.
    TCustomForm* Form = Designer().Form();
    if (!Form) return;
    // The old window goes with the old form, perhaps from inside one of the glass's own events.
    if (FGlass) FGlass->deleteLater();
    // Read before Attach, which overwrites FWindow. If the old window is already gone the QPointer
    // is null, and the new one is neither moved nor activated.
    const QPoint At = FWindow ? FWindow->pos() : QPoint();
    const bool Placed = FWindow;
    const bool Active = FWindow && FWindow->isActiveWindow();
    Attach(*Form);
    if (!FWindow) return;
    // Where the user left the old window, and as active, so that the next key goes on.
    if (Placed) FWindow->move(At);
    if (Active) FWindow->activateWindow();
}

TQtDesignSurface::~TQtDesignSurface()
{
    // Deleting null does nothing, which covers a window that went first and took the glass with
    // it. The window itself is left alone.
    delete FGlass.data();
}

void TQtDesignSurface::Refresh()
{
    if (FGlass) static_cast<TDesignGlass*>(FGlass.data())->Refresh();
}

QWidget* TQtDesignSurface::Window() const
{
    return FWindow;
}

QWidget* TQtDesignSurface::Glass() const
{
    return FGlass;
}

} // namespace rtl::qt
