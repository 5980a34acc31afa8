#include <korvane/expression/Rewrite.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{
namespace
{

enum class TWord : std::uint8_t
{
    Zero,
    One,
    Left,
    Right,
    Not,
    And,
    Or,
    XOr
};

struct TRule
{
    std::string_view Pattern;
    std::string_view Replacement;
    std::array<TWord, 3> Words;
    int Length;
    TWord Result;
};

using enum TWord;

constexpr std::array<TRule, 16> Rules{{
    {"( 1 )", "1", {Left, One, Right}, 3, One},
    {"( 0 )", "0", {Left, Zero, Right}, 3, Zero},
    {"NOT 0", "1", {Not, Zero, Zero}, 2, One},
    {"NOT 1", "0", {Not, One, One}, 2, Zero},
    {"0 AND 0", "0", {Zero, And, Zero}, 3, Zero},
    {"1 AND 0", "0", {One, And, Zero}, 3, Zero},
    {"0 AND 1", "0", {Zero, And, One}, 3, Zero},
    {"1 AND 1", "1", {One, And, One}, 3, One},
    {"0 OR 0", "0", {Zero, Or, Zero}, 3, Zero},
    {"1 OR 0", "1", {One, Or, Zero}, 3, One},
    {"0 OR 1", "1", {Zero, Or, One}, 3, One},
    {"1 OR 1", "1", {One, Or, One}, 3, One},
    {"0 XOR 0", "0", {Zero, XOr, Zero}, 3, Zero},
    {"1 XOR 0", "1", {One, XOr, Zero}, 3, One},
    {"0 XOR 1", "1", {Zero, XOr, One}, 3, One},
    {"1 XOR 1", "0", {One, XOr, One}, 3, Zero},
}};

constexpr std::array<std::string_view, 8> WordTexts{"0", "1", "(", ")", "NOT", "AND", "OR", "XOR"};

bool ReadWord(std::string_view Text, TWord& Word)
{
    for (std::size_t I = 0; I < WordTexts.size(); ++I)
        if (Text == WordTexts[I])
        {
            Word = static_cast<TWord>(I);
            return true;
        }
    return false;
}

// The words of a clean text as a linked list in text order. A replacement rewrites the first
// word of its match in place and unlinks the others, so a word's index keeps its text position.
class TWordChain
{
  public:
    explicit TWordChain(std::vector<TWord> Words) : FWord(std::move(Words))
    {
        const int Count = static_cast<int>(FWord.size());
        FNext.resize(Count);
        FPrev.resize(Count);
        FAlive.assign(Count, true);
        for (int I = 0; I < Count; ++I)
        {
            FNext[I] = I + 1 < Count ? I + 1 : -1;
            FPrev[I] = I - 1;
            FLength +=
                static_cast<std::int64_t>(WordTexts[static_cast<int>(FWord[I])].size()) + (I > 0 ? 1 : 0);
        }
        FCount = Count;
        for (int I = 0; I < Count; ++I)
            Register(I);
    }

    // One pass: rule by rule, the places where that rule may match, in text order.
    bool Pass()
    {
        bool Changed = false;
        for (std::size_t R = 0; R < Rules.size(); ++R)
        {
            // What this rule's own replacements register waits for the next pass.
            std::vector<int> Places;
            Places.swap(FCandidates[R]);
            std::sort(Places.begin(), Places.end());
            Places.erase(std::unique(Places.begin(), Places.end()), Places.end());
            for (int Place : Places)
                if (FAlive[Place] && Matches(Rules[R], Place))
                {
                    Replace(Rules[R], Place);
                    Changed = true;
                }
        }
        return Changed;
    }

    std::int64_t Length() const { return FLength; }

    std::string Text() const
    {
        std::string Result;
        for (int I = FCount > 0 ? 0 : -1; I >= 0; I = FNext[I])
        {
            if (!Result.empty()) Result.push_back(' ');
            Result.append(WordTexts[static_cast<int>(FWord[I])]);
        }
        return Result;
    }

  private:
    bool Matches(const TRule& Rule, int Place) const
    {
        for (int K = 0; K < Rule.Length; ++K)
        {
            if (Place < 0 || FWord[Place] != Rule.Words[K]) return false;
            Place = FNext[Place];
        }
        return true;
    }

    void Replace(const TRule& Rule, int Place)
    {
        for (int K = 0; K < Rule.Length; ++K)
        {
            const int Removed = K == 0 ? Place : FNext[Place];
            FLength -= static_cast<std::int64_t>(WordTexts[static_cast<int>(FWord[Removed])].size()) +
                       (K > 0 ? 1 : 0);
            if (K == 0) continue;
            FAlive[Removed] = false;
            FNext[Place] = FNext[Removed];
            if (FNext[Place] >= 0) FPrev[FNext[Place]] = Place;
            --FCount;
        }
        FWord[Place] = Rule.Result;
        FLength += 1;
        // Every new match contains the new digit, so it starts at most two words before it.
        for (int K = 0, At = Place; K < 3 && At >= 0; ++K, At = FPrev[At])
            Register(At);
    }

    void Register(int Place)
    {
        for (std::size_t R = 0; R < Rules.size(); ++R)
            if (Matches(Rules[R], Place)) FCandidates[R].push_back(Place);
    }

    std::vector<TWord> FWord;
    std::vector<int> FNext;
    std::vector<int> FPrev;
    std::vector<bool> FAlive;
    int FCount = 0;
    std::int64_t FLength = 0; // in characters, single spaces between words
    std::array<std::vector<int>, Rules.size()> FCandidates;
};

} // namespace

std::string RewritePass(std::string_view Text)
{
    std::string Result = rtl::Trim(Text);
    for (const TRule& Rule : Rules)
        Result =
            rtl::StringReplace(Result, Rule.Pattern, Rule.Replacement, rtl::rfReplaceAll | rtl::rfIgnoreCase);
    return Result;
}

TRewriteOutcome Rewrite(std::string_view Text)
{
    TRewriteOutcome Outcome;
    if (Text.size() <= 1)
    {
        // No pass runs on one character or none.
        TWord Unused;
        Outcome.Clean = Text.empty() || ReadWord(Text, Unused);
        Outcome.Text = Outcome.Clean ? std::string(Text) : std::string();
        return Outcome;
    }
    // Only the first pass can find blanks at the ends: after it, both ends are words.
    const std::string Trimmed = rtl::UpperCase(rtl::Trim(Text));
    std::vector<TWord> Words;
    std::size_t From = 0;
    while (From < Trimmed.size())
    {
        std::size_t Stop = std::min(Trimmed.find(' ', From), Trimmed.size());
        TWord Word;
        // A double space is an empty word, which no rule crosses either.
        if (!ReadWord(std::string_view(Trimmed).substr(From, Stop - From), Word)) return Outcome;
        Words.push_back(Word);
        From = Stop + 1;
    }
    TWordChain Chain(std::move(Words));
    while (Chain.Length() > 1 && Chain.Pass())
    {
    }
    Outcome.Clean = true;
    Outcome.Text = Chain.Text();
    return Outcome;
}

bool RewritesToTrue(std::string_view Text)
{
    const TRewriteOutcome Outcome = Rewrite(Text);
    return Outcome.Clean && Outcome.Text == "1";
}

} // namespace korvane
