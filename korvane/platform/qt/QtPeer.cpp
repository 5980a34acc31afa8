/*
 * Mirrors model controls onto Qt widgets. In one direction a TQtControlPeer pushes the control's
 * properties to its widget, all of them through SyncAll or a single change through
 * PropertyChanged. In the other it is an event filter that turns keys, focus, double clicks and
 * context menu requests into calls on the control, then asks the host to schedule a pump. The
 * font, colour and key helpers translate between the values of the two sides, and TQtPeerClasses
 * picks the maker of a peer by the control's class.
 */
#include <korvane/platform/qt/QtPeer.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/qt/QtMenus.h>

namespace rtl::qt
{

QString QStr(const std::string& S)
{
    return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size()));
}

std::string StdStr(const QString& S)
{
    return S.toUtf8().toStdString();
}

namespace
{
// Plain colours fill the low 24 bits. Values outside that range, negative ones included, are
// system colours and must not reach QtColor, which would cut them down to some unrelated colour.
bool IsPlainColor(TColor Color)
{
    return Color >= 0 && Color <= 0xFFFFFF;
}

// Red is in the lowest byte, the reverse of Qt's usual RGB order: 0xFF8000 gives red 0, green 128,
// blue 255.
QColor QtColor(TColor Color)
{
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

// Pixel size of a substitute family at which a label designed in the classic font still fits: the
// classic 8-point font writes "Minimum Length:" 80 pixels wide at height -11.
int SubstitutePixelSize(const QString& Family, int PixelSize, bool Bold)
{
    // Measuring builds a font for each size tried, so results are kept. Bold is part of the key
    // because it changes the text's width.
    static std::map<std::tuple<QString, int, bool>, int> Cache;
    auto Key = std::make_tuple(Family, PixelSize, Bold);
    if (auto It = Cache.find(Key); It != Cache.end()) return It->second;
    // The room grows in proportion to the size: 80 pixels at size 11, 160 at 22.
    const double Room = 80.0 * PixelSize / 11.0;
    int Size = PixelSize;
    // Shrinks one pixel at a time until the sample fits. It stops at 6 even if the text is still
    // too wide, and a size of 6 or less comes back unchanged.
    for (; Size > 6; --Size)
    {
        QFont F(Family);
        F.setPixelSize(Size);
        F.setBold(Bold);
        if (QFontMetrics(F).horizontalAdvance(QStringLiteral("Minimum Length:")) <= Room) break;
    }
    Cache[Key] = Size;
    return Size;
}
} // namespace

namespace
{
// An installed face of about the same metrics for a classic family that is not installed: the metric
// compatible Liberation faces first, then DejaVu; empty when none is installed.
QString InstalledFace(const QString& Family, bool FixedPitch)
{
    static const QStringList Mono = {"Courier New",    "Courier",  "Consolas",
                                     "Lucida Console", "Fixedsys", "Terminal"};
    static const QStringList Serif = {"Times New Roman", "Times", "Georgia", "MS Serif", "Cambria"};
    const QString Key = Family.trimmed();
    auto In = [&](const QStringList& L) { return L.contains(Key, Qt::CaseInsensitive); };
    // The sans faces serve any family in neither list, an empty name included. A fixed pitch is
    // tested first, so it gets a mono face even for a serif name.
    QStringList Candidates = {"Liberation Sans", "DejaVu Sans"};
    if (FixedPitch || In(Mono))
        Candidates = {"Liberation Mono", "DejaVu Sans Mono"};
    else if (In(Serif))
        Candidates = {"Liberation Serif", "DejaVu Serif"};
    for (const QString& Face : Candidates)
        if (QFontDatabase::hasFamily(Face)) return Face;
    return {};
}
} // namespace

// An installed family keeps the exact size asked for; only a substitute goes through
// SubstitutePixelSize. A height of -11 gives 11 pixels and 16 gives 13 (16 * 0.82 = 13.12). A
// height of 0 is raised to 1, since Qt accepts only pixel sizes above zero.
QFont QtFont(const TFont& Font)
{
    // Negative heights are character heights, which Qt calls the pixel size; cell heights include about
    // a fifth of leading.
    const int PixelSize =
        std::max(1, Font.Height() < 0 ? -Font.Height() : static_cast<int>(std::lround(Font.Height() * 0.82)));
    const QString Family = QStr(Font.Name());
    const bool Bold = Font.Style() & fsBold;
    QFont Result;
    if (!Family.isEmpty() && QFontDatabase::hasFamily(Family))
    {
        Result.setFamily(Family);
        Result.setPixelSize(PixelSize);
    }
    else
    {
        const QString Face = InstalledFace(Family, Font.Pitch() == TFontPitch::fpFixed);
        if (!Face.isEmpty())
            Result.setFamily(Face);
        else
        {
            // The last resort when no candidate face is installed. It replaces the whole font, so
            // size and styles are set after it.
            Result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            Result.setStyleHint(Font.Pitch() == TFontPitch::fpFixed ? QFont::Monospace : QFont::SansSerif);
        }
        Result.setPixelSize(SubstitutePixelSize(Result.family(), PixelSize, Bold));
    }
    Result.setBold(Bold);
    Result.setItalic(Font.Style() & fsItalic);
    Result.setUnderline(Font.Style() & fsUnderline);
    Result.setStrikeOut(Font.Style() & fsStrikeOut);
    return Result;
}

TShiftState ShiftState(Qt::KeyboardModifiers Modifiers)
{
    TShiftState Shift = 0;
    if (Modifiers & Qt::ShiftModifier) Shift |= ssShift;
    if (Modifiers & Qt::AltModifier) Shift |= ssAlt;
    if (Modifiers & Qt::ControlModifier) Shift |= ssCtrl;
    return Shift;
}

// Letters give the code of their capital whatever the shift state, so 'n' and 'N' both give 78. A
// result of 0 means the key has no code here, and eventFilter then does not report it to the
// control.
Word VirtualKey(const QKeyEvent& Event)
{
    const int Key = Event.key();
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) return static_cast<Word>('A' + (Key - Qt::Key_A));
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9) return static_cast<Word>('0' + (Key - Qt::Key_0));
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (Key - Qt::Key_F1));
    switch (Key)
    {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the control gets a plain tab with ssShift in the
    // shift state.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Slash:
        return 191;
    default:
        return 0;
    }
}

