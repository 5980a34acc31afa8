// The korvane tool end to end: the built program on the example form and on small form files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/JsonSchema.h"
#include "tests/apps/ToolRunner.h"
#include <korvane/package/Version.h>

namespace
{

using json = nlohmann::ordered_json;
using tooltest::Document;
using tooltest::Quote;
using tooltest::ReadFile;
using tooltest::TRun;

// Runs the built program with arguments alone. Cases that also need an environment prefix call
// tooltest::Tool by its full name, which is why that name is not brought in by a using declaration
// here.
TRun Tool(const std::vector<std::string>& Args)
{
    return tooltest::Tool(Args);
}

// KORVANE_EXAMPLES has to be a string literal, since it is joined at compile time to the literal
// that follows it.
const std::string Signup = KORVANE_EXAMPLES "/signup.dfm";

// The same name gives the same path for the life of the process, so a later case that writes
// broken.dfm or combo.dfm again replaces the earlier content. Each case therefore has to write a
// file before it uses it.
std::string TempPath(const std::string& Name)
{
    // ctest runs the cases side by side: each process keeps its own scratch files.
    return ::testing::TempDir() + "korvane_tool_" + std::to_string(getpid()) + "_" + Name;
}

std::string WriteTemp(const std::string& Name, const std::string& Text)
{
    std::string Path = TempPath(Name);
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the path reaches a tool started by the caller. Binary mode keeps
    // the line ends as given, which the byte for byte comparisons rely on.
    std::ofstream(Path, std::ios::binary) << Text;
    return Path;
}

// Takes A by value, so the caller's list stays as it was and can be extended again in another way.
// Order is kept, and the tests use that: with GoodInput's edtAge=36 first and edtAge=16 appended,
// the tool checks 16, because a later --set for the same control replaces the earlier one.
std::vector<std::string> Concat(std::vector<std::string> A, const std::vector<std::string>& B)
{
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// A fixed moment, so that the bounds "Today" and "Now" read the same everywhere.
const std::vector<std::string> At = {"--now", "2024-06-15T12:00:00"};

// What a user who filled in the whole form correctly left in it.
const std::vector<std::string> GoodInput = {
    "--set",    "edtName=ada",  "--set",   "edtBirth=1/2/1990", "--set",   "edtStart=20/06/2024 9:05",
    "--set",    "edtAlarm=7:5", "--set",   "edtBudget=1500",    "--set",   "edtAge=36",
    "--select", "cmbCountry=2", "--check", "chkAgree",          "--check", "rbPhone"};

// An application's own form class, an editable combo box, a handler name and two validators.
const char* ComboForm = R"(object Form1: TForm1
  Caption = 'Colours'
  OnCreate = FormCreate
  object edtCode: TEdit
    TabOrder = 0
    OnExit = edtCodeExit
  end
  object cmbColour: TComboBox
    Items.Strings = (
      'Red'
      'Green')
    TabOrder = 1
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'cmbColour'
    ValidateVisible = True
    ExpressionSeverity = svError
    ExpressionMessage = 'Pick a colour.'
    Component = (
      'edtCode;TEdit;Code;2;0;;3;1;'
      'cmbColour;TComboBox;Colour;2;6;')
  end
  object Korvane2: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svNone
    ExpressionMessage = 'Second validator.'
  end
end
)";

// The edit holds no text, so its rule, with a minimum length of 5, fails with an error message,
// while the validator has no Expression that could fail. That pair lets OtherForms tell the
// controls' messages apart from the answer of the run.
const char* FrameForm = R"(object fraAddress: TFrame
  Width = 300
  Height = 100
  object edtStreet: TEdit
    TabOrder = 0
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svNone
    Component = (
      'edtStreet;TEdit;Street;2;0;;5;0;')
  end
end
)";

// The good input first passes under the default threshold. Then one value is spoiled, an age of 16
// against a minimum of 18, and the same arguments are run at two thresholds, so that the threshold
// alone accounts for the different result.
TEST(Tool, ExamplePasses)
{
    TRun R = Tool(Concat(Concat({"validate", Signup}, At), GoodInput));
    EXPECT_EQ(R.Status, 0) << R.Err;
    // The rewritten lines come sorted by control name, not in the order of the rules or of the
    // --set options. A control is listed when its text changed: 7:5 becomes 07:05 and 1500 becomes
    // 1500.00, while an age of 36 is already in its final form and has no line.
    EXPECT_EQ(R.Out, "rewritten: edtAlarm = '07:05'\n"
                     "rewritten: edtBirth = '01/02/1990'\n"
                     "rewritten: edtBudget = '1500.00'\n"
                     "rewritten: edtName = 'Ada'\n"
                     "rewritten: edtStart = '20/06/2024 09:05'\n"
                     "passed\n");
    EXPECT_EQ(R.Err, "");

    // A warning-level failure shows nothing under the default threshold, and fails at warning.
    auto Young = Concat(Concat({"validate", Signup}, At), Concat(GoodInput, {"--set", "edtAge=16"}));
    R = Tool(Young);
    EXPECT_EQ(R.Status, 0);
    // Age is the rule's field name, which its message would contain, so its absence shows that the
    // failure was not reported at all, not merely that it did not fail the run.
    EXPECT_EQ(R.Out.find("Age"), std::string::npos);
    R = Tool(Concat(Young, {"--threshold", "warning"}));
    EXPECT_EQ(R.Status, 1);
    EXPECT_NE(R.Out.find("warning:\n  The value 16 for Age is less than the minimum value of 18.\n"),
              std::string::npos)
        << R.Out;
}

// The tool speaks the language LANGUAGE (or LANG) names: the built-in messages are German, the form's
// own texts (the field name Age) are not translated.
TEST(Tool, FollowsTheLanguageOfTheEnvironment)
{
    // The age rule has warning severity, so without the warning threshold its message would not be
    // printed and there would be no built-in text to compare. The age of 17 is one below the
    // minimum of 18.
    const std::vector<std::string> Young =
        Concat(Concat({"validate", Signup}, At),
               Concat(GoodInput, {"--set", "edtAge=17", "--threshold", "warning"}));
    // The second entry empties LC_ALL because a value set there takes precedence over LANG, and
    // the machine running the tests may have one. An empty LC_ALL counts as not set, so LANG
    // decides.
    for (const char* Env : {"LANGUAGE=de", "LC_ALL= LANG=de_DE.UTF-8"})
    {
        TRun R = tooltest::Tool(Young, "", Env);
        EXPECT_EQ(R.Status, 1) << Env << R.Err;
        // The two escapes are the UTF-8 bytes of the u with umlaut. The letter r after them is no
        // hexadecimal digit, so the second escape ends where it should; a letter from a to f there
        // would be swallowed into it.
        EXPECT_NE(R.Out.find("warning:\n  Der Wert 17 f\xC3\xBCr Age ist kleiner als der Mindestwert 18.\n"),
                  std::string::npos)
            << Env << "\n"
            << R.Out;
    }
    // For French the message comes out in English, the language of the built-in texts, and the run
    // does not stop over it.
    TRun R = tooltest::Tool(Young, "", "LANGUAGE=fr");
    EXPECT_NE(R.Out.find("  The value 17 for Age is less than the minimum value of 18.\n"), std::string::npos)
        << R.Out;
}

