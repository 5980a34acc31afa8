#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/Settings.h"
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{
namespace
{

using rtl::FormatSettings;

auto Snapshot()
{
    return test::SettingsSnapshot();
}

// A form that owns a validator and the control under test.
class ValidateComp : public ::testing::Test
{
  protected:
    // The settings go back to their defaults before the form and the validator exist, so neither
    // starts out under formats left by an earlier test.
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        FormatSettings() = rtl::TFormatSettings{};
        Form = std::make_unique<rtl::TForm>(nullptr);
        // Never deleted here: the form passed as owner frees it, so the pointer is valid only
        // until TearDown resets Form.
        Validator = new TKorvane(Form.get());
    }
    void TearDown() override
    {
        // Destroys the validator and the controls from Make along with the form, before the
        // settings and the backend they may rely on are reset.
        Form.reset();
        FormatSettings() = rtl::TFormatSettings{};
        rtl::SetBackend(nullptr);
    }

    // The returned control belongs to Form, so a test must not delete it or use it after TearDown.
    template <class T> T* Make(const char* Name)
    {
        auto* C = new T(Form.get());
        C->SetName(Name);
        C->SetParent(Form.get());
        return C;
    }

    // Runs one check and compares the result and the entry it appended, if any.
    void Expect(rtl::TWinControl& Control, const TValidComp& Rule, TSeverity Threshold, bool Result,
                const std::string& Message)
    {
        // Taken before the check because the list keeps the entries of earlier calls. With 2
        // entries present, a new one must make the count 3 and sit at index 2.
        const int Before = Validator->ErrorList().Count();
        EXPECT_EQ(Validator->ValidateComp(Control, Rule, Threshold), Result);
        if (Message.empty())
        {
            EXPECT_EQ(Validator->ErrorList().Count(), Before) << "no entry expected";
            return;
        }
        // A wrong count has to leave the function here, since Items(Before) would otherwise be
        // read without a new entry there. ASSERT_EQ leaves only Expect; the calling test goes on
        // with its next row.
        ASSERT_EQ(Validator->ErrorList().Count(), Before + 1);
        EXPECT_EQ(*Validator->ErrorList().Items(Before), (TErrorComp{Rule.Name, Message, Rule.Severity}));
    }

    std::unique_ptr<rtl::TForm> Form;
    TKorvane* Validator = nullptr;
};

// The base of the other builders. Name is what an expected entry carries, while FieldName appears
// in the messages of the edit checks. ClassName stays TEdit even when the rule is run on a memo or
// a spin edit, so those runs also show that the outcome does not hang on it.
TValidComp Rule(const char* FieldName, TDataType DataType, TSeverity Severity = TSeverity::svError)
{
    TValidComp R;
    R.Name = "edtField";
    R.ClassName = "TEdit";
    R.FieldName = FieldName;
    R.Severity = Severity;
    R.DataTypeRec.DataType = DataType;
    return R;
}

// A MinLength of 0 can never fail, because no length is below it, which leaves the case conversion
// as the only thing tested.
TValidComp TextRule(std::int32_t MinLength, TCaseConversion Case, TSeverity Severity = TSeverity::svError)
{
    TValidComp R = Rule("Name", TDataType::dtText, Severity);
    R.DataTypeRec.Text = {Case, MinLength, ""};
    return R;
}

// Both bounds are empty and CheckFloat skips empty bounds, so only the sign test and the rewriting
// to Decimals places are in play.
TValidComp FloatRule(bool AllowNegative, std::int32_t Decimals)
{
    TValidComp R = Rule("Price", TDataType::dtFloat);
    R.DataTypeRec.Float = {AllowNegative, true, Decimals, "", ""};
    return R;
}

TValidComp IntRule(bool AllowNegative, const char* Lower)
{
    TValidComp R = Rule("Age", TDataType::dtInteger);
    R.DataTypeRec.Integer = {AllowNegative, true, Lower, ""};
    return R;
}

// The slash in Format stands for the separator, not for itself: "dd/mm/yyyy" with "-" reads
// 31-12-2024 and is shown in messages as dd-mm-yyyy.
TValidComp DateRule(const char* Format, const char* Separator, const char* Lower = "")
{
    TValidComp R = Rule("Birth", TDataType::dtDate);
    R.DataTypeRec.Date = {Format, Separator, Lower, ""};
    return R;
}

TValidComp TimeRule(const char* Format, const char* Separator, const char* Lower = "")
{
    TValidComp R = Rule("Alarm", TDataType::dtTime);
    R.DataTypeRec.Time = {Format, Separator, Lower, ""};
    return R;
}

// A date and time check uses the Date and the Time half of the rule together, so both must be
// filled. With "System Default" the platform's own value stays in force.
TValidComp DateTimeRule(const char* DateFormat, const char* TimeFormat)
{
    TValidComp R = Rule("Start", TDataType::dtDateTime);
    R.DataTypeRec.Date = {DateFormat, "System Default", "", ""};
    R.DataTypeRec.Time = {TimeFormat, "System Default", "", ""};
    return R;
}

// ---- edit controls ----

struct TEditCase
{
    const char* Case;
    std::string Text;
    TValidComp Rule;
    TSeverity Threshold;
    bool Result;
    std::string TextAfter;
    std::string Message; // of the one entry appended; empty: none
};

const std::string MinLength5 = "The field Name expects text with a minimum length of 5 characters.";

// Rows worth tracing: "-1" fails the sign test, yet CheckFloat still formats it with two decimals,
// giving "-1.00". "-5" first gets the negative message, then -5 < 1 overwrites it with the minimum
// message, so one entry remains. "abc" has 3 characters against 5 and is recorded even under
// svNone, but passes, because svNone is below the svWarning threshold.
const std::vector<TEditCase>& EditCases()
{
    static const std::vector<TEditCase> Cases = {
        {"NiceCase", "hELLO wORLD", TextRule(0, TCaseConversion::ccNice), TSeverity::svError, true,
         "Hello world", ""},
        {"MinLengthFailsAndStillConverts", "abc", TextRule(5, TCaseConversion::ccUpper), TSeverity::svError,
         false, "ABC", MinLength5},
        {"FloatRewritten", "3.14159", FloatRule(true, 2), TSeverity::svError, true, "3.14", ""},
        {"FloatRewrittenAfterAFailedSign", "-1", FloatRule(false, 2), TSeverity::svError, false, "-1.00",
         "The value for Price is not allowed to be negative."},
        {"LastFailingStepWins", "-5", IntRule(false, "1"), TSeverity::svError, false, "-5",
         "The value -5 for Age is less than the minimum value of 1."},
        {"DateInTheRulesOwnFormat", "31-12-2024", DateRule("dd/mm/yyyy", "-"), TSeverity::svError, true,
         "31-12-2024", ""},
        {"DateUnreadable", "2024", DateRule("dd/mm/yyyy", "-"), TSeverity::svError, false, "2024",
         "The value 2024 for Birth is not a valid date in the format dd-mm-yyyy."},
        {"TimeUnreadable", "x", TimeRule("hh:nn", "."), TSeverity::svError, false, "x",
         "The value x for Alarm is not a valid time in the format hh.nn."},
        {"DateAndTimeRewritten", "1/2/2024 9:05", DateTimeRule("dd/mm/yyyy", "hh:nn"), TSeverity::svError,
         true, "01/02/2024 09:05", ""},
        {"ControlTextAppearsLiterally", "%s %d %n", IntRule(true, ""), TSeverity::svError, false, "%s %d %n",
         "The value %s %d %n for Age is not a valid integer value."},
        {"FailureBelowTheThresholdPassesYetIsRecorded", "abc",
         TextRule(5, TCaseConversion::ccNone, TSeverity::svNone), TSeverity::svWarning, true, "abc",
         MinLength5},
        {"FailureAtTheThresholdCounts", "abc", TextRule(5, TCaseConversion::ccNone, TSeverity::svWarning),
         TSeverity::svWarning, false, "abc", MinLength5},
        {"NoDataConversionPassesUntouched", "hELLO", Rule("Free", TDataType::dtNone), TSeverity::svNone, true,
         "hELLO", ""},
    };
    return Cases;
}

// Each edit class runs the whole table on a fresh control of its own.
template <class T> class ValidateCompEdits : public ValidateComp
{
};

using TEditClasses = ::testing::Types<rtl::TEdit, rtl::TMaskEdit, rtl::TMemo, rtl::TSpinEdit>;
// GoogleTest calls GetName for each type in the list and uses the result in the suite name, so a
// failure shows the control class instead of an index.
class TEditClassNames
{
  public:
    template <class T> static std::string GetName(int) { return T::StaticClass().Name; }
};
TYPED_TEST_SUITE(ValidateCompEdits, TEditClasses, TEditClassNames);

TYPED_TEST(ValidateCompEdits, RunTheTable)
{
    for (const TEditCase& C : EditCases())
    {
        SCOPED_TRACE(C.Case);
        // Without an owner, the unique_ptr alone frees the control. It is also given no name, so
        // the name expected in an entry can only come from the rule.
        auto Edit = std::make_unique<TypeParam>(nullptr);
        Edit->SetText(C.Text);
        auto Before = Snapshot();
        // The fixture's base is a template here, so its members are found only through this->.
        this->Expect(*Edit, C.Rule, C.Threshold, C.Result, C.Message);
        EXPECT_EQ(Edit->Text(), C.TextAfter);
        // Checked on failing rows too: the date and time checks install the rule's formats for
        // their duration and must undo that even when a conversion throws.
        EXPECT_EQ(Snapshot(), Before) << "format settings not restored";
    }
}

// The platform's own settings differ from the defaults; each date and time check leaves them as they were,
// whether it passed, failed, or met an unreadable bound.
TEST_F(ValidateComp, DateAndTimeChecksLeaveThePlatformSettingsAsBefore)
{
    // With the defaults in place, a check that reset the settings to the defaults instead of the
    // saved values would go unnoticed.
    FormatSettings().ShortDateFormat = "mm.dd.yyyy";
    FormatSettings().DateSeparator = '.';
    FormatSettings().ShortTimeFormat = "hh.nn.ss";
    FormatSettings().TimeSeparator = '.';
    const auto Before = Snapshot();
    struct TCase
    {
        const char* Case;
        std::string Text;
        TValidComp Rule;
        bool Result;
    };
    // In the two unreadable bound rows the text itself reads well; "never" or "noon" then raises
    // EConvertError in TestBounds, which the caller turns into a failure. "12.31.2024 14.30.00"
    // can be read only with the month first and dots as separators, so it passes only if the
    // platform's formats set above are used.
    const TCase Cases[] = {
        {"DatePasses", "31-12-2024", DateRule("dd/mm/yyyy", "-"), true},
        {"DateFails", "2024", DateRule("dd/mm/yyyy", "-"), false},
        {"DateBoundUnreadable", "31-12-2024", DateRule("dd/mm/yyyy", "-", "never"), false},
        {"TimePasses", "14:30", TimeRule("hh:nn", ":"), true},
        {"TimeFails", "x", TimeRule("hh:nn", ":"), false},
        {"TimeBoundUnreadable", "14:30", TimeRule("hh:nn", ":", "noon"), false},
        {"DateAndTimePasses", "12.31.2024 14.30.00", DateTimeRule("System Default", "System Default"), true},
        {"DateAndTimeFails", "x", DateTimeRule("dd/mm/yyyy", "hh:nn"), false},
    };
    auto* Edit = Make<rtl::TEdit>("edtField");
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        Edit->SetText(C.Text);
        EXPECT_EQ(Validator->ValidateComp(*Edit, C.Rule, TSeverity::svError), C.Result);
        EXPECT_EQ(Snapshot(), Before);
    }
}