TQtControlPeer::TQtControlPeer(TControl& AControl, TQtPeerHost& AHost, QWidget* AWidget)
    : FControl(AControl), FHost(AHost), FWidget(AWidget)
{
    FWidget->setObjectName(QStr(FControl.Name()));
    // With this policy a request for a menu arrives as a ContextMenu event, which eventFilter
    // answers.
    FWidget->setContextMenuPolicy(Qt::DefaultContextMenu);
    Watch(FWidget);
}

TQtControlPeer::~TQtControlPeer()
{
    // The widget may be in the middle of delivering the event whose handler freed the control: cut it
    // loose from the model now and let Qt delete it once the event is done.
    if (QWidget* W = FWidget)
    {
        W->hide();
        for (QObject* O : FWatched)
            if (O) O->removeEventFilter(this);
        // Connections made with this peer as receiver are cut on the widget and on its
        // descendants, since the widgets live on until the event loop deletes them and may still
        // emit signals.
        W->disconnect(this);
        for (QWidget* Child : W->findChildren<QWidget*>())
            Child->disconnect(this);
        W->deleteLater();
    }
}

// Adds a part of a composite widget whose events eventFilter should see. The list also decides in
// KeyTarget which part reports a key, and the destructor uses it to remove the filters.
void TQtControlPeer::Watch(QWidget* Inner)
{
    Inner->installEventFilter(this);
    FWatched.push_back(Inner);
}

// The parent comes first because setParent moves the widget to the new parent's origin and hides
// it, so bounds and visibility must follow. Showing comes last, when the rest of the state is in
// place.
void TQtControlPeer::SyncAll()
{
    ApplyParent();
    ApplyBounds();
    ApplyFont();
    ApplyColor();
    FWidget->setEnabled(FControl.Enabled());
    ApplyMark();
    SyncAllOwn();
    ApplyVisible();
}

void TQtControlPeer::PropertyChanged(TChange What)
{
    if (!FWidget) return;
    if (What == TChange::Bounds)
    {
        ApplyBounds();
        if (FMarkFrame) FMarkFrame->setGeometry(FWidget->rect());
    }
    else if (What == TChange::Visible)
        ApplyVisible();
    else if (What == TChange::Enabled)
        FWidget->setEnabled(FControl.Enabled());
    else if (What == TChange::Font)
        ApplyFont();
    else if (What == TChange::Color)
        ApplyColor();
    else if (What == TChange::Hint || What == TChange::Mark)
        ApplyMark();
    else if (What == TChange::Parent)
    {
        // A new parent costs the widget its position and visibility, so both are applied again in
        // this order.
        ApplyParent();
        ApplyBounds();
        ApplyVisible();
    }
    // Runs for every kind of change, also those handled above, so a derived peer can add its own
    // part.
    Sync(What);
}

