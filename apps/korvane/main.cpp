// korvane: an application's validation run on a real form file, without a display.
//   korvane validate signup.dfm --set edtAge=17 --threshold warning
//   korvane rules signup.dfm --json
//   korvane help validate
//   korvane convert signup.dfm --to binary -o signup.bin
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/korvane/Cli.h"
#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/Gui.h"
#include "apps/korvane/ManPage.h"
#include <korvane/package/Package.h>
#include <korvane/package/Version.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane::tool
{

std::string HelpFooter(const TCommandHelp& Help)
{
    std::string Text = Help.Notes.empty() ? "" : Help.Notes + "\n";
    Text += "Exit status: " + Help.ExitStatus + ".\n";
    Text += "Examples:";
    for (const std::string& E : Help.Examples)
        Text += "\n  " + E;
    return Text;
}

namespace
{

const char* ToolFooter =
    "Run 'korvane help COMMAND' (or 'korvane COMMAND --help') for a command's options, exit "
    "status and examples.\n"
    "Exit status: 0 passed, 1 failed (the form, or the check asked for), 2 usage error, "
    "unreadable form file or no display.\n"
    "A FORM of '-' reads the form from standard input.\n"
    "Real forms read with no option: what this platform does not model is kept as read and told in one "
    "line on stderr; --verbose lists each thing kept, --strict refuses the form.";

// `korvane help [COMMAND]`: the tool's help, or one command's. Handled before parsing, where a command
// name after "help" would start that command.
int ShowHelp(CLI::App& App, const std::vector<std::string>& Args)
{
    if (Args == std::vector<std::string>{"--man"}) // hidden: the build makes the man page with it
    {
        std::cout << ManPage(App);
        return ExitPassed;
    }
    // "help rule add": a command's own commands are named after it.
    CLI::App* Shown = &App;
    std::string Path = App.get_name(); // the names before the one shown, as its usage line starts
    std::string Named;
    for (const std::string& Name : Args)
    {
        Named += (Named.empty() ? "" : " ") + Name;
        CLI::App* Found = nullptr;
        for (CLI::App* Sub : Shown->get_subcommands({}))
            if (Sub->get_name() == Name) Found = Sub;
        if (!Found)
        {
            std::vector<std::string> Names;
            for (CLI::App* Sub : Shown->get_subcommands({}))
                Names.push_back(Sub->get_name());
            throw TUsageError("no command " + tooling::Quoted(Named) +
                              tooling::DidYouMean(Name, Names, " (run 'korvane help' for the list)"));
        }
        if (Shown != &App) Path += " " + Shown->get_name();
        Shown = Found;
    }
    std::cout << (Shown == &App ? App.help() : Shown->help(Path));
    return ExitPassed;
}

TCommand AddHelpCommand(CLI::App& App)
{
    CLI::App* Help =
        App.add_subcommand("help", "show the commands, or one command's options, exit status and examples");
    Help->add_option("COMMAND", "the command to describe");
    return {Help,
            [&App] { return ShowHelp(App, {}); },
            {"0 shown, 2 unknown command", {"korvane help", "korvane help validate"}}};
}

// Each error a line of its own: several only when a command lists several faults.
int ReportError(const std::string& Message)
{
    const std::string Separator = "\nkorvane: ";
    for (std::size_t Start = 0;;)
    {
        const std::size_t End = Message.find(Separator, Start);
        std::cerr << "korvane: " << OneLine(std::string_view(Message).substr(Start, End - Start)) << "\n";
        if (End == std::string::npos) break;
        Start = End + Separator.size();
    }
    return ExitUsage;
}

// CLI11's messages in the tool's words, with the prefix every error of the tool has.
int ReportParseError(const CLI::App& App, const CLI::ParseError& E)
{
    if (E.get_exit_code() == 0) // --help, --help-all, --version
    {
        App.exit(E, std::cout, std::cerr);
        return ExitPassed;
    }
    return ReportError(ParseErrorText(App, E));
}

std::string CommandNames(const CLI::App& App)
{
    std::string Names;
    for (const CLI::App* S : App.get_subcommands({}))
        Names += (Names.empty() ? "" : ", ") + S->get_name();
    return Names;
}

// The commands in the order `korvane help` lists them; each name is the one its Add function gives.
struct TCommandAdder
{
    std::string_view Name;
    TCommand (*Add)(CLI::App&);
};
constexpr TCommandAdder CommandAdders[] = {
    {"validate", AddValidateCommand},
    {"rules", AddRulesCommand},
    {"lint", AddLintCommand},
    {"rule", AddRuleCommand},
    {"expression", AddExpressionCommand},
    {"run", AddRunCommand},
    {"edit", AddEditCommand},
    {"help", AddHelpCommand},
    {"convert", AddConvertCommand},
};

// The command to build alone, its options the only ones made: Args start with its name and name no
// other command later, which CLI11 would start after it. Null when every command is needed (help, a
// usage error naming the commands, no command).
const TCommandAdder* ChosenCommand(const std::vector<std::string>& Args)
{
    if (Args.empty() || Args.front() == "help") return nullptr;
    const TCommandAdder* Chosen = nullptr;
    for (const TCommandAdder& C : CommandAdders)
        if (C.Name == Args.front()) Chosen = &C;
    if (!Chosen) return nullptr;
    for (std::size_t I = 1; I < Args.size(); ++I)
        for (const TCommandAdder& C : CommandAdders)
            if (C.Name == Args[I]) return nullptr;
    return Chosen;
}

std::vector<TCommand> AddAllCommands(CLI::App& App)
{
    std::vector<TCommand> Commands;
    for (const TCommandAdder& C : CommandAdders)
    {
        Commands.push_back(C.Add(App));
        // A name out of step with its command would build the wrong one alone.
        if (Commands.back().Sub->get_name() != C.Name) std::abort();
    }
    return Commands;
}

// A headless command's status, its output flushed, without the destructors that run at exit: those of
// the class and property tables only give memory back, and cost more than a small form's reading.
// Windowed commands keep the exit Qt expects, as do the sanitizers, which check for leaks then.
int Finish(const std::string& Command, int Status)
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    if (Command != "run" && Command != "edit")
    {
        std::cout.flush();
        std::cerr.flush();
        if (std::fflush(nullptr) == 0) std::_Exit(Status);
    }
#else
    (void)Command;
#endif
    return Status;
}
} // namespace
} // namespace korvane::tool