// Spoils the input on purpose at each severity, so one run shows how messages are grouped. The
// country is left unchosen and chkAgree unchecked, which makes the combo box rule and the
// expression fail as well. Age and rbPhone are the good values among them.
TEST(Tool, ExampleFails)
{
    TRun R = Tool(Concat({"validate", Signup},
                         Concat(At, {"--set", "edtName=a", "--set", "edtBirth=1/2/2030", "--set",
                                     "edtStart=1/1/2020 9:05", "--set", "edtAlarm=25:00", "--set",
                                     "edtBudget=-3", "--set", "edtAge=36", "--check", "rbPhone"})));
    EXPECT_EQ(R.Status, 1) << R.Err;
    // Messages are grouped by severity, information first and error last, and within a group they
    // follow the order of the rules, with the expression's message at the end. A failing value is
    // still rewritten if it can be read: -3 becomes -3.00 and a becomes A. The time 25:00 cannot
    // be read and stays as typed, so it has no rewritten line. The minimum for Start is the day
    // given by --now.
    EXPECT_EQ(R.Out,
              "information:\n"
              "  The value 25:00 for Reminder is not a valid time in the format hh:nn.\n"
              "warning:\n"
              "  The value 01/01/2020 09:05 for Start is less than the minimum value of 15/06/2024.\n"
              "error:\n"
              "  The field Name expects text with a minimum length of 2 characters.\n"
              "  The value 01/02/2030 for Date of birth is greater than the maximum value of 15/06/2024.\n"
              "  The value -3 for Budget is less than the minimum value of 1.\n"
              "  A value for cmbCountry should be chosen from the list.\n"
              "  Please accept the terms and choose how we may contact you.\n"
              "rewritten: edtBirth = '01/02/2030'\n"
              "rewritten: edtBudget = '-3.00'\n"
              "rewritten: edtName = 'A'\n"
              "rewritten: edtStart = '01/01/2020 09:05'\n"
              "failed\n");

    // A hidden or disabled control is not checked and does not fail the run.
    R = Tool(
        Concat(Concat({"validate", Signup, "--hide", "edtName", "--disable", "edtBirth"}, At), GoodInput));
    EXPECT_EQ(R.Status, 0) << R.Out;
    // GoodInput types ada, which an active rule would rewrite to Ada and list under edtName. No
    // mention of the name therefore proves that the hidden control was left out of the check, not
    // just that it passed it.
    EXPECT_EQ(R.Out.find("edtName"), std::string::npos);
}

// Pins the validate document down to its key order, since programs read it. The run leaves most
// controls empty, so one document holds passed, failed and tolerated rules together with an
// expression that compiles but is false.
TEST(Tool, JsonDocument)
{
    // Controls without a --set stay empty, which is why the expected messages below have two
    // spaces in "The value  for": the empty text stands between them.
    TRun R = Tool(Concat({"validate", Signup, "--json"},
                         Concat(At, {"--set", "edtName=bob", "--set", "edtAge=x", "--check", "chkAgree"})));
    ASSERT_EQ(R.Status, 1) << R.Err;
    json Doc = Document<json>("validate", R.Out);
    // Here json is ordered_json, which keeps the keys in the order the tool wrote them. With plain
    // nlohmann::json they would come back sorted and this comparison would say nothing about the
    // document's layout.
    std::vector<std::string> Keys;
    for (const auto& [Key, Value] : Doc.items())
        Keys.push_back(Key);
    // The first keys as they always were; the run's detail follows them.
    EXPECT_EQ(Keys, (std::vector<std::string>{"passed", "boxes", "rules", "rewritten", "threshold",
                                              "expression", "format", "kept"}));
    EXPECT_EQ(Doc["kept"], json::array()); // the example holds nothing the platform does not model
    EXPECT_EQ(Doc["passed"], false);

    // One box for each severity that has something to say, with its messages joined into one text.
    // The check is an ASSERT because the lines below index the three entries.
    ASSERT_EQ(Doc["boxes"].size(), 3u);
    // Inside the raw string the line end is a JSON escape that json::parse decodes, while the
    // ordinary literals further down have it decoded by the C++ compiler. Both come to the same
    // two characters. The line break between the key and its value is plain JSON whitespace.
    EXPECT_EQ(Doc["boxes"][0], json::parse(R"j({"type": "information", "text":
        "The value  for Reminder is not a valid time in the format hh:nn.\r\n"})j"));
    EXPECT_EQ(Doc["boxes"][1]["type"], "warning");
    // Start comes before Age because the rules are in that order. Each message ends with its own
    // line break, the last one included.
    EXPECT_EQ(Doc["boxes"][1]["text"],
              "The value  for Start is not a valid date and time in the format dd/mm/yyyy hh:nn.\r\n"
              "The value x for Age is not a valid integer value.\r\n");
    EXPECT_EQ(Doc["boxes"][2]["type"], "error");
    EXPECT_EQ(Doc["boxes"][2]["text"],
              "The value  for Date of birth is not a valid date in the format dd/mm/yyyy.\r\n"
              "The value  for Budget is not a valid floating point value.\r\n"
              "A value for cmbCountry should be chosen from the list.\r\n"
              "Please accept the terms and choose how we may contact you.\r\n");

    // The rule list's order; rules named in the expression count as valid after the run.
    std::vector<std::pair<std::string, bool>> Rules;
    // The first seven keys are common to each rule and have a fixed order. What follows depends on
    // the rule, such as before and after for a control with text, so only the leading part is
    // compared.
    for (const auto& Rule : Doc["rules"])
    {
        std::vector<std::string> RuleKeys;
        for (const auto& [Key, Value] : Rule.items())
            RuleKeys.push_back(Key);
        // Guards the iterator arithmetic below: begin() + 7 on a shorter list would run past its
        // end.
        ASSERT_GE(RuleKeys.size(), 7u);
        EXPECT_EQ(std::vector<std::string>(RuleKeys.begin(), RuleKeys.begin() + 7),
                  (std::vector<std::string>{"name", "valid", "outcome", "severity", "message", "shown",
                                            "inExpression"}));
        Rules.emplace_back(Rule["name"], Rule["valid"]);
    }
    // Valid does not mean that the check passed. edtStart, edtAlarm and edtAge failed below the
    // error threshold and count as valid, and rbEmail and rbPhone are unchecked but named in the
    // expression. The three false entries are rules of error severity that the expression does not
    // name.
    EXPECT_EQ(Rules, (std::vector<std::pair<std::string, bool>>{{"edtName", true},
                                                                {"edtBirth", false},
                                                                {"edtStart", true},
                                                                {"edtAlarm", true},
                                                                {"edtBudget", false},
                                                                {"edtAge", true},
                                                                {"cmbCountry", false},
                                                                {"rbEmail", true},
                                                                {"rbPhone", true},
                                                                {"chkAgree", true}}));
    // edtName alone changed: bob became Bob. The empty texts and the unreadable x were left as
    // they were, so they do not appear here.
    EXPECT_EQ(Doc["rewritten"], json::parse(R"j({"edtName": "Bob"})j"));

    // Per rule: why it failed or was skipped, its message, whether it was shown, its texts.
    EXPECT_EQ(Doc["rules"][0], json::parse(R"j({"name": "edtName", "valid": true, "outcome": "passed",
        "severity": "error", "message": "", "shown": false, "inExpression": false,
        "before": "bob", "after": "Bob", "fieldName": "Name"})j"));
    // A tolerated rule is valid and shown at once: its message reached the warning box, but
    // warning is below the threshold of error. The text x could not be read as an integer, so
    // before and after are equal.
    EXPECT_EQ(Doc["rules"][5], json::parse(R"j({"name": "edtAge", "valid": true, "outcome": "tolerated",
        "severity": "warning", "message": "The value x for Age is not a valid integer value.", "shown": true,
        "inExpression": false, "before": "x", "after": "x", "fieldName": "Age"})j"));
    // A check box has no text, so before and after are missing altogether instead of being empty
    // strings. Two ordered_json objects are compared pair by pair, so the order of the keys counts
    // here too.
    EXPECT_EQ(Doc["rules"][9], json::parse(R"j({"name": "chkAgree", "valid": true, "outcome": "passed",
        "severity": "error", "message": "", "shown": false, "inExpression": true, "fieldName": "chkAgree"})j"));
    EXPECT_EQ(Doc["threshold"], "error");
    // chkAgree is checked but neither radio button is, so the expression comes to true and (false
    // or false), which is false. The j in the raw string's delimiter is needed: the expression's
    // text ends in a closing parenthesis followed by a quote, which would end a plain raw string
    // there.
    EXPECT_EQ(Doc["expression"],
              json::parse(R"j({"text": "chkAgree and (rbEmail or rbPhone)", "compiled": true,
        "value": false, "result": false,
        "message": "Please accept the terms and choose how we may contact you.", "severity": "error",
        "compilerMessages": []})j"));

    // With nothing to report, boxes is still present as an empty array, so a reader of the
    // document can loop over it without testing for the key.
    R = Tool(Concat(Concat({"validate", Signup, "--json"}, At), GoodInput));
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(Document<json>("validate", R.Out)["boxes"], json::array());
}

