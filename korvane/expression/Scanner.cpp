// Preparation and scanning: the normal form of an expression and the classification of its words.
#include <korvane/expression/Compiler.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane
{

std::string TCompiler::PrepareCode(std::string_view Text)
{
    // Padding makes each parenthesis a word of its own: "(A)" becomes " ( A ) ", and the blanks at
    // the ends are left for the callers to trim.
    std::string Spaced = rtl::StringReplace(Text, "(", " ( ", rtl::rfReplaceAll);
    Spaced = rtl::StringReplace(Spaced, ")", " ) ", rtl::rfReplaceAll);

    // Every run of spaces becomes one space, in one sweep rather than halving runs repeatedly.
    std::string Single;
    Single.reserve(Spaced.size());
    for (char C : Spaced)
        if (C != ' ' || Single.empty() || Single.back() != ' ') Single.push_back(C);

    std::int64_t Balance = 0;
    for (char C : Single)
    {
        // Totals are compared, not order: "((A)" ends at -1, one right parenthesis short.
        if (C == '(') --Balance;
        if (C == ')') ++Balance;
    }
    if (Balance > 0) Error(rtl::Tr("Missing left parentheses \"(\" has been detected."));
    if (Balance < 0) Error(rtl::Tr("Missing right parentheses \")\" has been detected."));
    return rtl::UpperCase(Single);
}

void TCompiler::Scanner(std::string_view Text)
{
    const std::string Trimmed = rtl::Trim(Text);
    std::string Word;
    for (char C : Trimmed)
    {
        if (C != ' ')
        {
            Word.push_back(C);
            continue;
        }
        if (!Word.empty()) Token(Word);
        Word.clear();
    }
    // Trimming removed any blank after the last word, so the loop has not reported that word.
    if (!Word.empty()) Token(Word);
}

void TCompiler::Token(const std::string& Word)
{
    TSymbol Symbol = TSymbol::UnidentifiedT;
    // Operators are tried first, so a control named AND still reads as the operator. When neither
    // test matches, Symbol keeps its preset UnidentifiedT.
    if (!OperatorSymbol(Word, Symbol) && ComponentDenot(Word)) Symbol = TSymbol::ComponentT;
    if (Symbol == TSymbol::UnidentifiedT)
    {
        Error(rtl::Format("%s is not a valid component!", {Word}));
        return;
    }
    FTokens.Add(std::make_unique<TToken>(TToken{Word, Symbol}));
    // A repeated word is added to FTokens again, but the index keeps its first entry.
    FTokenIndex.try_emplace(Word, Symbol);
}

bool TCompiler::ComponentDenot(std::string_view Word) const
{
    // Both must hold: EDT_NAME is refused for its underscore even if a keyword has that name.
    const bool Named = IsNameWord(Word);
    const bool Known = FKeywordIndex.find(Word) != FKeywordIndex.end();
    return Named && Known;
}

} // namespace korvane
