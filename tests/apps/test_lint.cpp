// korvane lint end to end: the fixture folder holds one form per check with the findings it must give
// (NAME.expected, the tool's text output) and clean forms that give none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/JsonSchema.h"
#include "tests/apps/ToolRunner.h"
#include <korvane/package/Version.h>

namespace
{

using json = nlohmann::json;
namespace fs = std::filesystem;

// The macro is a string literal, so the compiler joins it with "/lint" before the string is built.
// Lint() runs the tool in this folder, while the test code itself reaches the fixtures through
// this full path.
const std::string Data = KORVANE_TEST_DATA "/lint";
// A fixed moment handed to the tool, so that findings compared with stored text do not depend on
// the day the tests run.
const std::string Now = "--now=2024-06-15T12:00:00";

using tooltest::Document;
using tooltest::Quote;
using tooltest::ReadFile;
using tooltest::TRun;

// Gives only a name and creates nothing: the caller makes the file or folder and removes it. The
// process id keeps test processes running at the same time out of each other's files, and Name
// keeps the tests of one process apart.
std::string TempPath(const std::string& Name)
{
    return ::testing::TempDir() + "korvane_lint_" + std::to_string(getpid()) + "_" + Name;
}

// Runs the tool in the fixture folder, so that paths in its output are relative to it.
TRun Lint(const std::vector<std::string>& Args, const std::string& Stdin = "")
{
    // The subcommand has to come before its arguments. With empty Args the tool gets "lint" alone,
    // a case UsageErrors relies on.
    std::vector<std::string> All = {"lint"};
    All.insert(All.end(), Args.begin(), Args.end());
    return tooltest::ToolIn(Data, All, Stdin);
}

// Lists the forms directly in Folder, not those in its subfolders, as
// "findings/hidden-control.dfm": relative to Data, which is how the tool prints them when Lint()
// hands it the folder. Other files, such as the .expected texts, are passed over.
std::vector<std::string> Fixtures(const std::string& Folder)
{
    std::vector<std::string> Names;
    // This constructor throws when the folder does not exist, so a wrong folder name fails the
    // test instead of giving an empty list.
    for (const auto& Entry : fs::directory_iterator(Data + "/" + Folder))
        if (Entry.path().extension() == ".dfm")
            Names.push_back(Folder + "/" + Entry.path().filename().string());
    // A directory iterator gives entries in no set order. Sorted, the names can be joined into the
    // text expected from a run over the whole folder.
    std::sort(Names.begin(), Names.end());
    return Names;
}

// Cuts the four characters of ".dfm" and puts the new ending on: "findings/hidden-control.dfm"
// becomes "findings/hidden-control.expected". The name must therefore end in a four-character
// extension, as those from Fixtures() do.
std::string ExpectedOf(const std::string& Fixture)
{
    return ReadFile(Data + "/" + Fixture.substr(0, Fixture.size() - 4) + ".expected");
}

TEST(Lint, EachFixtureGivesItsFindingsAndItsExitStatus)
{
    const std::vector<std::string> Forms = Fixtures("findings");
    // Filled from the fixtures' names in the loop, then compared with the checks named by the
    // tool's own help.
    std::set<std::string> Checks;
    for (const std::string& Form : Forms)
    {
        SCOPED_TRACE(Form);
        const std::string Expected = ExpectedOf(Form);
        // With an empty expectation, a form that gives no finding at all would pass the comparison
        // below.
        ASSERT_FALSE(Expected.empty());
        TRun R = Lint({Now, Form});
        EXPECT_EQ(R.Out, Expected);
        EXPECT_EQ(R.Err, "");
        // The expected status comes from the expected text: one error line makes it 1, warnings
        // alone leave it 0. The colons and spaces around the word keep a message that merely
        // mentions an error from counting.
        const bool Errors = Expected.find(": error: ") != std::string::npos;
        EXPECT_EQ(R.Status, Errors ? 1 : 0);
        // With --werror a warning is enough for status 1, so both kinds of fixture must give it.
        EXPECT_EQ(Lint({Now, "--werror", Form}).Status, 1);
        // The fixture is named after the check it shows.
        const std::string Check = fs::path(Form).stem().string();
        // "findings/duplicate-rule.dfm" has the stem "duplicate-rule", so its text must hold
        // "[duplicate-rule]". Findings of other checks may stand beside it.
        EXPECT_NE(Expected.find("[" + Check + "]"), std::string::npos);
        Checks.insert(Check);
    }
    // Every check the tool lists in its help has its fixture.
    std::set<std::string> Listed;
    // Reads the help as a small state machine: "Checks:" opens the list, lines indented by two
    // spaces belong to it, and the first other line closes it. Options indented in the same way
    // elsewhere in the help are thus not taken for checks.
    std::istringstream Help(Lint({"--help"}).Out);
    bool InChecks = false;
    for (std::string Line; std::getline(Help, Line);)
    {
        if (Line == "Checks:")
            InChecks = true;
        else if (InChecks && Line.rfind("  ", 0) == 0)
            Listed.insert(Line.substr(2, Line.find(' ', 2) - 2));
        else
            InChecks = false;
    }
    // Equal sets fail in both directions: a listed check that has no fixture, and a fixture whose
    // check the help does not list.
    EXPECT_EQ(Checks, Listed);
}

TEST(Lint, CleanFormsGiveNothing)
{
    for (const std::string& Form : Fixtures("clean"))
    {
        SCOPED_TRACE(Form);
        // With --werror a warning would show in the exit status as well as in the output.
        TRun R = Lint({Now, "--werror", Form});
        EXPECT_EQ(R.Out, "");
        EXPECT_EQ(R.Status, 0);
    }
}

TEST(Lint, FoldersInPathOrderAndTheSameOutputWhateverTheJobs)
{
    // The sorted fixtures' texts one after another are the output for the whole run, since the
    // clean folder named after them adds no text.
    std::string Expected;
    for (const std::string& Form : Fixtures("findings"))
        Expected += ExpectedOf(Form);
    // A single job gives the reference that the runs with more jobs are compared with, so output
    // that followed the order in which workers finish would show up as a difference.
    const TRun One = Lint({Now, "--jobs", "1", "findings", "clean"});
    EXPECT_EQ(One.Out, Expected);
    EXPECT_EQ(One.Status, 1);
    for (const char* Jobs : {"2", "8", "64"})
    {
        SCOPED_TRACE(Jobs);
        EXPECT_EQ(Lint({Now, "--jobs", Jobs, "findings", "clean"}).Out, One.Out);
        // The JSON is compared as raw text, not parsed, so even the order of its entries must not
        // change with the number of jobs.
        EXPECT_EQ(Lint({Now, "--jobs", Jobs, "--json", "findings", "clean"}).Out,
                  Lint({Now, "--jobs", "1", "--json", "findings", "clean"}).Out);
    }
    // A file named as well as found in its folder is checked once.
    EXPECT_EQ(
        Lint({Now, "findings/duplicate-rule.dfm", "findings"}).Out,
        ExpectedOf("findings/duplicate-rule.dfm") +
            [&]
            {
                // The named file comes first because its argument does. The folder then adds its
                // other forms in path order, so the expected text is that one fixture followed by
                // the rest without it.
                std::string Rest;
                for (const std::string& Form : Fixtures("findings"))
                    if (Form != "findings/duplicate-rule.dfm") Rest += ExpectedOf(Form);
                return Rest;
            }());
}

TEST(Lint, JsonHoldsEveryFindingWithItsFields)
{
    TRun R =
        Lint({Now, "--json", "findings/expression-unknown-name.dfm", "findings/hidden-control.dfm", "clean"});
    EXPECT_EQ(R.Status, 1);
    json Doc = Document("lint", R.Out);
    // Two forms are named and the clean folder holds three more. Forms without findings count too.
    EXPECT_EQ(Doc["files"], 5);
    EXPECT_EQ(Doc["errors"], 4);
    EXPECT_EQ(Doc["warnings"], 2);
    EXPECT_TRUE(Doc["unreadable"].empty());
    // The four errors and two warnings counted above. The first form gives the errors at 0 to 3,
    // the hidden-control form the warnings at 4 and 5, in the order of the arguments.
    ASSERT_EQ(Doc["findings"].size(), 6u);
    // Compared as a whole object, so a field too many fails as well as one that is absent or
    // wrong. A finding about the component itself, not one of its rules, still carries "rule", as
    // an empty string.
    EXPECT_EQ(Doc["findings"][2], (json{{"file", "findings/expression-unknown-name.dfm"},
                                        {"line", 34},
                                        {"component", "Korvane2"},
                                        {"rule", ""},
                                        {"check", "expression-syntax"},
                                        {"severity", "error"},
                                        {"message", "Missing right parentheses \")\" has been detected."}}));
    EXPECT_EQ(Doc["findings"][5]["rule"], "edtCity");
    EXPECT_EQ(Doc["findings"][5]["check"], "hidden-control");
    EXPECT_EQ(Doc["findings"][5]["severity"], "warning");
}

// No Debian package carries the SARIF schema: the log is checked by the structure it prescribes.
TEST(Lint, SarifLogHasTheStructureCodeScanningReads)
{
    TRun R = Lint({Now, "--sarif", "findings", "clean"});
    EXPECT_EQ(R.Status, 1);
    json Log = Document("sarif", R.Out);
    EXPECT_EQ(Log["version"], "2.1.0");
    EXPECT_EQ(Log["$schema"], "https://json.schemastore.org/sarif-2.1.0.json");
    ASSERT_EQ(Log["runs"].size(), 1u);
    // A reference into Log, as are Rules and the other json references below, so Log has to
    // outlive them all.
    const json& Run = Log["runs"][0];
    EXPECT_EQ(Run["tool"]["driver"]["name"], "korvane");
    EXPECT_EQ(Run["tool"]["driver"]["version"], std::string(korvane::Version));
    const json& Rules = Run["tool"]["driver"]["rules"];
    // Kept in the order of the rules array, because each result points to its rule by position
    // there.
    std::vector<std::string> Ids;
    for (const json& Rule : Rules)
    {
        Ids.push_back(Rule["id"]);
        EXPECT_FALSE(Rule["shortDescription"]["text"].get<std::string>().empty());
        EXPECT_TRUE(Rule["defaultConfiguration"]["level"] == "error" ||
                    Rule["defaultConfiguration"]["level"] == "warning");
    }
    // A set drops duplicates, so equal sizes mean that no id is declared twice.
    EXPECT_EQ(std::set<std::string>(Ids.begin(), Ids.end()).size(), Ids.size());
    EXPECT_EQ(Run["invocations"][0]["executionSuccessful"], true);
    // In the text output a finding takes exactly one line, so the newlines in all the expected
    // texts add up to the number of results the log must hold.
    std::size_t TextLines = 0;
    for (const std::string& Form : Fixtures("findings"))
    {
        const std::string E = ExpectedOf(Form);
        TextLines += static_cast<std::size_t>(std::count(E.begin(), E.end(), '\n'));
    }
    ASSERT_EQ(Run["results"].size(), TextLines);
    for (const json& Result : Run["results"])
    {
        const int Index = Result["ruleIndex"];
        // Both bounds are asserted before the index is used. A negative value cast to size_t would
        // turn into a huge position, and reading a const json array out of range is undefined.
        ASSERT_GE(Index, 0);
        ASSERT_LT(static_cast<std::size_t>(Index), Ids.size());
        EXPECT_EQ(Result["ruleId"], Ids[static_cast<std::size_t>(Index)]);
        // The result's own level must agree with its rule's default, which ties each check to one
        // severity.
        EXPECT_EQ(Result["level"], Rules[static_cast<std::size_t>(Index)]["defaultConfiguration"]["level"]);
        EXPECT_FALSE(Result["message"]["text"].get<std::string>().empty());
        const json& Where = Result["locations"][0]["physicalLocation"];
        // rfind with start 0 matches only at the very beginning, so this is a prefix test: the
        // paths stay relative, and no result comes from the clean folder.
        EXPECT_EQ(Where["artifactLocation"]["uri"].get<std::string>().rfind("findings/", 0), 0u);
        // SARIF counts lines from 1, so a 0 would mean a position that was not filled in.
        EXPECT_GE(Where["region"]["startLine"], 1);
    }
}

// However a file is reached, by a folder named through "..", by its own name, by a link beside it or by
// its own folder, it is checked once, under the name it was first reached by; a link to a folder is
// not followed.
TEST(Lint, AFileReachedTwiceIsCheckedOnce)
{
    const std::string Dir = TempPath("twice");
    // Creating a symbolic link throws if the name already exists, so anything left in this folder
    // has to go first.
    fs::remove_all(Dir);
    fs::create_directories(Dir + "/forms/sub");
    fs::copy_file(Data + "/findings/duplicate-rule.dfm", Dir + "/forms/sub/a.dfm");
    // A relative link target is resolved from the folder that holds the link, so this one leads to
    // forms/sub/a.dfm, and the next to forms/sub.
    fs::create_symlink("sub/a.dfm", Dir + "/forms/b.dfm");
    fs::create_symlink("sub", Dir + "/forms/c");
    // The first argument is the forms folder itself, spelled through "..". In path order b.dfm
    // comes before sub/a.dfm, so the link is reached first and gives the name. The other two
    // arguments lead to the same file and add nothing. The one finding is a warning, hence status
    // 0.
    TRun R = Lint({"--jobs", "1", Dir + "/forms/sub/..", Dir + "/forms/sub/a.dfm", Dir + "/forms/sub"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out,
              Dir + "/forms/sub/../b.dfm:30: warning: edtAge: a second rule for this control (the first is "
                    "on line 28): the run checks both [duplicate-rule]\n");
}

TEST(Lint, UnreadableFilesAreReportedAndTheOthersStillChecked)
{
    const std::string Dir = TempPath("mixed");
    // The space in the folder's name makes the SARIF address below show percent-encoding:
    // "sub%20dir".
    fs::create_directories(Dir + "/sub dir");
    // Without overwrite_existing the copy would throw on a file that is already there, and this
    // folder is not emptied beforehand.
    fs::copy_file(Data + "/findings/duplicate-rule.dfm", Dir + "/sub dir/a.dfm",
                  fs::copy_options::overwrite_existing);
    // The rule has "x" where the other forms' rules have a number. That string is the form's
    // fourth line, the place named by the error expected below. The unnamed stream is closed at
    // the end of the statement, so the text is on disk before the tool starts.
    std::ofstream(Dir + "/b.dfm") << "object Form1: TForm\n  object Korvane1: TKorvane\n    Component = (\n"
                                     "      'edtAge;TEdit;Age;x;6;')\n  end\nend\n";
    std::ofstream(Dir + "/notes.txt") << "not a form";
    for (const char* Jobs : {"1", "4"})
    {
        SCOPED_TRACE(Jobs);
        TRun R = Lint({"--jobs", Jobs, Dir});
        // A file that cannot be read gives status 2, although the only finding is a warning, which
        // alone would give 0.
        EXPECT_EQ(R.Status, 2);
        EXPECT_NE(R.Out.find("/sub dir/a.dfm:30: warning: edtAge: a second rule"), std::string::npos)
            << R.Out;
        EXPECT_NE(R.Err.find("korvane: " + Dir + "/b.dfm:4: Error reading Form1.Korvane1.Component: "),
                  std::string::npos)
            << R.Err;
        // A folder is searched for forms only, so the text file is neither checked nor reported as
        // unreadable.
        EXPECT_EQ(R.Err.find("notes.txt"), std::string::npos);
    }
    json Log = Document("sarif", Lint({"--sarif", Dir}).Out);
    const json& Invocation = Log["runs"][0]["invocations"][0];
    // Findings leave this flag true, as the log over the fixtures shows. An input that could not
    // be read turns it false and is told as a notification, not as a result.
    EXPECT_EQ(Invocation["executionSuccessful"], false);
    ASSERT_EQ(Invocation["toolExecutionNotifications"].size(), 1u);
    EXPECT_EQ(Invocation["toolExecutionNotifications"][0]["locations"][0]["physicalLocation"]
                        ["artifactLocation"]["uri"],
              "file://" + Dir + "/b.dfm");
    EXPECT_EQ(Log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
              "file://" + Dir + "/sub%20dir/a.dfm");
    json Doc = Document("lint", Lint({"--json", Dir}).Out);
    // Only forms that were read are counted. The broken one is found under "unreadable" instead.
    EXPECT_EQ(Doc["files"], 1);
    ASSERT_EQ(Doc["unreadable"].size(), 1u);
    EXPECT_EQ(Doc["unreadable"][0]["file"], Dir + "/b.dfm");
    fs::remove_all(Dir);
}

TEST(Lint, UsageErrors)
{
    struct TCase
    {
        std::vector<std::string> Args;
        // Null means that only the status is checked. It must not reach the comparison, since a
        // std::string cannot be compared with a null pointer.
        const char* Err;
    };
    // The first and third cases also name a folder of clean forms, so their status 2 comes from
    // the bad argument alone. The last case gives no input at all.
    const TCase Cases[] = {
        {{"nowhere.dfm", "clean"}, "korvane: nowhere.dfm: No such file or directory\n"},
        {{"--json", "--sarif", "clean"}, "korvane: --json and --sarif cannot be given together\n"},
        {{"--ancestor", "nowhere.dfm", "clean"}, "korvane: nowhere.dfm: No such file or directory\n"},
        {{"--jobs", "0", "clean"}, nullptr},
        {{}, nullptr},
    };
    for (const TCase& C : Cases)
    {
        TRun R = Lint(C.Args);
        EXPECT_EQ(R.Status, 2) << R.Err;
        if (C.Err)
        {
            EXPECT_EQ(R.Err, C.Err);
        }
    }
}

TEST(Lint, InheritedFormsReadOverTheirAncestors)
{
    // The ancestor is read once as an option and serves both inherited forms. Only the two
    // children are inputs, and expected.txt holds the findings of both.
    TRun R =
        Lint({"--ancestor", "ancestry/base.dfm", "ancestry/child.dfm", "ancestry/child-keeps-rules.dfm"});
    EXPECT_EQ(R.Out, ReadFile(Data + "/ancestry/expected.txt"));
    EXPECT_EQ(R.Status, 1);
    // Without its ancestor an inherited form's objects are made from what the file holds, so its own
    // rules are still checked against them; strictly it cannot be read.
    TRun Alone = Lint({"ancestry/child.dfm"});
    EXPECT_EQ(Alone.Status, 1) << Alone.Err;
    EXPECT_NE(
        Alone.Out.find("child.dfm:13: error: edtAge: The lower boundary is not allowed to be a negative "
                       "integer! [data-type-refused]"),
        std::string::npos)
        << Alone.Out;
    // The same file as in the run before, so the status goes from 1, findings made, to 2, form not
    // read, through --strict alone.
    TRun Strict = Lint({"--strict", "ancestry/child.dfm"});
    EXPECT_EQ(Strict.Status, 2);
    EXPECT_NE(Strict.Err.find("Ancestor component edtName not found"), std::string::npos) << Strict.Err;
}

TEST(Lint, StandardInput)
{
    // "-" reads the form from standard input, and "<stdin>" then takes the place of the path. Only
    // the start of the output is compared, so the rest of the message is left open.
    TRun R = Lint({Now, "-"}, ReadFile(Data + "/findings/missing-control.dfm"));
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out.rfind("<stdin>:28: error: edtGone: no control of this name", 0), 0u) << R.Out;
}

// A rule without a name is the first unnamed control's, as a lookup by exact name finds it; one named in
// other letter case finds none.
TEST(Lint, RuleNamesAreMatchedExactly)
{
    TRun R = Lint({Now, "-"}, "object Form1: TForm1\n"
                              "  object TLabel\n  end\n"
                              "  object edtName: TEdit\n  end\n"
                              "  object Korvane1: TKorvane\n"
                              "    Component = (\n"
                              "      ';TEdit;Name;2;6;'\n"
                              "      'EDTNAME;TEdit;Name;2;6;')\n"
                              "  end\n"
                              "end\n");
    EXPECT_EQ(R.Status, 1);
    // A rule without a name is shown as "expression" in the place where the control's name would
    // stand.
    EXPECT_EQ(R.Out,
              "<stdin>:8: warning: expression: the rule was made for a TEdit, the control is a TLabel: "
              "the control picker offers it again [class-mismatch]\n"
              "<stdin>:8: error: expression: the control is a TLabel, a kind the run never checks: the "
              "rule has no effect [unchecked-kind]\n"
              "<stdin>:9: error: EDTNAME: no control of this name on the form: the run skips the rule "
              "(edtName differs in letter case) [missing-control]\n");
}

} // namespace

