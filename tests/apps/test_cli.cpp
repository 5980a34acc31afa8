// The tool as its users expect a command-line program to behave: help with exit status and examples,
// every error prefixed "korvane:", "-" for standard input, no abort or hang without a display.
#include <algorithm>
#include <sstream>

#include "tests/apps/ToolRunner.h"
#include <korvane/package/Version.h>

namespace
{

using tooltest::ReadFile;
using tooltest::Tool;
using tooltest::TRun;

const std::string Signup = KORVANE_EXAMPLES "/signup.dfm";

// A final newline adds no empty entry and empty text gives no lines at all, so an empty result
// means that nothing was printed.
std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> L;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        L.push_back(Line);
    return L;
}

// The commands a help text lists under "Commands:".
std::vector<std::string> Listed(const std::string& Help)
{
    std::vector<std::string> Names;
    bool InList = false;
    for (const std::string& Line : Lines(Help))
    {
        // The heading only switches collecting on and a blank line switches it off, so other
        // sections of the help are not read as commands. From "  rules  Lists them" the name is
        // cut after the two-space indent and up to the next space, giving "rules"; a line with no
        // further space is taken to its end.
        if (Line == "Commands:")
            InList = true;
        else if (Line.empty())
            InList = false;
        else if (InList)
            Names.push_back(Line.substr(2, Line.find(' ', 2) - 2));
    }
    return Names;
}

// Tool quotes each argument, so "rule add" has to be split first or it would reach the program as
// one word.
std::vector<std::string> Words(const std::string& Text)
{
    std::vector<std::string> W;
    std::istringstream In(Text);
    for (std::string Word; In >> Word;)
        W.push_back(Word);
    return W;
}

// Every command `korvane help` lists, and the commands of those ("rule add"), so that a command added
// later is held to the same conventions.
std::vector<std::string> ListedCommands()
{
    std::vector<std::string> Names = Listed(Tool({"help"}).Out);
    // Names grows while it is walked, so the loop goes by index and reads the size again each
    // turn; iterators would be invalidated by push_back. Appended names are visited in their turn,
    // which reaches commands at any depth, and the walk ends once no help text lists further ones.
    for (std::size_t I = 0; I < Names.size(); ++I)
    {
        std::vector<std::string> Args = Words(Names[I]);
        Args.insert(Args.begin(), "help");
        for (const std::string& Nested : Listed(Tool(Args).Out))
            Names.push_back(Names[I] + " " + Nested);
    }
    return Names;
}

TEST(Cli, HelpListsTheCommandsAndEachCommandsHelpGivesItsExitStatusAndExamples)
{
    TRun Top = Tool({"help"});
    EXPECT_EQ(Top.Status, 0);
    EXPECT_EQ(Top.Err, "");
    EXPECT_EQ(Tool({"--help"}).Out, Top.Out);
    const std::vector<std::string> Names = ListedCommands();
    // These names also guard the loop below: if the list were read as empty, the loop would check
    // nothing and still pass.
    for (const char* Expected : {"validate", "rules", "help"})
        EXPECT_NE(std::find(Names.begin(), Names.end(), Expected), Names.end()) << Top.Out;
    for (const std::string& Name : Names)
    {
        SCOPED_TRACE(Name);
        std::vector<std::string> Args = Words(Name);
        Args.insert(Args.begin(), "help");
        TRun Help = Tool(Args);
        EXPECT_EQ(Help.Status, 0);
        EXPECT_NE(Help.Out.find("Usage: korvane " + Name), std::string::npos) << Help.Out;
        EXPECT_NE(Help.Out.find("Exit status: 0"), std::string::npos) << Help.Out;
        // The line break and indent are part of the match, so the first example itself has to
        // start with this very command.
        EXPECT_NE(Help.Out.find("Examples:\n  korvane " + Name), std::string::npos) << Help.Out;
        // Both ways of asking have to print the same text: for "rule add" the arguments change
        // from "help rule add" to "rule add --help".
        if (Name != "help")
        {
            Args.erase(Args.begin());
            Args.push_back("--help");
            EXPECT_EQ(Tool(Args).Out, Help.Out);
        }
    }
}

