#pragma once
// A form as a top-level window. The window's client area is the form's client area, so the child
// controls sit at their model coordinates; the window system draws the frame. The close button asks the
// model (Close: OnCloseQuery, OnClose, the close action) and never closes the window by itself; the
// program closing the window (QWidget::close, QApplication::quit) hides the form at once.
//
// A form with a main menu shows it as a menu bar above the client area: the window is taller by the
// bar, and the controls go on a client widget below it, still at their model coordinates. A form being
// designed shows the bar's captions only.
#include <QPointer>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/qt/QtPeer.h>

class QMenuBar;

namespace rtl::qt
{

class TQtFormPeer : public TQtControlPeer
{
  public:
    TQtFormPeer(TCustomForm& Form, TQtPeerHost& Host);
    ~TQtFormPeer() override;
    TCustomForm& Form() const { return static_cast<TCustomForm&>(Control()); }

    void Show();
    void Hide();
    // Gives the Qt focus to the model's ActiveControl.
    void FocusActiveControl();

    // From the window.
    void UserClose();
    void ProgramClosed();
    // The window's size, the menu bar's included.
    void UserResized(int WindowWidth, int WindowHeight);

    QWidget* ClientWidget() const override;
    // The menu bar, or null for a form without a main menu.
    QMenuBar* MenuBar() const;
    int MenuBarHeight() const;
    // Places the bar and the client widget in the window.
    void LayOut();

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
    void ApplyBounds() override;
    void ApplyParent() override;
    void ApplyVisible() override {} // ShowForm and HideForm do it

  private:
    void ApplyFlags();
    void ApplyTabOrder();
    void ApplyMenu();
    QPointer<QMenuBar> FMenuBar;
    QPointer<QWidget> FClient; // made with the bar; until then the window is the client
};

// Where the controls of a shown form are (below its menu bar), or null.
QWidget* FormClientWidget(const TCustomForm& Form);

} // namespace rtl::qt
