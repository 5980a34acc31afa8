#pragma once
// Where a validation run's messages go. The run hands every message to the validator's presenter:
// the default one shows the classic modal boxes; an application may install its own, e.g. one that
// only collects them, or one that marks the controls (see TInlinePresenter in validation/Feedback.h).
#include <string>
#include <vector>

#include <korvane/platform/controls/Dialogs.h>
#include <korvane/validation/Records.h>
#include <korvane/validation/Report.h>

namespace rtl
{
class TWinControl;
}

namespace korvane
{

class TValidationPresenter
{
  public:
    virtual ~TValidationPresenter() = default;
    // A syntax error of the expression, the moment the compiler finds it (before the summary).
    virtual void CompilerMessage(const std::string& Message) = 0;
    // One summary box: all messages of one severity, each ending with CR LF. Called for the
    // non-empty ones in the order information, warning, error.
    virtual void Summary(rtl::TMsgDlgType DlgType, const std::string& Text) = 0;
    // The run is over; Report is the validator's LastReport.
    virtual void Finished(const TValidationReport& Report) { (void)Report; }
    // Live validation: the check of one control, when it lost the focus. Message is empty when the
    // control passed (a presenter that marks controls clears its mark then).
    virtual void ControlChecked(rtl::TWinControl& Control, const TRuleReport& Rule)
    {
        (void)Control, (void)Rule;
    }
};

// The classic boxes: each compiler error in its own error box, then up to three summary boxes, each
// with one OK button. A checked control's message during live validation appears in a box of its
// severity.
class TMessageBoxPresenter : public TValidationPresenter
{
  public:
    void CompilerMessage(const std::string& Message) override;
    void Summary(rtl::TMsgDlgType DlgType, const std::string& Text) override;
    void ControlChecked(rtl::TWinControl& Control, const TRuleReport& Rule) override;
};

// Shows nothing; keeps what it was given.
class TCollectingPresenter : public TValidationPresenter
{
  public:
    void CompilerMessage(const std::string& Message) override;
    void Summary(rtl::TMsgDlgType DlgType, const std::string& Text) override;
    void ControlChecked(rtl::TWinControl& Control, const TRuleReport& Rule) override;

    std::vector<TBoxReport> Boxes;       // compiler errors as mtError boxes, then the summary boxes
    std::vector<TRuleReport> LiveChecks; // the live checks, in the order they happened
};

// The presenter of every validator that has none of its own.
TMessageBoxPresenter& DefaultPresenter();

// The box type of a severity: information, warning, error.
rtl::TMsgDlgType SeverityBoxType(TSeverity Severity);

} // namespace korvane
