// korvane lint: every form file under the paths, every validator in them, checked without a run.
//   korvane lint forms/ --sarif > lint.sarif
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/korvane/Cli.h"
#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/LintOutput.h"
#include <korvane/platform/runtime/DateUtils.h>

namespace korvane::tool
{

namespace
{

namespace fs = std::filesystem;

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
    int Jobs = 0;
    std::string Color = "auto";
};

// The processors this process may run on (its affinity mask, as taskset or a container limits it),
// not every core of the machine.
int UsableProcessors()
{
    cpu_set_t Set;
    CPU_ZERO(&Set);
    if (sched_getaffinity(0, sizeof Set, &Set) == 0)
        if (const int N = CPU_COUNT(&Set); N > 0) return N;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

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

bool ColorWanted(const std::string& Color)
{
    if (Color == "always") return true;
    if (Color == "never") return false;
    const char* NoColor = std::getenv("NO_COLOR");
    return isatty(1) == 1 && !(NoColor && *NoColor);
}

// Each worker is a process of its own: the platform's state (format settings, the backend that records
// the compiler's messages, the list of forms) is process-wide, and a worker changes it while it checks.
// Workers take every Jobs-th file and send one JSON line per file back through a pipe.
struct TWorker
{
    pid_t Pid = -1;
    int Fd = -1;
    std::string Data;
};

std::vector<TWorker> StartWorkers(const tooling::TFormLinter& Linter, const std::vector<std::string>& Files,
                                  int Jobs)
{
    std::vector<TWorker> Workers(static_cast<std::size_t>(Jobs));
    std::cout.flush();
    std::cerr.flush();
    for (int W = 0; W < Jobs; ++W)
    {
        int Fds[2];
        if (pipe(Fds) != 0) throw TUsageError(std::string("cannot start a worker: ") + std::strerror(errno));
        pid_t Pid = fork();
        if (Pid < 0) throw TUsageError(std::string("cannot start a worker: ") + std::strerror(errno));
        if (Pid == 0)
        {
            close(Fds[0]);
            for (const TWorker& Other : Workers)
                if (Other.Fd >= 0) close(Other.Fd);
            for (std::size_t I = static_cast<std::size_t>(W); I < Files.size();
                 I += static_cast<std::size_t>(Jobs))
            {
                std::string Line = EncodeResult(I, Linter.Lint(Files[I])) + "\n";
                for (std::size_t Done = 0; Done < Line.size();)
                {
                    ssize_t N = write(Fds[1], Line.data() + Done, Line.size() - Done);
                    if (N < 0 && errno == EINTR) continue;
                    if (N <= 0) _exit(3);
                    Done += static_cast<std::size_t>(N);
                }
            }
            _exit(0);
        }
        close(Fds[1]);
        Workers[static_cast<std::size_t>(W)] = {Pid, Fds[0], {}};
    }
    return Workers;
}

// Reads every pipe as it fills, so that no worker waits on a full one, then waits for the workers.
void ReadWorkers(std::vector<TWorker>& Workers, TProgress& Progress)
{
    std::vector<pollfd> Polls;
    for (const TWorker& W : Workers)
        Polls.push_back({W.Fd, POLLIN, 0});
    std::size_t Open = Workers.size();
    char Buffer[65536];
    std::size_t Done = 0; // one line a file
    while (Open > 0)
    {
        Progress.Update(Done);
        if (poll(Polls.data(), Polls.size(), 250) < 0)
        {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t I = 0; I < Polls.size(); ++I)
        {
            if (Polls[I].fd < 0 || !(Polls[I].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t N = read(Polls[I].fd, Buffer, sizeof Buffer);
            if (N < 0 && errno == EINTR) continue;
            if (N > 0)
            {
                Workers[I].Data.append(Buffer, static_cast<std::size_t>(N));
                Done += static_cast<std::size_t>(std::count(Buffer, Buffer + N, '\n'));
                continue;
            }
            close(Polls[I].fd);
            Polls[I].fd = -1;
            --Open;
        }
    }
    for (const TWorker& W : Workers)
        waitpid(W.Pid, nullptr, 0);
}

std::vector<TLintResult> LintInWorkers(const tooling::TFormLinter& Linter,
                                       const std::vector<std::string>& Files, int Jobs, TProgress& Progress)
{
    std::vector<TWorker> Workers = StartWorkers(Linter, Files, Jobs);
    ReadWorkers(Workers, Progress);
    std::vector<TLintResult> Results(Files.size());
    std::vector<bool> Have(Files.size(), false);
    for (const TWorker& W : Workers)
    {
        std::istringstream In(W.Data);
        std::string Line;
        while (std::getline(In, Line))
            if (auto Decoded = DecodeResult(Line); Decoded && Decoded->first < Files.size())
            {
                Results[Decoded->first] = std::move(Decoded->second);
                Have[Decoded->first] = true;
            }
    }
    // A worker that died took its remaining files with it; they are reported, not lost.
    for (std::size_t I = 0; I < Files.size(); ++I)
        if (!Have[I]) Results[I] = {Files[I], {}, Files[I] + ": the check of this file stopped unexpectedly"};
    return Results;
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
    const tooling::TFormLinter Linter(A.Ancestors, A.SkipUnknown, std::cin);
    int Jobs = A.Jobs > 0 ? A.Jobs : UsableProcessors();
    Jobs = std::min<int>(Jobs, static_cast<int>(Files.size()));
    // Standard input can be read once only, by this process.
    const bool Stdin = std::find(Files.begin(), Files.end(), "-") != Files.end();
    std::vector<TLintResult> Results;
    {
        TProgress Progress(Files.size());
        if (Jobs <= 1 || Stdin)
            for (const std::string& File : Files)
            {
                Progress.Update(Results.size());
                Results.push_back(Linter.Lint(File));
            }
        else
            Results = LintInWorkers(Linter, Files, Jobs, Progress);
    }
    Results.insert(Results.begin(), Unreadable.begin(), Unreadable.end());

    const TLintFormat Format = A.Sarif  ? TLintFormat::lfSarif
                               : A.Json ? TLintFormat::lfJson
                                        : TLintFormat::lfText;
    WriteLintReport(std::cout, Results, Format, ColorWanted(A.Color));
    // A search that found nothing is not a clean bill: say so, as grep tools do.
    if (Results.empty())
    {
        std::string Paths;
        for (const std::string& P : A.Paths)
            Paths += (Paths.empty() ? "" : ", ") + tooling::FileShown(P);
        std::cerr << "korvane: lint: no form files under " << Paths << "\n";
    }
    bool AnyUnreadable = false, AnyError = false, AnyFinding = false;
    for (const TLintResult& R : Results)
    {
        if (!R.Unreadable.empty())
        {
            AnyUnreadable = true;
            std::cerr << "korvane: " << R.Unreadable << "\n";
        }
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
    Lint->add_flag("--skip-unknown", A->SkipUnknown,
                   "read unknown properties and classes as far as possible (skipped, or read as panels)");
    std::string Checks =
        "Output: FILE:LINE: SEVERITY: RULE: MESSAGE [CHECK], one finding a line, files in path "
        "order.\nChecks:";
    for (const TCheckInfo& C : LintChecks())
        Checks += std::string("\n  ") + C.Id +
                  (C.Level == TFindingLevel::flError ? " (error): " : " (warning): ") + C.Description;
    TCommandHelp Help{"0 clean, 1 findings of error severity (any finding with --werror), 2 usage error or "
                      "unreadable files (the others are still checked and reported); 0 with a note on stderr "
                      "when the paths "
                      "hold no form file",
                      {"korvane lint src/forms", "korvane lint --sarif --werror src > lint.sarif",
                       "korvane lint --ancestor base.dfm child.dfm"},
                      Checks};
    return {Lint, [A] { return RunLint(*A); }, std::move(Help)};
}

} // namespace korvane::tool