namespace
{

TEST(Lint, ClassesThePlatformDoesNotModel)
{
    TRun Strict = Lint({"--strict", "unmodelled"});
    EXPECT_EQ(Strict.Status, 2);
    // The whole of stderr is compared, so under --strict the tool stops at the first unknown class
    // and adds no lines about things it kept.
    EXPECT_EQ(Strict.Err,
              "korvane: unmodelled/third-party.dfm:3: Error reading frmThird.edtCode: Class "
              "TFancyEdit not found (read without --strict to keep what this platform does not model)\n");
    // Read past with no option (--skip-unknown, from before, is the same): a control of an unmodelled
    // class is judged by the class its file names, never as the panel it was read as.
    TRun Skipping = Lint({"--skip-unknown", "unmodelled"});
    TRun Default = Lint({"unmodelled"});
    EXPECT_EQ(Default.Status, 1);
    EXPECT_EQ(Default.Out, Skipping.Out);
    EXPECT_EQ(Skipping.Status, 1);
    // Were edtNote judged as a panel, it would get the unchecked-kind error that the real panel
    // pnlBox gets. It gets only the mismatch between TEdit and TFancyEdit. The error on pnlBox
    // makes the status 1.
    EXPECT_EQ(Skipping.Out,
              "unmodelled/third-party.dfm:22: warning: edtNote: the rule was made for a TEdit, the "
              "control is a TFancyEdit: the control picker offers it again [class-mismatch]\n"
              "unmodelled/third-party.dfm:23: error: pnlBox: the control is a TPanel, a kind the run "
              "never checks: the rule has no effect [unchecked-kind]\n");
}

} // namespace

