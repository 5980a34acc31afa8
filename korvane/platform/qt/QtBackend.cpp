#include <korvane/platform/qt/QtBackend.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/qt/QtFormPeer.h>
#include <korvane/platform/qt/QtPeers_p.h>
#include <korvane/platform/runtime/Translate.h>

namespace rtl::qt
{

// Swallows what the user does to the windows that were open when a modal form started, as the classic
// platform disables them; windows opened later are not blocked.
class TModalBlocker : public QObject
{
  public:
    void Push(QWidget* Modal)
    {
        std::vector<QPointer<QWidget>> Level;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W != Modal && W->isVisible()) Level.emplace_back(W);
        FLevels.push_back(std::move(Level));
        if (FLevels.size() == 1) qApp->installEventFilter(this);
    }
    void Pop()
    {
        FLevels.pop_back();
        if (FLevels.empty()) qApp->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Close:
            if (auto* W = qobject_cast<QWidget*>(Watched); W && Blocked(W->window())) return true;
            break;
        default:
            break;
        }
        return false;
    }

  private:
    bool Blocked(const QWidget* Window) const
    {
        for (const auto& Level : FLevels)
            for (const auto& W : Level)
                if (W == Window) return true;
        return false;
    }
    std::vector<std::vector<QPointer<QWidget>>> FLevels;
};

TQtBackend::TQtBackend() : FBlocker(std::make_unique<TModalBlocker>())
{
    RegisterPeers(FPeers);
    // Forms centred on the screen use the real one.
    if (const QScreen* S = QGuiApplication::primaryScreen())
    {
        Screen().Width = S->availableGeometry().width();
        Screen().Height = S->availableGeometry().height();
    }
}

TQtBackend::~TQtBackend() = default;

TQtBackend* QtBackend()
{
    return dynamic_cast<TQtBackend*>(&Backend());
}

namespace
{
const char* Title(TMsgDlgType DlgType)
{
    switch (DlgType)
    {
    case TMsgDlgType::mtWarning:
        return rtl::TrNoop("Warning");
    case TMsgDlgType::mtError:
        return rtl::TrNoop("Error");
    case TMsgDlgType::mtInformation:
        return rtl::TrNoop("Information");
    case TMsgDlgType::mtConfirmation:
        return rtl::TrNoop("Confirm");
    case TMsgDlgType::mtCustom:
        break;
    }
    return "";
}

QMessageBox::Icon Icon(TMsgDlgType DlgType)
{
    switch (DlgType)
    {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

TQtFormPeer* FormPeer(const TCustomForm& Form)
{
    return dynamic_cast<TQtFormPeer*>(Form.Peer());
}
} // namespace

std::string TQtBackend::ClipboardText() const
{
    return StdStr(QGuiApplication::clipboard()->text());
}

void TQtBackend::SetClipboardText(const std::string& Text)
{
    QGuiApplication::clipboard()->setText(QStr(Text));
}

int TQtBackend::MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    {
        // No widgets without an application: the box is recorded and answered as the headless one is.
        FTranscript.push_back(TMessageRecord{DlgType, Text});
        if (OnMessage) OnMessage(FTranscript.back());
        return (Buttons & mbOK) || !Buttons ? mrOk
               : (Buttons & mbYes)          ? mrYes
               : (Buttons & mbNo)           ? mrNo
                                            : mrCancel;
    }
    QMessageBox::StandardButtons Std;
    if (Buttons & mbYes) Std |= QMessageBox::Yes;
    if (Buttons & mbNo) Std |= QMessageBox::No;
    if (Buttons & mbOK) Std |= QMessageBox::Ok;
    if (Buttons & mbCancel) Std |= QMessageBox::Cancel;
    if (!Std) Std = QMessageBox::Ok;
    QWidget* Parent =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox Box(Icon(DlgType), QString::fromStdString(rtl::Tr(Title(DlgType))), QStr(Text), Std, Parent);
    Box.setWindowModality(Qt::ApplicationModal);
    FTranscript.push_back(TMessageRecord{DlgType, Text});
    if (OnMessage) OnMessage(FTranscript.back());
    EnterNestedLoop();
    const int Answer = Box.exec();
    LeaveNestedLoop();
    switch (Answer)
    {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    case QMessageBox::Cancel:
        return mrCancel;
    case QMessageBox::Ok:
        return mrOk;
    default:
        return (Buttons & mbCancel) ? mrCancel : mrOk; // closed by its close button or Escape
    }
}

bool NonVisualStandIn(const TControl& Control)
{
    // A component of a class the platform does not know, read as a stand-in control: a control's file
    // entry always has its size, a non-visual component's only its place on the designer's form. An
    // inherited object read without its ancestor is kept as read too, but its class is known, and its
    // entry holds only what it changed.
    const TStreamedData* Streamed = Control.Streamed();
    if (!Streamed || !Streamed->AsRead) return false;
    const TClassInfo* Class =
        Streamed->ClassName.empty() ? &Control.ClassType() : GetClass(Streamed->ClassName);
    if (Class && Class->InheritsFrom(TControl::StaticClass())) return false;
    for (const TStreamedData::TKeptProperty& Kept : Streamed->Properties)
        if (Kept.Property.Name == "Width" || Kept.Property.Name == "Height" ||
            Kept.Property.Name == "Align" || Kept.Property.Name == "ClientWidth" ||
            Kept.Property.Name == "ClientHeight")
            return false;
    return (!Streamed->Rare || Streamed->Rare->Children.empty()) && Control.ComponentCount() == 0;
}

std::unique_ptr<TControlPeer> TQtBackend::CreatePeer(TControl& Control)
{
    if (!QApplication::instance()) return nullptr;
    // Non-visual components are not seen at run time.
    if (NonVisualStandIn(Control)) return nullptr;
    std::unique_ptr<TQtControlPeer> Peer = FPeers.Make(Control, *this);
    if (Peer) Peer->SyncAll();
    return Peer;
}

void TQtBackend::ShowForm(TCustomForm& Form)
{
    if (TQtFormPeer* P = FormPeer(Form)) P->Show();
}

void TQtBackend::HideForm(TCustomForm& Form)
{
    if (TQtFormPeer* P = FormPeer(Form)) P->Hide();
}

void TQtBackend::RunModal(TCustomForm& Form)
{
    TQtFormPeer* P = FormPeer(Form);
    if (!P)
    {
        // Nothing to show it in: the form closes as cancelled.
        Form.SetModalResult(mrCancel);
        Form.ModalStep();
        return;
    }
    FBlocker->Push(P->Widget());
    FModalForms.push_back(&Form);
    QEventLoop Loop;
    FModalLoops.push_back(&Loop);
    // Handlers may set ModalResult from anywhere (a timer, a message box); look now and then as well.
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, &Loop, [this] { Pump(); });
    Poll.start(20);
    while (!Form.ModalStep())
        Loop.exec();
    Poll.stop();
    FModalLoops.pop_back();
    FModalForms.pop_back();
    FBlocker->Pop();
}

