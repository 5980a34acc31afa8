#pragma once
// The Qt side of one shown control. The peer owns its widget and keeps it in step with the model in both
// directions: PropertyChanged pushes the model's value into the widget (only when it differs, with the
// widget's signals blocked, so nothing echoes back); what the user does goes to the control's User...
// methods, which change the model and fire the events.
//
// Common to every kind: bounds (relative to the parent control's widget), visibility, enabled state,
// font, colour, hint, double clicks, key presses and releases as classic virtual keys, focus arriving
// (OnExit / OnEnter through the form) and the popup menu on a right click.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/qt/QtPeerHost.h>

class QFont;
class QKeyEvent;
class QMouseEvent;

namespace rtl::qt
{

// The largest widget a peer makes, each side, and the farthest it places one. The largest screens are
// 7680 x 4320, so a bigger window shows nothing more; each shown pixel costs 4 bytes of backing store, so
// 8192 x 8192 is 256 MiB where a 32767 x 32767 form would be 4 GiB (and Qt's painting fails on widgets far
// beyond this). X11 coordinates are 16-bit, so positions stay well inside them. The model keeps the
// value it was given: only the window is clamped, and saving writes what was read.
constexpr int MaxWidgetExtent = 8192;
constexpr int MaxWidgetOffset = 16384;
// Clamped to what the window system can hold: sides to 0..MaxWidgetExtent, the corner within
// +-MaxWidgetOffset.
QRect ClampedGeometry(int Left, int Top, int Width, int Height);

class TQtControlPeer : public QObject, public TControlPeer
{
  public:
    TQtControlPeer(TControl& Control, TQtPeerHost& Host, QWidget* Widget);
    ~TQtControlPeer() override;

    TControl& Control() const { return FControl; }
    TQtPeerHost& Host() const { return FHost; }
    QWidget* Widget() const { return FWidget; }
    // Where the widgets of child controls go.
    virtual QWidget* ClientWidget() const { return FWidget; }

    // Brings the whole widget in line with the model; called once after construction.
    void SyncAll();
    void PropertyChanged(TChange What) override;

  protected:
    // Kind-specific properties; the base handles the common ones.
    virtual void Sync(TChange /*What*/) {}
    virtual void SyncAllOwn() {}
    // Widgets inside the widget that get the keyboard focus and mouse (a combo box's line edit, a list's
    // viewport) report as the control too.
    void Watch(QWidget* Inner);
    // The model may free forms or end a modal loop once the user's action is handled.
    void UserActed();
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // True when the control handled the double click itself (e.g. a list box item).
    virtual bool HandleDoubleClick(QMouseEvent& /*Event*/) { return false; }
    // The widget whose double clicks count (a list's viewport).
    virtual QWidget* MouseTarget() const { return FWidget; }
    virtual void ApplyBounds();
    virtual void ApplyParent();
    virtual void ApplyVisible();

  private:
    bool IsWatched(const QObject* Object) const;
    bool KeyTarget(const QObject* Watched) const;
    void ApplyFont();
    void ApplyColor();
    // A validation mark: a red frame over the widget, the message as its tooltip (instead of the hint).
    void ApplyMark();
    void ShowPopup(const QPoint& GlobalPos);
    TControl& FControl;
    TQtPeerHost& FHost;
    QPointer<QWidget> FWidget;
    QPointer<QWidget> FMarkFrame;
    std::vector<QPointer<QObject>> FWatched;
};

// Makes the peer of a control of the class it was registered for (or of a class derived from it).
using TQtPeerMaker = std::function<std::unique_ptr<TQtControlPeer>(TControl&, TQtPeerHost&)>;

// Which peer shows which control class. A control gets the peer of the nearest class up its class
// parents that has one, so a class without a peer of its own is shown as its parent is, and the order
// of registration does not matter.
class TQtPeerClasses
{
  public:
    // Registering a class again replaces its maker.
    void Register(const TClassInfo& Class, TQtPeerMaker Make);
    // Make gets the control as a C; C must name itself with RTL_CLASS.
    template <class C, class F> void Register(F Make)
    {
        // Without its own class information C would stand for its parent class.
        static_assert(std::is_same_v<decltype(&C::ClassType), const TClassInfo& (C::*)() const>,
                      "the class must name itself with RTL_CLASS");
        Register(
            C::StaticClass(),
            [Make = std::move(Make)](TControl& Control, TQtPeerHost& Host) -> std::unique_ptr<TQtControlPeer>
            { return Make(static_cast<C&>(Control), Host); });
    }
    // The peer class P, constructed from (C&, TQtPeerHost&).
    template <class C, class P> void Register()
    {
        Register<C>([](C& Control, TQtPeerHost& Host) { return std::make_unique<P>(Control, Host); });
    }
    // The maker of the nearest registered class up from Class, or null when none is registered.
    const TQtPeerMaker* Find(const TClassInfo& Class) const;
    // The peer for Control, not yet synchronised; null when no class of it is registered.
    std::unique_ptr<TQtControlPeer> Make(TControl& Control, TQtPeerHost& Host) const;

  private:
    std::unordered_map<const TClassInfo*, TQtPeerMaker> FMakers;
};

// The widget of a shown control, or null.
QWidget* ControlWidget(const TControl& Control);

// The Qt font for a model font. A family that is not installed ("MS Sans Serif" on most systems) becomes
// the default sans-serif at a pixel size at which text takes about the room the layout was designed for.
QFont QtFont(const TFont& Font);

// The classic virtual key of a Qt key event (letters 65..90, digits 48..57, Enter 13, Escape 27,
// Insert 45, Delete 46, F1 112 ...); 0 for keys without one.
Word VirtualKey(const QKeyEvent& Event);
TShiftState ShiftState(Qt::KeyboardModifiers Modifiers);

// Text between the model and Qt (both UTF-8 in the model).
QString QStr(const std::string& S);
std::string StdStr(const QString& S);

} // namespace rtl::qt
