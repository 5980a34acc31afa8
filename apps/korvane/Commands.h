#pragma once
// Each command adds its subcommand, with its options, to the tool and hands back how to run it.
#include <CLI/CLI.hpp>
#include <functional>

namespace korvane::tool
{

struct TCommand
{
    CLI::App* Sub = nullptr;
    std::function<int()> Run; // the exit status
};

TCommand AddValidateCommand(CLI::App& App);
TCommand AddRulesCommand(CLI::App& App);
TCommand AddLintCommand(CLI::App& App);

} // namespace korvane::tool
