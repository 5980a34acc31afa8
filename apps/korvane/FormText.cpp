/*
 * Finds objects in a text form by token and compares two texts line by line. The object queries
 * share one path: ShapeTokens reduces the text to words and brackets, WalkObjects pairs each
 * header with its "end", and a callback turns token positions into whole-line byte offsets.
 * FitLines gives new lines the indent and line ends of the text they go into. UnifiedDiff is
 * separate: EditScript marks lines as kept, removed or added, and the marks are then grouped into
 * hunks. Nothing is stored between calls.
 */
#include "apps/korvane/FormText.h"

#include <algorithm>
#include <vector>

namespace korvane::tool
{

namespace
{

bool IdentStart(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}

// The dot belongs to the word, so a dotted name such as Font.Name is one token and a part of it
// cannot be taken for a bare "end" or "item".
bool IdentChar(char C)
{
    return IdentStart(C) || (C >= '0' && C <= '9') || C == '.';
}

// Folds only ASCII letters, independent of the locale; other bytes must match exactly.
bool Same(std::string_view A, std::string_view B)
{
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(),
                      [](char X, char Y)
                      { return (X >= 'A' && X <= 'Z' ? X + 32 : X) == (Y >= 'A' && Y <= 'Z' ? Y + 32 : Y); });
}

// Text is a view into the scanned text, which must outlive the token; Pos is its byte offset
// there, used to get back to whole lines.
struct TShapeToken
{
    std::string_view Text;
    std::size_t Pos;
};

// The tokens that shape objects: identifiers and the collection brackets. Strings, character codes,
// numbers and binary data are passed over whole.
std::vector<TShapeToken> ShapeTokens(std::string_view Text)
{
    std::vector<TShapeToken> Tokens;
    std::size_t I = 0;
    while (I < Text.size())
    {
        const char C = Text[I];
        if (C == '\'')
        {
            for (++I; I < Text.size(); ++I)
                if (Text[I] == '\'')
                {
                    // A doubled quote is a quote inside the string: in 'it''s' the scan steps over
                    // both and ends at the last one.
                    if (I + 1 < Text.size() && Text[I + 1] == '\'')
                        ++I;
                    else
                        break;
                }
            ++I;
        }
        else if (C == '{')
        {
            // Binary data without a closing brace swallows the rest of the text, so its digits
            // never become tokens.
            std::size_t Close = Text.find('}', I);
            I = Close == std::string_view::npos ? Text.size() : Close + 1;
        }
        else if (IdentStart(C))
        {
            std::size_t Start = I;
            while (I < Text.size() && IdentChar(Text[I]))
                ++I;
            Tokens.push_back({Text.substr(Start, I - Start), Start});
        }
        else if (C >= '0' && C <= '9')
        {
            while (I < Text.size() && (IdentChar(Text[I]) || Text[I] == '+' || Text[I] == '-'))
                ++I; // 1E-20, $FF
        }
        else
        {
            if (C == '<' || C == '>') Tokens.push_back({Text.substr(I, 1), I});
            ++I;
        }
    }
    return Tokens;
}

bool IsObjectWord(std::string_view W)
{
    return Same(W, "object") || Same(W, "inherited") || Same(W, "inline");
}

std::size_t LineStart(std::string_view Text, std::size_t Pos)
{
    // At 0, Pos - 1 would wrap round and search the whole text. Otherwise the search starts before
    // Pos, so in "a\nbc" position 3 gives 2.
    std::size_t NL = Pos == 0 ? std::string_view::npos : Text.rfind('\n', Pos - 1);
    return NL == std::string_view::npos ? 0 : NL + 1;
}

std::size_t NextLine(std::string_view Text, std::size_t Pos)
{
    std::size_t NL = Text.find('\n', Pos);
    return NL == std::string_view::npos ? Text.size() : NL + 1;
}

// Walks the objects: calls Visit(depth, header token index, end token index) for each object, depth 0
// for the root. No property value is the bare word object, inherited, inline, item or end.
template <class F> void WalkObjects(const std::vector<TShapeToken>& Tokens, F&& Visit)
{
    // Collection items close with "end" as objects do, so they need entries of their own;
    // otherwise an item's "end" would close the object around it.
    struct TOpen
    {
        std::size_t Header;
        bool Item;
    };
    std::vector<TOpen> Open;
    int Collections = 0;
    for (std::size_t I = 0; I < Tokens.size(); ++I)
    {
        std::string_view W = Tokens[I].Text;
        if (W == "<")
            ++Collections;
        else if (W == ">")
            --Collections;
        else if (Collections > 0 && Same(W, "item"))
            Open.push_back({I, true});
        else if (Collections == 0 && IsObjectWord(W))
            Open.push_back({I, false});
        else if (Same(W, "end") && !Open.empty())
        {
            // Popping first makes the stack size the object's depth. Visits come at the "end", so
            // children are seen before their parent; an object that is never closed is not
            // visited, and a stray "end" is ignored.
            TOpen Top = Open.back();
            Open.pop_back();
            if (!Top.Item) Visit(Open.size(), Top.Header, I);
        }
    }
}

} // namespace