namespace
{

TEST(Lint, BinaryFormsGiveTheSameFindingsWithoutLines)
{
    const std::string Binary = TempPath("hidden.dfm");
    // Lint() can run only the lint command, so the conversion goes through the shell directly,
    // with each path quoted. It is asserted because the rest of the test needs the file.
    ASSERT_EQ(std::system((Quote(KORVANE_TOOL) + " convert " + Quote(Data + "/findings/hidden-control.dfm") +
                           " --to binary -o " + Quote(Binary))
                              .c_str()),
              0);
    // A binary form begins with these four bytes. Without this check, a conversion that left the
    // text as it was would show up only as confusing differences below.
    ASSERT_EQ(ReadFile(Binary).substr(0, 4), "TPF0");
    TRun R = Lint({Binary});
    EXPECT_EQ(R.Status, 0) << R.Err;
    // After the path comes ": warning" at once, where a text form would show ":40" or another line
    // first. Both findings are warnings, so the status is 0.
    EXPECT_EQ(R.Out,
              Binary +
                  ": warning: edtZip: the control is hidden (Visible = False): the run skips it unless "
                  "something shows it [hidden-control]\n" +
                  Binary +
                  ": warning: edtCity: the control sits in pnlMore, which is hidden (Visible = "
                  "False): the run skips it unless something shows it [hidden-control]\n");
    json Log = Document("sarif", Lint({"--sarif", Binary}).Out);
    // A region states a line, and a binary form has none to give, so the key is left out
    // altogether instead of being filled with a made-up number.
    EXPECT_FALSE(Log["runs"][0]["results"][0]["locations"][0]["physicalLocation"].contains("region"));
    fs::remove(Binary);
}

} // namespace