// A mark takes the place of the hint as tool tip and draws a frame around the widget; clearing the
// mark brings the hint back and deletes the frame.
void TQtControlPeer::ApplyMark()
{
    const bool Marked = !FControl.Mark().empty();
    FWidget->setToolTip(QStr(Marked ? FControl.Mark() : FControl.Hint()));
    if (!Marked)
    {
        delete FMarkFrame;
        return;
    }
    if (!FMarkFrame)
    {
        // A child drawn over the widget's own painting, letting the mouse through to it.
        FMarkFrame = new QFrame(FWidget);
        FMarkFrame->setObjectName("korvaneMark");
        FMarkFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
        FMarkFrame->setStyleSheet("#korvaneMark { border: 2px solid #d0021b; background: transparent; }");
    }
    // No layout manages the frame, so it is fitted here and again on each bounds change. Raising
    // it keeps it above children added since.
    FMarkFrame->setGeometry(FWidget->rect());
    FMarkFrame->raise();
    FMarkFrame->show();
}

// Limits model values to what a widget is given: positions to either side of zero, sizes from 0,
// so a negative width becomes 0.
QRect ClampedGeometry(int Left, int Top, int Width, int Height)
{
    return QRect(std::clamp(Left, -MaxWidgetOffset, MaxWidgetOffset),
                 std::clamp(Top, -MaxWidgetOffset, MaxWidgetOffset), std::clamp(Width, 0, MaxWidgetExtent),
                 std::clamp(Height, 0, MaxWidgetExtent));
}

void TQtControlPeer::ApplyBounds()
{
    const QRect R = ClampedGeometry(FControl.Left(), FControl.Top(), FControl.Width(), FControl.Height());
    if (FWidget->geometry() != R) FWidget->setGeometry(R);
}

void TQtControlPeer::ApplyVisible()
{
    // A widget without a parent would open as a window of its own, so it is left alone here.
    if (FWidget->parentWidget()) FWidget->setVisible(FControl.Visible());
}

void TQtControlPeer::ApplyParent()
{
    QWidget* ParentWidget = nullptr;
    // The parent's ClientWidget is used, which need not be its outer widget. With no parent, or
    // one whose peer is not a TQtControlPeer, the widget is detached and hidden.
    if (TWinControl* P = FControl.Parent())
        if (auto* PP = dynamic_cast<TQtControlPeer*>(P->Peer())) ParentWidget = PP->ClientWidget();
    if (FWidget->parentWidget() == ParentWidget) return;
    FWidget->setParent(ParentWidget);
    if (!ParentWidget) FWidget->hide();
}

void TQtControlPeer::ApplyFont()
{
    const QFont F = QtFont(FControl.Font());
    if (FWidget->font() != F) FWidget->setFont(F);
    // System colours stay the style's own.
    if (IsPlainColor(FControl.Font().Color()))
    {
        QPalette Pal = FWidget->palette();
        const QColor C = QtColor(FControl.Font().Color());
        Pal.setColor(QPalette::WindowText, C);
        Pal.setColor(QPalette::Text, C);
        Pal.setColor(QPalette::ButtonText, C);
        FWidget->setPalette(Pal);
    }
}

void TQtControlPeer::ApplyColor()
{
    // System colours stay the style's own; a plain colour paints the control's background.
    if (!IsPlainColor(FControl.Color())) return;
    QPalette Pal = FWidget->palette();
    Pal.setColor(QPalette::Window, QtColor(FControl.Color()));
    Pal.setColor(QPalette::Base, QtColor(FControl.Color()));
    FWidget->setPalette(Pal);
    FWidget->setAutoFillBackground(true);
}

void TQtControlPeer::UserActed()
{
    FHost.SchedulePump();
}

bool TQtControlPeer::IsWatched(const QObject* Object) const
{
    for (const auto& W : FWatched)
        if (W == Object) return true;
    return false;
}

bool TQtControlPeer::KeyTarget(const QObject* Watched) const
{
    // Composite widgets forward key events to their parts and pass ignored ones to their parents: the
    // control hears of each key once, from the watched widget nearest the focus.
    QWidget* W = QApplication::focusWidget();
    // With the focus outside this control, or nowhere, only the outer widget reports keys.
    if (!W || !(W == FWidget || FWidget->isAncestorOf(W))) return Watched == FWidget;
    // Climbs from the focus to the first watched widget. If an inner editor has the focus and is
    // watched, it reports the key and the outer widget stays silent when the same key is passed up
    // to it.
    for (; W; W = W->parentWidget())
        if (IsWatched(W)) return W == Watched;
    return Watched == FWidget;
}

