// korvane lint: every form file under the paths, every validator in them, checked without a run.
//   korvane lint forms/ --sarif > lint.sarif
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/korvane/Cli.h"
#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/tooling/LintReport.h>
#include <korvane/tooling/LintWorkers.h>

namespace korvane::tool
{

namespace
{

using tooling::LintChecks;
using tooling::TCheckInfo;
using tooling::TFinding;
using tooling::TFindingLevel;
using tooling::TLintFormat;
using tooling::TLintResult;

struct TLintArgs
{
    std::vector<std::string> Paths;
    std::vector<std::string> Ancestors;
    std::vector<std::string> Settings;
    std::string Now;
    bool Json = false;
    bool Sarif = false;
    bool Werror = false;
    bool SkipUnknown = false;
    bool Strict = false;
    bool Verbose = false;
    int Jobs = 0;
    std::string Color = "auto";
};

// "checked 1200/10000 forms" on a terminal's stderr, rewritten in place, once the run is long: many
// files, or a few slow ones. Nothing when stderr is a file or a pipe.
class TProgress
{
  public:
    explicit TProgress(std::size_t Total) : FTotal(Total), FShown(isatty(2) == 1) {}
    ~TProgress()
    {
        if (FStarted) std::cerr << "\r\33[K" << std::flush;
    }
    void Update(std::size_t Done)
    {
        if (!FShown) return;
        const auto Now = std::chrono::steady_clock::now();
        if (!FStarted)
        {
            if (FTotal <= 200 && Now - FBegin < std::chrono::seconds(2)) return;
            FStarted = true;
        }
        else if (Done < FTotal && Now - FLast < std::chrono::milliseconds(100))
            return;
        FLast = Now;
        std::cerr << "\rchecked " << Done << "/" << FTotal << " forms" << std::flush;
    }

