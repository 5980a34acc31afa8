#include <korvane/tooling/LintWorkers.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane::tooling
{

namespace
{

// Workers are threads of this process. What a check reads per process (the class registry, the clock)
// is only read while they run; what it changes is per thread (format settings, language), started from
// the calling thread's so that --setting holds in every worker; the compiler's messages come from its
// own hook, not the process's message boxes. Each worker takes the next file not yet taken and puts its
// result in that file's place.
std::vector<TLintResult> LintInThreads(const TFormLinter& Linter, const std::vector<std::string>& Files,
                                       int Jobs, const std::function<void(std::size_t)>& Progress)
{
    std::vector<TLintResult> Results(Files.size());
    std::atomic<std::size_t> Next{0}, Done{0};
    std::mutex Lock;
    std::condition_variable Finished;
    int Running = Jobs;
    const rtl::TFormatSettings Settings = rtl::FormatSettings();
    const std::string Language = rtl::Language();
    auto Work = [&]
    {
        rtl::FormatSettings() = Settings;
        rtl::SetLanguage(Language);
        for (std::size_t I = Next++; I < Files.size(); I = Next++)
        {
            // What escapes a check is that file's failure alone, as a worker that died would tell it.
            try
            {
                Results[I] = Linter.Lint(Files[I]);
            }
            catch (...)
            {
                Results[I] = {Files[I], {}, Files[I] + ": the check of this file stopped unexpectedly", {}};
            }
            ++Done;
        }
        const std::lock_guard<std::mutex> Hold(Lock);
        if (--Running == 0) Finished.notify_one();
    };
    std::vector<std::thread> Threads;
    Threads.reserve(static_cast<std::size_t>(Jobs));
    try
    {
        for (int W = 0; W < Jobs; ++W)
            Threads.emplace_back(Work);
    }
    catch (const std::system_error&)
    {
        // Fewer threads than asked: those started share the files; with none, this thread checks them.
        const std::lock_guard<std::mutex> Hold(Lock);
        Running -= Jobs - static_cast<int>(Threads.size());
    }
    if (Threads.empty())
    {
        Running = 1;
        Work();
    }
    {
        std::unique_lock<std::mutex> Hold(Lock);
        while (Running > 0)
        {
            Hold.unlock();
            if (Progress) Progress(Done.load());
            Hold.lock();
            Finished.wait_for(Hold, std::chrono::milliseconds(100), [&] { return Running == 0; });
        }
    }
    for (std::thread& T : Threads)
        T.join();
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
        return LintInThreads(Linter, Files, Jobs, Progress);
    std::vector<TLintResult> Results;
    Results.reserve(Files.size());
    for (const std::string& File : Files)
    {
        if (Progress) Progress(Results.size());
        Results.push_back(Linter.Lint(File));
    }
    return Results;
}

} // namespace korvane::tooling
