// Rules built in code: the lines the tool writes for the same settings, the data type dialog's
// refusals word for word, and misplaced settings refused at once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/tooling/RuleEdit.h>
#include <korvane/validation/DataTypeChecks.h>
#include <korvane/validation/Korvane.h>
#include <korvane/validation/RuleBuilder.h>
#include <korvane/validation/RuleText.h>

namespace korvane
{
namespace
{

using tooling::TRuleOptions;
using TChain = std::function<TRuleBuilder&(TRuleBuilder&)>;
// Options of `korvane rule add` as given on its command line.
using TOptions = std::vector<std::pair<std::string, std::string>>;

// Turns the name and value pairs into the options record that tooling::AddRule takes. A name in
// Texts is stored through its member pointer, so {"--lower", "18"} sets Lower to "18"; the four
// others are converted first, the two booleans being true just for the exact text "true". An
// unknown name fails the test but does not stop the loop.
TRuleOptions OptionsOf(const TOptions& Given)
{
    const std::map<std::string, std::string TRuleOptions::*> Texts = {
        {"--field-name", &TRuleOptions::FieldName},
        {"--severity", &TRuleOptions::Severity},
        {"--type", &TRuleOptions::Type},
        {"--case", &TRuleOptions::Case},
        {"--mask", &TRuleOptions::Mask},
        {"--date-format", &TRuleOptions::DateFormat},
        {"--date-separator", &TRuleOptions::DateSeparator},
        {"--date-lower", &TRuleOptions::DateLower},
        {"--date-upper", &TRuleOptions::DateUpper},
        {"--time-format", &TRuleOptions::TimeFormat},
        {"--time-separator", &TRuleOptions::TimeSeparator},
        {"--time-lower", &TRuleOptions::TimeLower},
        {"--time-upper", &TRuleOptions::TimeUpper},
        {"--lower", &TRuleOptions::Lower},
        {"--upper", &TRuleOptions::Upper}};
    TRuleOptions O;
    for (const auto& [Name, Value] : Given)
    {
        O.Given.insert(Name);
        if (const auto T = Texts.find(Name); T != Texts.end())
            O.*(T->second) = Value;
        else if (Name == "--min-length")
            O.MinLength = std::stoi(Value);
        else if (Name == "--decimals")
            O.Decimals = std::stoi(Value);
        else if (Name == "--allow-negative")
            O.AllowNegative = Value == "true";
        else if (Name == "--allow-zero")
            O.AllowZero = Value == "true";
        else
            ADD_FAILURE() << "no option " << Name;
    }
    return O;
}

// A form with the edit control every rule here is for, and its validator.
class RuleBuilder : public ::testing::Test
{
  protected:
    // Builds the smallest setup a rule needs, a form holding one named edit and a validator. The
    // name edtAge has to match the one used by ToolLine, BuiltLine and the builders below, since a
    // rule finds its control by name.
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        RegisterValidationClasses();
        Form = std::make_unique<rtl::TForm>(nullptr);
        Age = new rtl::TEdit(Form.get());
        Age->SetName("edtAge");
        Age->SetParent(Form.get());
        Validator = new TKorvane(Form.get());
        Validator->SetName("Korvane1");
    }
    void TearDown() override { rtl::SetBackend(nullptr); }

    // The line `korvane rule add` writes for edtAge with these options.
    std::string ToolLine(const TRuleOptions& Options)
    {
        // A separate validator without an owner starts with an empty list, so item 0 is the rule
        // just added and the fixture's own validator stays untouched. The options carry no class
        // name; the TEdit in the line comes from the control on Form.
        TKorvane K(nullptr);
        tooling::AddRule(*Form, K, "edtAge", Options);
        return WriteCompData(*K.GetValidationList()->Items(0));
    }

