/*
 * Splits two texts into lines, aligns them into one script of kept, deleted and inserted lines,
 * and prints that script as hunks. UnifiedDiff walks the script once, carrying a line number for
 * each text, and joins changes that lie close together. The script holds views into the caller's
 * texts, so both must stay alive until the result, a string of its own, is built. An empty script
 * means equal texts.
 */
#include <korvane/tooling/Diff.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace korvane::tooling
{

namespace
{

// Returns the offset just past the line feed that ends the line holding Pos, or the text's size
// when there is none: in "a\nb", 0 gives 2 and 2 gives 3.
std::size_t NextLine(std::string_view Text, std::size_t Pos)
{
    std::size_t NL = Text.find('\n', Pos);
    return NL == std::string_view::npos ? Text.size() : NL + 1;
}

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
            std::size_t E = NextLine(T, S);
            // The view keeps its line feed, so a last line without one differs from the same line
            // with one and shows as a change.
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
    // Bounded by what the head left, so no line is counted twice: with x, x against x the head
    // takes one line and the tail none, leaving one deletion.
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
        // Ties go to the deletion. With a, b against b, c: L[1][0] is 1 and L[0][1] is 0, so a is
        // deleted, b kept, then c inserted.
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
        // Six kept lines between two changes join them, since their contexts of three meet; a
        // seventh ends the hunk.
        std::size_t End = K;
        for (std::size_t Last = K; End < Script.size(); ++End)
        {
            if (Script[End].first != ' ')
                Last = End;
            else if (End - Last > 2 * Context)
                break;
        }
        std::size_t Stop = End;
        while (Stop > K && Script[Stop - 1].first == ' ')
            --Stop;
        Stop = std::min(Script.size(), Stop + Context);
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
        // Counts from K, not Start, because the leading context was already counted on the way to
        // K.
        for (std::size_t I = K; I < Stop; ++I)
        {
            if (Script[I].first != '+') ++OldLine;
            if (Script[I].first != '-') ++NewLine;
        }
        // A count of 1 is left out, and an empty range names the line before it: start 1 with
        // count 0 gives "0,0".
        auto Range = [](std::size_t S, std::size_t C)
        { return std::to_string(C == 0 ? S - 1 : S) + (C == 1 ? "" : "," + std::to_string(C)); };
        Out += "@@ -" + Range(OldStart, OldCount) + " +" + Range(NewStart, NewCount) + " @@\n" + Body;
        K = Stop;
    }
    return Out;
}

} // namespace korvane::tooling