// Roff source as the text it shows: escaped hyphens and backslashes plain again.
std::string Unroff(const std::string& Text)
{
    std::string Out;
    for (std::size_t I = 0; I < Text.size(); ++I)
    {
        if (Text[I] == '\\' && I + 1 < Text.size())
        {
            const char Next = Text[++I];
            if (Next == '-') Out += '-';
            if (Next == 'e') Out += '\\';
            if (Next == 'f' && I + 1 < Text.size()) ++I; // a font change
            continue;
        }
        Out += Text[I];
    }
    return Out;
}

// The man page is made from the commands' own definitions: each command's usage line is in the
// synopsis, and its part of the page has every option, the exit status and the examples its help gives.
TEST(Cli, TheManPageDescribesEveryCommandAsItsHelpDoes)
{
    TRun Man = Tool({"help", "--man"});
    ASSERT_EQ(Man.Status, 0);
    EXPECT_EQ(Man.Err, "");
    ASSERT_EQ(Man.Out.rfind(".TH KORVANE 1 ", 0), 0u) << Man.Out;
    const std::string Page = Unroff(Man.Out);
    const std::size_t Synopsis = Page.find(".SH SYNOPSIS\n"), Description = Page.find(".SH DESCRIPTION\n");
    ASSERT_LT(Synopsis, Description);
    const std::string Usages = Page.substr(Synopsis, Description - Synopsis);
    for (const std::string& Name : ListedCommands())
    {
        SCOPED_TRACE(Name);
        std::vector<std::string> Args = Words(Name);
        Args.insert(Args.begin(), "help");
        const std::string Help = Tool(Args).Out;
        const std::size_t Start = Page.find(".SS \"korvane " + Name + "\"\n");
        ASSERT_NE(Start, std::string::npos);
        const std::string Part = Page.substr(Start, Page.find(".SS ", Start + 1) - Start);
        int Options = 0;
        for (const std::string& Line : Lines(Help))
        {
            if (Line.rfind("Usage: ", 0) == 0)
            {
                EXPECT_NE(Usages.find("\n" + Line.substr(7) + "\n"), std::string::npos) << Line;
            }
            else if (Line.rfind("  -", 0) == 0)
            {
                const std::string Names = Line.substr(2, Line.find(' ', 2) - 2); // "-o,--output"
                EXPECT_NE(Part.find(".TP\n" + Names), std::string::npos) << Names << "\n" << Part;
                ++Options;
            }
            else if (Line.rfind("Exit status: ", 0) == 0)
            {
                EXPECT_NE(Part.find("Exit status: " + Line.substr(13) + "\n"), std::string::npos) << Line;
            }
            else if (Line.rfind("  korvane ", 0) == 0) // an example
            {
                EXPECT_NE(Part.find("\n" + Line.substr(2) + "\n"), std::string::npos) << Line;
            }
        }
        EXPECT_GE(Options, 1) << Help;
    }
}

TEST(Cli, VersionIsTheProjects)
{
    TRun R = Tool({"--version"});
    EXPECT_EQ(R.Status, 0);
    // The whole output is compared, so any extra text on stdout fails as well.
    EXPECT_EQ(R.Out, "korvane " + std::string(korvane::Version) + "\n");
}

// Name becomes part of the test's name, so it must be unique and made of letters and digits only.
struct TErrorCase
{
    const char* Name;
    std::vector<std::string> Args;
    const char* Says; // part of the first line
};

class CliErrors : public ::testing::TestWithParam<TErrorCase>
{
};

