// The documentation runs as written: every "$ korvane" run of examples/README.md prints what the page
// shows, the README's tool lines run, and its code snippet is the example program that is built here.
#include <cctype>
#include <sstream>

#include "tests/apps/JsonSchema.h"
#include "tests/apps/ToolRunner.h"

namespace
{

using tooltest::Quote;
using tooltest::ReadFile;
using tooltest::Shell;
using tooltest::TRun;

const std::string Root = KORVANE_SOURCE_ROOT;

// The documented lines name files from the repository root and may write some (`-o signup.bin`): they run
// in a folder of the build tree that shows the root's examples and tests through links.
const std::string& DocDir()
{
    static const std::string Dir = []
    {
        const std::string D = KORVANE_WORK_DIR;
        Shell("mkdir -p " + Quote(D) + " && cd " + Quote(D) + " && for F in examples tests; do ln -sfn " +
              Quote(Root) + "/$F $F; done");
        return D;
    }();
    return Dir;
}

struct TDocRun
{
    std::string Name;                  // from the heading above the run
    std::string Command;               // as the page shows it, continuation lines joined
    std::vector<std::string> Expected; // "..." stands for any lines
};

void PrintTo(const TDocRun& Run, std::ostream* Out)
{
    *Out << "$ " << Run.Command;
}

std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> L;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        L.push_back(Line);
    return L;
}

std::string TestName(const std::string& Heading, std::vector<TDocRun>& Runs)
{
    std::string Name;
    bool Upper = true;
    for (char C : Heading)
    {
        if (!std::isalnum(static_cast<unsigned char>(C)))
        {
            Upper = true;
            continue;
        }
        Name += Upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(C))) : C;
        Upper = false;
    }
    int Same = 0;
    for (const TDocRun& R : Runs)
        Same += R.Name.rfind(Name, 0) == 0;
    return Same ? Name + std::to_string(Same + 1) : Name;
}

// Each "$ korvane ..." line in a code block, with the lines after it up to the next run or the block's end.
std::vector<TDocRun> DocRuns(const std::string& Page)
{
    std::vector<TDocRun> Runs;
    std::string Heading = "Run";
    bool InBlock = false;
    TDocRun* Current = nullptr;
    bool Continued = false;
    for (const std::string& Line : Lines(ReadFile(Page)))
    {
        if (Line.rfind("```", 0) == 0)
        {
            InBlock = !InBlock;
            Current = nullptr;
            continue;
        }
        if (!InBlock)
        {
            if (Line.rfind("#", 0) == 0) Heading = Line.substr(Line.find_first_not_of("# "));
            continue;
        }
        if (Continued)
        {
            Current->Command += " " + Line.substr(Line.find_first_not_of(' '));
        }
        else if (Line.rfind("$ korvane ", 0) == 0)
        {
            Runs.push_back({TestName(Heading, Runs), Line.substr(2), {}});
            Current = &Runs.back();
        }
        else if (Current)
        {
            Current->Expected.push_back(Line);
            continue;
        }
        else
            continue;
        Continued = !Current->Command.empty() && Current->Command.back() == '\\';
        if (Continued) Current->Command.pop_back();
    }
    return Runs;
}

// Expected lines against the output; "..." matches any number of lines.
bool Matches(const std::vector<std::string>& Expected, const std::vector<std::string>& Actual,
             std::size_t E = 0, std::size_t A = 0)
{
    if (E == Expected.size()) return A == Actual.size();
    if (Expected[E] == "...")
    {
        for (std::size_t Skip = A; Skip <= Actual.size(); ++Skip)
            if (Matches(Expected, Actual, E + 1, Skip)) return true;
        return false;
    }
    return A < Actual.size() && Expected[E] == Actual[A] && Matches(Expected, Actual, E + 1, A + 1);
}

// As from the repository root, "korvane" being the built tool.
TRun RunAsDocumented(const std::string& Command)
{
    return Shell("cd " + Quote(DocDir()) + " && " + Quote(KORVANE_TOOL) + Command.substr(7) + " 2>&1");
}

class ExamplesReadme : public ::testing::TestWithParam<TDocRun>
{
};

TEST_P(ExamplesReadme, RunPrintsWhatThePageShows)
{
    TRun R = RunAsDocumented(GetParam().Command);
    EXPECT_TRUE(R.Status >= 0 && R.Status <= 2) << R.Status;
    std::string Shown;
    for (const std::string& L : GetParam().Expected)
        Shown += L + "\n";
    EXPECT_TRUE(Matches(GetParam().Expected, Lines(R.Out))) << "$ " << GetParam().Command << "\npage:\n"
                                                            << Shown << "actual:\n"
                                                            << R.Out;
    // The page's JSON documents fit their schemas too.
    std::istringstream Words(GetParam().Command);
    std::string Tool, Command, Word;
    Words >> Tool >> Command;
    bool Json = false;
    while (Words >> Word)
        Json = Json || Word == "--json";
    if (Json) tooltest::Document(Command, R.Out);
}

INSTANTIATE_TEST_SUITE_P(Runs, ExamplesReadme, ::testing::ValuesIn(DocRuns(Root + "/examples/README.md")),
                         [](const auto& Info) { return Info.param.Name; });

