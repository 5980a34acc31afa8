#pragma once
// The tool's man page, made from the same definitions as its help (`korvane help --man`), so that the
// two cannot drift: each command's description, usage, options, exit status and examples.
#include <CLI/CLI.hpp>
#include <string>

namespace korvane::tool
{

// The page in roff (man macros), for App with its commands added and their footers set.
std::string ManPage(const CLI::App& App);

} // namespace korvane::tool