// Compares the head and the tail of the text listing, then one rule and the expression of the JSON
// form. The rules in between are not compared, so a change to the wording of another rule's
// summary does not show here.
TEST(Tool, RulesListing)
{
    TRun R = Tool({"rules", Signup});
    EXPECT_EQ(R.Status, 0) << R.Err;
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means that the output begins with this text. The same idiom is used for the other prefix
    // checks in these tests.
    EXPECT_EQ(R.Out.rfind("edtName : TEdit\n"
                          "  field name: Name\n"
                          "  severity:   error\n"
                          "  data type:  text\n"
                          "  summary:    This component expects text with a minimum length of 2 that will be "
                          "converted to a nice format.\n"
                          "edtBirth : TMaskEdit\n",
                          0),
              0u)
        << R.Out;
    const std::string Tail = "chkAgree : TCheckBox\n"
                             "  field name: chkAgree\n"
                             "  severity:   error\n"
                             "  data type:  none\n"
                             "expression: chkAgree and (rbEmail or rbPhone)\n"
                             "  message:  Please accept the terms and choose how we may contact you.\n"
                             "  severity: error\n";
    // The sizes are unsigned. For output shorter than the tail the subtraction below would wrap to
    // a huge position and substr would throw, hiding the real output.
    ASSERT_GE(R.Out.size(), Tail.size());
    EXPECT_EQ(R.Out.substr(R.Out.size() - Tail.size()), Tail);

    R = Tool({"rules", Signup, "--json"});
    EXPECT_EQ(R.Status, 0);
    json Doc = Document<json>("rules", R.Out);
    // An ASSERT, as rule 5 is edited and compared right after it.
    ASSERT_EQ(Doc["rules"].size(), 10u);
    // The whole data type record beside these fields is shown by the rule edit tests.
    Doc["rules"][5].erase("dataTypeRec");
    EXPECT_EQ(Doc["rules"][5], json::parse(R"j({"name": "edtAge", "className": "TEdit", "fieldName": "Age",
        "severity": "warning", "dataType": "integer", "summary":
        "This component expects a non-zero integer that is non-negative with a lower bound of 18 and an upper bound of 120."})j"));
    EXPECT_EQ(Doc["expression"], json::parse(R"j({"text": "chkAgree and (rbEmail or rbPhone)",
        "message": "Please accept the terms and choose how we may contact you.", "severity": "error"})j"));

    const std::string Combo = WriteTemp("combo.dfm", ComboForm);
    // The second validator has neither rules nor an expression, so the listing is its expression
    // part alone, with an empty expression after the colon and its space. That no rule of Korvane1
    // appears shows that --component chose the validator.
    R = Tool({"rules", Combo, "--component", "Korvane2"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, "expression: \n  message:  Second validator.\n  severity: none\n");
}

// Roots other than plain forms, typing into an editable combo box, and a second validator.
TEST(Tool, OtherForms)
{
    const std::string Combo = WriteTemp("combo.dfm", ComboForm);
    // cmbColour has nothing chosen, and that is reported twice: by its own rule and by the
    // expression, which names the same control. The valid code is still rewritten to upper case
    // although the run fails.
    TRun R = Tool({"validate", Combo, "--set", "edtCode=abc"});
    EXPECT_EQ(R.Status, 1) << R.Err;
    EXPECT_EQ(R.Out, "error:\n  A value for cmbColour should be chosen from the list.\n  Pick a colour.\n"
                     "rewritten: edtCode = 'ABC'\nfailed\n");
    // The text green matches the item Green despite the different case, and it is not rewritten to
    // the item's spelling, as the single rewritten line shows.
    R = Tool({"validate", Combo, "--set", "edtCode=abc", "--set", "cmbColour=green"});
    EXPECT_EQ(R.Status, 0) << R.Out << R.Err;
    EXPECT_EQ(R.Out, "rewritten: edtCode = 'ABC'\npassed\n");
    // Korvane2 has a message with severity none and no expression. The message comes out as
    // information, and the run passes.
    R = Tool({"validate", Combo, "--component", "Korvane2"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, "information:\n  Second validator.\npassed\n");

    // A frame's controls are checked as on the form that holds it; the answer is the expression's.
    const std::string Frame = WriteTemp("frame.dfm", FrameForm);
    R = Tool({"validate", Frame});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out,
              "error:\n  The field Street expects text with a minimum length of 5 characters.\npassed\n");
}

// Each case breaks one thing, from a missing command to a bad option value. Together they fix the
// contract for a wrong call: status 2, nothing on standard output and a reason on standard error.
// Status 2 keeps such a call apart from status 1, a run whose input did not pass.
TEST(Tool, UsageErrors)
{
    // The values for --now show how strict the format is: a date without a time, a time with a
    // zone letter and February 30 are each refused. A separator of two characters is refused as
    // well, and a --set needs both a control name and an equals sign.
    const std::vector<std::vector<std::string>> Cases = {
        {},
        {"check", Signup},
        {"validate"},
        {"validate", Signup, "--threshold", "fatal"},
        {"validate", Signup, "--set", "edtName"},
        {"validate", Signup, "--set", "=x"},
        {"validate", Signup, "--set", "edtNobody=x"},
        {"validate", Signup, "--set", "chkAgree=x"},
        {"validate", Signup, "--check", "edtName"},
        {"validate", Signup, "--select", "cmbCountry=4"},
        {"validate", Signup, "--select", "cmbCountry=first"},
        {"validate", Signup, "--hide", "edtNobody"},
        {"validate", Signup, "--component", "Korvane9"},
        {"validate", Signup, "--now", "2024-06-15"},
        {"validate", Signup, "--now", "2024-06-15T12:00:00Z"},
        {"validate", Signup, "--now", "2024-02-30T12:00:00"},
        {"validate", Signup, "--setting", "LongDateFormat=dddd"},
        {"validate", Signup, "--setting", "DateSeparator=--"},
        {"validate", Signup, "--bogus"},
        {"rules"},
        {"rules", Signup, "--component", "Korvane9"},
    };
    for (const auto& Args : Cases)
    {
        std::string Line;
        for (const auto& A : Args)
            Line += A + " ";
        // The trace prints the arguments of the failing case, since these cases have no names of
        // their own.
        SCOPED_TRACE(Line);
        TRun R = Tool(Args);
        EXPECT_EQ(R.Status, 2);
        EXPECT_EQ(R.Out, "");
        EXPECT_NE(R.Err, "");
    }

    // Help that was asked for is a success: it goes to standard output with status 0, unlike the
    // complaint about a missing command above.
    TRun R = Tool({"--help"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_NE(R.Out.find("validate"), std::string::npos);
    EXPECT_NE(R.Out.find("rules"), std::string::npos);
    R = Tool({"validate", "--help"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_NE(R.Out.find("--threshold"), std::string::npos);
    R = Tool({"--version"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "korvane " + std::string(korvane::Version) + "\n");
}

TEST(Tool, UnreadableFormFiles)
{
    // A rule line the reader refuses: the message names the file, the line and the property.
    std::string Text = ReadFile(Signup);
    // This line has to stand in the example form exactly as written here. Whoever changes the age
    // rule in signup.dfm has to change it here as well, or the ASSERT below stops the test.
    const std::string Line = "'edtAge;TEdit;Age;1;5;0;0;18;120;'";
    const std::size_t At_ = Text.find(Line);
    ASSERT_NE(At_, std::string::npos);
    const int LineNo =
        1 + static_cast<int>(std::count(Text.begin(), Text.begin() + static_cast<long>(At_), '\n'));
    // Only the fifth field changes, from 5 to x. The replacement has no line break, so the line
    // number worked out above still holds.
    Text.replace(At_, Line.size(), "'edtAge;TEdit;Age;1;x;0;0;18;120;'");
    const std::string Bad = WriteTemp("badrule.dfm", Text);
    for (const char* Command : {"validate", "rules"})
    {
        SCOPED_TRACE(Command);
        TRun R = Tool({Command, Bad});
        EXPECT_EQ(R.Status, 2);
        EXPECT_EQ(R.Out, "");
        // Compared as a prefix, so the reader's own explanation after the property path may be
        // worded in any way.
        EXPECT_EQ(R.Err.rfind("korvane: " + Bad + ":" + std::to_string(LineNo) +
                                  ": Error reading frmSignup.Korvane1.Component: ",
                              0),
                  0u)
            << R.Err;
    }

    const std::string Broken =
        WriteTemp("broken.dfm", "object Form1: TForm1\n  Caption = 'x\n  Width = 10\nend\n");
    TRun R = Tool({"validate", Broken});
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Err, "korvane: " + Broken + ":2: Error reading Form1.Caption: Unterminated string\n");

    R = Tool({"validate", TempPath("missing.dfm")});
    EXPECT_EQ(R.Status, 2);
    EXPECT_NE(R.Err.find("missing.dfm"), std::string::npos) << R.Err;

    // This file reads without an error; what it lacks is a validator to run. That is refused with
    // status 2 too, and the message names the class it looked for.
    const std::string NoValidator = WriteTemp("novalidator.dfm", "object Form1: TForm1\nend\n");
    R = Tool({"validate", NoValidator});
    EXPECT_EQ(R.Status, 2);
    EXPECT_NE(R.Err.find("TKorvane"), std::string::npos) << R.Err;
}

// An application's form may hold controls and properties this platform does not model: every command
// reads it with no option and says in one line what it kept, --verbose lists each, --skip-unknown (from
// before keeping was the default) changes nothing, and --strict refuses the form where the reader stopped.
TEST(Tool, WhatThePlatformDoesNotModelIsKeptAndToldInOneLine)
{
    // The last argument of 0 leaves a platform already set in the environment alone. The variable
    // is passed on to the tools started below, so the run and edit cases need no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string Form = WriteTemp("thirdparty.dfm", "object Form1: TForm1\n"
                                                         "  object grdOrders: TVendorGrid\n"
                                                         "    ColCount = 3\n"
                                                         "  end\n"
                                                         "  object edtName: TEdit\n"
                                                         "    VendorStyle = False\n"
                                                         "  end\n"
                                                         "  object Korvane1: TKorvane\n"
                                                         "    Component = (\n"
                                                         "      'edtName;TEdit;Name;2;0;;3;0;')\n"
                                                         "  end\n"
                                                         "end\n");
    const std::string Picture = TempPath("kept.png");
    // ColCount is not counted on its own, as it belongs to the grid that is kept as a whole. That
    // leaves one property and one object.
    const std::string Counted = "kept 1 unknown property and 1 object of an unknown class as read";
    const std::string Summary = "korvane: " + Form + ": " + Counted + " (--verbose lists each)\n";
    const std::string Listed =
        "korvane: " + Form + ": " + Counted + "\n" + Form +
        ":2: kept Form1.grdOrders: object of unknown class TVendorGrid (read as TPanel)\n" + Form +
        ":6: kept Form1.edtName.VendorStyle: unknown property\n";
    const std::string Refused =
        "korvane: " + Form +
        ":2: Error reading Form1.grdOrders: Class TVendorGrid not found (read without "
        "--strict to keep what this platform does not model)\n";
    struct TCase
    {
        const char* Name;
        std::vector<std::string> Args;
        int Status;
        bool Window; // the windowing system may add lines of its own
    };
    // The cases share one form file, and each is run four times, so rule and expression use
    // --dry-run to leave the file as it is. The status is the expected one for runs that keep the
    // unknown parts; validate gives 1 because ab is shorter than the minimum length of 3.
    const std::vector<TCase> Cases = {
        {"validate", {"validate", Form, "--set", "edtName=ab"}, 1, false},
        {"rules", {"rules", Form}, 0, false},
        {"rule", {"rule", "set", Form, "edtName", "--min-length", "2", "--dry-run"}, 0, false},
        {"expression", {"expression", "set", Form, "edtName", "--dry-run"}, 0, false},
        {"run", {"run", Form, "--screenshot", Picture}, 0, true},
        {"edit", {"edit", Form, "--screenshot", Picture}, 0, true},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Commands that open a window are searched for the message, the others have to match it
        // exactly. The exact match also proves that nothing else was written to standard error.
        auto Told = [&](const TRun& R, const std::string& Expected)
        {
            if (C.Window)
                EXPECT_NE(R.Err.find(Expected), std::string::npos) << R.Err;
            else
                EXPECT_EQ(R.Err, Expected);
        };
        const TRun Default = Tool(C.Args);
        EXPECT_EQ(Default.Status, C.Status) << Default.Err;
        Told(Default, Summary);
        const TRun Skipping = Tool(Concat(C.Args, {"--skip-unknown"}));
        EXPECT_EQ(Skipping.Status, C.Status);
        EXPECT_EQ(Skipping.Out, Default.Out);
        Told(Skipping, Summary);
        const TRun Verbose = Tool(Concat(C.Args, {"--verbose"}));
        EXPECT_EQ(Verbose.Status, C.Status);
        Told(Verbose, Listed);
        const TRun Strict = Tool(Concat(C.Args, {"--strict"}));
        EXPECT_EQ(Strict.Status, 2);
        Told(Strict, Refused);
    }
    // What the default read gave, as a run of the default (no option) gives it.
    TRun R = Tool({"validate", Form, "--set", "edtName=ab"});
    // Standard output holds the result alone. The note about what was kept went to standard error,
    // so a script that reads the result does not have to filter it.
    EXPECT_EQ(R.Out,
              "error:\n  The field Name expects text with a minimum length of 3 characters.\nfailed\n");
    // The JSON documents carry the list as data.
    const json Kept = json::array({json{{"line", 2},
                                        {"path", "Form1.grdOrders"},
                                        {"kind", "class"},
                                        {"what", "object of unknown class TVendorGrid (read as TPanel)"}},
                                   json{{"line", 6},
                                        {"path", "Form1.edtName.VendorStyle"},
                                        {"kind", "property"},
                                        {"what", "unknown property"}}});
    EXPECT_EQ(Document<json>("validate", Tool({"validate", Form, "--json"}).Out)["kept"], Kept);
    EXPECT_EQ(Document<json>("rules", Tool({"rules", Form, "--json"}).Out)["kept"], Kept);
}

// Handlers named on the root stay unbound whatever the root's class, a TForm as an application's own
// form class: their code is the application's.
TEST(Tool, HandlersOnAnyRootStayUnbound)
{
    // Set again here, as ctest may start this case in a process of its own where no other test has
    // set it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string Picture = TempPath("handlers.png");
    for (const char* Class : {"TForm", "TfrmMain"})
    {
        SCOPED_TRACE(Class);
        // Handler names stand both on the root and on a control inside it. The minimum length is
        // 3, which the ada typed by the validate case just meets, so a status other than 0 would
        // point at the handlers and not at the input.
        const std::string Form = WriteTemp("handlers.dfm", std::string("object Form1: ") + Class +
                                                               "\n"
                                                               "  OnResize = FormResize\n"
                                                               "  OnCreate = FormCreate\n"
                                                               "  object edtName: TEdit\n"
                                                               "    OnChange = edtNameChange\n"
                                                               "  end\n"
                                                               "  object Korvane1: TKorvane\n"
                                                               "    Component = (\n"
                                                               "      'edtName;TEdit;Name;2;0;;3;0;')\n"
                                                               "  end\n"
                                                               "end\n");
        const std::vector<std::pair<std::vector<std::string>, int>> Cases = {
            {{"validate", Form, "--set", "edtName=ada"}, 0},
            {{"rules", Form}, 0},
            {{"lint", Form}, 0},
            {{"rule", "set", Form, "edtName", "--min-length", "2", "--dry-run"}, 0},
            {{"expression", "set", Form, "edtName", "--dry-run"}, 0},
            {{"convert", Form, "--to", "binary", "-o", TempPath("handlers.bin")}, 0},
            {{"run", Form, "--screenshot", Picture}, 0},
            {{"edit", Form, "--screenshot", Picture}, 0},
        };
        for (const auto& [Args, Status] : Cases)
        {
            SCOPED_TRACE(Args[0]);
            for (const bool Strict : {false, true})
            {
                if (Strict && (Args[0] == "lint" || Args[0] == "convert")) continue;
                const TRun R = Tool(Strict ? Concat(Args, {"--strict"}) : Args);
                EXPECT_EQ(R.Status, Status) << R.Err;
                // Two ways of failing are ruled out: an error about a method that cannot be found,
                // and a note that the handler was kept as something unknown. With --strict the
                // names have to be accepted just as quietly.
                EXPECT_EQ(R.Err.find("Method"), std::string::npos) << R.Err;
                EXPECT_EQ(R.Err.find(": kept "), std::string::npos) << R.Err;
            }
        }
    }
}

// --now and --setting fix what the run depends on, whatever the machine's clock.
TEST(Tool, ReproducibleRuns)
{
    const std::vector<std::string> Base = {"validate", Signup, "--json"};
    auto Rewritten = [](const TRun& R) { return Document<json>("validate", R.Out)["rewritten"]; };
    // Joins the texts of the boxes, so a search for a message does not depend on which box it
    // landed in.
    auto Texts = [](const TRun& R)
    {
        std::string All;
        // The document needs a name here. Looping directly over Document(...)["boxes"] would keep
        // a reference into a temporary that is destroyed before the first pass.
        const json Doc = Document<json>("validate", R.Out);
        for (const auto& Box : Doc["boxes"])
            All += Box["text"].get<std::string>();
        return All;
    };
    auto Good = Concat(Base, GoodInput);

    // The birth date's upper bound is Today.
    TRun Early =
        Tool(Concat(Concat(Good, {"--set", "edtBirth=01/02/2010"}), {"--now", "2005-03-04T08:00:00"}));
    // The date typed is 1 February 2010 and the clock says 4 March 2005, so the date lies in the
    // future and fails. The bound is printed as 04/03/2005, day first, in the format of the rule.
    EXPECT_EQ(Early.Status, 1);
    EXPECT_NE(Texts(Early).find("The value 01/02/2010 for Date of birth is greater than the maximum value of "
                                "04/03/2005."),
              std::string::npos)
        << Early.Out;
    TRun Later =
        Tool(Concat(Concat(Good, {"--set", "edtBirth=01/02/2010"}), {"--now", "2024-06-15T08:00:00.250"}));
    // The same date passes once the clock is past it. The moment given also has a fraction of a
    // second, which --now accepts.
    EXPECT_EQ(Later.Status, 0) << Later.Out;
    // The same command is run a second time and has to give the same bytes.
    EXPECT_EQ(
        Tool(Concat(Concat(Good, {"--set", "edtBirth=01/02/2010"}), {"--now", "2024-06-15T08:00:00.250"}))
            .Out,
        Later.Out);

    // The format settings are the process's: a comma as decimal separator reads and writes the budget.
    TRun Comma =
        Tool(Concat(Concat(Good, At), {"--setting", "DecimalSeparator=,", "--set", "edtBudget=12,5"}));
    EXPECT_EQ(Comma.Status, 0) << Comma.Out;
    // The setting works in both directions: 12,5 is read as twelve and a half and written back
    // with two decimals and the same comma.
    EXPECT_EQ(Rewritten(Comma)["edtBudget"], "12,50");
    // Without the setting the comma is no decimal separator, so the same text is refused. This
    // shows that the run above passed because of the setting.
    TRun Dot = Tool(Concat(Concat(Good, At), {"--set", "edtBudget=12,5"}));
    EXPECT_EQ(Dot.Status, 1);
    EXPECT_NE(Texts(Dot).find("The value 12,5 for Budget is not a valid floating point value."),
              std::string::npos);

    // A rule on the system's date format reads and writes the date with the settings given.
    const std::string When = WriteTemp("when.dfm", R"(object Form1: TForm1
  object edtWhen: TEdit
    TabOrder = 0
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svNone
    Component = (
      'edtWhen;TEdit;When;2;2;System Default;System Default;;Today;')
  end
end
)");
    // The slashes in ShortDateFormat stand for the date separator, which is set to a dash. So
    // 2030-1-2 is read as year, month and day and written back as 2030-01-02. The clock is in
    // 2031, which keeps the date below the upper bound of Today.
    TRun Dashes =
        Tool({"validate", When, "--json", "--now", "2031-01-01T00:00:00", "--setting",
              "ShortDateFormat=yyyy/mm/dd", "--setting", "DateSeparator=-", "--set", "edtWhen=2030-1-2"});
    EXPECT_EQ(Dashes.Status, 0) << Dashes.Out << Dashes.Err;
    EXPECT_EQ(Rewritten(Dashes)["edtWhen"], "2030-01-02");
    // One millisecond before midnight the day is still 2029-12-31. The message below shows that
    // bound, so Today drops the time of day and does not round up to the next date.
    TRun Late =
        Tool({"validate", When, "--now", "2029-12-31T23:59:59.999", "--setting", "ShortDateFormat=yyyy/mm/dd",
              "--setting", "DateSeparator=-", "--set", "edtWhen=2030-1-2"});
    EXPECT_EQ(Late.Status, 1);
    EXPECT_EQ(Late.Out,
              "error:\n  The value 2030-01-02 for When is greater than the maximum value of 2029-12-31.\n"
              "rewritten: edtWhen = '2030-01-02'\nfailed\n");
}

// run shows the form in a window (the offscreen platform here): a picture of it, and what it refuses.
TEST(ToolRun, ShowsTheFormAndRefusesWhatItCannotRun)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string Picture = TempPath("run.png");
    TRun Shown = Tool({"run", Signup, "--screenshot", Picture});
    EXPECT_EQ(Shown.Status, 0) << Shown.Err;
    // These four bytes open the PNG signature, so the file is a picture and not just an empty or
    // half-made file of that name.
    EXPECT_EQ(ReadFile(Picture).substr(0, 4), "\x89PNG");

    TRun NoButton = Tool({"run", Signup, "--validate-on", "lblName"});
    EXPECT_EQ(NoButton.Status, 2);
    // Searched for instead of compared, since a window system can write lines of its own to
    // standard error.
    EXPECT_NE(NoButton.Err.find("korvane: --validate-on: the form holds no button named 'lblName'"),
              std::string::npos)
        << NoButton.Err;
    TRun Missing = Tool({"run", TempPath("missing.dfm")});
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_EQ(Missing.Err.rfind("korvane: ", 0), 0U) << Missing.Err;
}

// edit opens the designer (offscreen here): its picture with the Validation Editor open leaves the file
// as it was; a file it cannot read is the reader's message and exit status 2.
TEST(ToolEdit, PicturesTheDesignerWithoutTouchingTheFileAndRefusesAnUnreadableOne)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The designer opens a copy, so the example itself stays out of reach if an edit were written.
    // The last check of this part compares the copy with the example byte by byte.
    const std::string Form = WriteTemp("edit.dfm", ReadFile(Signup));
    const std::string Picture = TempPath("edit.png");
    TRun Shown = Tool({"edit", Form, "--screenshot", Picture});
    EXPECT_EQ(Shown.Status, 0) << Shown.Err;
    EXPECT_EQ(ReadFile(Picture).substr(0, 4), "\x89PNG");
    EXPECT_EQ(ReadFile(Form), ReadFile(Signup));

    const std::string Broken = WriteTemp("broken.dfm", "object Form1: TForm\n  Width = 'wide'\nend\n");
    TRun Refused = Tool({"edit", Broken, "--screenshot", Picture});
    EXPECT_EQ(Refused.Status, 2);
    // Placed as every command places a read error.
    EXPECT_NE(Refused.Err.find("korvane: " + Broken +
                               ":2: Error reading Form1.Width: Invalid property value: integer expected but "
                               "string found\n"),
              std::string::npos)
        << Refused.Err;
}

// The libraries the dynamic loader opened for a run under LD_DEBUG=files, one name a line.
std::string LoadedFiles(const TRun& R)
{
    std::string Files;
    std::istringstream Lines(R.Err);
    // At + 5 skips the text file= and the name runs up to the next space. For "file=libc.so.6 [0]"
    // the match is at 0 and the space at 14, so 14 - 0 - 5 = 9 characters are taken: libc.so.6. If
    // no space follows, the length is huge and substr stops at the end of the line. Lines without
    // file= are skipped.
    for (std::string Line; std::getline(Lines, Line);)
        if (const auto At = Line.find("file="); At != std::string::npos)
            Files += Line.substr(At + 5, Line.find(' ', At) - At - 5) + "\n";
    return Files;
}

// The headless commands start without the window system: nothing of Qt is linked or opened.
TEST(ToolStart, HeadlessCommandsOpenNoWindowSystemLibrary)
{
    // ldd shows what the program is linked against; libraries opened while it runs are covered by
    // the loader trace below. Only the output is compared, because grep ends with a status of its
    // own when it finds nothing.
    EXPECT_EQ(tooltest::Shell("ldd " + Quote(KORVANE_TOOL) + " | grep -i qt").Out, "");
    // The first element spells out its type so that the element type of the braced list can be
    // deduced; the others are then converted to it.
    for (const std::vector<std::string>& Args :
         {std::vector<std::string>{"--version"}, {"rules", Signup}, {"validate", Signup}, {"lint", Signup}})
    {
        const TRun R = tooltest::Tool(Args, "", "env LD_DEBUG=files");
        // The commands are not expected to succeed here: validate on the example with nothing
        // filled in ends with a failed verdict. What counts is the trace.
        EXPECT_NE(R.Status, -1) << Args[0];
        // Without a trace the searches below would find nothing and pass without having looked at
        // anything, so its presence is checked first.
        EXPECT_NE(R.Err.find("file="), std::string::npos) << "no loader trace for " << Args[0];
        EXPECT_EQ(LoadedFiles(R).find("Qt"), std::string::npos) << Args[0] << " opened:\n" << LoadedFiles(R);
        EXPECT_EQ(LoadedFiles(R).find("korvane-gui"), std::string::npos) << Args[0];
    }
}

#ifdef KORVANE_TOOL_HAS_QT
// run opens the window system plugin from beside the tool in the build tree, and Qt through it.
TEST(ToolStart, RunLoadsTheWindowSystemPluginBesideTheTool)
{
    const std::string Picture = std::string(KORVANE_WORK_DIR) + "/plugin-run.png";
    std::filesystem::create_directories(KORVANE_WORK_DIR);
    // This picture's name holds no process number and its directory outlasts the run, so an old
    // picture could otherwise satisfy the check below when the tool wrote none.
    std::filesystem::remove(Picture);
    const TRun R = tooltest::Tool({"run", Signup, "--screenshot", Picture}, "",
                                  "env LD_DEBUG=files QT_QPA_PLATFORM=offscreen");
    // The loader trace is long, so only its last 2000 characters are printed. The condition
    // matters because the size is unsigned: 5000 characters start at 3000, while 1500 start at 0
    // instead of wrapping around.
    ASSERT_EQ(R.Status, 0) << R.Err.substr(R.Err.size() > 2000 ? R.Err.size() - 2000 : 0);
    EXPECT_EQ(ReadFile(Picture).substr(0, 4), "\x89PNG");
    const std::string Beside = std::filesystem::path(KORVANE_TOOL).parent_path() / "korvane-gui.so";
    // LoadedFiles ends each name with a line break, so searching with the break matches the whole
    // end of the path and not a longer name that starts the same way. The full path shows that the
    // plugin came from the tool's own directory.
    EXPECT_NE(LoadedFiles(R).find(Beside + "\n"), std::string::npos) << LoadedFiles(R);
    EXPECT_NE(LoadedFiles(R).find("libQt6Widgets"), std::string::npos) << LoadedFiles(R);
}

// A tool without its plugin still runs the headless commands, and the windowed ones say what is missing.
TEST(ToolStart, WithoutThePluginTheWindowedCommandsSayWhyAndTheRestWork)
{
    // The tool looks for its plugin in the directory it was started from, so placing it alone in
    // an empty directory is enough to take the plugin away. The build tree stays untouched.
    const std::filesystem::path Dir = std::filesystem::path(KORVANE_WORK_DIR) / "no-plugin";
    std::filesystem::create_directories(Dir);
    const std::filesystem::path Alone = Dir / "korvane";
    // A program left by an earlier run has to go first: neither the link nor the copy below
    // replaces an existing file, and an old link could still lead to an earlier build.
    std::filesystem::remove(Alone);
    std::error_code Linked;
    // A hard link saves copying the program but cannot cross file systems. The error is taken as a
    // value so that the copy on the next line can step in; if that fails too, it throws and the
    // test fails.
    std::filesystem::create_hard_link(KORVANE_TOOL, Alone, Linked);
    if (Linked) std::filesystem::copy_file(KORVANE_TOOL, Alone);
    // The end of this message is the dynamic loader's own wording, and the path before it shows
    // where the tool looked.
    const std::string Missing =
        "the window system plugin korvane-gui.so could not be loaded: " + (Dir / "korvane-gui.so").string() +
        ": cannot open shared object file: No such file or directory";

    const TRun Run = tooltest::Shell("QT_QPA_PLATFORM=offscreen " + Quote(Alone) + " run " + Quote(Signup) +
                                     " --screenshot " + Quote((Dir / "run.png").string()));
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Err, "korvane: run: " + Missing + "\n");
    const TRun Gui = tooltest::Shell(Quote(Alone) + " validate " + Quote(Signup) + " --gui");
    EXPECT_EQ(Gui.Status, 2);
    // For validate the window is optional, so the message goes on to suggest leaving out --gui,
    // unlike the one for run, which cannot do without it.
    EXPECT_EQ(Gui.Err.rfind("korvane: --gui: " + Missing + "; leave out --gui", 0), 0u) << Gui.Err;
    const TRun Rules = tooltest::Shell(Quote(Alone) + " rules " + Quote(Signup));
    EXPECT_EQ(Rules.Status, 0) << Rules.Err;
    // The lone program has to print what the one beside its plugin prints.
    EXPECT_EQ(Rules.Out, Tool({"rules", Signup}).Out);
}
#endif

} // namespace