bool IsTextForm(std::string_view Text)
{
    // A UTF-8 byte order mark is not a blank, so it has to go before the first word is looked for.
    if (Text.substr(0, 3) == "\xEF\xBB\xBF") Text.remove_prefix(3);
    std::size_t I = Text.find_first_not_of(" \t\r\n");
    if (I == std::string_view::npos) return false;
    std::size_t E = I;
    while (E < Text.size() && IdentChar(Text[E]))
        ++E;
    // The whole word is compared, so "objects" does not pass; a first character that starts no
    // word gives an empty one, which fails too.
    return IsObjectWord(Text.substr(I, E - I));
}

std::optional<TTextSpan> FindChildObject(std::string_view Text, std::string_view Name)
{
    const std::vector<TShapeToken> Tokens = ShapeTokens(Text);
    std::optional<TTextSpan> Found;
    WalkObjects(Tokens,
                [&](std::size_t Depth, std::size_t Header, std::size_t End)
                {
                    // The token after the header word is taken as the name. Among children of the
                    // same name the first in the text wins.
                    if (Depth != 1 || Found || Header + 1 >= Tokens.size() ||
                        !Same(Tokens[Header + 1].Text, Name))
                        return;
                    TTextSpan S;
                    S.Begin = LineStart(Text, Tokens[Header].Pos);
                    S.End = NextLine(Text, Tokens[End].Pos);
                    S.Indent = std::string(Text.substr(S.Begin, Tokens[Header].Pos - S.Begin));
                    Found = S;
                });
    return Found;
}

std::optional<std::size_t> RootEndLine(std::string_view Text)
{
    const std::vector<TShapeToken> Tokens = ShapeTokens(Text);
    std::optional<std::size_t> Found;
    WalkObjects(Tokens,
                [&](std::size_t Depth, std::size_t, std::size_t End)
                {
                    if (Depth == 0 && !Found) Found = LineStart(Text, Tokens[End].Pos);
                });
    return Found;
}

std::string FitLines(std::string_view Lines, const std::string& Indent, std::string_view Into)
{
    // A single CRLF anywhere in the target text selects CRLF for all the new lines.
    const bool Crlf = Into.find("\r\n") != std::string_view::npos;
    std::string Out;
    std::size_t Start = 0;
    while (Start < Lines.size())
    {
        // A last line without a line feed runs to the end of Lines and still gets a line end, so
        // the text that follows starts on its own line.
        std::size_t End = std::min(Lines.find('\n', Start), Lines.size());
        Out += Indent;
        Out += Lines.substr(Start, End - Start);
        Out += Crlf ? "\r\n" : "\n";
        Start = End + 1;
    }
    return Out;
}

