#pragma once
// A form as a top-level window. The window's client area is the form's client area, so the child
// controls sit at their model coordinates; the window system draws the frame. The close button asks the
// model (Close: OnCloseQuery, OnClose, the close action) and never closes the window by itself; the
// program closing the window (QWidget::close, QApplication::quit) hides the form at once.
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/qt/QtPeer.h>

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
    void UserResized(int ClientWidth, int ClientHeight);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
    void ApplyBounds() override;
    void ApplyParent() override;
    void ApplyVisible() override {} // ShowForm and HideForm do it

  private:
    void ApplyFlags();
    void ApplyTabOrder();
};

} // namespace rtl::qt
