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
    const TMessageRecord Record = FTranscript.back();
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
