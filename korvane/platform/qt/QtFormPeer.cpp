#include <korvane/platform/qt/QtFormPeer.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include <korvane/platform/qt/QtMenus.h>

namespace rtl::qt
{

namespace
{
class TFormWindow : public QWidget
{
  public:
    TFormWindow() : QWidget(nullptr, Qt::Window) {}
    TQtFormPeer* Peer = nullptr;

  protected:
    bool event(QEvent* Event) override
    {
        // An activated form gives the focus to its ActiveControl before Qt picks a widget of its own.
        if (Event->type() == QEvent::WindowActivate && Peer) Peer->FocusActiveControl();
        return QWidget::event(Event);
    }
    void closeEvent(QCloseEvent* Event) override
    {
        // The program closing the window (QWidget::close, QApplication::quit closing every window) is
        // obeyed: the form hides without being asked, and a quit is not cancelled.
        if (!Event->spontaneous())
        {
            Event->accept();
            if (Peer) Peer->ProgramClosed();
            return;
        }
        // The user's close button: the model decides (OnCloseQuery, OnClose); it hides the window through
        // the backend when the form really closes.
        Event->ignore();
        if (Peer) Peer->UserClose();
    }
    void resizeEvent(QResizeEvent* Event) override
    {
        QWidget::resizeEvent(Event);
        if (Peer) Peer->LayOut();
        if (Peer && Event->spontaneous()) Peer->UserResized(Event->size().width(), Event->size().height());
    }
};
} // namespace

TQtFormPeer::TQtFormPeer(TCustomForm& AForm, TQtPeerHost& Host) : TQtControlPeer(AForm, Host, new TFormWindow)
{
    static_cast<TFormWindow*>(Widget())->Peer = this;
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
}

TQtFormPeer::~TQtFormPeer()
{
    if (auto* W = static_cast<TFormWindow*>(Widget())) W->Peer = nullptr;
}

void TQtFormPeer::ApplyParent()
{
    // A form owned by a shown form stays above it, as owned windows do.
    QWidget* OwnerWindow = nullptr;
    if (auto* OwnerForm = dynamic_cast<TCustomForm*>(Form().Owner()))
        if (auto* P = dynamic_cast<TQtControlPeer*>(OwnerForm->Peer())) OwnerWindow = P->Widget();
    if (Widget()->parentWidget() != OwnerWindow)
    {
        const Qt::WindowFlags Flags = Widget()->windowFlags();
        Widget()->setParent(OwnerWindow, Flags);
    }
}

void TQtFormPeer::ApplyBounds()
{
    QWidget* W = Widget();
    const QRect Bounds =
        ClampedGeometry(Form().Left(), Form().Top(), Form().ClientWidth(), Form().ClientHeight());
    const QSize Client = Bounds.size();
    const QSize Size(Client.width(), Client.height() + MenuBarHeight());
    if (W->size() != Size) W->resize(Size);
    if (W->pos() != Bounds.topLeft()) W->move(Bounds.topLeft());
    const bool Fixed = Form().BorderStyle() == TFormBorderStyle::bsSingle ||
                       Form().BorderStyle() == TFormBorderStyle::bsDialog ||
                       Form().BorderStyle() == TFormBorderStyle::bsToolWindow;
    if (Fixed)
        W->setFixedSize(Size);
    else
    {
        W->setMinimumSize(0, 0);
        W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    LayOut();
}

QWidget* TQtFormPeer::ClientWidget() const
{
    return FClient ? FClient.data() : Widget();
}

QMenuBar* TQtFormPeer::MenuBar() const
{
    return FMenuBar;
}

int TQtFormPeer::MenuBarHeight() const
{
    return FMenuBar && !FMenuBar->isHidden() ? FMenuBar->sizeHint().height() : 0;
}

void TQtFormPeer::LayOut()
{
    if (!FClient) return;
    const int Bar = MenuBarHeight();
    const int Width = Widget()->width();
    if (FMenuBar) FMenuBar->setGeometry(0, 0, Width, Bar);
    FClient->setGeometry(0, Bar, Width, std::max(0, Widget()->height() - Bar));
}

void TQtFormPeer::ApplyMenu()
{
    TMainMenu* Menu = Form().Menu();
    if (!Menu && !FMenuBar) return;
    if (!FMenuBar)
    {
        // The controls made so far move onto the client widget, at the same coordinates.
        QList<QWidget*> Children = Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        FClient = new QWidget(Widget());
        FClient->setObjectName("formClient");
        for (QWidget* Child : Children)
            if (!Child->isWindow() && Child->objectName() != "korvaneMark" &&
                Child->objectName() != "designGlass")
            {
                const bool Shown = !Child->isHidden();
                Child->setParent(FClient);
                Child->setVisible(Shown);
            }
        FClient->show();
        FMenuBar = new QMenuBar(Widget());
        FMenuBar->setNativeMenuBar(false); // in the window, as the client area's offset assumes
    }
    const bool Designing = Form().ComponentState() & csDesigning;
    // In design the bar is a picture: the designer's glass below it takes the clicks on the form.
    FMenuBar->setAttribute(Qt::WA_TransparentForMouseEvents, Designing);
    FMenuBar->setFocusPolicy(Qt::NoFocus);
    TCustomForm* TheForm = &Form();
    FillMenuBar(
        *FMenuBar,
        [TheForm]() -> TMenuItem* { return TheForm->Menu() ? &TheForm->Menu()->Items() : nullptr; }, Host(),
        !Designing);
    FMenuBar->setVisible(Menu != nullptr);
    ApplyBounds();
}

void TQtFormPeer::ApplyFlags()
{
    Qt::WindowFlags Flags = Qt::Window;
    switch (Form().BorderStyle())
    {
    case TFormBorderStyle::bsNone:
        Flags |= Qt::FramelessWindowHint;
        break;
    case TFormBorderStyle::bsDialog:
        Flags = Qt::Dialog;
        break;
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWin:
        Flags = Qt::Tool;
        break;
    default:
        break;
    }
    if (Form().BorderStyle() != TFormBorderStyle::bsNone)
    {
        Flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const TBorderIcons Icons = Form().BorderIcons();
        if (Icons & biSystemMenu) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((Icons & biMinimize) && Form().BorderStyle() != TFormBorderStyle::bsDialog)
            Flags |= Qt::WindowMinimizeButtonHint;
        if ((Icons & biMaximize) && Form().BorderStyle() != TFormBorderStyle::bsDialog)
            Flags |= Qt::WindowMaximizeButtonHint;
        if (Icons & biHelp) Flags |= Qt::WindowContextHelpButtonHint;
    }
    if (Widget()->windowFlags() == Flags) return;
    const bool WasVisible = Widget()->isVisible();
    Widget()->setWindowFlags(Flags);
    if (WasVisible) Widget()->show();
}

namespace
{
// The window system shows the program's name for an empty title: a blank one shows as empty.
QString WindowTitle(const std::string& Caption)
{
    return Caption.empty() ? QStringLiteral(" ") : QStr(Caption);
}
} // namespace

void TQtFormPeer::SyncAllOwn()
{
    ApplyFlags();
    Widget()->setWindowTitle(WindowTitle(Form().Caption()));
    ApplyMenu();
}

void TQtFormPeer::Sync(TChange What)
{
    if (What == TChange::Text)
        Widget()->setWindowTitle(WindowTitle(Form().Caption()));
    else if (What == TChange::BorderStyle || What == TChange::BorderIcons)
    {
        ApplyFlags();
        ApplyBounds();
    }
    else if (What == TChange::ActiveControl)
        FocusActiveControl();
}

void TQtFormPeer::Show()
{
    ApplyParent();
    ApplyFlags();
    ApplyMenu();
    ApplyBounds();
    ApplyTabOrder();
    Widget()->show();
    Widget()->activateWindow();
    // The model picks the focused control once the window is shown.
    QTimer::singleShot(0, this, [this] { FocusActiveControl(); });
}

void TQtFormPeer::ApplyTabOrder()
{
    // Tab moves through the model's tab order; controls that are no tab stops take the focus only
    // when clicked.
    std::vector<TWinControl*> List;
    Form().GetTabOrderList(List);
    QWidget* Previous = nullptr;
    for (TWinControl* C : List)
    {
        QWidget* W = ControlWidget(*C);
        if (!W || W->focusPolicy() == Qt::NoFocus) continue;
        if (!C->TabStop())
        {
            W->setFocusPolicy(Qt::ClickFocus);
            continue;
        }
        if (!(W->focusPolicy() & Qt::TabFocus)) W->setFocusPolicy(Qt::StrongFocus);
        if (Previous) QWidget::setTabOrder(Previous, W);
        Previous = W;
    }
}

void TQtFormPeer::Hide()
{
    Widget()->hide();
}

void TQtFormPeer::FocusActiveControl()
{
    TWinControl* Active = Form().ActiveControl();
    if (!Active) return;
    QWidget* W = ControlWidget(*Active);
    if (!W || W->focusPolicy() == Qt::NoFocus) return;
    // Focus inside the control's widget (a combo box's edit, a radio group's button) is focus on it.
    if (QWidget* F = QApplication::focusWidget(); F && (F == W || W->isAncestorOf(F))) return;
    W->setFocus(Qt::OtherFocusReason);
}

void TQtFormPeer::UserClose()
{
    Form().Close();
    UserActed();
}

void TQtFormPeer::ProgramClosed()
{
    Form().Hide();
    UserActed();
}

void TQtFormPeer::UserResized(int WindowWidth, int WindowHeight)
{
    const int ClientWidth = WindowWidth;
    const int ClientHeight = std::max(0, WindowHeight - MenuBarHeight());
    // The window system telling the clamped size of a form too large to show is no resize by the user.
    const QSize Clamped = ClampedGeometry(0, 0, Form().ClientWidth(), Form().ClientHeight()).size();
    if (Clamped != QSize(std::max(0, Form().ClientWidth()), std::max(0, Form().ClientHeight())) &&
        QSize(ClientWidth, ClientHeight) == Clamped)
        return;
    Form().SetBounds(Form().Left(), Form().Top(), ClientWidth + Form().FrameWidth(),
                     ClientHeight + Form().FrameHeight());
}

QWidget* FormClientWidget(const TCustomForm& Form)
{
    auto* P = dynamic_cast<TQtFormPeer*>(Form.Peer());
    return P ? P->ClientWidget() : nullptr;
}

} // namespace rtl::qt
