/*
 * Byte-string helpers for case, comparison, trimming, replacement and quoting. None of them keeps
 * state, and the case rules touch ASCII letters alone, so a UTF-8 sequence passes through case
 * conversion unchanged and a converted string keeps its length. Results are new strings that do
 * not refer to the arguments.
 */
#include <korvane/platform/runtime/SysUtils.h>

#include <algorithm>

namespace rtl
{

namespace
{
char UpperChar(char C)
{
    return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}
char LowerChar(char C)
{
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}
bool IsBlank(char C)
{
    // Without the cast, bytes from 128 up would be negative where char is signed and count as
    // blank, so trimming would eat into UTF-8 text.
    return static_cast<unsigned char>(C) <= 32;
}
} // namespace

std::string UpperCase(std::string_view S)
{
    std::string Result(S);
    for (char& C : Result)
        C = UpperChar(C);
    return Result;
}

std::string LowerCase(std::string_view S)
{
    std::string Result(S);
    for (char& C : Result)
        C = LowerChar(C);
    return Result;
}

int CompareText(std::string_view A, std::string_view B)
{
    std::size_t N = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < N; ++I)
    {
        // Unsigned, so that non-ASCII bytes sort after ASCII ones. Folding to upper case also
        // decides where punctuation falls: '_' (95) comes after 'B' (66), so "a_" sorts after
        // "ab".
        unsigned char X = static_cast<unsigned char>(UpperChar(A[I]));
        unsigned char Y = static_cast<unsigned char>(UpperChar(B[I]));
        if (X != Y) return X < Y ? -1 : 1;
    }
    if (A.size() == B.size()) return 0;
    return A.size() < B.size() ? -1 : 1;
}

bool SameText(std::string_view A, std::string_view B)
{
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (A[I] != B[I] && UpperChar(A[I]) != UpperChar(B[I])) return false;
    return true;
}

std::string TrimLeft(std::string_view S)
{
    std::size_t I = 0;
    while (I < S.size() && IsBlank(S[I]))
        ++I;
    return std::string(S.substr(I));
}

std::string TrimRight(std::string_view S)
{
    std::size_t N = S.size();
    while (N > 0 && IsBlank(S[N - 1]))
        --N;
    return std::string(S.substr(0, N));
}

std::string Trim(std::string_view S)
{
    std::size_t I = 0;
    std::size_t N = S.size();
    while (I < N && IsBlank(S[I]))
        ++I;
    while (N > I && IsBlank(S[N - 1]))
        --N;
    return std::string(S.substr(I, N - I));
}

std::string StringReplace(std::string_view S, std::string_view OldPattern, std::string_view NewPattern,
                          TReplaceFlags Flags)
{
    // An empty pattern matches everywhere without moving From on, so replacing all would never
    // end.
    if (OldPattern.empty()) return std::string(S);
    const bool All = Flags & rfReplaceAll;
    std::string Haystack;
    std::string Needle;
    std::string_view H = S;
    std::string_view P = OldPattern;
    if (Flags & rfIgnoreCase)
    {
        // Upper-casing keeps byte positions, so a match found in the copy is cut from S at the
        // same place and the unmatched text keeps its case.
        Haystack = UpperCase(S);
        Needle = UpperCase(OldPattern);
        H = Haystack;
        P = Needle;
    }
    std::string Result;
    Result.reserve(S.size());
    std::size_t From = 0;
    while (true)
    {
        std::size_t At = H.find(P, From);
        if (At == std::string_view::npos) break;
        Result.append(S.substr(From, At - From));
        Result.append(NewPattern);
        // Going on behind the match rules out overlaps: replacing all "aa" in "aaa" by "b" gives
        // "ba".
        From = At + P.size();
        if (!All) break;
    }
    Result.append(S.substr(From));
    return Result;
}

std::string IntToStr(std::int64_t Value)
{
    return std::to_string(Value);
}

std::string QuotedForMessage(std::string_view Token)
{
    // Characters are counted by the bytes that start them, so a sequence is never split.
    std::size_t Characters = 0;
    // The count is compared before it is raised, so the cut falls at the start of character 81; a
    // token of exactly 80 comes back whole.
    for (std::size_t I = 0; I < Token.size(); ++I)
        if ((static_cast<unsigned char>(Token[I]) & 0xC0) != 0x80 && Characters++ == MaxQuotedLength)
            return std::string(Token.substr(0, I)) + "...";
    return std::string(Token);
}

} // namespace rtl
