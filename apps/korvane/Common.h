#pragma once
// What the korvane commands share: exit codes, and the tool's library under the names the commands use.
#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/Messages.h>
#include <korvane/tooling/RunReport.h>
#include <korvane/tooling/ValidationRun.h>

namespace korvane::tool
{

constexpr int ExitPassed = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

using tooling::ApplySetting;
using tooling::DataTypeText;
using tooling::DumpJson;
using tooling::EditTexts;
using tooling::FindControl;
using tooling::FindValidator;
using tooling::ParseMoment;
using tooling::ParseThreshold;
using tooling::PrintBox;
using tooling::ReportJson;
using tooling::RunReportJson;
using tooling::RunValidation;
using tooling::SeverityText;
using tooling::SeverityWords;
using tooling::SplitAssignment;
using tooling::TLoadMode;
using tooling::TUsageError;
using tooling::TValidationRun;

// How a command reads its form: what the platform does not model kept as read unless --strict, told on
// stderr in a line (--verbose: a line each), on top of the --ancestor forms.
struct TReadArgs
{
    bool Strict = false;
    bool SkipUnknown = false; // the default, still taken by scripts written when it was not
    bool Verbose = false;
    std::vector<std::string> Ancestors;
    std::vector<std::string> Frames; // --frame: the form files of frames held inline
    bool TakesFrames = false;        // the command has --frame

    TLoadMode Mode() const { return Strict ? TLoadMode::lmStrict : TLoadMode::lmKeep; }
};
// --strict, --skip-unknown, --verbose and (unless the command takes it its own way) --ancestor; --frame
// where the command reads the frames.
void AddReadOptions(CLI::App* Sub, TReadArgs& A, bool Ancestor = true, bool Frames = true);
// What a read kept, on stderr: one line, or with --verbose one line each.
void ReportKept(const rtl::TKeptList& Kept, const std::string& Path, const TReadArgs& A);
// What a read kept, as data: [{"line", "path", "kind", "what"}, ...].
nlohmann::ordered_json KeptJson(const rtl::TKeptList& Kept);
// LoadForm on standard input, telling what it keeps on stderr; into Kept as well when given.
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, const TReadArgs& A,
                                          rtl::TKeptList* Kept = nullptr);
// A form read only to be reported on, left unfreed when the command returns straight to the tool's exit
// (main's Finish, which skips exit-time destructors too): freeing thousands of components only gives
// memory back. Under the sanitizers it is freed, as their leak check expects.
template <class T> void LeaveToExit(std::unique_ptr<T>& Object)
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    (void)Object.release();
#else
    (void)Object;
#endif
}
// The note on reading that the help of each command reading a form shows.
extern const char* const ReadingNotes;

} // namespace korvane::tool
