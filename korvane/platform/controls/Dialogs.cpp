/*
 * Hands message boxes to the active backend and turns dialog kinds into lower-case words.
 */
#include <korvane/platform/controls/Dialogs.h>

#include <korvane/platform/controls/Backend.h>

namespace rtl
{

// HelpCtx is accepted but dropped; the result is whatever the backend returns.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int /*HelpCtx*/)
{
    return Backend().MessageBox(DlgType, Msg, Buttons);
}

const char* MsgDlgTypeName(TMsgDlgType DlgType)
{
    switch (DlgType)
    {
    case TMsgDlgType::mtWarning:
        return "warning";
    case TMsgDlgType::mtError:
        return "error";
    case TMsgDlgType::mtInformation:
        return "information";
    case TMsgDlgType::mtConfirmation:
        return "confirmation";
    case TMsgDlgType::mtCustom:
        return "custom";
    }
    // Reached just by a value outside the enumeration, which counts as custom.
    return "custom";
}

} // namespace rtl