// convert works on the file's values alone: any form converts both ways and comes back the same.
TEST(Tool, ConvertBetweenTextAndBinaryLosesNothing)
{
    EXPECT_EQ(Tool({"convert", Signup}).Out, ReadFile(Signup)); // text unchanged is the same bytes

    const std::string Binary = TempPath("signup.bin");
    const TRun ToBinary = Tool({"convert", Signup, "--to", "binary", "-o", Binary});
    ASSERT_EQ(ToBinary.Status, 0) << ToBinary.Err;
    // TPF0 is the signature at the start of a binary form file.
    EXPECT_EQ(ReadFile(Binary).substr(0, 4), "TPF0");
    const TRun Text = Tool({"convert", Binary}); // in the canonical layout
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    // The binary form holds values and not the layout of the text, so the text made from it is not
    // compared with the example itself. It is converted once more instead, and has to stay as it
    // is.
    const std::string Canonical = WriteTemp("canonical.dfm", Text.Out);
    EXPECT_EQ(Tool({"convert", Canonical}).Out, Text.Out); // canonical text converts to the same bytes
    // Every command reads the binary form as it reads the text one.
    EXPECT_EQ(Tool({"rules", Binary, "--json"}).Out, Tool({"rules", Signup, "--json"}).Out);

    // Classes no build knows convert all the same.
    const std::string Foreign = WriteTemp("foreign.dfm", "inherited frmX: TfrmX\n"
                                                         "  object Grid: TVirtualStringTree\n"
                                                         "    Header.Columns = <\n"
                                                         "      item\n"
                                                         "        Text = #233\n"
                                                         "      end>\n"
                                                         "    Action = MainForm.actGo\n"
                                                         "  end\n"
                                                         "end\n");
    const std::string ForeignBinary = TempPath("foreign.bin");
    ASSERT_EQ(Tool({"convert", Foreign, "--to", "binary", "-o", ForeignBinary}).Status, 0);
    // The foreign text is written above in the canonical layout, so the way to binary and back has
    // to return exactly its bytes. Changing its indentation or line breaks would make this
    // comparison fail.
    EXPECT_EQ(Tool({"convert", ForeignBinary}).Out, ReadFile(Foreign));

    const TRun Directory = Tool({"convert", ::testing::TempDir()});
    EXPECT_EQ(Directory.Status, 2);
    // The words after the path are the system's own text for this error.
    EXPECT_EQ(Directory.Err, "korvane: " + ::testing::TempDir() + ": Is a directory\n");
}

