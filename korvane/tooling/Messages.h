#pragma once
// How the tool words what it echoes back: names a user typed or a file held, places of read errors, the
// nearest name to a mistyped one. Every message stays one line of valid UTF-8, a few hundred characters
// at most, whatever the name.
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/components/KeptReport.h>
#include <korvane/platform/runtime/Exceptions.h>

namespace korvane::tooling
{

// The name as a message shows it, without quotes: control characters and bytes that are not UTF-8 as
// \n, \t, \xNN, cut after rtl::MaxQuotedLength characters with "...".
std::string Escaped(std::string_view Name);
// The same in single quotes: "'edt\nName'" becomes 'edt\nName'.
std::string Quoted(std::string_view Name);
// Name as valid UTF-8, whole: each byte that is not part of a UTF-8 sequence read as the Latin-1
// character of its value (0xE9 as U+00E9), so that a file named in another encoding stays readable.
std::string Utf8Name(std::string_view Name);
// A file as the tool's messages name it: "-" is "<stdin>".
std::string FileShown(const std::string& Path);
// "FILE:LINE: Error reading PATH: REASON" ("FILE: offset N: ..." in a binary file), FILE as given; the
// reader's own text when it knows no place.
std::string ReadErrorText(const rtl::EReadError& E, const std::string& File);
// ReadErrorText of a read error, the message of any other.
std::string FailureText(const rtl::Exception& E, const std::string& File);
// "FILE: No such file or directory" and the like, from errno; empty when Path can be read.
std::string UnreadableText(const std::string& Path);
// The one of Names nearest Typed, when it is near enough to be a slip (an edit distance of at most 2, or
// of a third of the length for long names); empty otherwise.
std::string Nearest(const std::string& Typed, const std::vector<std::string>& Names);
// " (did you mean 'X'?)" for the nearest of Names, or Otherwise.
std::string DidYouMean(const std::string& Typed, const std::vector<std::string>& Names,
                       const std::string& Otherwise = "");
// What a read of File kept, counted by kind, in one line: "f.dfm: kept 3 unknown properties and 1 object of
// an unknown class as read (--verbose lists each)"; empty when it kept nothing. Detail names the option
// that lists them, or is empty when they are listed anyway.
std::string KeptSummary(const rtl::TKeptList& Kept, const std::string& File, const std::string& Detail);
// One thing kept: "f.dfm:6: kept Form1.edtName.Ctl3D: unknown property" ("f.dfm: kept ..." in a binary
// form, which has no lines).
std::string KeptLine(const rtl::TKeptReport& Kept, const std::string& File);
// The words of a kind as data: "property", "class", "reference", "inherited", "inline".
const char* KeptKindWord(rtl::TKeptKind Kind);

} // namespace korvane::tooling
