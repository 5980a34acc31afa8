#pragma once
// Message boxes. MessageDlg goes to the active backend, which shows it and waits for the user.
#include <cstdint>
#include <string>

namespace rtl
{

enum class TMsgDlgType : std::uint8_t
{
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};

using TMsgDlgButtons = std::uint16_t;
constexpr TMsgDlgButtons mbYes = 1 << 0;
constexpr TMsgDlgButtons mbNo = 1 << 1;
constexpr TMsgDlgButtons mbOK = 1 << 2;
constexpr TMsgDlgButtons mbCancel = 1 << 3;

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// Shows a modal message box and returns the modal result of the button the user chose.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);

// "information", "warning", "error", "confirmation", "custom".
const char* MsgDlgTypeName(TMsgDlgType DlgType);

} // namespace rtl
