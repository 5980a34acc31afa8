#pragma once
// The backend that shows forms as Qt Widgets windows. Each shown control gets a peer (QtPeer.h) that owns
// its widget, made by the peer registered for its class (Peers()); message boxes are real modal
// QMessageBoxes; ShowModal runs a nested event loop.
//
// Modality works as on the classic platform: ShowModal blocks input to the windows that are open when it
// starts; windows opened later (a picker opened from the modal dialog) stay usable beside it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/qt/QtPeer.h>

class QEventLoop;

namespace rtl::qt
{

class TModalBlocker;

class TQtBackend : public TBackend, public TQtPeerHost
{
  public:
    TQtBackend();
    ~TQtBackend() override;

    int MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons) override;
    std::unique_ptr<TControlPeer> CreatePeer(TControl& Control) override;
    void ShowForm(TCustomForm& Form) override;
    void HideForm(TCustomForm& Form) override;
    void RunModal(TCustomForm& Form) override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& Text) override;

    // Called for each message box just before it is shown (the box is already the active modal widget
    // when a zero-time timer started here fires), e.g. to print it or to record it in a test.
    std::function<void(const TMessageRecord&)> OnMessage;
    // Every message box shown so far, in order.
    const std::vector<TMessageRecord>& Transcript() const { return FTranscript; }
    void ClearTranscript() { FTranscript.clear(); }

    // The peer classes, filled with the backend's own; a program may add peers for classes of its own.
    TQtPeerClasses& Peers() { return FPeers; }

    void SchedulePump() override;
    void EnterNestedLoop() override { ++FNestedLoops; }
    void LeaveNestedLoop() override;

  private:
    void Pump();
    TQtPeerClasses FPeers;
    std::vector<TMessageRecord> FTranscript;
    std::unique_ptr<TModalBlocker> FBlocker;
    std::vector<TCustomForm*> FModalForms; // innermost last
    std::vector<QEventLoop*> FModalLoops;
    bool FPumpScheduled = false;
    bool FPumpWanted = false;
    bool FPumping = false;
    int FNestedLoops = 0; // message boxes open
};

// The active backend as the Qt one, or null when another backend is active.
TQtBackend* QtBackend();

// The top-level window of a shown form, or null.
QWidget* FormWindow(const TCustomForm& Form);

// A component of a class the platform does not know that was read as a stand-in control although its
// entry in the file is a non-visual component's (no size): it gets no widget, as non-visual components
// are not seen at run time.
bool NonVisualStandIn(const TControl& Control);

// Writes a picture of a shown form's client area to a PNG file; false when the form has no window or
// the file cannot be written.
bool GrabForm(const TCustomForm& Form, const std::string& Path);

} // namespace rtl::qt
