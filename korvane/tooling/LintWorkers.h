#pragma once
// lint's files checked at once, by worker threads.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <korvane/tooling/Lint.h>

namespace korvane::tooling
{

// The processors this process may run on (its affinity mask, as taskset or a container limits it),
// not every core of the machine.
int UsableProcessors();

// Every file's result, in the files' order, checked by up to Jobs workers (Jobs <= 0: one a usable
// processor). In this process alone when one job is enough or standard input ("-") is among the files:
// it can be read once only. Progress is told how many files are done, now and then.
std::vector<TLintResult> LintFiles(const TFormLinter& Linter, const std::vector<std::string>& Files, int Jobs,
                                   const std::function<void(std::size_t Done)>& Progress = {});

} // namespace korvane::tooling
