/*
 * Exercises the TKorvane validator component: its defaults, its questions about the owner's
 * controls, the ownership of its rule list, and the reading and writing of rules in form text. A
 * rule travels as one line of fields, each closed by a semicolon; ReadCompData turns such a line
 * into a rule object, WriteCompData turns it back, and many tests compare the lines. The fixture
 * registers the component classes first, since form text names classes that the reader must look
 * up. The freeing of rules and entries has no expectation of its own and shows only under a leak
 * or address checker.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/validation/Korvane.h>
#include <korvane/validation/RuleText.h>

namespace korvane
{
namespace
{

class Korvane : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The backend is set through a free function, so it is shared by the whole process.
        // Setting it to null here and again in TearDown keeps a test from starting with a backend
        // that another one left.
        rtl::SetBackend(nullptr);
        // SetUp runs for each test, so when several tests share a process these two registration
        // calls repeat and must tolerate that. They have to come before a test reads form text, or
        // the reader stops with a class-not-found error.
        rtl::RegisterPlatformClasses();
        RegisterValidationClasses();
    }
    void TearDown() override { rtl::SetBackend(nullptr); }
};

std::string ReadFile(const std::string& Path)
{
    // Binary mode keeps the line endings as they are on disk, which the byte-for-byte comparison
    // needs. A file that cannot be opened yields an empty string and no error, so the caller has
    // to check for that.
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Owner and Parent are separate relations: the owner given to the constructor frees the control,
// which is why the raw new has no matching delete, while the parent is the window the control sits
// in. With a null Parent the control is only owned.
template <class T> T* Add(rtl::TComponent* Owner, const char* Name, rtl::TWinControl* Parent)
{
    auto* C = new T(Owner);
    C->SetName(Name);
    if (Parent) C->SetParent(Parent);
    return C;
}

// The lines a component holds, as they are written.
std::vector<std::string> Lines(const TKorvane& K)
{
    std::vector<std::string> Result;
    for (const TValidComp* Rule : *K.GetValidationList())
        Result.push_back(WriteCompData(*Rule));
    return Result;
}

void AddRule(TKorvane& K, const std::string& Line)
{
    // The list owns the rule from here on. Close the last field of Line with a semicolon too,
    // because an unclosed one is lost or rejected, as LineCases shows.
    K.GetValidationList()->Add(ReadCompData(Line));
}

// ---- construction and properties ----

TEST_F(Korvane, DefaultsAfterConstruction)
{
    TKorvane K(nullptr);
    EXPECT_EQ(K.Version(), "1.0.0");
    EXPECT_TRUE(K.ValidateVisible());
    EXPECT_EQ(K.ExpressionSeverity(), TSeverity::svNone);
    EXPECT_EQ(K.Expression(), "");
    EXPECT_EQ(K.ExpressionMessage(), "");
    // ASSERT, not EXPECT, because the next line dereferences the pointer. A new component already
    // has a list, and that list is empty.
    ASSERT_NE(K.GetValidationList(), nullptr);
    EXPECT_EQ(K.GetValidationList()->Count(), 0);
    EXPECT_EQ(K.ErrorList().Count(), 0);
    EXPECT_FALSE(K.BeforeValidate().Assigned());
    EXPECT_FALSE(K.AfterValidate().Assigned());
}

TEST_F(Korvane, VersionIgnoresWritesAlsoFromAFormFile)
{
    TKorvane K(nullptr);
    K.SetVersion("2.5.0");
    EXPECT_EQ(K.Version(), "1.0.0");

    // Version stands before Expression in this text, so a reader that gave up at the ignored value
    // would leave Expression empty and fail the last check.
    std::unique_ptr<rtl::TComponent> Root = rtl::ReadComponentText("object Korvane1: TKorvane\n"
                                                                   "  Version = '9.9.9'\n"
                                                                   "  Expression = 'a'\n"
                                                                   "  Component = ()\n"
                                                                   "end\n");
    auto* Read = dynamic_cast<TKorvane*>(Root.get());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Version(), "1.0.0");
    EXPECT_EQ(Read->Expression(), "a"); // the properties after it are still read
}

// ---- the two questions about the owner's controls ----

struct TQuestionCase
{
    const char* Case;
    const char* Name;
    bool HasAdvanced; // on a form
    bool Visible;     // on a form
};

// The expected answers hold for a form as owner; under any other owner tested below, the same
// names all give false. Names must match exactly, so edtname misses edtName, although
// FindComponent ignores case. Visibility is the control's own flag: edtOnHidden counts as visible
// on the hidden pnlHidden. The two answers are independent: cmbCountry is visible but no edit, and
// edtHidden is an edit but not visible.
const TQuestionCase QuestionCases[] = {
    {"Edit", "edtName", true, true},
    {"MaskEdit", "mskBirth", true, true},
    {"Memo", "memNotes", true, true},
    {"RichEdit", "rchText", true, true},
    {"SpinEdit", "spnAge", true, true},
    {"ComboBoxIsNoEdit", "cmbCountry", false, true},
    {"CheckBoxIsNoEdit", "chkAgree", false, true},
    {"RadioButtonIsNoEdit", "rbEmail", false, true},
    {"LabelIsNoEdit", "lblName", false, true},
    {"NamesAreCaseSensitive", "edtname", false, false},
    {"UnknownName", "edtNobody", false, false},
    {"EmptyName", "", false, false},
    {"ControlOnAHiddenPanelCountsItsOwnVisible", "edtOnHidden", true, true},
    {"HiddenPanel", "pnlHidden", false, false},
    {"HiddenEdit", "edtHidden", true, false},
    {"TheValidatorItselfIsNoControl", "Korvane1", false, false},
    {"OwnedByAFrameOnTheFormNotByTheForm", "edtInFrame", false, false},
};

// The same controls under any owner; a windowed owner is also their parent.
void AddControls(rtl::TComponent& Owner)
{
    // A data module is no window, so the cast gives null and Add skips SetParent for the controls
    // placed directly under it. A form or a frame becomes both owner and parent.
    auto* Parent = dynamic_cast<rtl::TWinControl*>(&Owner);
    Add<rtl::TEdit>(&Owner, "edtName", Parent);
    Add<rtl::TMaskEdit>(&Owner, "mskBirth", Parent);
    Add<rtl::TMemo>(&Owner, "memNotes", Parent);
    Add<rtl::TRichEdit>(&Owner, "rchText", Parent);
    Add<rtl::TSpinEdit>(&Owner, "spnAge", Parent);
    Add<rtl::TComboBox>(&Owner, "cmbCountry", Parent);
    Add<rtl::TCheckBox>(&Owner, "chkAgree", Parent);
    Add<rtl::TRadioButton>(&Owner, "rbEmail", Parent);
    Add<rtl::TLabel>(&Owner, "lblName", Parent);
    auto* Panel = Add<rtl::TPanel>(&Owner, "pnlHidden", Parent);
    Panel->SetVisible(false);
    // Owned by Owner but placed in the hidden panel, so only its parent is hidden. edtInFrame
    // below is the other way round: it sits inside the form's windows, but its owner is the frame,
    // so a search of the form's own components misses it.
    Add<rtl::TEdit>(&Owner, "edtOnHidden", Panel);
    Add<rtl::TEdit>(&Owner, "edtHidden", Parent)->SetVisible(false);
    auto* Frame = Add<rtl::TFrame>(&Owner, "frmInner", Parent);
    Add<rtl::TEdit>(Frame, "edtInFrame", Frame);
    Add<rtl::TEdit>(&Owner, "", Parent); // made in code: an empty name names no control
}

TEST_F(Korvane, QuestionsOnAForm)
{
    rtl::TForm Form(nullptr);
    AddControls(Form);
    // The form on the stack owns the validator and frees it, so K must not be deleted here.
    auto* K = new TKorvane(&Form);
    K->SetName("Korvane1");
    for (const TQuestionCase& C : QuestionCases)
    {
        SCOPED_TRACE(C.Case);
        EXPECT_EQ(K->HasAdvancedProperty(C.Name), C.HasAdvanced);
        EXPECT_EQ(K->IsComponentVisible(C.Name), C.Visible);
    }
}

TEST_F(Korvane, QuestionsAreFalseWhenTheOwnerIsNoForm)
{
    struct TOwnerCase
    {
        const char* Case;
        // A factory gives each pass its own empty owner for AddControls to fill. The owner goes at
        // the end of the pass and takes its controls and the validator with it.
        std::function<std::unique_ptr<rtl::TComponent>()> Make;
    };
    const TOwnerCase Owners[] = {
        {"Frame", [] { return std::make_unique<rtl::TFrame>(nullptr); }},
        {"DataModule", [] { return std::make_unique<rtl::TDataModule>(nullptr); }},
    };
    for (const TOwnerCase& O : Owners)
    {
        std::unique_ptr<rtl::TComponent> Owner = O.Make();
        AddControls(*Owner);
        auto* K = new TKorvane(Owner.get());
        K->SetName("Korvane1");
        for (const TQuestionCase& C : QuestionCases)
        {
            SCOPED_TRACE(std::string(O.Case) + "/" + C.Case);
            EXPECT_FALSE(K->HasAdvancedProperty(C.Name));
            EXPECT_FALSE(K->IsComponentVisible(C.Name));
        }
    }
    // With no owner there is nothing to search, and both questions answer false instead of
    // failing.
    TKorvane Alone(nullptr);
    EXPECT_FALSE(Alone.HasAdvancedProperty("edtName"));
    EXPECT_FALSE(Alone.IsComponentVisible("edtName"));
}

// ---- replacing the rule list ----

// Rules freed too early show as use-after-free under ASan, rules never freed as leaks under LSan.
TEST_F(Korvane, SetValidationListTakesTheListAndFreesTheOldOneWithItsRules)
{
    TKorvane K(nullptr);
    AddRule(K, "edtDropped;TEdit;Dropped;2;6;");
    AddRule(K, "edtKept;TEdit;Kept;2;6;");
    // Taken before the move, so that the last check can tell the same rule object from a copy that
    // merely writes the same line.
    TValidComp* Kept = K.GetValidationList()->Items(1);

    // A rule that is to stay is taken out of the old list first: a rule has one owner at a time.
    auto Given = std::make_unique<TValidationList>();
    // Given only a name and a class, NewValidComp uses the name as the FieldName too, with
    // severity 2 and data type 6; hence the expected line edtNew;TEdit;edtNew;2;6;.
    Given->Add(NewValidComp("edtNew", "TEdit"));
    // Extract takes the rule out without freeing it. edtDropped stays in the old list and is freed
    // with it when SetValidationList puts the new list in place.
    Given->Add(K.GetValidationList()->Extract(Kept));
    TValidationList* GivenObject = Given.get();
    K.SetValidationList(std::move(Given));

    EXPECT_EQ(K.GetValidationList(), GivenObject);
    EXPECT_EQ(Lines(K), (std::vector<std::string>{"edtNew;TEdit;edtNew;2;6;", "edtKept;TEdit;Kept;2;6;"}));
    EXPECT_EQ(K.GetValidationList()->Items(1), Kept);
}

TEST_F(Korvane, SetValidationListWithItsOwnOrNoList)
{
    // The temporary unique_ptr made below points at a list that K already owns, so for a moment
    // two owners hold one object. SetValidationList has to notice this: freeing its old list first
    // would leave it with a dangling pointer.
    TKorvane K(nullptr);
    AddRule(K, "edtA;TEdit;edtA;2;6;");

    // Handing back the list the component holds changes nothing.
    K.SetValidationList(std::unique_ptr<TValidationList>(K.GetValidationList()));
    EXPECT_EQ(Lines(K), std::vector<std::string>{"edtA;TEdit;edtA;2;6;"});

    // No list stands for an empty one.
    K.SetValidationList(nullptr);
    ASSERT_NE(K.GetValidationList(), nullptr);
    EXPECT_EQ(K.GetValidationList()->Count(), 0);
}

// ---- rules in form files ----

TEST_F(Korvane, FormFileWithRulesOfEveryDataTypeRoundTripsByteForByte)
{
    const std::string Path = KORVANE_TEST_DATA "/forms/korvane_rules.dfm";
    const std::string Text = ReadFile(Path);
    ASSERT_FALSE(Text.empty()) << Path;
    std::unique_ptr<rtl::TComponent> Root = rtl::LoadFormFile(Path);
    auto* K = dynamic_cast<TKorvane*>(Root->FindComponent("Korvane1"));
    ASSERT_NE(K, nullptr);
    EXPECT_EQ(K->Expression(), "edtName and cmbCountry");
    EXPECT_FALSE(K->ValidateVisible());
    ASSERT_EQ(K->GetValidationList()->Count(), 7);
    // The file must hold one rule for each data type in enum order. Expected starts at dtText and
    // moves on by one per rule, so seven rules cover the values 0 to 6, and inserting or
    // reordering a rule in the file breaks the check.
    TDataType Expected = TDataType::dtText;
    for (const TValidComp* Rule : *K->GetValidationList())
    {
        EXPECT_EQ(Rule->DataTypeRec.DataType, Expected) << Rule->Name;
        EXPECT_FALSE(Rule->Valid);
        Expected = static_cast<TDataType>(static_cast<int>(Expected) + 1);
    }
    EXPECT_EQ(rtl::WriteComponentText(*Root), Text);
}

TEST_F(Korvane, EachRuleKeepsTheLineItWasReadFrom)
{
    // The third rule is split over two lines by the writer; its line is where it starts.
    std::unique_ptr<rtl::TComponent> Root = rtl::LoadFormFile(KORVANE_TEST_DATA "/forms/korvane_rules.dfm");
    auto* K = dynamic_cast<TKorvane*>(Root->FindComponent("Korvane1"));
    ASSERT_NE(K, nullptr);
    // Numbers count from the top of the file, so these values shift when a line is added above the
    // rules. A step of one, as from 42 to 43, is a rule on a single line; the step from 40 to 42
    // leaves room for a continuation.
    EXPECT_EQ(K->RuleLines(), (std::vector<int>{37, 38, 40, 42, 43, 44, 45}));
}

TEST_F(Korvane, EmptyRuleListIsWrittenAsAnEmptyListAndReadsBackEmpty)
{
    rtl::TForm Form(nullptr);
    Form.SetName("Form1");
    auto* K = new TKorvane(&Form);
    K->SetName("Korvane1");
    const std::string Text = rtl::WriteComponentText(Form);
    // Values that equal their defaults, such as ValidateVisible = True, are still written, while
    // the empty Expression is left out. The search text is one unbroken block, so a further
    // property between these lines would make it fail.
    EXPECT_NE(Text.find("  object Korvane1: TKorvane\n"
                        "    Version = '1.0.0'\n"
                        "    ValidateVisible = True\n"
                        "    ExpressionSeverity = svNone\n"
                        "    Component = ()\n"
                        "  end\n"),
              std::string::npos)
        << Text;

    std::unique_ptr<rtl::TComponent> Root = rtl::ReadComponentText(Text);
    auto* Read = dynamic_cast<TKorvane*>(Root->FindComponent("Korvane1"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->GetValidationList()->Count(), 0);
}

TEST_F(Korvane, ReadingReplacesTheRulesHeldBefore)
{
    // Passing a root makes the reader fill this existing component, so there are old rules to
    // replace. Two held and one read leaves one, not three; the empty list then removes that one
    // too, so () counts as a value and not as a missing property.
    TKorvane Root(nullptr);
    AddRule(Root, "edtOld;TEdit;Old;2;6;");
    AddRule(Root, "edtOlder;TEdit;Older;2;6;");
    rtl::ReadComponentText("object Korvane1: TKorvane\n"
                           "  Component = (\n"
                           "    'edtAge;TEdit;Age;1;5;0;0;18;120;')\n"
                           "end\n",
                           Root);
    EXPECT_EQ(Lines(Root), std::vector<std::string>{"edtAge;TEdit;Age;1;5;0;0;18;120;"});

    rtl::ReadComponentText("object Korvane1: TKorvane\n"
                           "  Component = ()\n"
                           "end\n",
                           Root);
    EXPECT_EQ(Root.GetValidationList()->Count(), 0);
}

// Each row sets exactly one of Error and ReadsAs and leaves the other null; the test branches on
// Error.
struct TLineCase
{
    const char* Case;
    const char* Line;
    const char* Error;   // the reader's message after the place; null: the line reads
    const char* ReadsAs; // the line the rule read is written as
};

// A field counts only when its semicolon is there. In a line ending 2;6 the data type therefore
// reads as '' and is rejected as a number, while in 18;120 the unclosed 120 is a text, so it is
// dropped and the rule is written with 18;;. Missing texts become empty and surplus fields are
// discarded. Booleans have no range error: in 4;2;1;2 the first 2 reads as false and is written as
// 0, while the last 2 is the number of decimals and stays.
const TLineCase LineCases[] = {
    {"NonNumericSeverity", "edtA;TEdit;A;high;6;", "'high' is not a valid integer value", nullptr},
    {"EmptyMinLength", "edtA;TEdit;A;2;0;;;3;", "'' is not a valid integer value", nullptr},
    {"NonNumericDecimals", "edtA;TEdit;A;2;4;1;1;two;;;", "'two' is not a valid integer value", nullptr},
    {"LineEndsAtItsFirstMissingNumber", "edtA;TEdit;A;2;4;1;", "'' is not a valid integer value", nullptr},
    {"MissingFinalSeparatorOfANumber", "cmbCountry;TComboBox;cmbCountry;2;6",
     "'' is not a valid integer value", nullptr},
    {"SeverityAboveRange", "edtA;TEdit;A;3;6;", "'3' is not a valid Severity value (0 to 2)", nullptr},
    {"NegativeSeverity", "edtA;TEdit;A;-1;6;", "'-1' is not a valid Severity value (0 to 2)", nullptr},
    {"DataTypeAboveRange", "edtA;TEdit;A;2;7;", "'7' is not a valid DataType value (0 to 6)", nullptr},
    {"CaseConversionAboveRange", "edtA;TEdit;A;2;0;;0;4;", "'4' is not a valid CaseConversion value (0 to 3)",
     nullptr},
    {"MissingFinalSeparatorOfAText", "edtAge;TEdit;Age;1;5;0;0;18;120", nullptr,
     "edtAge;TEdit;Age;1;5;0;0;18;;"},
    {"LineEndsEarlyInItsTexts", "edtBirth;TEdit;Birth;2;2;dd/mm/yyyy;", nullptr,
     "edtBirth;TEdit;Birth;2;2;dd/mm/yyyy;;;;"},
    {"ExtraFieldsIgnored", "cmbCountry;TComboBox;cmbCountry;2;6;extra;", nullptr,
     "cmbCountry;TComboBox;cmbCountry;2;6;"},
    {"BooleanTwoReadsFalse", "edtPrice;TEdit;Price;2;4;2;1;2;;;", nullptr,
     "edtPrice;TEdit;Price;2;4;0;1;2;;;"},
};

// The root is supplied, so that what the component held when the error came stays to be seen.
TEST_F(Korvane, RuleLinesInAFormFile)
{
    const std::string First = "edtName;TEdit;Name;2;0;;3;3;";
    const std::string Last = "cmbCountry;TComboBox;cmbCountry;2;6;";
    for (const TLineCase& C : LineCases)
    {
        SCOPED_TRACE(C.Case);
        TKorvane Root(nullptr);
        // This rule must be gone in both outcomes. When a line fails, only First is expected, so
        // the rules held before are not restored.
        AddRule(Root, "edtHeldBefore;TEdit;Before;2;6;");
        const std::string Text = "object Korvane1: TKorvane\n"
                                 "  Component = (\n"
                                 "    '" +
                                 First +
                                 "'\n"
                                 "    '" +
                                 C.Line +
                                 "'\n"
                                 "    '" +
                                 Last +
                                 "')\n"
                                 "end\n";
        rtl::TReadOptions Options;
        Options.FileName = "korvane.dfm";
        if (C.Error)
        {
            try
            {
                rtl::ReadComponentText(Text, Root, Options);
                // Records the failure without throwing, so the check after the catch still runs.
                ADD_FAILURE() << "no error";
            }
            catch (const rtl::EReadError& E)
            {
                EXPECT_EQ(std::string(E.what()),
                          std::string("Error reading Korvane1.Component (korvane.dfm, line 4): ") + C.Error);
            }
            // The line before the bad one was read; the bad one and those after it were not.
            EXPECT_EQ(Lines(Root), std::vector<std::string>{First});
        }
        else
        {
            rtl::ReadComponentText(Text, Root, Options);
            EXPECT_EQ(Lines(Root), (std::vector<std::string>{First, C.ReadsAs, Last}));
        }
    }
}

// A reader-created form goes with its rules (LSan shows what stays behind); the path names the form.
TEST_F(Korvane, BadRuleLineOnAFormReachesTheCallerWithTheWholePath)
{
    rtl::TReadOptions Options;
    Options.FileName = "signup.dfm";
    try
    {
        // The bad severity 'one' is on the sixth line. The two good rules above it have been read
        // by then and must be freed with the half-read form.
        rtl::ReadComponentText("object Form1: TForm\n"
                               "  object Korvane1: TKorvane\n"
                               "    Component = (\n"
                               "      'edtName;TEdit;Name;2;0;;3;3;'\n"
                               "      'edtAge;TEdit;Age;1;5;0;0;18;120;'\n"
                               "      'edtAge;TEdit;Age;one;5;0;0;18;120;')\n"
                               "  end\n"
                               "end\n",
                               Options);
        ADD_FAILURE() << "no error";
    }
    catch (const rtl::EReadError& E)
    {
        EXPECT_EQ(std::string(E.what()), "Error reading Form1.Korvane1.Component (signup.dfm, line 6): 'one' "
                                         "is not a valid integer value");
    }
}

TEST_F(Korvane, WritingARuleWithTheSeparatorInAValueFailsNamingTheRuleAndField)
{
    rtl::TForm Form(nullptr);
    Form.SetName("Form1");
    auto* K = new TKorvane(&Form);
    K->SetName("Korvane1");
    AddRule(*K, "edtName;TEdit;Name;2;0;;3;3;");
    // Assigning the value raises no error; only writing does. Written as it is, the line would
    // start edtName;TEdit;Surname; given name;2;0; and a reader would take the text after the
    // second semicolon of that value's field as the severity.
    K->GetValidationList()->Items(0)->FieldName = "Surname; given name";
    try
    {
        rtl::WriteComponentText(Form);
        ADD_FAILURE() << "no error";
    }
    catch (const rtl::EWriteError& E)
    {
        EXPECT_EQ(std::string(E.what()),
                  "Rule edtName cannot be written: its FieldName \"Surname; given name\" "
                  "contains \";\", which separates the fields of a rule line");
    }
}

// LSan reports any rule or entry left behind.
TEST_F(Korvane, DestroyingTheComponentReleasesRulesAndErrorEntries)
{
    auto Form = std::make_unique<rtl::TForm>(nullptr);
    auto* Edit = Add<rtl::TEdit>(Form.get(), "edtAge", Form.get());
    Edit->SetText("abc");
    auto* K = new TKorvane(Form.get());
    AddRule(*K, "edtAge;TEdit;Age;1;5;0;0;18;120;");
    AddRule(*K, "edtName;TEdit;Name;2;0;;3;3;");
    // Each failed call adds an entry of its own, even for the same control and rule, so two calls
    // give two entries.
    EXPECT_FALSE(K->ValidateComp(*Edit, *K->GetValidationList()->Items(0), TSeverity::svNone));
    EXPECT_FALSE(K->ValidateComp(*Edit, *K->GetValidationList()->Items(0), TSeverity::svNone));
    EXPECT_EQ(K->ErrorList().Count(), 2);
    // The form goes while the component still holds both entries. Edit and K dangle from here on.
    Form.reset();
}

} // namespace
} // namespace korvane