    // The one owning pointer here. Age and Validator were created with this form as their owner,
    // so they are not deleted by hand and are valid just as long as it lives.
    std::unique_ptr<rtl::TForm> Form;
    rtl::TEdit* Age = nullptr;
    TKorvane* Validator = nullptr;
};

// Sets the class name by hand, because a builder is given a name and no form to look the control
// up in. The chain returns a reference to B, so Build runs on the same builder that got the class
// name.
std::string BuiltLine(const TChain& Chain)
{
    TRuleBuilder B("edtAge");
    return WriteCompData(*Chain(B.ClassName("TEdit")).Build());
}

// Returns the refusal's text, or "(built)" when the rule is accepted, so that both results fit one
// table. The chain runs inside the try as well as Build, so a refusal counts whether a setter or
// Build raises it. An exception of another type passes through and fails the test.
std::string Refusal(const TChain& Chain)
{
    TRuleBuilder B("edtAge");
    try
    {
        (void)Chain(B).Build();
    }
    catch (const ERuleError& E)
    {
        return E.Message();
    }
    return "(built)";
}

// Checks builder and tool against the same literal line and not against each other, so a change
// that moves both the same way still fails.
TEST_F(RuleBuilder, WritesTheLineTheToolWritesForTheSameSettings)
{
    struct TCase
    {
        TOptions Options;
        TChain Chain;
        std::string Line; // pins the design values each data type starts from
    };
    // A line holds name, class, field name, severity and data type, then the settings of that
    // type. In "edtAge;TEdit;Age;1;5;0;0;18;120;" the 1 is warning, the 5 integer, the two zeros
    // refuse negative values and zero, and 18 and 120 are the bounds. The plain case ends at data
    // type 6, none, which has no settings.
    const std::vector<TCase> Cases = {
        {{}, [](TRuleBuilder& B) -> TRuleBuilder& { return B; }, "edtAge;TEdit;edtAge;2;6;"},
        {{{"--type", "text"}},
         [](TRuleBuilder& B) -> TRuleBuilder& { return B.Text(); },
         "edtAge;TEdit;edtAge;2;0;;0;0;"},
        {{{"--type", "datetime"}},
         [](TRuleBuilder& B) -> TRuleBuilder& { return B.DateTime(); },
         "edtAge;TEdit;edtAge;2;1;System Default;System Default;;;System Default;System Default;;;"},
        {{{"--type", "date"}},
         [](TRuleBuilder& B) -> TRuleBuilder& { return B.Date(); },
         "edtAge;TEdit;edtAge;2;2;System Default;System Default;;;"},
        {{{"--type", "time"}},
         [](TRuleBuilder& B) -> TRuleBuilder& { return B.Time(); },
         "edtAge;TEdit;edtAge;2;3;System Default;System Default;;;"},
        {{{"--type", "float"}},
         [](TRuleBuilder& B) -> TRuleBuilder& { return B.Float(); },
         "edtAge;TEdit;edtAge;2;4;1;1;2;;;"},
        {{{"--type", "integer"}},
         [](TRuleBuilder& B) -> TRuleBuilder& { return B.Integer(); },
         "edtAge;TEdit;edtAge;2;5;1;1;;;"},
        {{{"--field-name", "Age"},
          {"--severity", "warning"},
          {"--type", "integer"},
          {"--lower", "18"},
          {"--upper", "120"},
          {"--allow-negative", "false"},
          {"--allow-zero", "false"}},
         [](TRuleBuilder& B) -> TRuleBuilder&
         {
             // Integer comes before the bounds and switches, since a setting is refused while no
             // type that has it is chosen. Lower(18) and the tool's text "18" end as the same
             // field.
             return B.FieldName("Age")
                 .Severity(TSeverity::svWarning)
                 .Integer()
                 .Lower(18)
                 .Upper(120)
                 .AllowNegative(false)
                 .AllowZero(false);
         },
         "edtAge;TEdit;Age;1;5;0;0;18;120;"},
        {{{"--type", "text"}, {"--case", "nice"}, {"--mask", "000"}, {"--min-length", "3"}},
         [](TRuleBuilder& B) -> TRuleBuilder&
         { return B.Text().CaseConversion(TCaseConversion::ccNice).Mask("000").MinLength(3); },
         "edtAge;TEdit;edtAge;2;0;000;3;3;"},
        {{{"--type", "datetime"},
          {"--date-format", "dd/mm/yyyy"},
          {"--date-separator", "/"},
          {"--date-lower", "Today"},
          {"--time-format", "hh:nn"},
          {"--time-separator", ":"},
          {"--time-upper", "Now"}},
         [](TRuleBuilder& B) -> TRuleBuilder&
         {
             return B.DateTime()
                 .DateFormat("dd/mm/yyyy")
                 .DateSeparator("/")
                 .DateLower("Today")
                 .TimeFormat("hh:nn")
                 .TimeSeparator(":")
                 .TimeUpper("Now");
         },
         "edtAge;TEdit;edtAge;2;1;dd/mm/yyyy;/;Today;;hh:nn;:;;Now;"},
        {{{"--type", "float"}, {"--lower", "-1"}, {"--decimals", "0"}, {"--allow-zero", "false"}},
         [](TRuleBuilder& B) -> TRuleBuilder& { return B.Float().Lower("-1").Decimals(0).AllowZero(false); },
         "edtAge;TEdit;edtAge;2;4;1;0;0;-1;;"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Line);
        EXPECT_EQ(BuiltLine(C.Chain), C.Line);
        EXPECT_EQ(ToolLine(OptionsOf(C.Options)), C.Line);
    }
}

TEST_F(RuleBuilder, ChoosingTheTypeAgainKeepsItsSettingsAnotherStartsAfresh)
{
    TRuleBuilder B("edtAge");
    B.Integer().Lower(5).Integer();
    EXPECT_EQ(B.Rule().DataTypeRec.Integer.Lower, "5");
    B.Float();
    EXPECT_EQ(B.Rule().DataTypeRec, DesignDataType(TDataType::dtFloat));
    B.None();
    // None brings the builder back to a new rule. The class name is empty here because this
    // builder was never given one.
    EXPECT_EQ(B.Rule(), *NewValidComp("edtAge", ""));
}

TEST_F(RuleBuilder, RefusesWithTheDataTypeDialogsMessages)
{
    // Faults in both bounds are reported together, joined by a line break, as in the case with
    // "-5" and "abc". A semicolon is refused ahead of them: "-1;" with negatives off gives the
    // semicolon message alone.
    const std::vector<std::pair<TChain, std::string>> Cases = {
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.Integer().AllowNegative(false).Lower("-5"); },
         "The lower boundary is not allowed to be a negative integer!"},
        {[](TRuleBuilder& B) -> TRuleBuilder&
         { return B.Integer().AllowNegative(false).Lower("-5").Upper("abc"); },
         "The lower boundary is not allowed to be a negative integer!\n"
         "The upper boundary is not a valid integer!"},
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.Integer().Lower(10).Upper(5); },
         "The lower boundary should be less than or equal to the upper boundary!"},
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.Float().AllowZero(false).Upper("0"); },
         "The upper boundary is not allowed to zero!"},
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.Float().Lower("x"); },
         "The lower boundary is not a valid float!"},
        {[](TRuleBuilder& B) -> TRuleBuilder&
         { return B.Date().DateFormat("dd/mm/yyyy").DateSeparator("/").DateUpper("xx"); },
         "The upper boundary is not a valid date!"},
        // The time settings count only once the date settings pass.
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.DateTime().DateLower("xx").TimeLower("xx"); },
         "The lower boundary is not a valid date!"},
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.DateTime().TimeLower("xx"); },
         "The lower boundary is not a valid time!"},
        // A rule line cannot hold its separator, in a setting or a name.
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.Text().Mask("0;0"); }, SemicolonMessage},
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.Integer().AllowNegative(false).Lower("-1;"); },
         SemicolonMessage},
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.FieldName("Age;"); }, SemicolonMessage},
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.ClassName("T;Edit"); }, SemicolonMessage},
        // Accepted.
        {[](TRuleBuilder& B) -> TRuleBuilder& { return B.Integer().Lower(-5).Upper(5); }, "(built)"},
    };
    for (const auto& [Chain, Message] : Cases)
        EXPECT_EQ(Refusal(Chain), Message);
}

