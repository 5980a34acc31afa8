#pragma once
// Edits of a text form file that keep every byte outside the edited object: an object's lines are
// found by scanning the text's tokens (strings, binary data and collection items are skipped whole),
// and replaced by new lines or new lines are put before the root's last "end".
#include <optional>
#include <string>
#include <string_view>

namespace korvane::tool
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

// A unified diff of two texts, three lines of context, empty when they are equal.
std::string UnifiedDiff(std::string_view Old, std::string_view New, const std::string& OldName,
                        const std::string& NewName);

} // namespace korvane::tool
