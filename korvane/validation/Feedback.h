#pragma once
// Opt-in feedback beyond the classic boxes, each built on the validator's report and presenter:
//   - FocusFirstFailure: after a run, the first control whose message was shown takes the focus;
//   - TInlinePresenter: each failing control carries its message as a mark (the Qt backend draws a
//     red frame with the message as its tooltip); a mark goes when the control's content changes;
//   - TLiveValidation: a control is checked by its own rules when it loses the focus.
//
//   korvane::TInlinePresenter Inline(Validator);
//   Validator.SetPresenter(&Inline);
//   korvane::TLiveValidation Live(Validator, korvane::TSeverity::svError);
//   if (!Validator.Validate(korvane::TSeverity::svError)) korvane::FocusFirstFailure(Validator);
#include <string>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/ComponentLink.h>
#include <korvane/validation/Korvane.h>
#include <korvane/validation/Presenter.h>

namespace rtl
{
class TWinControl;
}

namespace korvane
{

// Focuses the control of the latest report's first shown failure, in the owner's component order.
// False when there is none or it cannot take the focus.
bool FocusFirstFailure(TKorvane& Validator);

// Marks instead of boxes: after a run, every control whose rule's message was shown carries that
// message as its mark, and every other control of a rule loses its mark. Syntax errors of the
// expression and the expression's own message, which belong to no control, still appear in boxes
// (through Fallback, the classic boxes by default).
class TInlinePresenter : public TValidationPresenter
{
  public:
    explicit TInlinePresenter(TKorvane& Validator, TValidationPresenter* Fallback = nullptr)
        : FValidator(Validator), FFallback(Fallback)
    {
    }
    void CompilerMessage(const std::string& Message) override;
    void Summary(rtl::TMsgDlgType DlgType, const std::string& Text) override;
    void Finished(const TValidationReport& Report) override;
    void ControlChecked(rtl::TWinControl& Control, const TRuleReport& Rule) override;

  private:
    TValidationPresenter& Fallback() const { return FFallback ? *FFallback : DefaultPresenter(); }
    TKorvane& FValidator;
    TValidationPresenter* FFallback;
};

// Checks a control by its rules when it loses the focus, with each rule's own check and message,
// and hands the outcome to the validator's presenter. Installed on the controls of the validator's
// owner that have rules when it is made; their own OnExit handlers still run first. Restores them
// when it goes; a control freed before that is simply forgotten.
class TLiveValidation : public rtl::TComponent
{
  public:
    TLiveValidation(TKorvane& Validator, TSeverity Threshold);
    ~TLiveValidation() override;
    TLiveValidation(const TLiveValidation&) = delete;
    TLiveValidation& operator=(const TLiveValidation&) = delete;

    // Checks one control now, as leaving it would; the reports of its rules in list order.
    std::vector<TRuleReport> Check(rtl::TWinControl& Control);

  protected:
    void Notification(rtl::TComponent* Component, rtl::TOperation Operation) override;

  private:
    struct THooked
    {
        rtl::TComponentLink<rtl::TWinControl> Control; // null once the control is freed
        rtl::TNotifyEvent Previous;
    };
    TKorvane& FValidator;
    TSeverity FThreshold;
    bool FValidatorAlive = true;
    std::vector<THooked> FHooked;
};

} // namespace korvane
