// korvane rule add|set|remove and expression set end to end: each edit on a copy of a fixture gives the
// expected file (tests/data/lint/edits/expected), and only the validator's lines change, classes the
// platform does not model included; each refusal gives its message and leaves the file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/apps/JsonSchema.h"
#include "tests/apps/ToolRunner.h"

namespace
{

using json = nlohmann::json;
namespace fs = std::filesystem;

// KORVANE_TEST_DATA has to be a string literal given by the build, as the path is made by joining
// adjacent literals.
const std::string Edits = KORVANE_TEST_DATA "/lint/edits";

using tooltest::Document;
using tooltest::Quote;
using tooltest::ReadFile;
using tooltest::TRun;

void WriteFile(const std::string& Path, const std::string& Text)
{
    // Binary mode writes the bytes as given, which the CRLF tests need. The unnamed stream closes
    // at the end of the statement, so the text is on disk before the tool is started.
    std::ofstream(Path, std::ios::binary) << Text;
}

// A scratch folder of this process; the tool runs in it, so that file names in its output are short.
class Rule : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests within one process share the name, one after the other, and TearDown empties it
        // between them.
        FDir = ::testing::TempDir() + "korvane_rule_" + std::to_string(getpid());
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }

    // Returns the full path, for the test's own reads; the tool is given the short name As
    // instead. Fixture may lead into a subfolder, as "expected/remove.dfm" does.
    std::string Copy(const std::string& Fixture, const std::string& As)
    {
        // The loops copy to the same name again and again, and without overwrite_existing the
        // second copy would throw.
        fs::copy_file(Edits + "/" + Fixture, FDir + "/" + As, fs::copy_options::overwrite_existing);
        return FDir + "/" + As;
    }

    TRun Tool(const std::vector<std::string>& Args) { return tooltest::ToolIn(FDir, Args); }

    std::string FDir;
};

// One edit that must succeed. The same table drives the text test and the binary test, so a new
// row is checked in both forms and needs a file expected/<Name>.dfm.
struct TEditCase
{
    const char* Name; // also the expected file's name
    const char* Fixture;
    std::vector<std::string> Args; // FORM stands for the copy
    // What stderr holds after the line about kept controls; empty means nothing more may be
    // printed. Only the text test compares it.
    const char* Err = "";
};

// Rows rest on what the fixtures hold: plain.dfm has no validator, so adding a rule there must
// create one, while edtPrice in signup.dfm already has an integer rule that set either changes in
// part or turns into a float. With --force an expression that does not compile is still written:
// the error becomes a warning and the status stays 0.
const TEditCase EditCases[] = {
    {"add-integer",
     "signup.dfm",
     {"rule", "add", "FORM", "edtAge", "--type", "integer", "--lower", "18", "--upper", "120",
      "--no-allow-negative", "--no-allow-zero", "--field-name", "Age", "--severity", "warning"}},
    {"add-creates-validator", "plain.dfm", {"rule", "add", "FORM", "chkAgree", "--severity", "none"}},
    {"set-text",
     "signup.dfm",
     {"rule", "set", "FORM", "edtName", "--min-length", "5", "--case", "upper", "--mask", "LL"}},
    // A new data type starts from what the data type dialog shows for it: negatives and zero allowed.
    {"set-new-type",
     "signup.dfm",
     {"rule", "set", "FORM", "edtPrice", "--type", "float", "--decimals", "3", "--lower", "0.5"}},
    {"set-keeps-settings",
     "signup.dfm",
     {"rule", "set", "FORM", "edtPrice", "--upper", "100", "--no-allow-zero"}},
    {"remove", "signup.dfm", {"rule", "remove", "FORM", "cmbCountry"}},
    {"expression",
     "signup.dfm",
     {"expression", "set", "FORM", "edtName and (edtPrice or cmbCountry)", "--message",
      "Name, and a price or a country.", "--severity", "error"}},
    {"expression-forced",
     "signup.dfm",
     {"expression", "set", "FORM", "edtName and", "--force"},
     "korvane: warning: The expression has not been properly terminated!\n"},
};

// Takes the arguments by value, so the shared table keeps its FORM for the next test. Only an
// argument that is FORM as a whole is replaced, not one that contains it.
std::vector<std::string> WithForm(std::vector<std::string> Args, const std::string& Form)
{
    for (std::string& A : Args)
        if (A == "FORM") A = Form;
    return Args;
}