// An inherited form reads on its ancestor; without it the failure says how.
TEST(Tool, InheritedFormReadsOnItsAncestor)
{
    const std::string Base = WriteTemp("base.dfm", "object frmBase: TfrmBase\n"
                                                   "  object edtName: TEdit\n"
                                                   "  end\n"
                                                   "  object Korvane1: TKorvane\n"
                                                   "    Component = (\n"
                                                   "      'edtName;TEdit;Name;2;0;;3;0;')\n"
                                                   "  end\n"
                                                   "end\n");
    // The child holds no validator of its own; it changes nothing but the text of a control that
    // the base form declares. Both the rule and the control come from the ancestor.
    const std::string Child = WriteTemp("child.dfm", "inherited frmChild: TfrmChild\n"
                                                     "  inherited edtName: TEdit\n"
                                                     "    Text = 'ab'\n"
                                                     "  end\n"
                                                     "end\n");
    // Read alone, its inherited objects are kept as read, and the line says what reads it whole.
    const TRun Alone = Tool({"rules", Child});
    // Keeping the unknown parts does not help here, because the validator is in the base form. The
    // note on what was kept therefore comes first and the refusal for want of a validator after
    // it.
    EXPECT_EQ(Alone.Status, 2);
    EXPECT_EQ(Alone.Err, "korvane: " + Child +
                             ": kept 1 inherited object without its ancestor as read (--verbose lists each); "
                             "--ancestor FILE reads an inherited form on its ancestor\n"
                             "korvane: the form holds no TKorvane component\n");
    const TRun Strict = Tool({"rules", Child, "--strict"});
    EXPECT_EQ(Strict.Status, 2);
    EXPECT_EQ(Strict.Err,
              "korvane: " + Child +
                  ":2: Error reading frmChild.edtName: Ancestor component edtName not found (--ancestor FILE "
                  "reads an inherited form on its ancestor)\n");
    const TRun Rules = Tool({"rules", Child, "--ancestor", Base});
    EXPECT_EQ(Rules.Status, 0) << Rules.Err;
    EXPECT_NE(Rules.Out.find("edtName : TEdit"), std::string::npos) << Rules.Out;
    const TRun Run = Tool({"validate", Child, "--ancestor", Base});
    // Text ab has two characters and the inherited rule asks for three. A status of 1 thus shows
    // that the child's value and the base's rule were joined in one form.
    EXPECT_EQ(Run.Status, 1); // the text the child form gives is too short
}

