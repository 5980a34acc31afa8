/*
 * Holds the one active backend of the process and implements the headless one, which plays the
 * user. Backend() gives access to the active one, and SetBackend swaps it and hands the old one to
 * its caller. A message box is recorded under the lock, then answered by a handler or from the
 * buttons offered. A modal form alternates between ModalHandler and ProcessMessages until it has
 * ended.
 */
#include <korvane/platform/controls/Backend.h>

#include <atomic>
#include <cstdio>

#include <korvane/platform/controls/Forms.h>

namespace rtl
{

namespace
{
std::atomic<bool> WarnOnHeadlessShow{false};
std::atomic<bool> HeadlessShowWarned{false};

// Made on first use, which the language makes safe from any thread; SetBackend never leaves it null.
std::unique_ptr<TBackend>& ActiveBackend()
{
    static std::unique_ptr<TBackend> Active = std::make_unique<THeadlessBackend>();
    return Active;
}
} // namespace

TBackend& Backend()
{
    return *ActiveBackend();
}

std::unique_ptr<TBackend> SetBackend(std::unique_ptr<TBackend> NewBackend)
{
    // The move leaves the slot null until the next line fills it. The caller now owns the old
    // backend, and references obtained earlier from Backend() last only as long as that object.
    std::unique_ptr<TBackend> Previous = std::move(ActiveBackend());
    ActiveBackend() = NewBackend ? std::move(NewBackend) : std::make_unique<THeadlessBackend>();
    return Previous;
}

THeadlessBackend* HeadlessBackend()
{
    return dynamic_cast<THeadlessBackend*>(&Backend());
}

std::vector<TMessageRecord> THeadlessBackend::TranscriptCopy() const
{
    const std::lock_guard<std::mutex> Hold(FLock);
    return FTranscript;
}

void THeadlessBackend::ClearTranscript()
{
    const std::lock_guard<std::mutex> Hold(FLock);
    FTranscript.clear();
}

std::size_t THeadlessBackend::TranscriptLimit() const
{
    const std::lock_guard<std::mutex> Hold(FLock);
    return FTranscriptLimit;
}

void THeadlessBackend::SetTranscriptLimit(std::size_t Value)
{
    const std::lock_guard<std::mutex> Hold(FLock);
    FTranscriptLimit = Value < 1 ? 1 : Value;
    Trim();
}

// Under the lock.
void THeadlessBackend::Trim()
{
    if (FTranscript.size() <= FTranscriptLimit) return;
    // With 1003 records and a limit of 1000, the first 3 are erased.
    FTranscript.erase(FTranscript.begin(), FTranscript.begin() + static_cast<std::ptrdiff_t>(
                                                                     FTranscript.size() - FTranscriptLimit));
}

int THeadlessBackend::MessageBox(TMsgDlgType DlgType, const std::string& Text, TMsgDlgButtons Buttons)
{
    const TMessageRecord Record{DlgType, Text};
    {
        // The block ends the lock before the handlers run: they may call TranscriptCopy or
        // ClearTranscript, which take the same non-recursive mutex.
        const std::lock_guard<std::mutex> Hold(FLock);
        FTranscript.push_back(Record);
        Trim();
    }
    if (OnMessage) OnMessage(Record);
    if (MessageAnswer) return MessageAnswer(Record, Buttons);
    if (Buttons & mbOK) return mrOk;
    if (Buttons & mbYes) return mrYes;
    if (Buttons & mbNo) return mrNo;
    if (Buttons & mbCancel) return mrCancel;
    return mrOk;
}

void SetWarnHeadlessShow(bool Value)
{
    WarnOnHeadlessShow = Value;
}

bool WarnHeadlessShow()
{
    return WarnOnHeadlessShow;
}

void THeadlessBackend::ShowForm(TCustomForm& /*Form*/)
{
    // The setting is tested first, so a form shown while warnings are off doesn't use up the
    // single warning. The exchange lets just one thread print it.
    if (WarnOnHeadlessShow && !HeadlessShowWarned.exchange(true))
        std::fputs("korvane: a form was shown on the headless backend; install the Qt backend "
                   "(rtl::qt::TQtApplication) to see it\n",
                   stderr);
}

void THeadlessBackend::RunModal(TCustomForm& Form)
{
    constexpr int MaxRounds = 100;
    for (int Round = 0; !Form.ModalEnded(); ++Round)
    {
        // Rounds 0 to 99 call the handler and round 100 gives up; a form that ends during the
        // hundredth call leaves the loop normally.
        if (!ModalHandler || Round == MaxRounds)
        {
            // Nobody is there to answer: the form goes without asking its close query.
            Form.SetModalResult(mrCancel);
            Form.Hide();
            if (ModalHandler)
                throw EInvalidOperation("The modal form " + Form.Name() +
                                        " was not closed by the modal handler");
            return;
        }
        ModalHandler(Form);
        ProcessMessages();
    }
}

} // namespace rtl
