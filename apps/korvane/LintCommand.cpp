// korvane lint: every form file under the paths, every validator in them, checked without a run.
//   korvane lint forms/ --sarif > lint.sarif
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/FormText.h"
#include "apps/korvane/Lint.h"
#include "apps/korvane/LintOutput.h"
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/runtime/DateUtils.h>

namespace korvane::tool
{

namespace
{

using json = nlohmann::ordered_json;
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
};

bool IsFormFileName(const fs::path& Path)
{
    std::string Ext = Path.extension().string();
    std::transform(Ext.begin(), Ext.end(), Ext.begin(), [](unsigned char C) { return std::tolower(C); });
    return Ext == ".dfm";
}

// Files named on the command line are read whatever their name; directories give their form files,
// searched recursively, in path order. A file reached twice is checked once.
std::vector<std::string> CollectFiles(const std::vector<std::string>& Paths,
                                      std::vector<TLintResult>& Unreadable)
{
    std::vector<std::string> Files;
    std::set<std::string> Seen;
    auto Take = [&](const std::string& File)
    {
        std::error_code Ec;
        fs::path Key = File == "-" ? fs::path("-") : fs::weakly_canonical(File, Ec);
        if (Seen.insert(Ec ? File : Key.string()).second) Files.push_back(File);
    };
    for (const std::string& Path : Paths)
    {
        std::error_code Ec;
        if (Path == "-" || fs::is_regular_file(Path, Ec))
        {
            Take(Path);
            continue;
        }
        if (!fs::is_directory(Path, Ec))
        {
            Unreadable.push_back({Path, {}, Path + ": no such file or directory"});
            continue;
        }
        std::vector<std::string> Found;
        fs::recursive_directory_iterator It(Path, fs::directory_options::skip_permission_denied, Ec), End;
        for (; !Ec && It != End; It.increment(Ec))
            if (It->is_regular_file(Ec) && IsFormFileName(It->path())) Found.push_back(It->path().string());
        if (Ec) Unreadable.push_back({Path, {}, Path + ": " + Ec.message()});
        std::sort(Found.begin(), Found.end());
        for (const std::string& F : Found)
            Take(F);
    }
    return Files;
}

bool StartsInherited(const std::string& Text)
{
    std::size_t I = Text.find_first_not_of(" \t\r\n");
    return I != std::string::npos && Text.compare(I, 9, "inherited") == 0;
}

std::string ReadText(const std::string& File)
{
    std::ostringstream S;
    if (File == "-")
        S << std::cin.rdbuf();
    else
    {
        std::ifstream In(File, std::ios::binary);
        if (!In) throw TUsageError(File + ": cannot be opened");
        S << In.rdbuf();
    }
    return S.str();
}

class TFormLinter
{
  public:
    explicit TFormLinter(const TLintArgs& Args) : FArgs(Args) {}

    TLintResult Lint(const std::string& File) const
    {
        TLintResult Result{File, {}, {}};
        bool MetUnknown = false;
        try
        {
            TPropertyLines Lines;
            std::unique_ptr<rtl::TComponent> Root = Load(File, Lines, MetUnknown);
            Result.Findings = LintForm(*Root, Lines);
        }
        catch (const rtl::Exception& E)
        {
            Result.Unreadable = E.Message();
            if (MetUnknown)
                Result.Unreadable += " (--skip-unknown reads past what this platform does not model)";
        }
        catch (const TUsageError& E)
        {
            Result.Unreadable = E.what();
        }
        return Result;
    }

  private:
    rtl::TReadOptions Options(const std::string& File, TPropertyLines* Lines, bool& MetUnknown) const
    {
        rtl::TReadOptions O;
        O.FileName = File;
        O.OnUnknownMethod = [](const std::string&) { return true; };
        O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
        { return &rtl::TForm::StaticClass(); };
        const bool Skip = FArgs.SkipUnknown;
        // Kept as read, a control of an unknown class stands in as a panel that keeps its class's name.
        O.KeepUnknown = Skip;
        O.OnUnknownProperty = [Skip, &MetUnknown](const std::string&)
        {
            MetUnknown = true;
            return Skip;
        };
        O.OnUnknownClass = [Skip, &MetUnknown](const std::string&) -> const rtl::TClassInfo*
        {
            MetUnknown = true;
            return Skip ? &rtl::TPanel::StaticClass() : nullptr;
        };
        if (Lines)
            O.OnProperty = [Lines](rtl::TComponent& C, const std::string& Name, int Line)
            { Lines->Add(C, Name, Line); };
        return O;
    }

