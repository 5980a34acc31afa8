#pragma once
// Evaluation by rewriting. A pass applies sixteen textual rules in a fixed order, each to every
// occurrence left to right, never re-reading its own output in that pass:
//   "( 1 )" -> "1", "( 0 )" -> "0", "NOT 0" -> "1", "NOT 1" -> "0", then AND, OR and XOR of two
//   neighbouring digits, in that order. Passes repeat while more than one character is left.
// So "0 AND 0 AND 0 OR 1" gives "0 AND 1" after one pass and "0" after two: this is not
// precedence, and only an exact replay of the passes gives the same answers.
#include <string>
#include <string_view>

namespace korvane
{

// One literal pass: blanks trimmed at both ends, then the sixteen rules, case ignored.
std::string RewritePass(std::string_view Text);

struct TRewriteOutcome
{
    // False when a word other than 0, 1, (, ), NOT, AND, OR and XOR stands in the text: such a word
    // (a comparison, an unknown name, "10") survives every pass, so the text never comes down to
    // one character. Text is then left empty.
    bool Clean = false;
    // For a clean text, what the passes leave once one character is left or a pass changes nothing.
    std::string Text;
};

// The passes replayed on words: each rule visits only the places that earlier replacements
// touched, so nesting thousands deep costs no more than a flat chain.
TRewriteOutcome Rewrite(std::string_view Text);

// Whether the passes leave exactly "1". "" and "( 1" give false; "1" and " 1 " give true.
bool RewritesToTrue(std::string_view Text);

} // namespace korvane