// --frame gives the form files of the frames a form holds inline, an inherited frame's ancestor before it.
TEST(Tool, FramesAreReadFromTheirOwnFiles)
{
    const std::string Base = WriteTemp("frame-base.dfm", "object AddressFrame: TAddressFrame\n"
                                                         "  object edtStreet: TEdit\n"
                                                         "  end\n"
                                                         "end\n");
    const std::string Postal = WriteTemp("frame-postal.dfm", "inherited PostalFrame: TPostalFrame\n"
                                                             "  object edtZip: TEdit\n"
                                                             "    Top = 30\n"
                                                             "  end\n"
                                                             "end\n");
    // The form changes edtStreet inside Post1, but that control is declared two steps away: Post1
    // is a TPostalFrame, which inherits it from TAddressFrame. Both frame files are needed to find
    // it.
    const std::string Form = WriteTemp("frame-user.dfm", "object frmUser: TfrmUser\n"
                                                         "  inline Post1: TPostalFrame\n"
                                                         "    inherited edtStreet: TEdit\n"
                                                         "      Text = 'Main St'\n"
                                                         "    end\n"
                                                         "  end\n"
                                                         "  object edtName: TEdit\n"
                                                         "  end\n"
                                                         "  object Korvane1: TKorvane\n"
                                                         "    Component = (\n"
                                                         "      'edtName;TEdit;Name;2;0;;3;0;')\n"
                                                         "  end\n"
                                                         "end\n");
    const TRun Alone = Tool({"validate", Form, "--strict", "--set", "edtName=Ada"});
    EXPECT_EQ(Alone.Status, 2);
    EXPECT_NE(Alone.Err.find("Ancestor component Post1 not found"), std::string::npos) << Alone.Err;
    // The inherited frame without its ancestor frame holds no edtStreet either.
    const TRun NoBase = Tool({"validate", Form, "--strict", "--frame", Postal, "--set", "edtName=Ada"});
    EXPECT_EQ(NoBase.Status, 2);
    EXPECT_NE(NoBase.Err.find("edtStreet"), std::string::npos) << NoBase.Err;
    // The base frame is given first, since the postal frame is read on top of it. With both files
    // a strict read has nothing left to refuse, and standard error stays empty.
    const TRun Both =
        Tool({"validate", Form, "--strict", "--frame", Base, "--frame", Postal, "--set", "edtName=Ada"});
    EXPECT_EQ(Both.Status, 0) << Both.Err;
    EXPECT_EQ(Both.Err, "");
    // Kept as read without its file, which the line points at.
    const TRun Kept = Tool({"validate", Form, "--set", "edtName=Ada"});
    // The validator's one rule is for edtName, which stands outside the frame, so the run can pass
    // even though the frame was merely kept. Ada just meets the minimum of 3 characters.
    EXPECT_EQ(Kept.Status, 0) << Kept.Err;
    EXPECT_NE(Kept.Err.find("; --frame FILE reads an inline frame with its own form file\n"),
              std::string::npos)
        << Kept.Err;
    const TRun Missing = Tool({"validate", Form, "--frame", TempPath("no-such-frame.dfm")});
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_NE(Missing.Err.find("no-such-frame.dfm"), std::string::npos) << Missing.Err;
}

