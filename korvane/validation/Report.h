#pragma once
// What one validation run did, kept by the validator after every run (TKorvane::LastReport), for
// applications that handle the outcome themselves instead of, or besides, the message boxes.
//
//   Validator.Validate(korvane::TSeverity::svError);
//   for (const korvane::TRuleReport& R : Validator.LastReport().Rules)
//       if (R.Outcome == korvane::TRuleOutcome::roFailed) Log(R.Name + ": " + R.Message);
//
// A rule whose control was not checked says why (no such control, not a windowed control, cannot
// take the focus). A checked rule keeps its control's text before and after the check: they differ
// when the check rewrote it (case conversion, a normalised date or number).
#include <cstdint>
#include <string>
#include <vector>

#include <korvane/platform/controls/Dialogs.h>
#include <korvane/validation/Records.h>

namespace korvane
{

enum class TRuleOutcome : std::uint8_t
{
    roPassed,      // checked, no fault found
    roFailed,      // checked, a fault found (with or without a message: check boxes fail silently)
    roNoControl,   // the owner has no component of the rule's name
    roNotWindowed, // the component of that name is not a windowed control
    roCannotFocus  // skipped: ValidateVisible is true and the control cannot take the focus
};

// "passed", "failed", "no control", "not windowed", "cannot focus".
const char* RuleOutcomeName(TRuleOutcome Outcome);

struct TRuleReport
{
    std::string Name;      // the rule's (and its control's) name
    std::string ClassName; // the rule's stored class
    std::string FieldName;
    TSeverity Severity = TSeverity::svNone;
    TRuleOutcome Outcome = TRuleOutcome::roNoControl;
    bool Valid = false;        // the rule's Valid after the run (the expression may have set it)
    bool InExpression = false; // named in the expression, so judged by it
    std::string Message;       // the check's message, empty when it gave none
    bool MessageShown = false; // false also when the message was dropped because the rule counts as valid
    bool HasText = false;      // checked as an edit control: the texts below are its
    std::string TextBefore;    // the control's text before and after the check
    std::string TextAfter;
    int CheckIndex = -1; // when checked: its place among the run's checks (the owner's component order)
};

struct TExpressionReport
{
    std::string Text;
    bool Compiled = false; // compiled without errors (an empty expression compiles)
    bool Value = false;    // what it evaluated to; false when it did not compile or is empty
    bool Result = false;   // its contribution to the answer: held, or failed below the threshold
    std::string Message;   // ExpressionMessage, when the expression failed and has one
    TSeverity Severity = TSeverity::svNone;
    std::vector<std::string> CompilerMessages; // the syntax errors, in the order they were found
};

// One message box of the run, as the presenter was given it.
struct TBoxReport
{
    rtl::TMsgDlgType DlgType = rtl::TMsgDlgType::mtInformation;
    std::string Text; // every message ends with CR LF
};

struct TValidationReport
{
    TSeverity Threshold = TSeverity::svError;
    std::vector<TRuleReport> Rules; // in rule list order
    TExpressionReport Expression;
    std::vector<TBoxReport>
        Boxes;           // compiler errors first, then the summary boxes: information, warning, error
    bool Passed = false; // what Validate returned

    // The first failing rule whose message was shown, in the owner's component order (the order of
    // the messages in the boxes); null when none.
    const TRuleReport* FirstShownFailure() const;
};

} // namespace korvane
