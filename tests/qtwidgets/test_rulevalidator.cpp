/*
 * Checks the answer a rule gives for half-typed text, and the validator that brings this answer to
 * a line edit. Small builders make one rule per data type, a table pairs rules with texts and
 * expected states, and the last test types into real line edits. The states follow QValidator:
 * Acceptable passes now, Intermediate may pass after more typing, Invalid is refused.
 */
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include <korvane/qtwidgets/RuleValidator.h>

#include "WidgetTestMain.h"

namespace korvane::qtwidgets
{
namespace
{

using S = QValidator::State;

TValidComp Text(int MinLength)
{
    TValidComp R;
    R.FieldName = "Name";
    R.DataTypeRec.DataType = TDataType::dtText;
    R.DataTypeRec.Text.MinLength = MinLength;
    return R;
}

// Bounds are given as text, and an empty one means there is no bound. The fixed false refuses
// zero, which the table's zero case depends on.
TValidComp Integer(bool AllowNegative, const char* Lower, const char* Upper)
{
    TValidComp R;
    R.FieldName = "Age";
    R.DataTypeRec.DataType = TDataType::dtInteger;
    R.DataTypeRec.Integer = {AllowNegative, false, Lower, Upper};
    return R;
}

TValidComp Float(bool AllowNegative, const char* Lower, const char* Upper)
{
    TValidComp R;
    R.FieldName = "Budget";
    R.DataTypeRec.DataType = TDataType::dtFloat;
    R.DataTypeRec.Float = {AllowNegative, false, 2, Lower, Upper};
    return R;
}

// The lower bound stays empty and the upper one does too by default, so only cases that pass Upper
// test a limit.
TValidComp Date(const char* Upper = "")
{
    TValidComp R;
    R.FieldName = "Birth";
    R.DataTypeRec.DataType = TDataType::dtDate;
    R.DataTypeRec.Date = {"dd/mm/yyyy", "/", "", Upper};
    return R;
}

TValidComp Time()
{
    TValidComp R;
    R.FieldName = "Alarm";
    R.DataTypeRec.DataType = TDataType::dtTime;
    R.DataTypeRec.Time = {"hh:nn", ":", "", ""};
    return R;
}

// One row of the table. Name only labels the row in failure output; the rule, the text and the
// expected state make the check.
struct TCase
{
    const char* Name;
    TValidComp Rule;
    const char* Text;
    S Expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of TCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const TCase& Case, std::ostream* Out)
{
    *Out << Case.Name << " \"" << Case.Text << "\"";
}

class RuleState : public ::testing::TestWithParam<TCase>
{
};

TEST_P(RuleState, AnswersAsTheRuleAllows)
{
    // The fixture has the same name as the function under test, so the call must be qualified. The
    // qualified lookup finds the function in the named namespace before it looks into the unnamed
    // one.
    EXPECT_EQ(korvane::qtwidgets::RuleState(GetParam().Text, GetParam().Rule), GetParam().Expected);
}

// What counts is whether more typing could still lead to a valid value. For 18 to 120, "1" can
// become 18, but "17" can only grow to 170 or more and is Invalid; without an upper bound 170
// would do, so it is Intermediate. With an upper bound of -20, "-1" can still become -20. A
// fraction cannot lift "0.5" to a minimum of 1. A date needs its day and month but not its year:
// "31/1" passes, "31/" waits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleState,
    ::testing::Values(
        TCase{"text long enough", Text(3), "Ada", S::Acceptable},
        TCase{"text too short", Text(3), "Ad", S::Intermediate},
        TCase{"text empty", Text(1), "", S::Intermediate},
        TCase{"integer in range", Integer(false, "18", "120"), "42", S::Acceptable},
        TCase{"integer empty", Integer(false, "18", "120"), "", S::Intermediate},
        TCase{"integer can grow into range", Integer(false, "18", "120"), "1", S::Intermediate},
        TCase{"integer below, every continuation above", Integer(false, "18", "120"), "17", S::Invalid},
        TCase{"integer below, no upper bound", Integer(false, "18", ""), "17", S::Intermediate},
        TCase{"integer above", Integer(false, "18", "120"), "130", S::Invalid},
        TCase{"integer letters", Integer(false, "", ""), "1a", S::Invalid},
        TCase{"integer zero refused, can grow", Integer(false, "", ""), "0", S::Intermediate},
        TCase{"integer lone minus, negatives allowed", Integer(true, "", ""), "-", S::Intermediate},
        TCase{"integer lone minus, negatives refused", Integer(false, "", ""), "-", S::Invalid},
        TCase{"integer negative refused", Integer(false, "", ""), "-5", S::Invalid},
        TCase{"integer negative allowed", Integer(true, "-10", ""), "-5", S::Acceptable},
        TCase{"integer negative can go below the upper bound", Integer(true, "", "-20"), "-1",
              S::Intermediate},
        TCase{"integer out of the platform's range", Integer(false, "", ""), "99999999999", S::Invalid},
        TCase{"float in range", Float(false, "1", "100000"), "12.5", S::Acceptable},
        TCase{"float with a separator only", Float(false, "1", "100000"), "12.", S::Acceptable},
        TCase{"float starting with the separator", Float(false, "1", "100000"), ".", S::Intermediate},
        TCase{"float fraction below range", Float(false, "1", "2"), "0.5", S::Invalid},
        TCase{"float whole part can still grow", Float(false, "10", "20"), "1", S::Intermediate},
        TCase{"float second separator", Float(false, "", ""), "1.2.3", S::Invalid},
        TCase{"float negative refused", Float(false, "", ""), "-1", S::Invalid},
        TCase{"date complete", Date(), "31/01/2024", S::Acceptable},
        TCase{"date the reader completes", Date(), "31/1", S::Acceptable},
        TCase{"date without its month", Date(), "31/", S::Intermediate},
        TCase{"date empty", Date(), "", S::Intermediate},
        TCase{"date impossible once complete", Date(), "31/02/2024", S::Invalid},
        TCase{"date day too large", Date(), "32", S::Invalid},
        TCase{"date month too large", Date(), "31/13", S::Invalid},
        TCase{"date letters", Date(), "3x", S::Invalid},
        TCase{"date too many fields", Date(), "1/1/2024/1", S::Invalid},
        TCase{"date beyond its bound", Date("01/01/2010"), "01/06/2015", S::Invalid},
        TCase{"time missing its minutes", Time(), "12:", S::Intermediate},
        TCase{"time hour too large", Time(), "25", S::Invalid},
        TCase{"no checks", TValidComp{}, "anything", S::Acceptable}));

TEST(RuleValidator, AnswersALineEditAndRewritesWhenEditingIsDone)
{
    TValidComp Rule = Text(2);
    Rule.DataTypeRec.Text.CaseConversion = TCaseConversion::ccUpper;
    QLineEdit Edit;
    // setValidator does not take ownership; the edit deletes the validator because it is also
    // passed as its parent.
    Edit.setValidator(new TRuleValidator(Rule, &Edit));
    QTest::keyClicks(&Edit, "ab");
    EXPECT_TRUE(Edit.hasAcceptableInput());
    QString Text = "ab";
    // fixup is called directly because QLineEdit calls it only when editing ends, not while keys
    // arrive. It rewrites the string it is given.
    Edit.validator()->fixup(Text);
    EXPECT_EQ(Text, "AB");

    QLineEdit Age;
    Age.setValidator(new TRuleValidator(Integer(false, "18", "120"), &Age));
    // "4" is kept because it can still become 40 to 49, "4x" is Invalid and dropped, and the 2
    // then makes 42.
    QTest::keyClicks(&Age, "4x2");
    EXPECT_EQ(Age.text(), "42"); // the letter was refused as typed
    EXPECT_TRUE(Age.hasAcceptableInput());
}

} // namespace
} // namespace korvane::qtwidgets

// Stands outside the namespaces because main must be global.
KORVANE_QTWIDGETS_TEST_MAIN