// A rule for a control the form inherits: run, rule and expression read the form over its ancestors, and
// an edit writes the form's own file, only its validator's lines.
TEST(Tool, AnInheritedFormsRulesAreEditedOverItsAncestors)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string Base = WriteTemp("edit-base.dfm", "object frmBase: TfrmBase\n"
                                                        "  OnCreate = FormCreate\n"
                                                        "  object edtName: TEdit\n"
                                                        "  end\n"
                                                        "  object edtAge: TEdit\n"
                                                        "    Top = 40\n"
                                                        "  end\n"
                                                        "end\n");
    // This part is used both to write the child form and to build the expected result, so the
    // comparison also proves that the edits left the lines above the validator's properties alone.
    const std::string Head = "inherited frmChild: TfrmChild\n"
                             "  Caption = 'Child'\n"
                             "  inherited edtName: TEdit\n"
                             "    Text = 'ab'\n"
                             "  end\n"
                             "  object Korvane1: TKorvane\n";
    const std::string Child = WriteTemp("edit-child.dfm", Head + "    Component = (\n"
                                                                 "      'edtName;TEdit;Name;2;0;;3;0;')\n"
                                                                 "  end\n"
                                                                 "end\n");
    // Taken before the first edit, to show afterwards that the edits did not reach the ancestor's
    // file.
    const std::string BaseText = ReadFile(Base);
    // Each call changes the child's file on disk, so the calls build on one another and their
    // order matters. An edit has to succeed and stay silent: with the ancestor given there is
    // nothing left to keep or to complain about.
    auto Edit = [&](std::vector<std::string> Args)
    {
        const TRun R = Tool(Concat(Args, {"--ancestor", Base}));
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Err, "");
    };
    // Without its ancestor the form has no edtAge to make a rule for.
    const TRun Alone = Tool({"rule", "add", Child, "edtAge", "--type", "integer"});
    EXPECT_EQ(Alone.Status, 2);
    EXPECT_NE(Alone.Err.find("no control named 'edtAge'"), std::string::npos) << Alone.Err;

    Edit({"rule", "add", Child, "edtAge", "--type", "integer", "--lower", "18"});
    Edit({"rule", "set", Child, "edtName", "--min-length", "2"});
    Edit({"expression", "set", Child, "edtName and edtAge", "--message", "Both."});
    // The three edits show up together: the minimum length of edtName went from 3 to 2, the new
    // rule for edtAge follows it with a lower bound of 18 and an empty upper bound, and the
    // expression with its message stands before the rules. Given no field name, the new rule uses
    // the control's name.
    EXPECT_EQ(ReadFile(Child), Head + "    Expression = 'edtName and edtAge'\n"
                                      "    ExpressionMessage = 'Both.'\n"
                                      "    Component = (\n"
                                      "      'edtName;TEdit;Name;2;0;;2;0;'\n"
                                      "      'edtAge;TEdit;edtAge;2;5;1;1;18;;')\n"
                                      "  end\n"
                                      "end\n");
    EXPECT_EQ(ReadFile(Base), BaseText);
    Edit({"rule", "remove", Child, "edtAge"});
    // The closing parenthesis has to move up to the rule that is now the last one, or the list
    // would no longer be closed.
    EXPECT_NE(ReadFile(Child).find("'edtName;TEdit;Name;2;0;;2;0;')\n"), std::string::npos)
        << ReadFile(Child);

    // The run reads it the same way: the inherited edtName holds 'ab', which the rule lets through now.
    const TRun Shown = Tool({"run", Child, "--ancestor", Base, "--screenshot", TempPath("inherited.png")});
    EXPECT_EQ(Shown.Status, 0) << Shown.Err;
    const TRun Checked = Tool({"validate", Child, "--ancestor", Base});
    EXPECT_EQ(Checked.Status, 0) << Checked.Out << Checked.Err;

    // A validator the ancestor holds is edited in the ancestor's file.
    const TRun Inherited = Tool(
        {"rule", "remove", KORVANE_SOURCE_ROOT "/tests/data/lint/ancestry/child-keeps-rules.dfm", "edtName",
         "--dry-run", "--ancestor", KORVANE_SOURCE_ROOT "/tests/data/lint/ancestry/base.dfm"});
    // The form used here belongs to the source tree, so the command has --dry-run: the file would
    // stay unchanged even if the edit were accepted.
    EXPECT_EQ(Inherited.Status, 2);
    EXPECT_NE(Inherited.Err.find("Korvane1 is inherited; edit the form it is inherited from"),
              std::string::npos)
        << Inherited.Err;
}
