/*
 * Gives commands a common way to read a form and to tell what was kept as read. AddReadOptions
 * binds the flags to a TReadArgs, which CLI11 fills during parsing, so that object must outlive
 * the parse. LoadForm then reads with those settings, collects the kept items in a list and passes
 * it to ReportKept for stderr; KeptJson turns the same kind of list into data.
 */
#include "apps/korvane/Common.h"

#include <iostream>

namespace korvane::tool
{

// One line: the man page makes a paragraph of each line of a command's notes.
const char* const ReadingNotes =
    "Real forms read with no option: what this platform does not model is kept as read, and one line on "
    "stderr counts it (korvane: FILE: kept 2 unknown properties as read); --verbose lists each as "
    "FILE:LINE: kept PATH: WHAT, and --strict refuses the form instead (exit 2).";

void AddReadOptions(CLI::App* Sub, TReadArgs& A, bool Ancestor, bool Frames)
{
    // Held on to so that --skip-unknown can exclude it: giving both is a parse error.
    CLI::Option* Strict = Sub->add_flag(
        "--strict", A.Strict,
        "refuse a form holding what this platform does not model (unknown properties and classes, "
        "unresolved references), instead of keeping it as read");
    // Sets SkipUnknown, but Mode() looks at Strict alone, so the flag does not change how a form
    // is read.
    Sub->add_flag("--skip-unknown", A.SkipUnknown,
                  "keep what this platform does not model as read: the default, taken for older scripts")
        ->excludes(Strict);
    Sub->add_flag("--verbose", A.Verbose, "list each thing kept as read on stderr, as FILE:LINE: kept ...");
    // A command that declares its own --ancestor passes false, because CLI11 throws when an option
    // name is added twice.
    if (Ancestor)
        Sub->add_option("--ancestor", A.Ancestors,
                        "an ancestor form of an inherited form, the oldest first (repeat for a chain)")
            ->type_name("FILE");
    // Remembered so that ReportKept suggests --frame only where the command accepts it.
    A.TakesFrames = Frames;
    if (Frames)
        Sub->add_option(
               "--frame", A.Frames,
               "the form file of a frame the form holds inline, found by its root's class (repeat for "
               "each); an inherited frame's ancestor frames are given just before it, the oldest first")
            ->type_name("FILE");
}

void ReportKept(const rtl::TKeptList& Kept, const std::string& Path, const TReadArgs& A)
{
    if (Kept.Empty()) return;
    // The option name is passed along only while --verbose is off.
    std::string Line = tooling::KeptSummary(Kept, Path, A.Verbose ? "" : "--verbose");
    // Its controls and rules are in the ancestor's file, which the reader cannot guess.
    if (A.Ancestors.empty() && Kept.Count(rtl::TKeptKind::kkInherited) > 0)
        Line += "; --ancestor FILE reads an inherited form on its ancestor";
    if (A.TakesFrames && A.Frames.empty() && Kept.Count(rtl::TKeptKind::kkInline) > 0)
        Line += "; --frame FILE reads an inline frame with its own form file";
    std::cerr << "korvane: " << Line << "\n";
    if (A.Verbose)
        for (const rtl::TKeptReport& K : Kept.Items())
            std::cerr << tooling::KeptLine(K, Path) << "\n";
}

nlohmann::ordered_json KeptJson(const rtl::TKeptList& Kept)
{
    // Starts as an array so that an empty list gives [] and not null.
    nlohmann::ordered_json List = nlohmann::ordered_json::array();
    for (const rtl::TKeptReport& K : Kept.Items())
        List.push_back({{"line", K.Line},
                        {"path", K.Path},
                        {"kind", tooling::KeptKindWord(rtl::KeptKind(K))},
                        {"what", K.What}});
    return List;
}

std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, const TReadArgs& A, rtl::TKeptList* Kept)
{
    rtl::TKeptList Own;
    // The report needs a list even when the caller wants none, so a local one stands in for null.
    rtl::TKeptList& List = Kept ? *Kept : Own;
    std::unique_ptr<rtl::TComponent> Root =
        tooling::LoadForm(Path, A.Mode(), A.Ancestors, std::cin, &List, A.Frames);
    // Reached only after a successful read; if loading throws, nothing is reported here.
    ReportKept(List, Path, A);
    return Root;
}

} // namespace korvane::tool
