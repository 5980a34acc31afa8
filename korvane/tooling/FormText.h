#pragma once
// Edits of a text form file that keep every byte outside the edited object: an object's lines are found
// by the platform's scanner of the text format (so strings, binary data and collection items are read as
// the reader reads them), and replaced by new lines or new lines are put before the root's last "end".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// One item of a list value: a string split with + counts as one item.
struct TItemText
{
    std::size_t Lead = 0;  // where the token before it ends: its line break and indent come after
    std::size_t Begin = 0; // its first token
    std::size_t End = 0;   // just past its last token
    std::string Value;     // a string item's text as read
};

// One property of an object: its lines, from the start of the line of its name to just past the line
// break that ends its value.
struct TPropertyText
{
    std::string Name;
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::size_t ValueEnd = 0; // just past the value's last token
    bool List = false;        // a ( ... ) value, its items in Items
    std::vector<TItemText> Items;
};

// The properties of the object whose lines are Span, in their order; nothing when the object holds what
// could not be edited line by line: a child object, a property sharing a line with another, a value the
// scanner cannot read.
std::optional<std::vector<TPropertyText>> ObjectProperties(std::string_view Text, const TTextSpan& Span);
// Object lines as the writer wrote them (indented from column 0, LF line ends), indented and with the
// line ends of the text they go into.
std::string FitLines(std::string_view Lines, const std::string& Indent, std::string_view Into);

} // namespace korvane::tooling