namespace
{

// A name in another encoding (here Latin-1 "café") stays readable in the text and JSON, and exact in
// JSON's fileBytes and SARIF's percent-encoded URI; all of it valid UTF-8.
TEST(Lint, FileNamesThatAreNotUtf8AreKeptRecoverable)
{
    const std::string Dir = TempPath("names");
    fs::create_directories(Dir);
    // One raw byte, which on its own is not valid UTF-8. The hex escape ends at the dot because a
    // dot is no hex digit; a letter from a to f there would be taken into the escape.
    const std::string File = Dir + "/caf\xE9.dfm";
    fs::copy_file(Data + "/findings/missing-control.dfm", File, fs::copy_options::overwrite_existing);
    // The same letter, U+00E9, takes the two bytes C3 A9 in UTF-8.
    const std::string Shown = Dir + "/caf\xC3\xA9.dfm";
    TRun Text = Lint({Now, File});
    EXPECT_EQ(Text.Out.rfind(Shown + ":28: error: edtGone", 0), 0u) << Text.Out;
    json Doc = Document("lint", Lint({Now, "--json", File}).Out);
    EXPECT_EQ(Doc["findings"][0]["file"], Shown);
    // The byte from the disk is encoded as it is, %E9. Encoding the readable form would give
    // %C3%A9, the name of a different file.
    EXPECT_EQ(Doc["findings"][0]["fileBytes"], "file://" + Dir + "/caf%E9.dfm");
    json Log = Document("sarif", Lint({Now, "--sarif", File}).Out);
    EXPECT_EQ(Log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
              "file://" + Dir + "/caf%E9.dfm");
    // A name that is UTF-8 carries no second spelling.
    EXPECT_FALSE(
        Document("lint", Lint({Now, "--json", "findings/missing-control.dfm"}).Out)["findings"][0].contains(
            "fileBytes"));
    fs::remove_all(Dir);
}

TEST(Lint, AFolderThatCannotBeListedIsReported)
{
    // Root is not held back by permission bits, so the listing would succeed and there would be
    // nothing to report.
    if (geteuid() == 0) GTEST_SKIP() << "every folder can be listed by root";
    const std::string Dir = TempPath("locked");
    fs::create_directories(Dir + "/inner");
    fs::copy_file(Data + "/findings/missing-control.dfm", Dir + "/a.dfm",
                  fs::copy_options::overwrite_existing);
    fs::permissions(Dir + "/inner", fs::perms::none);
    TRun R = Lint({Now, Dir});
    // Given back right after the run and before any check, so that remove_all can enter the folder
    // again at the end.
    fs::permissions(Dir + "/inner", fs::perms::owner_all);
    // The folder that could not be listed outweighs the error found in a.dfm, which alone would
    // give 1.
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Err, "korvane: " + Dir + "/inner: Permission denied\n");
    EXPECT_NE(R.Out.find("a.dfm:28: error"), std::string::npos) << R.Out; // the others still checked
    fs::remove_all(Dir);
}

} // namespace