// OnChange fires when the check writes a new text, and not when the text it writes is the one there.
TEST_F(ValidateComp, OnChangeFiresOnlyWhenTheTextChanges)
{
    struct TCase
    {
        const char* Case;
        std::string Text;
        TValidComp Rule;
        int Changes;
    };
    // CheckText asks for a rewrite even when "ABC" is already upper case, so the count of 0 shows
    // that writing an equal text raises no event. CheckInteger never asks for a rewrite, even
    // though -5 fails its minimum of 1.
    const TCase Cases[] = {
        {"ConvertedCase", "abc", TextRule(0, TCaseConversion::ccUpper), 1},
        {"CaseAlreadyRight", "ABC", TextRule(0, TCaseConversion::ccUpper), 0},
        {"FloatRewritten", "7", FloatRule(true, 2), 1},
        {"FloatAlreadyInFormat", "7.00", FloatRule(true, 2), 0},
        {"IntegerNeverRewrites", "-5", IntRule(false, "1"), 0},
        {"NoDataConversion", "x", Rule("Free", TDataType::dtNone), 0},
    };
    auto* Edit = Make<rtl::TEdit>("edtField");
    int Changes = 0;
    Edit->OnChange = [&Changes](rtl::TObject*) { ++Changes; };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        Edit->SetText(C.Text);
        // Cleared after SetText, so that an event raised by loading the row's text is not counted
        // as one from the check.
        Changes = 0;
        Validator->ValidateComp(*Edit, C.Rule, TSeverity::svError);
        EXPECT_EQ(Changes, C.Changes);
    }
}

