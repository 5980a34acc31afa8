#pragma once
// Edits of a text form file that keep every byte outside the edited object: an object's lines are found
// by the platform's scanner of the text format (so strings, binary data and collection items are read as
// the reader reads them), and replaced by new lines or new lines are put before the root's last "end".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::tooling
{

// Byte offsets of the lines of one object: from the start of its header's line to just past the line
// holding its "end".
struct TTextSpan
{
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::string Indent; // the header line's leading blanks
};

// Whether the text is a text form (not a binary one): it begins with object, inherited or inline.
bool IsTextForm(std::string_view Text);
// The span of the root's direct child named Name (letter case ignored, as the reader finds names).
std::optional<TTextSpan> FindChildObject(std::string_view Text, std::string_view Name);
// The offset of the start of the line holding the root's "end".
std::optional<std::size_t> RootEndLine(std::string_view Text);
// Object lines as the writer wrote them (indented from column 0, LF line ends), indented and with the
// line ends of the text they go into.
std::string FitLines(std::string_view Lines, const std::string& Indent, std::string_view Into);

} // namespace korvane::tooling