namespace
{

// The tool under a pseudo-terminal (script(1)), stdout and stderr both on it; Env goes before it.
TRun OnTerminal(const std::vector<std::string>& Args, const std::string& Env = "")
{
    // Env goes in unquoted, so the shell takes "NO_COLOR=1" as an assignment for this one command.
    // The arguments are quoted for the inner shell, and the whole command is quoted again below
    // for the outer one that starts script.
    std::string Command = "cd " + Quote(Data) + " && " + Env + " " + Quote(KORVANE_TOOL) + " lint";
    for (const std::string& A : Args)
        Command += " " + Quote(A);
    // With -q script adds no messages of its own, -e passes on the tool's exit status and -c takes
    // the command. The recording goes to /dev/null, so what the tool wrote is read from R.Out, its
    // stderr included.
    return tooltest::Shell("script -qec " + Quote(Command) + " /dev/null");
}

// As compilers colour: the severity bold red or yellow, the check's id dim, the rest as it was.
TEST(Lint, ColourOnlyWhenAskedOrOnATerminal)
{
    // \33 is octal for 27, the escape character that opens a terminal sequence.
    const std::string Red = "\33[1;31m", Yellow = "\33[1;33m", Dim = "\33[2m", Reset = "\33[0m";
    // The output goes to a pipe here, so the colours come from --color=always alone.
    TRun R = Lint({Now, "--color=always", "findings/missing-control.dfm", "findings/hidden-control.dfm"});
    EXPECT_EQ(R.Status, 1);
    const std::string Line1 = "findings/missing-control.dfm:28: " + Red + "error" + Reset +
                              ": edtGone: no control of this name on the form: the run skips the rule " +
                              Dim + "[missing-control]" + Reset + "\n";
    // Only the first finding's length is compared, since the second form's findings follow it.
    EXPECT_EQ(R.Out.substr(0, Line1.size()), Line1);
    const std::string Warning =
        "findings/hidden-control.dfm:40: " + Yellow + "warning" + Reset + ": edtZip: ";
    EXPECT_NE(R.Out.find(Warning), std::string::npos) << R.Out;

    // Piped, or asked not to: plain text, as the fixtures hold it.
    const std::string Plain = ExpectedOf("findings/missing-control.dfm");
    EXPECT_EQ(Lint({Now, "findings/missing-control.dfm"}).Out, Plain);
    EXPECT_EQ(Lint({Now, "--color=never", "findings/missing-control.dfm"}).Out, Plain);
    // Even a forced colour must stay out of JSON, where escape sequences would end up in the data.
    EXPECT_EQ(Lint({Now, "--json", "--color=always", "findings/missing-control.dfm"}).Out.find('\33'),
              std::string::npos);

    // On a terminal colour is the default, and NO_COLOR turns it off; --color=always still wins.
    EXPECT_NE(OnTerminal({Now, "findings/missing-control.dfm"}).Out.find(Red + "error" + Reset),
              std::string::npos);
    // These runs search the output instead of comparing it with Plain, because a terminal usually
    // turns each newline into a carriage return and a newline.
    EXPECT_EQ(OnTerminal({Now, "findings/missing-control.dfm"}, "NO_COLOR=1").Out.find('\33'),
              std::string::npos);
    EXPECT_NE(OnTerminal({Now, "--color=always", "findings/missing-control.dfm"}, "NO_COLOR=1").Out.find(Red),
              std::string::npos);

    R = Lint({"--color=sometimes", "clean"});
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Err, "korvane: lint: --color must be auto, always or never, not 'sometimes'\n");
}