int main(int argc, char** argv)
{
    using namespace korvane::tool;
    const std::string VersionText = "korvane " + std::string(korvane::Version);
    // The one answer needing neither the commands nor the classes, as CLI11's flag would print it.
    if (argc == 2 && std::string_view(argv[1]) == "--version")
    {
        std::cout << VersionText << "\n";
        return ExitPassed;
    }
    rtl::SetDefaultLanguage(rtl::LanguageFromEnvironment()); // before any thread starts
    korvane::RegisterPackageClasses();
    SetArguments(argc, argv);

    CLI::App App{"korvane: validate a form file as its application would", "korvane"};
    App.set_version_flag("--version", VersionText);
    App.footer(ToolFooter);
    App.get_formatter()->label("SUBCOMMAND", "COMMAND");
    App.get_formatter()->label("SUBCOMMANDS", "COMMANDS");
    App.get_formatter()->label("Subcommands", "Commands");

    std::vector<TCommand> Commands;
    const std::vector<std::string> Args(argv + 1, argv + argc);
    if (const TCommandAdder* Chosen = ChosenCommand(Args))
        Commands.push_back(Chosen->Add(App));
    else
        Commands = AddAllCommands(App);
    for (const TCommand& C : Commands)
    {
        C.Sub->group("Commands");
        for (CLI::App* Nested : C.Sub->get_subcommands({}))
            Nested->group("Commands");
        if (!C.Help.ExitStatus.empty()) C.Sub->footer(HelpFooter(C.Help));
    }

    try
    {
        if (argc > 1 && std::string(argv[1]) == "help") return ShowHelp(App, {argv + 2, argv + argc});
    }
    catch (const TUsageError& E)
    {
        return ReportError(E.what());
    }
    if (std::string Unknown = UnknownCommand(App, Args); !Unknown.empty()) return ReportError(Unknown);
    try
    {
        App.parse(argc, argv);
    }
    catch (const CLI::ParseError& E)
    {
        return ReportParseError(App, E);
    }
    try
    {
        for (const TCommand& C : Commands)
            if (*C.Sub) return Finish(C.Sub->get_name(), C.Run());
        std::cerr << "korvane: a command is required (" << CommandNames(App) << "); run 'korvane help'\n";
        return ExitUsage;
    }
    catch (const std::exception& E)
    {
        return ReportError(E.what());
    }
}
