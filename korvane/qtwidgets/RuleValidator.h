#pragma once
// Feedback while typing: a QValidator made from one rule. It answers with the rule's own check
// (CheckEditText) where the text is complete, and decides for a failing text whether typing more at
// its end could still make it pass:
//   Acceptable   the check passes.
//   Intermediate the check fails, but some continuation passes:
//                - text: too short under MinLength ("ad" under 3)
//                - any type: the empty text (a required field not filled in yet)
//                - integer/float: a lone sign "-" where negatives are allowed, a lone "+", a float's
//                  "1." or "."; a number below the lower bound that more digits can bring into the range:
//                  "1" under 18..120 (-> "18"), "17" under a lower bound of 18 with no upper bound
//                  (-> "170"); "0" where zero is refused ("05" is 5)
//                - date/time: fields still missing or the last one still short: "31/" in
//                  dd/mm/yyyy, "12:" in hh:nn (the platform's reader already accepts "31/1" and "31/01/",
//                  this year's, and "12:3", so those are Acceptable)
//   Invalid      no continuation passes:
//                - integer/float: letters or other characters ("1a", "12 "), a minus sign where negatives
//                  are refused ("-5", "-"), a number that every continuation leaves outside the range:
//                  "17" under 18..120 (170..179 and up are all above 120), "130" under 18..120
//                - date/time: a character the format cannot hold ("3x"), more fields than the format
//                  has, a field that is too long or too large ("32", "31/13"), a complete text that
//                  fails ("31/02/2024", a date beyond its bounds)
// Rules of the data type dtNone accept everything. fixup() applies the rule's rewrite (case conversion,
// date reformatting, decimals), so a QLineEdit shows the rewritten text once editing is finished.
// The rule is copied: later edits of the validator's list do not reach it.
#include <QValidator>

#include <korvane/validation/Records.h>

namespace korvane::qtwidgets
{

// The answer for one text, as TRuleValidator::validate gives it.
QValidator::State RuleState(const std::string& Text, const TValidComp& Rule);

class TRuleValidator : public QValidator
{
    Q_OBJECT
  public:
    explicit TRuleValidator(const TValidComp& Rule, QObject* Parent = nullptr);
    State validate(QString& Input, int& Pos) const override;
    void fixup(QString& Input) const override;
    const TValidComp& Rule() const { return FRule; }

  private:
    TValidComp FRule;
};

} // namespace korvane::qtwidgets