// A folder without form files is not silently clean: the tool says it found none.
TEST(Lint, AFolderWithoutFormsSaysSo)
{
    const std::string Dir = TempPath("noforms");
    fs::create_directories(Dir + "/sub");
    std::ofstream(Dir + "/notes.txt") << "no form here\n";
    TRun R = tooltest::Tool({"lint", Dir});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "");
    // The note goes to stderr and the status stays 0: finding no forms is told, but does not count
    // as a failure.
    EXPECT_EQ(R.Err, "korvane: lint: no form files under " + Dir + "\n");
    R = tooltest::Tool({"lint", "--json", Dir});
    EXPECT_EQ(R.Status, 0);
    // The note on stderr leaves stdout a complete document, so a program reading the JSON sees a
    // count of 0.
    EXPECT_EQ(Document("lint", R.Out)["files"], 0);
    EXPECT_EQ(R.Err, "korvane: lint: no form files under " + Dir + "\n");
    fs::remove_all(Dir);
}

// Many files: a count on a terminal's stderr, rewritten in place and cleared at the end; never in a pipe.
TEST(Lint, ProgressOnlyOnATerminal)
{
    const std::string Dir = TempPath("many");
    fs::create_directories(Dir);
    // A form without findings, so the status is 0 and the progress count is not mixed with finding
    // lines.
    const std::string Form = ReadFile(Data + "/clean/signup.dfm");
    for (int I = 0; I < 210; ++I)
        std::ofstream(Dir + "/f" + std::to_string(I) + ".dfm", std::ios::binary) << Form;
    TRun R = OnTerminal({Now, "--jobs=2", Dir});
    EXPECT_EQ(R.Status, 0) << R.Out;
    EXPECT_NE(R.Out.find("\rchecked "), std::string::npos) << R.Out;
    EXPECT_NE(R.Out.find("/210 forms"), std::string::npos) << R.Out;
    // Carriage return, then ESC [K, which erases to the end of the line: the count is wiped so
    // that nothing of it stays on the screen.
    EXPECT_NE(R.Out.find("\r\33[K"), std::string::npos) << R.Out;
    // Run with a single job as well, so the count must not depend on several workers being in use.
    R = OnTerminal({Now, "--jobs=1", Dir});
    EXPECT_NE(R.Out.find("/210 forms"), std::string::npos) << R.Out;

    R = tooltest::Tool({"lint", Now, Dir});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "");
    fs::remove_all(Dir);
}

} // namespace

