#pragma once
// The seam between the platform's model of forms and controls and a window system.
//
// The model is the source of truth; a backend shows it. The default backend is headless and real: it
// records message boxes and lets a handler play the user of modal forms.
//
// How a backend takes part:
// - Show: when a form is shown, every control of it gets a peer from CreatePeer (parents before their
//   children; controls added later to a shown form get theirs when they are parented). The control owns
//   its peer and destroys it with itself, children's peers first. A peer must not call into its control
//   from its destructor.
// - Model to window: setters that changed something call Peer->PropertyChanged with the property that
//   changed (TChange::Text, ::Visible, ::Items, ...; ::Bounds for position and size, ::Parent when
//   re-parented; Changes.h lists them). The peer reads the new value from its control.
// - Window to model: a peer reports what the user did through one method of its control, which changes
//   the model and fires the events: TControl::UserClick / UserDblClick, TWinControl::UserKeyDown /
//   UserKeyUp (virtual key codes), TCustomEdit::UserSetText / UserSetSelection, TCustomComboBox::UserSelect
//   / UserSetText, TCustomListBox::UserSelect / UserDblClickItem, TCustomRadioGroup::UserSelect,
//   TSpinEdit::UserStep, TSplitter::UserMove, TMenuItem::Click; focus through TWinControl::SetFocus; the
//   window's close button through TCustomForm::Close. The model does not echo back to the peer what the
//   peer reported, only what the model changed beyond it. After each user event the backend calls
//   ProcessMessages() (Forms.h), which ends modal loops and frees released forms.
// - ShowForm/HideForm: the form became visible or hidden (after OnShow, before focus is set).
// - RunModal: runs until Form.ModalEnded(); the form's ModalStep() (called by ProcessMessages) runs the
//   close query once ModalResult is set.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <korvane/platform/controls/Changes.h>
#include <korvane/platform/controls/Dialogs.h>

namespace rtl
{

class TControl;
class TCustomForm;

// What a backend keeps for one shown control. Defaults do nothing, so a backend overrides only what it needs.
class TControlPeer
{
  public:
    virtual ~TControlPeer() = default;
    // A published property of the control changed in the model.
    virtual void PropertyChanged(TChange /*What*/) {}
};

class TBackend
{
  public:
    virtual ~TBackend() = default;
    // Shows a modal message box and returns the modal result of the button chosen.
    virtual int MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons) = 0;
    // A peer for a control of a form that is being shown; null when the backend shows nothing.
    virtual std::unique_ptr<TControlPeer> CreatePeer(TControl& /*Control*/) { return nullptr; }
    virtual void ShowForm(TCustomForm& /*Form*/) {}
    virtual void HideForm(TCustomForm& /*Form*/) {}
    // Runs the form modally until Form.ModalEnded().
    virtual void RunModal(TCustomForm& Form) = 0;
    // The system clipboard's plain text; a backend without one keeps it in memory.
    virtual std::string ClipboardText() const { return FClipboard; }
    virtual void SetClipboardText(const std::string& Text) { FClipboard = Text; }

  private:
    std::string FClipboard;
};

// The active backend; the headless one unless another was installed. One for the whole process,
// shared by every thread.
TBackend& Backend();
// Installs a backend (null: back to a fresh headless one) and returns the previous one. Not safe while
// another thread uses the backend: a program installs its backend at start.
std::unique_ptr<TBackend> SetBackend(std::unique_ptr<TBackend> Backend);

// One message box as the headless backend recorded it.
struct TMessageRecord
{
    TMsgDlgType DlgType;
    std::string Text;
    bool operator==(const TMessageRecord&) const = default;
};

// Records message boxes in a transcript and answers them with MessageAnswer, or else with the first
// button offered in the order OK, Yes, No, Cancel.
// ShowModal calls the modal handler, which acts on the form as the user would (UserActions.h) and closes
// it. While the form stays open the handler is called again, up to 100 times; then the form is closed
// with mrCancel and EInvalidOperation raised, so that a test that forgets to close fails instead of
// hanging. Without a handler a modal form closes at once with mrCancel.
// The transcript keeps the latest TranscriptLimit() records (1000 unless set), dropping the oldest, so
// that a long-running program stays flat.
// Threads: the headless backend is shared and its transcript locked, so message boxes may come from
// several threads at once (each form's run is answered on its own thread). Transcript() is a reference
// into the live list: read it only while no other thread shows messages (after joining them), or take
// TranscriptCopy(). Set the handlers before threads start; they are called outside the lock.
class THeadlessBackend : public TBackend
{
  public:
    using TModalHandler = std::function<void(TCustomForm&)>;

    int MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons) override;
    void ShowForm(TCustomForm& Form) override;
    void RunModal(TCustomForm& Form) override;

    static constexpr std::size_t DefaultTranscriptLimit = 1000;

    const std::vector<TMessageRecord>& Transcript() const { return FTranscript; }
    std::vector<TMessageRecord> TranscriptCopy() const;
    void ClearTranscript();
    std::size_t TranscriptLimit() const;
    // At least one record is kept; lowering the limit drops the oldest records at once.
    void SetTranscriptLimit(std::size_t Value);
    // Called for each message box as it is shown, e.g. by the command-line tool to print it.
    std::function<void(const TMessageRecord&)> OnMessage;
    // The button the user chooses for a message box; null: the first one offered.
    std::function<int(const TMessageRecord&, TMsgDlgButtons)> MessageAnswer;
    // Called by ShowModal with the form; nested modal forms call it too (tell them apart by class or name).
    TModalHandler ModalHandler;

  private:
    void Trim();

    mutable std::mutex FLock; // guards the transcript and its limit
    std::vector<TMessageRecord> FTranscript;
    std::size_t FTranscriptLimit = DefaultTranscriptLimit;
};

// The active backend as the headless one, or null when another backend is active.
THeadlessBackend* HeadlessBackend();

// Whether the headless backend warns, once per process on stderr, that a form was shown where nobody can
// see it. Off by default (tests and the command-line tool show forms headless on purpose); a library
// that knows a GUI toolkit runs in the process turns it on.
void SetWarnHeadlessShow(bool Value);
bool WarnHeadlessShow();

} // namespace rtl