// Every usage error is one "korvane: " line (and a pointer to the help), exit status 2, nothing on stdout.
TEST_P(CliErrors, StartWithTheToolsNameAndExitTwo)
{
    TRun R = Tool(GetParam().Args);
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Out, "");
    const std::vector<std::string> Err = Lines(R.Err);
    // Fatal, because Err[0] is read further down.
    ASSERT_FALSE(Err.empty());
    // Searching backwards from position 0 can match only at the start of the line, so a prefix
    // further in does not count.
    for (const std::string& Line : Err)
        EXPECT_EQ(Line.rfind("korvane: ", 0), 0u) << R.Err;
    EXPECT_NE(Err[0].find(GetParam().Says), std::string::npos) << R.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliErrors,
    ::testing::Values(TErrorCase{"NoCommand", {}, "a command is required"},
                      TErrorCase{"UnknownOption", {"--bogus"}, "--bogus"},
                      TErrorCase{"UnknownCommand", {"bogus"}, "bogus"},
                      TErrorCase{"HelpOnAnUnknownCommand",
                                 {"help", "bogus"},
                                 "no command 'bogus' (run 'korvane help' for the list)"},
                      TErrorCase{
                          "HelpOnAnUnknownNestedCommand", {"help", "rules", "x"}, "no command 'rules x'"},
                      TErrorCase{"MissingForm", {"validate"}, "FORM is required"},
                      TErrorCase{"BadChoice", {"validate", Signup, "--threshold", "high"}, "--threshold"},
                      TErrorCase{"UnknownOptionOfACommand", {"rules", Signup, "--bogus"}, "--bogus"},
                      TErrorCase{"MissingFile", {"rules", "/nonexistent/form.dfm"}, "/nonexistent/form.dfm"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TWordedCase
{
    const char* Name;
    std::vector<std::string> Args;
    std::string Err; // the whole of stderr
};

class CliWordsItsErrors : public ::testing::TestWithParam<TWordedCase>
{
};

// The parser's faults in the tool's words, one line each, the nearest command or option suggested.
TEST_P(CliWordsItsErrors, AsOneLine)
{
    TRun R = Tool(GetParam().Args);
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Err, GetParam().Err);
}

const std::string BrokenSays =
    "examples/broken-signup.dfm:170: Error reading frmSignup.Korvane1.Component: 'x' is not a valid integer "
    "value\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, CliWordsItsErrors,
    ::testing::Values(
        TWordedCase{"MistypedCommand",
                    {"vaildate", "x"},
                    "korvane: no command 'vaildate' (did you mean 'validate'?)\n"},
        TWordedCase{"UnknownCommand", {"bogus"}, "korvane: no command 'bogus' (run 'korvane help')\n"},
        TWordedCase{
            "MistypedNestedCommand", {"rule", "ad"}, "korvane: no command 'rule ad' (did you mean 'add'?)\n"},
        TWordedCase{"MistypedOption",
                    {"validate", Signup, "--thresold", "x"},
                    "korvane: validate: no option '--thresold' (did you mean '--threshold'?)\n"},
        TWordedCase{"UnknownOption", {"--bogus"}, "korvane: no option '--bogus' (run 'korvane help')\n"},
        TWordedCase{
            "OutOfRange", {"lint", "--jobs", "0", "x"}, "korvane: lint: --jobs must be between 1 and 1024\n"},
        TWordedCase{"HugeNumber",
                    {"lint", "--jobs", std::string(400, '9'), "x"},
                    "korvane: lint: --jobs must be between 1 and 1024\n"},
        TWordedCase{"NotAChoice",
                    {"validate", Signup, "--threshold", "high"},
                    "korvane: validate: --threshold must be none, warning or error, not 'high'\n"},
        TWordedCase{
            "MissingValue", {"validate", Signup, "--set"}, "korvane: validate: --set needs NAME=TEXT\n"},
        TWordedCase{
            "MissingForm", {"rules"}, "korvane: rules: FORM is required (run 'korvane help rules')\n"},
        TWordedCase{"ExtraArgument",
                    {"rules", Signup, "more.dfm"},
                    "korvane: rules: unexpected argument 'more.dfm' (run 'korvane help rules')\n"},
        // The parser starts the command named after the first as well: told as with every command built.
        TWordedCase{"ACommandNamedAfterAnother",
                    {"validate", Signup, "rules"},
                    "korvane: validate: FORM is required (run 'korvane help validate')\n"},
        TWordedCase{"NameWithANewline",
                    {"validate", Signup, "--check", "chk\nAgree"},
                    "korvane: the form holds no control named 'chk\\nAgree'\n"},
        TWordedCase{"HugeName",
                    {"validate", Signup, "--component", std::string(117 * 1024, 'K')},
                    "korvane: the form holds no TKorvane component named '" + std::string(80, 'K') +
                        "...'\n"},
        TWordedCase{"HugeAssignment",
                    {"validate", Signup, "--set", std::string(117 * 1024, 'e')},
                    "korvane: --set expects NAME=VALUE, got '" + std::string(80, 'e') + "...'\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A file that cannot be read, or a form that cannot, is told the same way by every command.
TEST(Cli, ReadErrorsArePlacedTheSameInEveryCommand)
{
    const std::vector<std::vector<std::string>> Commands = {
        {"validate"}, {"rules"}, {"convert"}, {"lint"}, {"rule", "remove", "FORM", "edtAge"}};
    for (std::vector<std::string> Args : Commands)
    {
        SCOPED_TRACE(Args[0]);
        const bool Named = Args.size() > 1;
        auto With = [&](const std::string& Form)
        {
            std::vector<std::string> A = Args;
            if (Named)
                A[2] = Form;
            else
                A.push_back(Form);
            return A;
        };
        TRun Missing = Tool(With("/nonexistent/form.dfm"));
        EXPECT_EQ(Missing.Status, 2);
        EXPECT_EQ(Missing.Err, "korvane: /nonexistent/form.dfm: No such file or directory\n");
        if (Args[0] != "lint") // which searches a folder
        {
            TRun Folder = Tool(With(KORVANE_EXAMPLES));
            EXPECT_EQ(Folder.Status, 2);
            EXPECT_EQ(Folder.Err, "korvane: " KORVANE_EXAMPLES ": Is a directory\n");
        }
        if (Named) continue;      // an edit reads a named file only
        if (Args[0] != "convert") // which reads values without knowing what they are for
        {
            TRun Bad = tooltest::ToolIn(KORVANE_SOURCE_ROOT, With("examples/broken-signup.dfm"));
            EXPECT_EQ(Bad.Status, 2);
            EXPECT_EQ(Bad.Err, "korvane: " + BrokenSays);
        }
        TRun Input = Tool(With("-"), "object Form1: TForm1\n  Caption = 'x\nend\n");
        EXPECT_EQ(Input.Status, 2);
        EXPECT_EQ(Input.Err, "korvane: <stdin>:2: Error reading Form1.Caption: Unterminated string\n");
    }
}

TEST(Cli, TheParsersMessagesAreNotAllTheSame)
{
    // Asking for help is no error; a bad option is not a missing command.
    EXPECT_EQ(Tool({"help"}).Status, 0);
    // The messages for a missing command and a missing form both contain "required", so its
    // absence here shows that the bad option was not reported as one of those.
    TRun Bogus = Tool({"--bogus"});
    EXPECT_EQ(Bogus.Err.find("required"), std::string::npos) << Bogus.Err;
}

TEST(Cli, DashReadsTheFormFromStandardInput)
{
    const std::string Text = ReadFile(Signup);
    for (const std::vector<std::string>& Args :
         {std::vector<std::string>{"rules"}, {"validate", "--set", "edtName=ada", "--threshold", "warning"}})
    {
        std::vector<std::string> FromFile = Args, FromInput = Args;
        FromFile.insert(FromFile.begin() + 1, Signup);
        FromInput.insert(FromInput.begin() + 1, "-");
        TRun File = Tool(FromFile);
        TRun Input = Tool(FromInput, Text);
        EXPECT_EQ(Input.Status, File.Status) << Args[0];
        EXPECT_EQ(Input.Out, File.Out) << Args[0];
        EXPECT_EQ(Input.Err, File.Err) << Args[0];
    }
    // Errors in a form from standard input say where it came from.
    TRun Broken = Tool({"rules", "-"}, "object Form1: TForm1\n  Caption = 'x\nend\n");
    EXPECT_EQ(Broken.Status, 2);
    EXPECT_NE(Broken.Err.find("korvane: <stdin>:2: "), std::string::npos) << Broken.Err;
}

// A form holding what the platform does not model reads with no option; refused with --strict, the
// message says how to read it.
TEST(Cli, AnUnknownClassOrPropertyIsKeptUnlessStrict)
{
    const std::vector<std::pair<const char*, const char*>> Forms = {
        {"Property", "object Form1: TForm1\n  VendorFlag = False\nend\n"},
        {"Class", "object Form1: TForm1\n  object Grid1: TVendorGrid\n  end\nend\n"},
    };
    for (const auto& [Kind, Text] : Forms)
    {
        SCOPED_TRACE(Kind);
        TRun Strict = Tool({"rules", "-", "--strict"}, Text);
        EXPECT_EQ(Strict.Status, 2);
        EXPECT_EQ(Strict.Err.rfind("korvane: <stdin>:2: Error reading Form1.", 0), 0u) << Strict.Err;
        EXPECT_NE(Strict.Err.find("(read without --strict to keep what this platform does not model)\n"),
                  std::string::npos)
            << Strict.Err;
        // --skip-unknown, from before keeping was the default, is the default.
        for (const std::vector<std::string>& Args :
             {std::vector<std::string>{"rules", "-"},
              std::vector<std::string>{"rules", "-", "--skip-unknown"}})
        {
            SCOPED_TRACE(Args.size());
            TRun Keeping = Tool(Args, Text);
            EXPECT_EQ(Keeping.Err.rfind("korvane: <stdin>: kept 1 ", 0), 0u) << Keeping.Err;
            EXPECT_EQ(Keeping.Err.find("--strict"), std::string::npos) << Keeping.Err;
        }
    }
    // Other faults do not point at the option.
    TRun Other = Tool({"rules", "-", "--strict"}, "object Form1: TForm1\n  Caption = 'x\nend\n");
    EXPECT_EQ(Other.Err.find("--strict"), std::string::npos) << Other.Err;
    // Both at once is a usage error.
    TRun Both = Tool({"rules", "-", "--strict", "--skip-unknown"}, "object Form1: TForm1\nend\n");
    EXPECT_EQ(Both.Status, 2);
    EXPECT_EQ(Both.Err.rfind("korvane: rules: ", 0), 0u) << Both.Err;
}

// Env is put before the tool unquoted, so that the shell runs it as an env command with its own
// arguments.
struct TDisplayCase
{
    const char* Name;
    const char* Env;
    const char* Says;
};

class CliWithoutADisplay : public ::testing::TestWithParam<TDisplayCase>
{
};

// Qt would abort (no display, one that cannot be opened) or wait for ever (offscreen): a usage error.
TEST_P(CliWithoutADisplay, GuiIsAClearErrorNeverAnAbortOrAHang)
{
    // A hang is killed by Shell after a minute and comes back as status -1, so it fails the next
    // check instead of stalling the suite; an abort does not give 2 either.
    TRun R = Tool({"validate", Signup, "--gui"}, "", GetParam().Env);
    EXPECT_EQ(R.Status, 2) << R.Err;
    EXPECT_EQ(R.Out, "");
    const std::vector<std::string> Err = Lines(R.Err);
    ASSERT_EQ(Err.size(), 1u) << R.Err;
    EXPECT_EQ(Err[0].rfind("korvane: --gui: ", 0), 0u) << R.Err;
    EXPECT_NE(Err[0].find("leave out --gui"), std::string::npos) << R.Err;
#ifdef KORVANE_TOOL_HAS_QT
    // The reason is compared only when the tool has Qt; without it the refusal must still have the
    // same prefix and advice.
    EXPECT_NE(Err[0].find(GetParam().Says), std::string::npos) << R.Err;
#endif
}

// The first two cases unset the other variables too, because a desktop session that sets
// WAYLAND_DISPLAY or QT_QPA_PLATFORM would otherwise change which reason is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliWithoutADisplay,
    ::testing::Values(
        TDisplayCase{"NoDisplaySet", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "no display"},
        TDisplayCase{"DisplayThatCannotBeOpened", "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999",
                     "cannot be opened (DISPLAY=:9999)"},
        TDisplayCase{"Offscreen", "env QT_QPA_PLATFORM=offscreen", "QT_QPA_PLATFORM=offscreen"},
        TDisplayCase{"Minimal", "env QT_QPA_PLATFORM=minimal", "QT_QPA_PLATFORM=minimal"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