    // An inherited form is read over its ancestors, oldest first; only its own lines are kept.
    std::unique_ptr<rtl::TComponent> Load(const std::string& File, TPropertyLines& Lines, bool& Met) const
    {
        const std::string Text = ReadText(File);
        // Whatever else the platform reads, such as a binary form, it tells by itself.
        // Offsets into a binary form are no lines: its findings carry none.
        if (File != "-" && !IsTextForm(Text)) return rtl::LoadFormFile(File, Options(File, nullptr, Met));
        if (FArgs.Ancestors.empty() || !StartsInherited(Text))
            return rtl::ReadComponentText(Text, Options(File, &Lines, Met));
        std::unique_ptr<rtl::TComponent> Root =
            rtl::LoadFormFile(FArgs.Ancestors[0], Options(FArgs.Ancestors[0], nullptr, Met));
        for (std::size_t I = 1; I < FArgs.Ancestors.size(); ++I)
            rtl::LoadFormFile(FArgs.Ancestors[I], *Root, Options(FArgs.Ancestors[I], nullptr, Met));
        rtl::ReadComponentText(Text, *Root, Options(File, &Lines, Met));
        return Root;
    }

    const TLintArgs& FArgs;
};

// Each worker is a process of its own: the platform's state (format settings, the backend that records
// the compiler's messages, the list of forms) is process-wide, and a worker changes it while it checks.
// Workers take every Jobs-th file and send one JSON line per file back through a pipe.
struct TWorker
{
    pid_t Pid = -1;
    int Fd = -1;
    std::string Data;
};

std::vector<TWorker> StartWorkers(const TFormLinter& Linter, const std::vector<std::string>& Files, int Jobs)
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
void ReadWorkers(std::vector<TWorker>& Workers)
{
    std::vector<pollfd> Polls;
    for (const TWorker& W : Workers)
        Polls.push_back({W.Fd, POLLIN, 0});
    std::size_t Open = Workers.size();
    char Buffer[65536];
    while (Open > 0)
    {
        if (poll(Polls.data(), Polls.size(), -1) < 0)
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

std::vector<TLintResult> LintInWorkers(const TFormLinter& Linter, const std::vector<std::string>& Files,
                                       int Jobs)
{
    std::vector<TWorker> Workers = StartWorkers(Linter, Files, Jobs);
    ReadWorkers(Workers);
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
        if (std::error_code Ec; !fs::is_regular_file(Ancestor, Ec))
            throw TUsageError("--ancestor: " + Ancestor + ": no such file");

    std::vector<TLintResult> Unreadable;
    const std::vector<std::string> Files = CollectFiles(A.Paths, Unreadable);
    const TFormLinter Linter(A);
    int Jobs = A.Jobs > 0 ? A.Jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    Jobs = std::min<int>(Jobs, static_cast<int>(Files.size()));
    // Standard input can be read once only, by this process.
    const bool Stdin = std::find(Files.begin(), Files.end(), "-") != Files.end();
    std::vector<TLintResult> Results;
    if (Jobs <= 1 || Stdin)
        for (const std::string& File : Files)
            Results.push_back(Linter.Lint(File));
    else
        Results = LintInWorkers(Linter, Files, Jobs);
    Results.insert(Results.begin(), Unreadable.begin(), Unreadable.end());

    const TLintFormat Format = A.Sarif  ? TLintFormat::lfSarif
                               : A.Json ? TLintFormat::lfJson
                                        : TLintFormat::lfText;
    WriteLintReport(std::cout, Results, Format);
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
    Lint->add_option("--jobs,-j", A->Jobs, "files checked at once (default: the number of cores)")
        ->check(CLI::PositiveNumber);
    Lint->add_flag("--werror", A->Werror, "exit 1 on warnings too");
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
                      "unreadable files (the others are still checked and reported)",
                      {"korvane lint src/forms", "korvane lint --sarif --werror src > lint.sarif",
                       "korvane lint --ancestor base.dfm child.dfm"},
                      Checks};
    return {Lint, [A] { return RunLint(*A); }, std::move(Help)};
}

} // namespace korvane::tool