// ---- combo boxes, check boxes, radio buttons and the rest ----

TEST_F(ValidateComp, ComboBoxNeedsAChosenItemAndNamesTheControl)
{
    struct TCase
    {
        const char* Case;
        int ItemIndex;
        TSeverity RuleSeverity;
        TSeverity Threshold;
        bool Result;
        std::string Message;
    };
    const std::string NoItem = "A value for cmbCountry should be chosen from the list.";
    const TCase Cases[] = {
        {"NoItem", -1, TSeverity::svError, TSeverity::svError, false, NoItem},
        {"NoItemBelowTheThresholdIsStillRecorded", -1, TSeverity::svNone, TSeverity::svWarning, true, NoItem},
        {"ItemChosen", 1, TSeverity::svError, TSeverity::svError, true, ""},
    };
    auto* Combo = Make<rtl::TComboBox>("cmbCountry");
    Combo->Items().Add("France");
    Combo->Items().Add("Germany");
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        Combo->SetItemIndex(C.ItemIndex);
        // Matches an item apart from its case, yet the rows with index -1 must still fail: the
        // chosen index decides, not the text. Any upper-casing by the rule would show up in the
        // comparison below.
        Combo->SetText("germany");
        // The data conversion of a rule plays no part for a combo box.
        TValidComp R = TextRule(99, TCaseConversion::ccUpper, C.RuleSeverity);
        R.Name = "cmbCountry";
        // Differs from Name on purpose, since ComboBoxMessage formats Rule.Name; a message built
        // from the field name would not match.
        R.FieldName = "Country of residence";
        Expect(*Combo, R, C.Threshold, C.Result, C.Message);
        EXPECT_EQ(Combo->Text(), "germany");
    }
}