namespace
{

// Forms under the work folder that keep what the platform does not model, and one that keeps nothing.
struct TKeptForms
{
    // Name must differ between tests, since the path holds no process id and the constructor
    // empties the folder. The forms stay there after the test.
    std::string Dir;
    explicit TKeptForms(const std::string& Name, int Many = 0)
        : Dir(std::string(KORVANE_WORK_DIR) + "/kept_" + Name)
    {
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        Write("a-property.dfm", "object frmA: TForm\n  Caption = 'A'\n  Fancy = True\nend\n");
        Write("b-nothing.dfm", "object frmB: TForm\n  Caption = 'B'\nend\n");
        Write("c-class.dfm", "object frmC: TForm\n  Glow = 2\n  object edtCode: TFancyEdit\n    Left = 16\n"
                             "  end\nend\n");
        for (int I = 0; I < Many; ++I)
            Write("m" + std::to_string(100 + I) + ".dfm", "object frmM: TForm\n  Fancy = True\nend\n");
    }
    void Write(const std::string& Name, const std::string& Text) const
    {
        // The unnamed stream closes at the end of the statement, so the form is complete before a
        // run reads it.
        std::ofstream(Dir + "/" + Name) << Text;
    }
    TRun Lint(std::vector<std::string> Args) const
    {
        // Args is taken by value, so the subcommand goes into this call's own copy. The run starts
        // in Dir, which is why the tests can name "." and expect paths that begin with "./".
        Args.insert(Args.begin(), "lint");
        return tooltest::ToolIn(Dir, Args);
    }
};

// The other commands' line a file, in path order whatever the jobs; --verbose adds a line each thing.
TEST(LintKept, ToldOnStderrALineAFileInPathOrder)
{
    const TKeptForms Forms("lines");
    // One line for each form that kept something, with its counts by kind. b-nothing.dfm kept
    // nothing and is left out.
    const std::string Summary =
        "korvane: ./a-property.dfm: kept 1 unknown property as read (--verbose lists each)\n"
        "korvane: ./c-class.dfm: kept 1 unknown property and 1 object of an unknown class as read "
        "(--verbose lists each)\n";
    // The same summary lines without the hint, each followed by its items with line and path. The
    // object of the unknown class is also told as what it was read as, a TPanel.
    const std::string Verbose =
        "korvane: ./a-property.dfm: kept 1 unknown property as read\n"
        "./a-property.dfm:3: kept frmA.Fancy: unknown property\n"
        "korvane: ./c-class.dfm: kept 1 unknown property and 1 object of an unknown class as read\n"
        "./c-class.dfm:2: kept frmC.Glow: unknown property\n"
        "./c-class.dfm:3: kept frmC.edtCode: object of unknown class TFancyEdit (read as TPanel)\n";
    const struct
    {
        std::vector<std::string> Args;
        std::string Err;
    } Cases[] = {
        {{"."}, Summary},
        {{"--jobs", "4", "."}, Summary},
        {{"--verbose", "."}, Verbose},
        {{"--verbose", "--jobs", "4", "."}, Verbose},
        {{"b-nothing.dfm"}, ""},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Args[0] + " " + C.Args.back());
        const TRun R = Forms.Lint(C.Args);
        // Things kept are not findings: they change neither stdout nor the status.
        EXPECT_EQ(R.Status, 0);
        EXPECT_EQ(R.Out, "");
        EXPECT_EQ(R.Err, C.Err);
    }
    const TRun Strict = Forms.Lint({"--strict", "."});
    EXPECT_EQ(Strict.Status, 2);
    EXPECT_NE(Strict.Err.find("./a-property.dfm:3: Error reading frmA.Fancy"), std::string::npos)
        << Strict.Err;
    // Under --strict an unknown property is an error, so nothing is kept and no such line may
    // appear.
    EXPECT_EQ(Strict.Err.find("kept"), std::string::npos) << Strict.Err;
}