TEST_F(Rule, EachEditGivesTheExpectedFile)
{
    for (const TEditCase& C : EditCases)
    {
        SCOPED_TRACE(C.Name);
        // Each case starts from a fresh copy, so no case sees the edit of the one before.
        const std::string Form = Copy(C.Fixture, "form.dfm");
        TRun R = Tool(WithForm(C.Args, "form.dfm"));
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, "");
        // The fixture's third-party controls are kept as read, and said so in a line, once it is read.
        const std::string Kept = R.Err.substr(0, R.Err.find('\n') + 1);
        // Kept is the first line with its line end. With no line end in stderr, find gives npos,
        // npos + 1 wraps to 0 and Kept is empty, so this check fails with the text shown. rfind
        // from position 0 matches at the very start or not at all.
        EXPECT_EQ(Kept.rfind("korvane: form.dfm: kept ", 0), 0u) << R.Err;
        EXPECT_EQ(R.Err.substr(Kept.size()), C.Err);
        EXPECT_EQ(ReadFile(Form), ReadFile(Edits + "/expected/" + C.Name + ".dfm"));
    }
}

// Runs no tool: it compares the fixture with the expected file of add-integer, which
// EachEditGivesTheExpectedFile ties to the tool's real output. It guards that expected file
// against being regenerated with a loss in it.
TEST_F(Rule, ClassesThePlatformDoesNotModelAreKeptByteForByte)
{
    // Everything but the validator's lines is as it was: the unknown grid with its collection, the
    // unknown timer after the validator, the handler names.
    const std::string Before = ReadFile(Edits + "/signup.dfm");
    const std::string After = ReadFile(Edits + "/expected/add-integer.dfm");
    for (const char* Kept :
         {"  object grdOrders: TThirdPartyGrid\n", "        Title = 'end'\n", "      Glyph.Data = {0A0B0C}\n",
          "  object tmrClock: TThirdPartyTimer\n    Interval = 500\n", "  OnCreate = FormCreate\n"})
        EXPECT_NE(After.find(Kept), std::string::npos) << Kept;
    // The text ahead of the validator has to be equal in both files, so one offset serves for
    // both. The timer's place is looked up again in After, since the added rule moves it. Only the
    // validator object itself is left out of the comparison.
    const std::size_t Begin = Before.find("  object Korvane1");
    const std::size_t End = Before.find("  object tmrClock");
    EXPECT_EQ(After.substr(0, Begin), Before.substr(0, Begin));
    EXPECT_EQ(After.substr(After.find("  object tmrClock")), Before.substr(End));
}

TEST_F(Rule, OutputElsewhereAndDryRunLeaveTheFormAlone)
{
    const std::string Form = Copy("signup.dfm", "form.dfm");
    const std::string Original = ReadFile(Form);
    // With -o the result goes to the other file, and it must be the same bytes that the edit in
    // place gives.
    TRun Out = Tool({"rule", "remove", "form.dfm", "cmbCountry", "-o", "out.dfm"});
    EXPECT_EQ(Out.Status, 0) << Out.Err;
    EXPECT_EQ(ReadFile(Form), Original);
    EXPECT_EQ(ReadFile(FDir + "/out.dfm"), ReadFile(Edits + "/expected/remove.dfm"));

    TRun Dry = Tool({"rule", "remove", "form.dfm", "cmbCountry", "--dry-run"});
    EXPECT_EQ(Dry.Status, 0);
    // The hunk covers 8 old lines, 3 of context, 2 removed and 3 of context, and 7 new ones, as
    // only 1 is added. Two lines change for one removed rule because cmbCountry was last: its
    // closing parenthesis moves up to the end of the edtBirth rule.
    EXPECT_EQ(Dry.Out, "--- form.dfm\n"
                       "+++ form.dfm\n"
                       "@@ -64,8 +64,7 @@\n"
                       "       'edtPrice;TEdit;Price;2;5;1;1;;;'\n"
                       "       \n"
                       "         'edtBirth;TMaskEdit;Date of birth;2;2;System Default;System Defau' +\n"
                       "-        'lt;;Today;'\n"
                       "-      'cmbCountry;TComboBox;cmbCountry;2;6;')\n"
                       "+        'lt;;Today;')\n"
                       "   end\n"
                       "   object tmrClock: TThirdPartyTimer\n"
                       "     Interval = 500\n");
    EXPECT_EQ(ReadFile(Form), Original);
    // Two changes far apart give two hunks; the new lines carry the new file's name.
    TRun Two = Tool(
        {"expression", "set", "form.dfm", "edtName", "--message", "Name!", "--dry-run", "-o", "new.dfm"});
    // Compares only the two header lines, that is, what stands before the first @@.
    EXPECT_EQ(Two.Out.substr(0, Two.Out.find("@@")), "--- form.dfm\n+++ new.dfm\n");
    // --dry-run wins over -o: the name shows in the header, but no file is made.
    EXPECT_FALSE(fs::exists(FDir + "/new.dfm"));
}