  private:
    std::size_t FTotal;
    bool FShown;
    bool FStarted = false;
    std::chrono::steady_clock::time_point FBegin = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point FLast;
};

// Files told of one line each before the rest are counted in one: a tree of real forms may keep something
// in thousands of them, and a line each would bury the unreadable files. --verbose tells every one.
constexpr std::size_t KeptLinesShown = 20;

// What the reads kept, on stderr, in path order, as the other commands tell it: a line a file (--verbose:
// and a line each thing), past KeptLinesShown files one line for the rest; and why a file is unreadable.
void ReportFiles(const std::vector<TLintResult>& Results, const TLintArgs& A)
{
    TReadArgs Reading;
    Reading.Verbose = A.Verbose;
    Reading.Ancestors = A.Ancestors;
    std::size_t Told = 0, Rest = 0;
    rtl::TKeptList RestKept;
    for (const TLintResult& R : Results)
    {
        if (!R.Kept.Empty())
        {
            if (A.Verbose || Told < KeptLinesShown)
            {
                ReportKept(R.Kept, R.File, Reading);
                ++Told;
            }
            else
            {
                ++Rest;
                for (const rtl::TKeptReport& K : R.Kept.Items())
                    RestKept.Add(K);
            }
        }
        if (!R.Unreadable.empty()) std::cerr << "korvane: " << R.Unreadable << "\n";
    }
    if (Rest > 0)
    {
        // "N more files: kept ... as read": the summary's words, after a name of its own.
        const std::string Counts = tooling::KeptSummary(RestKept, "", "--verbose");
        std::cerr << "korvane: " << Rest << " more files" << Counts << "\n";
    }
}

bool ColorWanted(const std::string& Color)
{
    if (Color == "always") return true;
    if (Color == "never") return false;
    const char* NoColor = std::getenv("NO_COLOR");
    return isatty(1) == 1 && !(NoColor && *NoColor);
}

int RunLint(const TLintArgs& A)
{
    if (A.Json && A.Sarif) throw TUsageError("--json and --sarif cannot be given together");
    for (const auto& S : A.Settings)
        ApplySetting(S);
    if (!A.Now.empty())
    {
        rtl::TDateTime Moment = ParseMoment(A.Now);
        rtl::SetClock([Moment] { return Moment; });
    }
    for (const std::string& Ancestor : A.Ancestors)
        if (std::string Unreadable = tooling::UnreadableText(Ancestor); !Unreadable.empty())
            throw TUsageError(Unreadable);

    std::vector<TLintResult> Unreadable;
    const std::vector<std::string> Files = tooling::CollectFiles(A.Paths, Unreadable);
    const tooling::TFormLinter Linter(A.Ancestors, !A.Strict, std::cin);
    std::vector<TLintResult> Results;
    {
        TProgress Progress(Files.size());
        Results = tooling::LintFiles(Linter, Files, A.Jobs, [&](std::size_t Done) { Progress.Update(Done); });
    }
    Results.insert(Results.begin(), Unreadable.begin(), Unreadable.end());

    const TLintFormat Format = A.Sarif  ? TLintFormat::lfSarif
                               : A.Json ? TLintFormat::lfJson
                                        : TLintFormat::lfText;
    // Written whole: many small writes to an unbuffered stream cost more than the checks of a large tree.
    {
        std::ostringstream Report;
        tooling::WriteLintReport(Report, Results, Format, ColorWanted(A.Color));
        const std::string Text = std::move(Report).str();
        std::cout.write(Text.data(), static_cast<std::streamsize>(Text.size()));
        std::cout.flush();
    }
    // A search that found nothing is not a clean bill: say so, as grep tools do.
    if (Results.empty())
    {
        std::string Paths;
        for (const std::string& P : A.Paths)
            Paths += (Paths.empty() ? "" : ", ") + tooling::FileShown(P);
        std::cerr << "korvane: lint: no form files under " << Paths << "\n";
    }
    ReportFiles(Results, A);
    bool AnyUnreadable = false, AnyError = false, AnyFinding = false;
    for (const TLintResult& R : Results)
    {
        AnyUnreadable = AnyUnreadable || !R.Unreadable.empty();
        for (const TFinding& F : R.Findings)
        {
            AnyFinding = true;
            AnyError = AnyError || F.Level == TFindingLevel::flError;
        }
    }
    if (AnyUnreadable) return ExitUsage;
    return AnyError || (A.Werror && AnyFinding) ? ExitFailed : ExitPassed;
}

} // namespace

TCommand AddLintCommand(CLI::App& App)
{
    auto A = std::make_shared<TLintArgs>();
    CLI::App* Lint =
        App.add_subcommand("lint", "check every rule of every form under the paths, without a run");
    Lint->add_option("PATH", A->Paths,
                     "form files, or directories searched for *.dfm files ('-': standard input)")
        ->required();
    Lint->add_flag("--json", A->Json, "print one JSON document");
    Lint->add_flag("--sarif", A->Sarif, "print a SARIF 2.1.0 log");
    Lint->add_option("--jobs,-j", A->Jobs,
                     "files checked at once (default: the processors this process may use)")
        ->check(Between(1, 1024));
    Lint->add_flag("--werror", A->Werror, "exit 1 on warnings too");
    Lint->add_option("--color", A->Color,
                     "colour the findings: auto (when standard output is a terminal and NO_COLOR is "
                     "unset), always or never")
        ->type_name("WHEN")
        ->check(OneOf({"auto", "always", "never"}));
    Lint->add_option("--ancestor", A->Ancestors,
                     "the form an inherited form builds on, oldest first (repeat for a chain)")
        ->type_name("FILE")
        ->allow_extra_args(false);
    Lint->add_option("--now", A->Now, "fix the current moment for Today and Now")
        ->type_name("YYYY-MM-DDTHH:MM:SS[.zzz]");
    Lint->add_option("--setting", A->Settings, "set a process-wide format setting first")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    CLI::Option* Strict =
        Lint->add_flag("--strict", A->Strict,
                       "count a form holding what this platform does not model (unknown properties and "
                       "classes) as unreadable, instead of keeping it as read");
    Lint->add_flag("--skip-unknown", A->SkipUnknown,
                   "keep what this platform does not model as read: the default, taken for older scripts")
        ->excludes(Strict);
    Lint->add_flag("--verbose", A->Verbose,
                   "list each thing kept as read on stderr, as FILE:LINE: kept PATH: WHAT, for every file "
                   "(without it, one line a file for the first " +
                       std::to_string(KeptLinesShown) + " files that keep something, then one for the rest)");
    std::string Checks =
        "Output: FILE:LINE: SEVERITY: RULE: MESSAGE [CHECK], one finding a line, files in path "
        "order.\nReal forms read with no option: what this platform does not model is kept as read, and one "
        "line on stderr a file counts it (korvane: FILE: kept 2 unknown properties as read), the first " +
        std::to_string(KeptLinesShown) +
        " files in path order, then one line for the rest; --verbose lists each thing of every file as "
        "FILE:LINE: kept PATH: WHAT, --json and --sarif carry them as data, and --strict counts such a form "
        "as "
        "unreadable (exit 2).\nChecks:";
    for (const TCheckInfo& C : LintChecks())
        Checks += std::string("\n  ") + C.Id +
                  (C.Level == TFindingLevel::flError ? " (error): " : " (warning): ") + C.Description;
    TCommandHelp Help{"0 clean, 1 findings of error severity (any finding with --werror), 2 usage error or "
                      "unreadable files (the others are still checked and reported); 0 with a note on stderr "
                      "when the paths "
                      "hold no form file",
                      {"korvane lint src/forms", "korvane lint --sarif --werror src > lint.sarif",
                       "korvane lint --ancestor base.dfm child.dfm", "korvane lint --strict src/forms"},
                      Checks};
    return {Lint, [A] { return RunLint(*A); }, std::move(Help)};
}

} // namespace korvane::tool