TEST(Readme, EveryPageHasRunsAndEachUsedFileExists)
{
    const std::vector<TDocRun> Runs = DocRuns(Root + "/examples/README.md");
    EXPECT_GE(Runs.size(), 5u);
    for (const TDocRun& R : Runs)
    {
        std::istringstream Words(R.Command);
        for (std::string Word; Words >> Word;)
        {
            if (Word.size() > 4 && Word.substr(Word.size() - 4) == ".dfm")
            {
                EXPECT_FALSE(ReadFile(Root + "/" + Word).empty()) << Word << " in: " << R.Command;
            }
        }
    }
}

// Lines that need a display (edit, run, --gui) or would change the repository's files (rule and
// expression edits without --dry-run) are not run here.
bool RunsHere(const std::string& Line)
{
    auto Has = [&](const char* Word) { return (" " + Line + " ").find(Word) != std::string::npos; };
    if (Has(" edit ") || Has(" run ") || Has(" --gui ")) return false;
    if ((Line.rfind("korvane rule ", 0) == 0 || Line.rfind("korvane expression ", 0) == 0) &&
        !Has(" --dry-run "))
        return false;
    return true;
}

// The README's tool lines (a shell block, no output shown) run: exit 0 or 1, nothing on stderr but the one
// line that tells what a real form's read kept.
TEST(Readme, ToolLinesRun)
{
    int Count = 0;
    bool InBlock = false;
    for (const std::string& Line : Lines(ReadFile(Root + "/README.md")))
    {
        if (Line.rfind("```", 0) == 0)
            InBlock = !InBlock;
        else if (InBlock && Line.rfind("korvane ", 0) == 0 && RunsHere(Line))
        {
            SCOPED_TRACE(Line);
            ++Count;
            TRun R = Shell("cd " + Quote(DocDir()) + " && " + Quote(KORVANE_TOOL) + Line.substr(7));
            EXPECT_TRUE(R.Status == 0 || R.Status == 1) << R.Status << R.Err;
            const bool KeptLine = R.Err.rfind("korvane: ", 0) == 0 &&
                                  R.Err.find(": kept ") != std::string::npos &&
                                  R.Err.find('\n') + 1 == R.Err.size();
            if (!KeptLine)
            {
                EXPECT_EQ(R.Err, "");
            }
        }
    }
    EXPECT_GE(Count, 2);
}

// The README's program is examples/downstream/main.cpp, word for word, and that program runs as shown.
TEST(Readme, TheSnippetIsTheExampleProgramAndItRuns)
{
    const std::string Program = ReadFile(Root + "/examples/downstream/main.cpp");
    ASSERT_FALSE(Program.empty());
    EXPECT_NE(ReadFile(Root + "/README.md").find("```cpp\n" + Program + "```\n"), std::string::npos)
        << "README.md does not show examples/downstream/main.cpp as it is";
    TRun R = Shell("cd " + Quote(Root) + " && " + Quote(KORVANE_SIGNUP_CHECK) + " examples/signup.dfm");
    EXPECT_EQ(R.Status, 1) << R.Err;
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out, "not valid: Date of birth\n"
                     "not valid: Start\n"
                     "not valid: Budget\n"
                     "not valid: Age\n"
                     "not valid: Country\n"
                     "failed\n");
}

// The README's second program, which handles a run's outcome itself, is examples/report/main.cpp.
TEST(Readme, TheReportSnippetIsItsExampleProgramAndItRuns)
{
    const std::string Program = ReadFile(Root + "/examples/report/main.cpp");
    ASSERT_FALSE(Program.empty());
    EXPECT_NE(ReadFile(Root + "/README.md").find("```cpp\n" + Program + "```\n"), std::string::npos)
        << "README.md does not show examples/report/main.cpp as it is";
    TRun R = Shell("cd " + Quote(Root) + " && " + Quote(KORVANE_REPORT_CHECK) + " examples/signup.dfm");
    EXPECT_EQ(R.Status, 1) << R.Err;
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out,
              "edtName: The field Name expects text with a minimum length of 2 characters.\n"
              "edtBirth: The value  for Date of birth is not a valid date in the format dd/mm/yyyy.\n"
              "edtStart: The value  for Start is not a valid date and time in the format dd/mm/yyyy hh:nn.\n"
              "edtAlarm: The value  for Reminder is not a valid time in the format hh:nn.\n"
              "edtBudget: The value  for Budget is not a valid floating point value.\n"
              "edtAge: The value 17 for Age is less than the minimum value of 18.\n"
              "cmbCountry: A value for cmbCountry should be chosen from the list.\n");
}

#ifdef KORVANE_SIGNUP_WINDOW
// The Qt application example: its own QApplication and main window, the form validated from a button,
// and the application's quit closes the form's window instead of being cancelled by it.
TEST(QtApplicationExample, ValidatesFromItsButtonAndQuitsCleanly)
{
    TRun R = Shell("cd " + Quote(Root) + " && QT_QPA_PLATFORM=offscreen " + Quote(KORVANE_SIGNUP_WINDOW) +
                   " examples/signup.dfm --self-test");
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, "information box shown\n"
                     "warning box shown\n"
                     "error box shown\n"
                     "failed\n"
                     "quit with the form closed\n");
}
#endif

} // namespace
