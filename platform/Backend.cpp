/*
 * Holds the process's one active backend, created on first use, and implements the headless one,
 * which records message boxes and answers them without a user.
 */
#include "platform/Backend.h"

namespace rtl
{

namespace
{
std::unique_ptr<TBackend>& ActiveBackend()
{
    static std::unique_ptr<TBackend> Active;
    if (!Active) Active = std::make_unique<THeadlessBackend>();
    return Active;
}
} // namespace

TBackend& Backend()
{
    return *ActiveBackend();
}

std::unique_ptr<TBackend> SetBackend(std::unique_ptr<TBackend> NewBackend)
{
    std::unique_ptr<TBackend> Previous = std::move(ActiveBackend());
    // The slot is empty after the move, so this call to ActiveBackend first fills it with a
    // headless backend, which the assignment then replaces.
    ActiveBackend() = NewBackend ? std::move(NewBackend) : std::make_unique<THeadlessBackend>();
    return Previous;
}

THeadlessBackend* HeadlessBackend()
{
    return dynamic_cast<THeadlessBackend*>(&Backend());
}

int THeadlessBackend::MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons)
{
    FTranscript.push_back(TMessageRecord{DlgType, Text});
    if (OnMessage) OnMessage(FTranscript.back());
    // The button bits are tested in this fixed order: mbYes with mbNo gives mrYes, and none of the
    // four gives mrOk.
    if (Buttons & mbOK) return mrOk;
    if (Buttons & mbYes) return mrYes;
    if (Buttons & mbNo) return mrNo;
    if (Buttons & mbCancel) return mrCancel;
    return mrOk;
}

int THeadlessBackend::RunModal(TCustomForm& /*Form*/)
{
    // Filled in with the forms: the modal loop runs the handler, then answers the form's ModalResult.
    return mrCancel;
}

} // namespace rtl
