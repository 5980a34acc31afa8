#pragma once
// The argument parser's errors in the tool's own words, and the checks its options use.
#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::tool
{

// An option's value must be one of Words: "--threshold must be none, warning or error, not 'high'".
CLI::Validator OneOf(std::vector<std::string> Words);
// A whole number in [Min, Max]: "--jobs must be between 1 and 1024".
CLI::Validator Between(int Min, int Max);

// "no command 'vaildate' (did you mean 'validate'?)" when the first words of Args do not name a command;
// empty when they do.
std::string UnknownCommand(const CLI::App& App, const std::vector<std::string>& Args);
// One line for a parse error App.parse raised: "validate: no option '--thresold' (did you mean ...)".
std::string ParseErrorText(const CLI::App& App, const CLI::ParseError& E);
// Message as one line a few hundred characters long at most: control characters escaped.
std::string OneLine(std::string_view Message);

} // namespace korvane::tool