// Past the first files, the rest are counted in one line; --verbose still tells every file.
TEST(LintKept, ManyFilesEndInOneLineForTheRest)
{
    // The 25 extra forms are m100.dfm to m124.dfm. With a-property.dfm and c-class.dfm that makes
    // 27 forms that keep something. The numbers all have three digits, so path order is also
    // number order.
    const TKeptForms Forms("many", 25);
    const TRun R = Forms.Lint({"."});
    EXPECT_EQ(R.Status, 0);
    const std::size_t Lines = static_cast<std::size_t>(std::count(R.Err.begin(), R.Err.end(), '\n'));
    // Twenty forms get their own line and one more line covers the rest, 27 - 20 = 7.
    EXPECT_EQ(Lines, 21u) << R.Err;
    const std::string Last =
        "korvane: 7 more files: kept 7 unknown properties as read (--verbose lists each)\n";
    ASSERT_GE(R.Err.size(), Last.size());
    EXPECT_EQ(R.Err.substr(R.Err.size() - Last.size()), Last);
    // The twenty are a-property, c-class and the eighteen from m100 to m117, so m118 is the first
    // that is only counted.
    EXPECT_NE(R.Err.find("./m117.dfm: kept"), std::string::npos);
    EXPECT_EQ(R.Err.find("./m118.dfm"), std::string::npos);

    const TRun Verbose = Forms.Lint({"--verbose", "--jobs", "4", "."});
    // Each of the 27 forms has a summary line and at least one item line, which makes 54. The one
    // more is the second item of c-class.dfm, so 55 in all.
    EXPECT_EQ(std::count(Verbose.Err.begin(), Verbose.Err.end(), '\n'), 2 * 27 + 1) << Verbose.Err;
    EXPECT_EQ(Verbose.Err.find("more files"), std::string::npos);
}

// As data: JSON lists each file that kept something with its items (the key only when one did); SARIF
// gives a note each, placed where it was read, that leaves the run successful.
TEST(LintKept, JsonAndSarifCarryItAsData)
{
    const TKeptForms Forms("data");
    const json Doc = Document("lint", Forms.Lint({"--json", "--jobs", "4", "."}).Out);
    ASSERT_EQ(Doc["kept"].size(), 2u);
    // The doubled braces around the item matter: nlohmann reads a list of pairs that each begin
    // with a string as an object, and the further pair makes "items" an array holding that one
    // object.
    EXPECT_EQ(
        Doc["kept"][0],
        (json{
            {"file", "./a-property.dfm"},
            {"items",
             {{{"line", 3}, {"path", "frmA.Fancy"}, {"kind", "property"}, {"what", "unknown property"}}}}}));
    EXPECT_EQ(Doc["kept"][1]["file"], "./c-class.dfm");
    EXPECT_EQ(Doc["kept"][1]["items"][1]["kind"], "class");
    EXPECT_EQ(Doc["kept"][1]["items"][1]["line"], 3);
    EXPECT_FALSE(Document("lint", Forms.Lint({"--json", "b-nothing.dfm"}).Out).contains("kept"));

    const json Log = Document("sarif", Forms.Lint({"--sarif", "."}).Out);
    const json& Invocation = Log["runs"][0]["invocations"][0];
    // Unreadable files use the same list of notifications but make this false. Here the level
    // "note" and the id "kept" mark entries that are no failure.
    EXPECT_EQ(Invocation["executionSuccessful"], true);
    const json& Notes = Invocation["toolExecutionNotifications"];
    // One note for each item, not for each file: one from a-property.dfm and two from c-class.dfm.
    ASSERT_EQ(Notes.size(), 3u);
    for (const json& N : Notes)
    {
        EXPECT_EQ(N["level"], "note");
        EXPECT_EQ(N["descriptor"]["id"], "kept");
    }
    EXPECT_EQ(Notes[1]["message"]["text"], "kept frmC.Glow: unknown property");
    EXPECT_EQ(Notes[1]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"], "./c-class.dfm");
    EXPECT_EQ(Notes[1]["locations"][0]["physicalLocation"]["region"]["startLine"], 2);
    EXPECT_EQ(Notes[2]["properties"]["kind"], "class");
    const json Clean = Document("sarif", Forms.Lint({"--sarif", "b-nothing.dfm"}).Out);
    EXPECT_FALSE(Clean["runs"][0]["invocations"][0].contains("toolExecutionNotifications"));
}

} // namespace