void TQtBackend::SchedulePump()
{
    if (FPumpScheduled) return;
    FPumpScheduled = true;
    QTimer::singleShot(0, qApp,
                       []
                       {
                           if (TQtBackend* B = QtBackend()) B->Pump();
                       });
}

void TQtBackend::LeaveNestedLoop()
{
    --FNestedLoops;
    if (FPumpWanted) SchedulePump();
}

void TQtBackend::Pump()
{
    FPumpScheduled = false;
    // The model's loop work waits for the handler that opened a message box (or that runs a close
    // query) to finish, as the classic modal loop looks at ModalResult only between messages.
    if (FPumping || FNestedLoops > 0)
    {
        FPumpWanted = true;
        return;
    }
    FPumpWanted = false;
    FPumping = true;
    struct TGuard
    {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } Guard{FPumping};
    rtl::ProcessMessages();
    // A handler may have moved the focus in the model (SetFocus); the active window follows it.
    if (QWidget* Active = QApplication::activeWindow())
        for (int I = 0; I < Screen().FormCount(); ++I)
            if (TQtFormPeer* P = FormPeer(*Screen().Forms(I)); P && P->Widget() == Active)
                P->FocusActiveControl();
    // Only the innermost loop can end; an outer form that ended waits until the inner one is done.
    if (!FModalForms.empty() && FModalForms.back()->ModalEnded()) FModalLoops.back()->quit();
}

QWidget* FormWindow(const TCustomForm& Form)
{
    TQtFormPeer* P = FormPeer(Form);
    return P ? P->Widget() : nullptr;
}

bool GrabForm(const TCustomForm& Form, const std::string& Path)
{
    QWidget* W = FormWindow(Form);
    if (!W) return false;
    // Unshown windows lay their children out only when polished and sized.
    W->ensurePolished();
    const QPixmap Picture = W->grab();
    return !Picture.isNull() && Picture.save(QStr(Path), "PNG");
}

} // namespace rtl::qt
