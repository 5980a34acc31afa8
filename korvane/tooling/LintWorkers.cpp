#include <korvane/tooling/LintWorkers.h>

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <thread>

#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/LintReport.h>

namespace korvane::tooling
{

namespace
{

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
void ReadWorkers(std::vector<TWorker>& Workers, const std::function<void(std::size_t)>& Progress)
{
    std::vector<pollfd> Polls;
    for (const TWorker& W : Workers)
        Polls.push_back({W.Fd, POLLIN, 0});
    std::size_t Open = Workers.size();
    char Buffer[65536];
    std::size_t Done = 0; // one line a file
    while (Open > 0)
    {
        if (Progress) Progress(Done);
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

std::vector<TLintResult> LintInWorkers(const TFormLinter& Linter, const std::vector<std::string>& Files,
                                       int Jobs, const std::function<void(std::size_t)>& Progress)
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

} // namespace

int UsableProcessors()
{
    cpu_set_t Set;
    CPU_ZERO(&Set);
    if (sched_getaffinity(0, sizeof Set, &Set) == 0)
        if (const int N = CPU_COUNT(&Set); N > 0) return N;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<TLintResult> LintFiles(const TFormLinter& Linter, const std::vector<std::string>& Files, int Jobs,
                                   const std::function<void(std::size_t Done)>& Progress)
{
    Jobs = std::min<int>(Jobs > 0 ? Jobs : UsableProcessors(), static_cast<int>(Files.size()));
    if (Jobs > 1 && std::find(Files.begin(), Files.end(), "-") == Files.end())
        return LintInWorkers(Linter, Files, Jobs, Progress);
    std::vector<TLintResult> Results;
    for (const std::string& File : Files)
    {
        if (Progress) Progress(Results.size());
        Results.push_back(Linter.Lint(File));
    }
    return Results;
}

} // namespace korvane::tooling
