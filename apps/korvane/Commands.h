#pragma once
// Each command adds its subcommand, with its options, to the tool and hands back how to run it.
//
// Conventions every command follows (main.cpp and the tests hold them to it):
// - Help: fill in TCommand::Help. main.cpp puts it at the end of the command's --help and of
//   `korvane help COMMAND` as
//       Exit status: 0 ..., 1 ..., 2 ...
//       Examples:
//         korvane COMMAND ...
//   (A command that sets its own footer instead keeps it; it must hold both parts.)
// - Errors: throw TUsageError (Common.h) with a message saying what was wrong; main.cpp prints it as
//   "korvane: MESSAGE" on stderr and exits 2. Argument parsing errors get the same prefix.
// - Standard input: a FORM argument of "-" reads the form from standard input (LoadForm does it).
// - Reading: a command that reads a form takes AddReadOptions (Common.h) and reads with LoadForm, which
//   keeps what the platform does not model unless --strict and tells it on stderr in one line.
// - Exit status: ExitPassed (0), ExitFailed (1: the form or check failed), ExitUsage (2).
#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvane::tool
{

struct TCommandHelp
{
    TCommandHelp(std::string AExitStatus = {}, std::vector<std::string> AExamples = {},
                 std::string ANotes = {})
        : ExitStatus(std::move(AExitStatus)), Examples(std::move(AExamples)), Notes(std::move(ANotes))
    {
    }
    std::string ExitStatus;            // "0 passed, 1 failed, 2 usage error or unreadable form file"
    std::vector<std::string> Examples; // whole command lines, starting "korvane "
    std::string Notes;                 // optional lines shown before the exit status
};

struct TCommand
{
    TCommand(CLI::App* ASub, std::function<int()> ARun, TCommandHelp AHelp = {})
        : Sub(ASub), Run(std::move(ARun)), Help(std::move(AHelp))
    {
    }
    CLI::App* Sub = nullptr;
    std::function<int()> Run; // the exit status
    TCommandHelp Help;
};

// The footer main.cpp gives a command: Notes, "Exit status: ..." and "Examples:".
std::string HelpFooter(const TCommandHelp& Help);

TCommand AddValidateCommand(CLI::App& App);
TCommand AddRulesCommand(CLI::App& App);
TCommand AddLintCommand(CLI::App& App);
TCommand AddRuleCommand(CLI::App& App);
TCommand AddExpressionCommand(CLI::App& App);
TCommand AddRunCommand(CLI::App& App);
TCommand AddEditCommand(CLI::App& App);
TCommand AddConvertCommand(CLI::App& App);

} // namespace korvane::tool
