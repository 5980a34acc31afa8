#pragma once
// What the tool's commands share: usage errors, reading a form, finding its parts, the words and settings
// its options take.
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/KeptReport.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tooling
{

// A usage error, an unreadable form or a refused edit: the tool reports it on stderr and exits 2.
struct TUsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// "NAME=VALUE" of the option --Option.
std::pair<std::string, std::string> SplitAssignment(const std::string& Arg, const char* Option);
enum class TLoadMode
{
    lmKeep,  // what the platform does not model is kept as read (unknown objects as panels)
    lmStrict // an unknown class, property or reference is an error
};
// Reads a form file (text or binary; "-": Input) with every class registered, on top of its ancestor
// forms (an inherited form; the oldest first) when given; what it keeps goes into Kept when given.
// Frames, when given, are the form files of the frames it holds inline (see FrameSources). Read to be
// reported on, not written back: nothing is remembered for the writer.
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, TLoadMode Mode,
                                          const std::vector<std::string>& Ancestors, std::istream& Input,
                                          rtl::TKeptList* Kept = nullptr,
                                          const std::vector<std::string>& Frames = {});
// The frame files of --frame, read: each found by the class of its root. An inherited frame file takes
// the files given before it, back to the nearest one that is not inherited, as its ancestors (the oldest
// first): a frame's ancestors are given just before it.
std::vector<rtl::TFrameSource> FrameSources(const std::vector<std::string>& Files);
// The read options every command reads a form with: handlers kept by name and bound to nothing (on an
// application's own form class and on a TForm alike), and in keeping mode an unknown object read as a
// panel. MetUnknown, when given, is set when strict reading meets an unknown class or property.
rtl::TReadOptions ToolReadOptions(const std::string& FileName, TLoadMode Mode, bool* MetUnknown = nullptr);
// What a refused read adds when it met something the platform does not model.
inline constexpr const char* StrictHint =
    " (read without --strict to keep what this platform does not model)";
// A file's bytes, whole.
std::string ReadFileBytes(const std::string& Path);
// The component as a T when its class is T or descends from it, told by the class chain: a dynamic_cast
// on each of a large form's thousands of components costs more than what the caller does with them.
template <class T> T* OfClass(rtl::TComponent* C)
{
    return C && C->InheritsFrom(T::StaticClass()) ? static_cast<T*>(C) : nullptr;
}
// The form's TKorvane named Name, or its first one when Name is empty.
TKorvane& FindValidator(rtl::TComponent& Root, const std::string& Name);
TKorvane* FindOptionalValidator(rtl::TComponent& Root, const std::string& Name);
rtl::TControl& FindControl(rtl::TComponent& Root, const std::string& Name);
// The words the tool shows and takes for severities and data types, by ordinal.
inline constexpr const char* SeverityWords[] = {"none", "warning", "error"};
inline constexpr const char* DataTypeWords[] = {"text",  "date and time", "date", "time",
                                                "float", "integer",       "none"};

TSeverity ParseThreshold(const std::string& Text);
TSeverity SeverityOf(const std::string& Text, const char* Option);
const char* SeverityText(TSeverity Severity);
const char* DataTypeText(TDataType Type);
// "2024-12-31T14:30:00" or with ".250" milliseconds.
rtl::TDateTime ParseMoment(const std::string& Text);
// "NAME=VALUE" of --setting: one process-wide format setting.
void ApplySetting(const std::string& Arg);
// A usage error of several lines, each told as "korvane: MESSAGE".
[[noreturn]] void Refuse(const std::vector<std::string>& Messages);

} // namespace korvane::tooling
