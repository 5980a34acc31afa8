#pragma once
// The seam between the platform's model of forms and controls and a window system.
// The model is the source of truth; a backend shows it. The default backend is headless.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace rtl
{

class TControl;
class TCustomForm;

// What a backend keeps for one shown control. Defaults do nothing, so a backend overrides only what it needs.
class TControlPeer
{
public:
    virtual ~TControlPeer() = default;
    // A published property of the control changed in the model (by name, e.g. "Text", "Visible").
    virtual void PropertyChanged(const std::string& /*Name*/) {}
};

class TBackend
{
public:
    virtual ~TBackend() = default;
    virtual int MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons) = 0;
    // A peer for a control of a form that is being shown; null when the backend shows nothing.
    virtual std::unique_ptr<TControlPeer> CreatePeer(TControl& /*Control*/) { return nullptr; }
    virtual void ShowForm(TCustomForm& /*Form*/) {}
    virtual void HideForm(TCustomForm& /*Form*/) {}
    // Runs the form modally until it closes; returns its ModalResult.
    virtual int RunModal(TCustomForm& Form) = 0;
};

// The active backend; the headless one unless another was installed.
TBackend& Backend();
// Installs a backend (null: back to a fresh headless one) and returns the previous one.
std::unique_ptr<TBackend> SetBackend(std::unique_ptr<TBackend> Backend);

// One message box as the headless backend recorded it.
struct TMessageRecord
{
    TMsgDlgType DlgType;
    std::string Text;
    bool operator==(const TMessageRecord&) const = default;
};

// Records message boxes in a transcript and answers them with the first button offered
// (OK for an OK box). ShowModal calls the installed modal handler, which acts as the user would.
class THeadlessBackend : public TBackend
{
public:
    using TModalHandler = std::function<void(TCustomForm&)>;

    int MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons) override;
    int RunModal(TCustomForm& Form) override;

    const std::vector<TMessageRecord>& Transcript() const { return FTranscript; }
    void ClearTranscript() { FTranscript.clear(); }
    // Called for each message box as it is shown, e.g. by the command-line tool to print it.
    std::function<void(const TMessageRecord&)> OnMessage;
    // Called by ShowModal; it should close the form. Without one the form closes with mrCancel.
    TModalHandler ModalHandler;

private:
    std::vector<TMessageRecord> FTranscript;
};

// The active backend as the headless one, or null when another backend is active.
THeadlessBackend* HeadlessBackend();

} // namespace rtl