namespace
{

using TScript = std::vector<std::pair<char, std::string_view>>;

// ' ', '-' or '+' a line, in order; empty when the texts are equal.
TScript EditScript(std::string_view Old, std::string_view New)
{
    auto Split = [](std::string_view T)
    {
        std::vector<std::string_view> L;
        std::size_t S = 0;
        while (S < T.size())
        {
            // Lines keep their line ends, so a last line with a line feed differs from the same
            // line without one.
            std::size_t E = NextLine(T, S);
            L.push_back(T.substr(S, E - S));
            S = E;
        }
        return L;
    };
    const std::vector<std::string_view> A = Split(Old), B = Split(New);
    // Edits are local: the common head and tail are taken off before the middles are compared.
    std::size_t Head = 0;
    while (Head < A.size() && Head < B.size() && A[Head] == B[Head])
        ++Head;
    std::size_t Tail = 0;
    // Subtracting Head keeps the tail from reusing lines already in the head: for "a a" against
    // "a", one word a line, Head is 1 and Tail stays 0.
    while (Tail < A.size() - Head && Tail < B.size() - Head &&
           A[A.size() - 1 - Tail] == B[B.size() - 1 - Tail])
        ++Tail;
    if (Head == A.size() && Head == B.size()) return {};
    const std::size_t N = A.size() - Head - Tail, M = B.size() - Head - Tail;
    // A longest common subsequence of the middles when they are small enough for a table, else the whole
    // middle replaced.
    TScript Script;
    for (std::size_t I = 0; I < Head; ++I)
        Script.push_back({' ', A[I]});
    if (N * M <= 4'000'000)
    {
        std::vector<std::vector<int>> L(N + 1, std::vector<int>(M + 1, 0));
        for (std::size_t I = N; I-- > 0;)
            for (std::size_t J = M; J-- > 0;)
                L[I][J] =
                    A[Head + I] == B[Head + J] ? L[I + 1][J + 1] + 1 : std::max(L[I + 1][J], L[I][J + 1]);
        std::size_t I = 0, J = 0;
        while (I < N || J < M)
        {
            // Deletions before insertions, as diff prints them.
            if (I < N && J < M && A[Head + I] == B[Head + J])
            {
                Script.push_back({' ', A[Head + I++]});
                ++J;
            }
            else if (I < N && (J == M || L[I + 1][J] >= L[I][J + 1]))
                Script.push_back({'-', A[Head + I++]});
            else
                Script.push_back({'+', B[Head + J++]});
        }
    }
    else
    {
        for (std::size_t I = 0; I < N; ++I)
            Script.push_back({'-', A[Head + I]});
        for (std::size_t J = 0; J < M; ++J)
            Script.push_back({'+', B[Head + J]});
    }
    for (std::size_t I = A.size() - Tail; I < A.size(); ++I)
        Script.push_back({' ', A[I]});

    return Script;
}

} // namespace

std::string UnifiedDiff(std::string_view Old, std::string_view New, const std::string& OldName,
                        const std::string& NewName)
{
    const TScript Script = EditScript(Old, New);
    if (Script.empty()) return "";
    std::string Out = "--- " + OldName + "\n+++ " + NewName + "\n";
    const std::size_t Context = 3;
    std::size_t K = 0;
    std::size_t OldLine = 1, NewLine = 1; // line numbers at Script[K]
    while (K < Script.size())
    {
        if (Script[K].first == ' ')
        {
            ++K, ++OldLine, ++NewLine;
            continue;
        }
        // A hunk: from Context lines before this change to Context lines after the last change that
        // lies within 2 * Context of the one before it.
        std::size_t Start = K >= Context ? K - Context : 0;
        std::size_t End = K;
        // Seven unchanged lines after a change end the hunk; with six or fewer before the next
        // change, both share one. The next hunk's leading context therefore cannot overlap this
        // one's trailing context.
        for (std::size_t Last = K; End < Script.size(); ++End)
        {
            if (Script[End].first != ' ')
                Last = End;
            else if (End - Last > 2 * Context)
                break;
        }
        // Drops the unchanged lines the search ran over, back to the last change, before adding at
        // most three as context.
        std::size_t Stop = End;
        while (Stop > K && Script[Stop - 1].first == ' ')
            --Stop;
        Stop = std::min(Script.size(), Stop + Context);
        // The lines from Start to K are all unchanged, so each counts once in both texts and one
        // subtraction serves both.
        std::size_t OldStart = OldLine - (K - Start), NewStart = NewLine - (K - Start);
        std::size_t OldCount = 0, NewCount = 0;
        std::string Body;
        for (std::size_t I = Start; I < Stop; ++I)
        {
            const auto& [Kind, Line] = Script[I];
            if (Kind != '+') ++OldCount;
            if (Kind != '-') ++NewCount;
            Body += Kind;
            Body += Line;
            if (Line.empty() || Line.back() != '\n') Body += "\n\\ No newline at end of file\n";
        }
        // Starts at K, not Start: the leading context was already counted when the outer loop
        // passed it.
        for (std::size_t I = K; I < Stop; ++I)
        {
            if (Script[I].first != '+') ++OldLine;
            if (Script[I].first != '-') ++NewLine;
        }
        // An empty range names the line before it, and a count of 1 is left out. An empty old text
        // against two new lines gives "@@ -0,0 +1,2 @@".
        auto Range = [](std::size_t S, std::size_t C)
        { return std::to_string(C == 0 ? S - 1 : S) + (C == 1 ? "" : "," + std::to_string(C)); };
        Out += "@@ -" + Range(OldStart, OldCount) + " +" + Range(NewStart, NewCount) + " @@\n" + Body;
        K = Stop;
    }
    return Out;
}

} // namespace korvane::tool
