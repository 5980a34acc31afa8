/*
 * Turns the validator's reports into focus moves and marks on controls. A rule report carries only
 * a name, which ControlOf looks up in the validator's owner each time, so a control that has been
 * freed or renamed is passed over. Live validation wraps the OnExit handlers when it is made, runs
 * Check from them, and hands each outcome to whichever presenter the validator has at that moment.
 */
#include <korvane/validation/Feedback.h>

#include <algorithm>

#include <korvane/platform/controls/Controls.h>
#include <korvane/validation/Checks.h>

namespace korvane
{

namespace
{
// FindComponent ignores case, so the name is compared again: a rule for "edtage" does not reach
// the control "edtAge". Null also when there is no owner or the component is not a windowed
// control.
rtl::TWinControl* ControlOf(const TKorvane& Validator, const std::string& Name)
{
    rtl::TComponent* Owner = Validator.Owner();
    rtl::TComponent* C = Owner ? Owner->FindComponent(Name) : nullptr;
    if (!C || C->Name() != Name) return nullptr;
    return dynamic_cast<rtl::TWinControl*>(C);
}
} // namespace

bool FocusFirstFailure(TKorvane& Validator)
{
    const TRuleReport* First = Validator.LastReport().FirstShownFailure();
    rtl::TWinControl* Control = First ? ControlOf(Validator, First->Name) : nullptr;
    if (!Control || !Control->CanFocus()) return false;
    Control->SetFocus();
    return true;
}

void TInlinePresenter::CompilerMessage(const std::string& Message)
{
    Fallback().CompilerMessage(Message);
}

void TInlinePresenter::Summary(rtl::TMsgDlgType, const std::string&)
{
    // The rules' messages go to their controls, the expression's to a box once the run is over.
}

void TInlinePresenter::Finished(const TValidationReport& Report)
{
    // A control with several rules shows the first shown message among them.
    std::vector<rtl::TWinControl*> Marked;
    for (const TRuleReport& Rule : Report.Rules)
    {
        rtl::TWinControl* Control = ControlOf(FValidator, Rule.Name);
        if (!Control) continue;
        // With three rules on one control, passed, failed, failed: the first clears the old mark,
        // the second sets its message, and the third changes nothing because the control is
        // already in Marked.
        const bool AlreadyMarked = std::find(Marked.begin(), Marked.end(), Control) != Marked.end();
        if (Rule.MessageShown && !AlreadyMarked)
        {
            Control->SetMark(Rule.Message);
            Marked.push_back(Control);
        }
        else if (!AlreadyMarked)
            Control->SetMark(std::string());
    }
    // The line end is added here because Summary expects each message to end with one.
    if (!Report.Expression.Message.empty())
        Fallback().Summary(SeverityBoxType(Report.Expression.Severity), Report.Expression.Message + "\r\n");
}

void TInlinePresenter::ControlChecked(rtl::TWinControl& Control, const TRuleReport& Rule)
{
    Control.SetMark(Rule.Message);
}

TLiveValidation::TLiveValidation(TKorvane& Validator, TSeverity Threshold)
    : rtl::TComponent(nullptr), FValidator(Validator), FThreshold(Threshold)
{
    Validator.FreeNotification(this);
    for (const TValidComp* Rule : *Validator.GetValidationList())
    {
        rtl::TWinControl* Control = ControlOf(Validator, Rule->Name);
        if (!Control) continue;
        bool Hooked = false;
        // Check goes through all rules of a control, so a control with two rules is wrapped once;
        // a second wrapper would check everything twice on each exit.
        for (const THooked& H : FHooked)
            Hooked = Hooked || H.Control == Control;
        if (Hooked) continue;
        // This copy serves to restore the handler later; the wrapper below captures its own to
        // call.
        FHooked.push_back({Control, Control->OnExit});
        rtl::TNotifyEvent Previous = Control->OnExit;
        // The handler's method name stays, so that a form written meanwhile is unchanged.
        Control->OnExit = rtl::TNotifyEvent(
            [this, Control, Previous](rtl::TObject* Sender)
            {
                Previous(Sender);
                Check(*Control);
            },
            Previous.MethodName());
    }
}

TLiveValidation::~TLiveValidation()
{
    for (THooked& H : FHooked)
        if (H.Control) H.Control->OnExit = std::move(H.Previous);
    // Once the validator is gone the reference must not be used, and Notification has already
    // emptied the list above.
    if (FValidatorAlive) FValidator.RemoveFreeNotification(this);
}

void TLiveValidation::Notification(rtl::TComponent* Component, rtl::TOperation Operation)
{
    rtl::TComponent::Notification(Component, Operation);
    if (Operation != rtl::TOperation::opRemove) return;
    if (Component == &FValidator)
    {
        // Without its validator nothing is checked any more; the controls get their handlers back.
        FValidatorAlive = false;
        for (THooked& H : FHooked)
            if (H.Control) H.Control->OnExit = std::move(H.Previous);
        FHooked.clear();
    }
}

std::vector<TRuleReport> TLiveValidation::Check(rtl::TWinControl& Control)
{
    std::vector<TRuleReport> Reports;
    // A control that cannot take the focus is skipped without telling the presenter, so the result
    // is empty, just as for a control without rules.
    if (FValidator.ValidateVisible() && !Control.CanFocus()) return Reports;
    for (TValidComp* Rule : *FValidator.GetValidationList())
    {
        if (Rule->Name != Control.Name()) continue;
        TRuleReport Report;
        Report.Name = Rule->Name;
        Report.ClassName = Rule->ClassName;
        Report.FieldName = Rule->FieldName;
        Report.Severity = Rule->Severity;
        // A live check leaves the latest run's error list as it was.
        const bool Failed = FValidator.CheckComp(Control, *Rule, &Report, false);
        // The threshold affects only Valid; MessageShown follows the text alone.
        Report.Valid = RuleResult(Failed, Rule->Severity, FThreshold);
        Report.MessageShown = !Report.Message.empty();
        // The presenter gets the report before the next line moves it away.
        FValidator.Presenter().ControlChecked(Control, Report);
        Reports.push_back(std::move(Report));
    }
    return Reports;
}

} // namespace korvane
