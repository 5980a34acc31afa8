#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Checks.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{

void TKorvane::SetFormatSettings(const rtl::TFormatSettings& Value)
{
    FFormatSettings = std::make_unique<rtl::TFormatSettings>(Value);
}

TKorvane::TRunSettings::TRunSettings(const TKorvane& Validator)
{
    if (!Validator.FFormatSettings) return;
    FRestore = std::make_unique<rtl::TFormatSettingsGuard>();
    rtl::FormatSettings() = *Validator.FFormatSettings;
}

TKorvane::TRunSettings::~TRunSettings() = default;

namespace
{
// A run checks each of a form's controls: the class chain tells their kind in a few steps where a
// dynamic_cast walks the type info.
template <class T> T* Of(rtl::TWinControl& Control)
{
    return Control.InheritsFrom(T::StaticClass()) ? static_cast<T*>(&Control) : nullptr;
}
} // namespace

bool TKorvane::CheckComp(rtl::TWinControl& Control, const TValidComp& Rule, TRuleReport* Report,
                         bool AppendEntry)
{
    const TRunSettings Settings(*this);
    std::string Message;
    bool Failed = false;
    if (auto* Edit = Of<rtl::TCustomEdit>(Control))
    {
        if (Report)
        {
            Report->HasText = true;
            Report->TextBefore = Edit->Text();
        }
        TEditCheck Check = CheckEditText(Edit->Text(), Rule);
        if (Check.Rewrite) Edit->SetText(Check.NewText);
        Message = std::move(Check.Message);
        if (Report) Report->TextAfter = Edit->Text();
    }
    if (auto* Combo = Of<rtl::TCustomComboBox>(Control); Combo && Combo->ItemIndex() == -1)
        Message = ComboBoxMessage(Rule);
    // Check boxes and radio buttons fail silently: no message, no entry.
    if (auto* Radio = Of<rtl::TRadioButton>(Control)) Failed = !Radio->Checked();
    if (auto* Check = Of<rtl::TCheckBox>(Control)) Failed = !Check->Checked();
    if (!Message.empty())
    {
        if (Report) Report->Message = Message;
        // Appended whatever the threshold: a failure below it still shows its message.
        if (AppendEntry)
            FErrorList->Add(
                std::make_unique<TErrorComp>(TErrorComp{Rule.Name, std::move(Message), Rule.Severity}));
        Failed = true;
    }
    if (Report) Report->Outcome = Failed ? TRuleOutcome::roFailed : TRuleOutcome::roPassed;
    return Failed;
}

bool TKorvane::ValidateComp(rtl::TWinControl& Control, const TValidComp& Rule, TSeverity Threshold)
{
    return RuleResult(CheckComp(Control, Rule, nullptr), Rule.Severity, Threshold);
}

} // namespace korvane