// Sees events before the widget does and returns false for nearly all, so the widget still handles
// them itself. Only a context menu that was shown here is swallowed. Keys and focus matter only to
// a TWinControl; for other controls Win is null and those cases do nothing.
bool TQtControlPeer::eventFilter(QObject* Watched, QEvent* Event)
{
    // The control reference stays valid while a handler runs: a handler that frees the form does it
    // through Release, which waits for the next pump.
    auto* Win = dynamic_cast<TWinControl*>(&FControl);
    switch (Event->type())
    {
    case QEvent::KeyPress:
        if (Win && KeyTarget(Watched))
            if (Word Key = VirtualKey(*static_cast<QKeyEvent*>(Event)))
            {
                Win->UserKeyDown(Key, ShiftState(static_cast<QKeyEvent*>(Event)->modifiers()));
                UserActed();
            }
        break;
    case QEvent::KeyRelease:
    {
        auto* KeyEvent = static_cast<QKeyEvent*>(Event);
        // A held key sends repeated releases as well as presses. The repeated releases are
        // dropped, so the control hears of one release, at the real end.
        if (Win && !KeyEvent->isAutoRepeat() && KeyTarget(Watched))
            if (Word Key = VirtualKey(*KeyEvent))
            {
                Win->UserKeyUp(Key, ShiftState(KeyEvent->modifiers()));
                UserActed();
            }
        break;
    }
    case QEvent::FocusIn:
        // Tells the form about focus that moved on the Qt side. The ActiveControl test stops the
        // echo when the form already has this control active, and a form is not made its own
        // active control.
        if (Win)
            if (TCustomForm* Form = Win->ParentForm(); Form && Form != Win && Form->ActiveControl() != Win)
            {
                Form->FocusControl(Win);
                UserActed();
            }
        break;
    case QEvent::MouseButtonDblClick:
        // Double clicks on other watched parts are ignored. HandleDoubleClick comes last in the
        // test, so it is asked only about left clicks on the target, and returning true keeps the
        // click from the control.
        if (Watched == MouseTarget() && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton &&
            !HandleDoubleClick(*static_cast<QMouseEvent*>(Event)))
        {
            FControl.UserDblClick();
            UserActed();
        }
        break;
    case QEvent::ContextMenu:
        if (FControl.PopupMenu())
        {
            ShowPopup(static_cast<QContextMenuEvent*>(Event)->globalPos());
            // Stops the widget's own context menu, such as the one of a text field, from opening
            // as well.
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void TQtControlPeer::ShowPopup(const QPoint& GlobalPos)
{
    // The control must have a popup menu here, as it is dereferenced unchecked; eventFilter tests
    // for it first. The call returns only after the menu has closed and the chosen item has run,
    // so the pump is scheduled after both.
    PopupMenu(*FControl.PopupMenu(), FControl, FHost, FWidget, GlobalPos);
    UserActed();
}

// Classes are told apart by the address of their class info. Registering a class again replaces
// its maker.
void TQtPeerClasses::Register(const TClassInfo& Class, TQtPeerMaker Make)
{
    FMakers[&Class] = std::move(Make);
}

// Climbs from the class to its ancestors and takes the first registered one, so an unregistered
// class gets the maker of its nearest registered ancestor.
const TQtPeerMaker* TQtPeerClasses::Find(const TClassInfo& Class) const
{
    for (const TClassInfo* C = &Class; C; C = C->Parent)
        if (auto It = FMakers.find(C); It != FMakers.end()) return &It->second;
    return nullptr;
}

// Gives null when neither the class nor an ancestor is registered, so callers must be ready for a
// control without a peer.
std::unique_ptr<TQtControlPeer> TQtPeerClasses::Make(TControl& Control, TQtPeerHost& Host) const
{
    const TQtPeerMaker* Maker = Find(Control.ClassType());
    return Maker ? (*Maker)(Control, Host) : nullptr;
}

// Null when the control has no peer or one of another kind.
QWidget* ControlWidget(const TControl& Control)
{
    auto* P = dynamic_cast<TQtControlPeer*>(Control.Peer());
    return P ? P->Widget() : nullptr;
}

} // namespace rtl::qt
