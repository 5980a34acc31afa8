/*
 * Turns rule outcomes into fixed words and picks, from a finished report, the failure that leads
 * the message boxes.
 */
#include <korvane/validation/Report.h>

namespace korvane
{

const char* RuleOutcomeName(TRuleOutcome Outcome)
{
    switch (Outcome)
    {
    case TRuleOutcome::roPassed:
        return "passed";
    case TRuleOutcome::roFailed:
        return "failed";
    case TRuleOutcome::roNoControl:
        return "no control";
    case TRuleOutcome::roNotWindowed:
        return "not windowed";
    case TRuleOutcome::roCannotFocus:
        return "cannot focus";
    }
    return "no control";
}

// Rules is in list order, so the scan compares CheckIndex: shown failures at 4 and 1 give the one
// at 1. The pointer refers into Rules.
const TRuleReport* TValidationReport::FirstShownFailure() const
{
    const TRuleReport* First = nullptr;
    for (const TRuleReport& R : Rules)
        if (R.Outcome == TRuleOutcome::roFailed && R.MessageShown &&
            (!First || R.CheckIndex < First->CheckIndex))
            First = &R;
    return First;
}

} // namespace korvane