struct TTickCase
{
    const char* Case;
    bool Checked;
    TSeverity RuleSeverity;
    TSeverity Threshold;
    bool Result;
};

// Unticked boxes fail without any message or entry.
const TTickCase TickCases[] = {
    {"Unticked", false, TSeverity::svError, TSeverity::svError, false},
    {"UntickedBelowTheThreshold", false, TSeverity::svNone, TSeverity::svWarning, true},
    {"Ticked", true, TSeverity::svError, TSeverity::svNone, true},
};

// The caller must set the caption to "Agree" and pass a validator with an empty list, because the
// count is compared with 0. The rule demands 99 characters and upper case, so applying it to the
// caption would add an entry or change the text.
template <class T> void RunTicks(T& Box, TKorvane& Validator)
{
    for (const TTickCase& C : TickCases)
    {
        SCOPED_TRACE(C.Case);
        Box.SetChecked(C.Checked);
        TValidComp R = TextRule(99, TCaseConversion::ccUpper, C.RuleSeverity);
        EXPECT_EQ(Validator.ValidateComp(Box, R, C.Threshold), C.Result);
        EXPECT_EQ(Validator.ErrorList().Count(), 0);
        EXPECT_EQ(Box.Caption(), "Agree");
    }
}

TEST_F(ValidateComp, CheckBoxFailsSilently)
{
    auto* Box = Make<rtl::TCheckBox>("chkAgree");
    Box->SetCaption("Agree");
    RunTicks(*Box, *Validator);
}

TEST_F(ValidateComp, RadioButtonFailsSilently)
{
    auto* Radio = Make<rtl::TRadioButton>("rbAgree");
    Radio->SetCaption("Agree");
    RunTicks(*Radio, *Validator);
}

TEST_F(ValidateComp, OtherControlsPassWhateverTheRule)
{
    auto* Button = Make<rtl::TButton>("btnOk");
    Button->SetCaption("abc");
    // The caption "abc" is neither an integer nor 99 characters long, and at threshold svNone an
    // svError failure would count. Passing both rules therefore shows that the caption is not
    // checked at all.
    Expect(*Button, IntRule(false, "1"), TSeverity::svNone, true, "");
    Expect(*Button, TextRule(99, TCaseConversion::ccUpper), TSeverity::svNone, true, "");
    EXPECT_EQ(Button->Caption(), "abc");
}

} // namespace
} // namespace korvane