TEST_F(Rule, WindowsLineEndsStayWindowsLineEnds)
{
    // Expects text with bare line feeds, as a "\r\n" in it would come out as "\r\r\n". Input and
    // expected file both go through it, so the two differ only by the edit.
    auto Crlf = [](const std::string& Text)
    {
        std::string Out;
        for (char C : Text)
            Out += C == '\n' ? std::string("\r\n") : std::string(1, C);
        return Out;
    };
    WriteFile(FDir + "/form.dfm", Crlf(ReadFile(Edits + "/signup.dfm")));
    TRun R = Tool({"rule", "remove", "form.dfm", "cmbCountry"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(ReadFile(FDir + "/form.dfm"), Crlf(ReadFile(Edits + "/expected/remove.dfm")));
}

TEST_F(Rule, BinaryFormsAreEditedAsTheTextTheyConvertTo)
{
    // Each edit case on the binary form gives the binary of its expected text: the same objects and
    // values, the unmodelled ones included, and the file stays binary.
    for (const TEditCase& C : EditCases)
    {
        SCOPED_TRACE(C.Name);
        // Both texts go through the tool's own convert, so the edited binary is compared with one
        // made by the same writer. The conversions are asserted, since without their files the
        // comparison would say nothing.
        Copy(C.Fixture, "text.dfm");
        Copy(std::string("expected/") + C.Name + ".dfm", "expected.dfm");
        ASSERT_EQ(Tool({"convert", "text.dfm", "--to", "binary", "-o", "form.dfm"}).Status, 0);
        ASSERT_EQ(Tool({"convert", "expected.dfm", "--to", "binary", "-o", "expected.bin"}).Status, 0);
        TRun R = Tool(WithForm(C.Args, "form.dfm"));
        EXPECT_EQ(R.Status, 0) << R.Err;
        const std::string Edited = ReadFile(FDir + "/form.dfm");
        // TPF0 is the signature that opens a binary form; text written back in its place would
        // fail here.
        EXPECT_EQ(Edited.substr(0, 4), "TPF0");
        EXPECT_EQ(Edited, ReadFile(FDir + "/expected.bin"));
    }
    // The loop left an edited form behind, so a new binary is made from signup.dfm. The dry run on
    // it must show lines of form text, not bytes.
    Copy("signup.dfm", "text.dfm");
    ASSERT_EQ(Tool({"convert", "text.dfm", "--to", "binary", "-o", "form.dfm"}).Status, 0);
    TRun Dry = Tool({"rule", "remove", "form.dfm", "cmbCountry", "--dry-run"});
    EXPECT_NE(Dry.Out.find("-      'cmbCountry;TComboBox;cmbCountry;2;6;')\n"), std::string::npos) << Dry.Out;
}

// Rule lines written as no writer writes them, but as a reader reads them: a #39 for a quote, a CRLF
// line in an LF file, a deep indent, a long line split early with blanks before its +, a ')' after a
// blank. Each edit changes the lines of its own rule (or property) and leaves every other byte.
const std::string OddForm = "object frmOdd: TfrmOdd\n"
                            "  object edtName: TEdit\n  end\n"
                            "  object edtNote: TEdit\n  end\n"
                            "  object edtAge: TEdit\n  end\n"
                            "  object chkAgree: TCheckBox\n  end\n"
                            "  object Korvane1: TKorvane\n"
                            "    Expression = 'edtName'\r\n"
                            "    Component = (\n"
                            "          'edtName;TEdit;Customer'#39's name;2;0;;3;3;'\r\n"
                            "      'edtNote;TEdit;Note;2;0;a mask that ' +\n"
                            "       'is split early;0;0;'\n"
                            "      'edtAge;TEdit;Age;1;5;0;0;18;120;'   +\n"
                            "        ''\n"
                            "        'chkAgree;TCheckBox;chkAgree;2;6;' )\n"
                            "  end\n"
                            "end\n";

TEST_F(Rule, EditsKeepTheBytesOfTheLinesTheyDoNotChange)
{
    // These four repeat lines of OddForm byte for byte and have to be changed together with it.
    const std::string Name = "          'edtName;TEdit;Customer'#39's name;2;0;;3;3;'\r\n";
    const std::string Note = "      'edtNote;TEdit;Note;2;0;a mask that ' +\n       'is split early;0;0;'\n";
    const std::string Age = "      'edtAge;TEdit;Age;1;5;0;0;18;120;'   +\n        ''\n";
    const std::string Agree = "        'chkAgree;TCheckBox;chkAgree;2;6;' )\n";
    // Gives a copy of Text with the first match of Old replaced. A missing Old is reported by name
    // first; then replace throws on npos and ends the test, so a stale fragment cannot pass as an
    // unchanged form.
    auto Replaced = [](std::string Text, const std::string& Old, const std::string& New)
    {
        const std::size_t At = Text.find(Old);
        EXPECT_NE(At, std::string::npos) << Old;
        return Text.replace(At, Old.size(), New);
    };
    // Long enough to push the edtName rule past one line. The writer's first piece holds 64
    // characters, from "edtName;" to "writer ha", with the doubled quote counted once. The edtNote
    // rule comes to 54 and so is joined into a single line.
    const std::string Long = "a long mask that the writer has to split over two lines, as it does";
    // Expected is the whole file, made from OddForm by one replacement, so a changed byte anywhere
    // else fails the case. In the split case the writer puts a line of blanks before the pieces,
    // and each new line takes the CRLF of the line replaced. Removing chkAgree moves its " )" to
    // the piece before it.
    const struct
    {
        const char* Name;
        std::vector<std::string> Args;
        std::string Expected;
    } Cases[] = {
        // A line for a line: in its place, with its indent and its line end; the quote as the writer
        // writes one.
        {"set in place",
         {"rule", "set", "FORM", "edtName", "--min-length", "5"},
         Replaced(OddForm, Name, "          'edtName;TEdit;Customer''s name;2;0;;5;3;'\r\n")},
        // A split line becomes the writer's line; one that shares its line with the ')' keeps it.
        {"set a split line",
         {"rule", "set", "FORM", "edtNote", "--case", "upper"},
         Replaced(OddForm, Note, "      'edtNote;TEdit;Note;2;0;a mask that is split early;0;1;'\n")},
        {"set the last line",
         {"rule", "set", "FORM", "chkAgree", "--severity", "warning"},
         Replaced(OddForm, Agree, "        'chkAgree;TCheckBox;chkAgree;1;6;' )\n")},
        {"set a line the writer splits",
         {"rule", "set", "FORM", "edtName", "--mask", Long},
         Replaced(OddForm, Name,
                  "      \r\n"
                  "        'edtName;TEdit;Customer''s name;2;0;a long mask that the writer ha' +\r\n"
                  "        's to split over two lines, as it does;3;3;'\r\n")},
        {"remove a split line", {"rule", "remove", "FORM", "edtNote"}, Replaced(OddForm, Note, "")},
        {"remove the first line", {"rule", "remove", "FORM", "edtName"}, Replaced(OddForm, Name, "")},
        {"remove the last line",
         {"rule", "remove", "FORM", "chkAgree"},
         Replaced(OddForm, "''\n" + Agree, "'' )\n")},
        {"expression",
         {"expression", "set", "FORM", "edtName and edtAge"},
         Replaced(OddForm, "'edtName'\r\n", "'edtName and edtAge'\r\n")},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // The tool edits in place, so the odd form is written anew for each case.
        WriteFile(FDir + "/odd.dfm", OddForm);
        TRun R = Tool(WithForm(C.Args, "odd.dfm"));
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(ReadFile(FDir + "/odd.dfm"), C.Expected);
    }
    // Added after the last rule, with the line end of the line it follows; the others as they were.
    const std::string Plain = Replaced(OddForm, "  object Korvane1",
                                       "  object edtCity: TEdit\n  end\n"
                                       "  object Korvane1");
    WriteFile(FDir + "/odd.dfm", Plain);
    TRun Add = Tool({"rule", "add", "odd.dfm", "edtCity", "--severity", "warning"});
    EXPECT_EQ(Add.Status, 0) << Add.Err;
    // The parenthesis, with the blank before it, moves from chkAgree to the new last rule. The new
    // line gets the writer's own indent of six blanks, not the eight of its neighbour.
    EXPECT_EQ(ReadFile(FDir + "/odd.dfm"), Replaced(Plain, Agree,
                                                    "        'chkAgree;TCheckBox;chkAgree;2;6;'\n"
                                                    "      'edtCity;TEdit;edtCity;1;6;' )\n"));
}

// One command that must be refused. Err is all of stderr after the line about kept controls, so a
// message too many fails as well as one missing.
struct TRefusal
{
    const char* Name;
    const char* Fixture;
    std::vector<std::string> Args;
    const char* Err;
};

// Where several things are wrong, the messages come together and in a fixed order: -5 as the lower
// bound and abc as the upper give two lines. Some rows sit right at a limit or lean on the
// fixture: 1000000 is one past the allowed 999999, "edtname" differs from edtName only in case,
// and the 2999 date fails because the upper bound of edtBirth is Today.
const TRefusal Refusals[] = {
    {"NotOfferedByThePicker",
     "signup.dfm",
     {"rule", "add", "FORM", "lblName"},
     "korvane: lblName is a TLabel: the control picker offers only edit controls, combo boxes, check boxes "
     "and "
     "radio buttons\n"},
    {"UnmodelledClassNamedAsTheFileNamesIt",
     "signup.dfm",
     {"rule", "add", "FORM", "grdOrders"},
     "korvane: grdOrders is a TThirdPartyGrid: the control picker offers only edit controls, combo boxes, "
     "check "
     "boxes and radio buttons\n"},
    {"NoSuchControl",
     "signup.dfm",
     {"rule", "add", "FORM", "edtname"},
     "korvane: the form holds no control named 'edtname'\n"},
    {"HasARule",
     "signup.dfm",
     {"rule", "add", "FORM", "edtName"},
     "korvane: edtName has a rule already (korvane rule set changes it)\n"},
    {"DialogsMessagesInOrder",
     "signup.dfm",
     {"rule", "add", "FORM", "edtAge", "--type", "integer", "--lower", "-5", "--upper", "abc",
      "--no-allow-negative"},
     "korvane: The lower boundary is not allowed to be a negative integer!\n"
     "korvane: The upper boundary is not a valid integer!\n"},
    {"DateFormatThatCannotReadBackToday",
     "signup.dfm",
     {"rule", "set", "FORM", "edtBirth", "--date-format", "yyyymmdd"},
     "korvane: The format is not a valid date format!\n"},
    {"BoundOutOfOrder",
     "signup.dfm",
     {"rule", "set", "FORM", "edtBirth", "--date-lower", "01/01/2999"},
     "korvane: The lower boundary should be less than or equal to the upper boundary!\n"},
    {"SemicolonInAFieldName",
     "signup.dfm",
     {"rule", "add", "FORM", "edtAge", "--field-name", "a;b"},
     "korvane: --field-name: The settings may not contain \";\".\n"},
    {"SemicolonInASetting",
     "signup.dfm",
     {"rule", "set", "FORM", "edtName", "--mask", "a;b"},
     "korvane: --mask: The settings may not contain \";\".\n"},
    {"DataTypeOfAComboBox",
     "signup.dfm",
     {"rule", "set", "FORM", "cmbCountry", "--type", "integer"},
     "korvane: --type: cmbCountry is a TComboBox: only edit controls have a data type\n"},
    {"SettingOfAnotherType",
     "signup.dfm",
     {"rule", "set", "FORM", "edtName", "--decimals", "2"},
     "korvane: --decimals does not apply to a text rule\n"},
    {"SettingWithoutAType",
     "signup.dfm",
     {"rule", "add", "FORM", "edtAge", "--lower", "1"},
     "korvane: --lower: the rule of edtAge has no data type (give --type)\n"},
    {"SetWithoutARule",
     "signup.dfm",
     {"rule", "set", "FORM", "edtAge", "--severity", "warning"},
     "korvane: Korvane1 has no rule for edtAge\n"},
    {"RemoveWithoutARule",
     "signup.dfm",
     {"rule", "remove", "FORM", "edtAge"},
     "korvane: Korvane1 has no rule for edtAge\n"},
    {"OutOfTheSpinEditsRange",
     "signup.dfm",
     {"rule", "set", "FORM", "edtName", "--min-length", "1000000"},
     "korvane: --min-length expects 0 to 999999\n"},
    {"NoSuchValidator",
     "signup.dfm",
     {"rule", "add", "FORM", "edtAge", "--component", "Korvane9"},
     "korvane: the form holds no TKorvane component named 'Korvane9'\n"},
    {"OnlyAddMakesAValidator",
     "plain.dfm",
     {"rule", "remove", "FORM", "edtName"},
     "korvane: the form holds no TKorvane component\n"},
    {"CompilerMessagesInOrder",
     "signup.dfm",
     {"expression", "set", "FORM", "(edtName not edtPrice) cmbCountry"},
     "korvane: An error has occurred at NOT!\nkorvane: An error has occurred at EDTPRICE!\n"},
    {"NamesThatAreNoRule",
     "signup.dfm",
     {"expression", "set", "FORM", "edtName or chkAgree or edt_Price"},
     "korvane: CHKAGREE is not a valid component!\nkorvane: EDT_PRICE is not a valid component!\n"},
    {"Parentheses",
     "signup.dfm",
     {"expression", "set", "FORM", "edtName and (chkAgree"},
     "korvane: Missing right parentheses \")\" has been detected.\n"},
};

// An error after the line that tells what the read kept of a fixture's third-party controls.
std::string AfterKeptLine(const std::string& Err)
{
    const std::string Lead = "korvane: form.dfm: kept ";
    // The line is optional here, unlike in the test of the edits: an error that does not begin
    // with it is returned whole.
    return Err.rfind(Lead, 0) == 0 ? Err.substr(Err.find('\n') + 1) : Err;
}

TEST_F(Rule, RefusalsTellWhyAndLeaveTheFileUnchanged)
{
    for (const TRefusal& C : Refusals)
    {
        SCOPED_TRACE(C.Name);
        // Overwrites the copy of the case before, so form.dfm stays the only entry in the folder.
        // The count at the end of the loop relies on that, and on the folder being empty when the
        // test starts.
        const std::string Form = Copy(C.Fixture, "form.dfm");
        const std::string Before = ReadFile(Form);
        TRun R = Tool(WithForm(C.Args, "form.dfm"));
        // A refusal exits with 2 and an edit that was made with 0, warnings or not.
        EXPECT_EQ(R.Status, 2);
        EXPECT_EQ(AfterKeptLine(R.Err), C.Err);
        EXPECT_EQ(R.Out, "");
        EXPECT_EQ(ReadFile(Form), Before);
        // Nothing half-written is left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator()), 1);
    }
}

// With two validators an edit never picks one for the user.
TEST_F(Rule, SeveralValidatorsNeedComponent)
{
    // Korvane1 has no rules and Korvane2 has one for edtAge. Either could take an edit, so the
    // tool cannot settle on one by itself.
    const std::string Text =
        "object Form1: TForm\n  object edtAge: TEdit\n  end\n"
        "  object Korvane1: TKorvane\n  end\n  object Korvane2: TKorvane\n    Component = (\n"
        "      'edtAge;TEdit;Age;2;0;;3;0;')\n  end\nend\n";
    WriteFile(FDir + "/two.dfm", Text);
    // The first list spells out its type because the range's element type is deduced from it; a
    // bare brace list gives the compiler nothing to deduce from.
    for (const std::vector<std::string>& Args : {std::vector<std::string>{"rule", "add", "two.dfm", "edtAge"},
                                                 {"expression", "set", "two.dfm", "edtAge"}})
    {
        SCOPED_TRACE(Args[0]);
        TRun R = Tool(Args);
        EXPECT_EQ(R.Status, 2);
        EXPECT_EQ(
            R.Err,
            "korvane: two.dfm: the form has 2 validators (Korvane1, Korvane2): name one with --component\n");
        EXPECT_EQ(ReadFile(FDir + "/two.dfm"), Text);
        std::vector<std::string> Named = Args;
        // Korvane1 takes a rule for edtAge; Korvane2, which has one, an expression naming it.
        Named.insert(Named.end(), {"--component", Args[0] == "rule" ? "Korvane1" : "Korvane2"});
        // The same command with just --component added must work, which shows that the missing
        // name was the only reason for the refusal.
        TRun Done = Tool(Named);
        EXPECT_EQ(Done.Status, 0) << Done.Err;
        // The accepted command has changed the file, and the next pass compares it with Text
        // again.
        WriteFile(FDir + "/two.dfm", Text);
    }
}

TEST_F(Rule, UnreadableFormsAreRefused)
{
    // The x stands where the other rules have the number of their severity. It is on the fourth
    // line of the file, hence the 4 in the message.
    WriteFile(FDir + "/bad.dfm", "object Form1: TForm\n  object Korvane1: TKorvane\n    Component = (\n"
                                 "      'edtAge;TEdit;Age;x;6;')\n  end\nend\n");
    TRun Bad = Tool({"rule", "remove", "bad.dfm", "edtAge"});
    EXPECT_EQ(Bad.Status, 2);
    // Checks the place and the property path only; the wording of the cause after the colon is
    // left open.
    EXPECT_EQ(Bad.Err.rfind("korvane: bad.dfm:4: Error reading Form1.Korvane1.Component: ", 0), 0u)
        << Bad.Err;
    // This name is never created. The system's own error text follows the file name, with no line
    // number, as nothing was read.
    TRun Missing = Tool({"rule", "remove", "nowhere.dfm", "edtAge"});
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_EQ(Missing.Err, "korvane: nowhere.dfm: No such file or directory\n");
}

TEST_F(Rule, RulesJsonGivesTheWholeRecordBesideWhatItGaveBefore)
{
    TRun R = Tool({"rules", Edits + "/signup.dfm", "--json", "--skip-unknown"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    json Doc = Document("rules", R.Out);
    // A reference into Doc, not a copy. The rules come in the order of the fixture: 0 is the name,
    // 1 the price, 2 the date of birth.
    const json& Price = Doc["rules"][1];
    for (const char* Field : {"name", "className", "fieldName", "severity", "dataType", "summary"})
        EXPECT_TRUE(Price.contains(Field)) << Field;
    EXPECT_EQ(Price["dataTypeRec"]["dataType"], "integer");
    // Equality of whole objects, so an extra setting fails as well as a missing one. Bounds are
    // strings, and empty when not set. The outer parentheses keep the commas between the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(Price["dataTypeRec"]["integer"],
              (json{{"allowNegative", true}, {"allowZero", true}, {"lower", ""}, {"upper", ""}}));
    // System Default and Today are given as the words the form stores, not resolved to a format or
    // a date, so the test does not depend on the machine or the day.
    EXPECT_EQ(Doc["rules"][2]["dataTypeRec"]["date"], (json{{"format", "System Default"},
                                                            {"separator", "System Default"},
                                                            {"lower", ""},
                                                            {"upper", "Today"}}));
    // The minimum length is a JSON number, unlike the bounds of an integer rule, and a mask that
    // is not set is an empty string rather than left out.
    EXPECT_EQ(Doc["rules"][0]["dataTypeRec"]["text"],
              (json{{"caseConversion", "nice"}, {"minLength", 3}, {"mask", ""}}));
    EXPECT_EQ(Doc["expression"], (json{{"text", "edtName and cmbCountry"},
                                       {"message", "Give a name and a country."},
                                       {"severity", "warning"}}));
    EXPECT_EQ(Doc["component"], "Korvane1");
    // Only the settings of a rule's own data type.
    for (const char* Other : {"text", "date", "time", "float"})
        EXPECT_FALSE(Price["dataTypeRec"].contains(Other)) << Other;
}

} // namespace