TEST_F(RuleBuilder, RefusesASettingTheChosenTypeDoesNotHave)
{
    // The last two have a type that does hold the setting; there it is the value that is refused,
    // a length below zero and 101 decimals.
    const std::vector<TChain> Cases = {
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Lower(1); }, // no data type yet
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Integer().MinLength(1); },
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Integer().Decimals(1); },
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Time().DateFormat("dd/mm/yyyy"); },
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Date().TimeLower("Now"); },
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Text().AllowZero(true); },
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Text().MinLength(-1); },
        [](TRuleBuilder& B) -> TRuleBuilder& { return B.Float().Decimals(101); },
    };
    for (std::size_t I = 0; I < Cases.size(); ++I)
    {
        TRuleBuilder B("edtAge");
        // Build is not called, so the error has to come from the setter itself. The index is
        // printed because a chain has no name to show.
        EXPECT_THROW(Cases[I](B), ERuleError) << "case " << I;
    }
}

TEST_F(RuleBuilder, ABuiltRuleAddedToTheValidatorChecksTheControl)
{
    // The reference returned is the list's own item and not a copy, which is why Rule.Valid below
    // shows what each run wrote.
    TValidComp& Rule = Validator->AddRule(TRuleBuilder("edtAge").Integer().Lower(18).Build());
    ASSERT_EQ(Validator->GetValidationList()->Count(), 1);
    EXPECT_EQ(Validator->GetValidationList()->Items(0), &Rule);
    // 17 is just below the bound and 18 is on it, so the two runs show that the bound itself is
    // allowed. The rule keeps the builder's starting severity, error, and so fails a run at the
    // warning threshold.
    Age->SetText("17");
    EXPECT_FALSE(Validator->Validate(TSeverity::svWarning));
    EXPECT_FALSE(Rule.Valid);
    Age->SetText("18");
    EXPECT_TRUE(Validator->Validate(TSeverity::svWarning));
    EXPECT_TRUE(Rule.Valid);
    // A null rule raises and leaves the list as it was, so the count stays at one.
    EXPECT_THROW(Validator->AddRule(nullptr), rtl::EListError);
    EXPECT_EQ(Validator->GetValidationList()->Count(), 1);
}

} // namespace
} // namespace korvane
