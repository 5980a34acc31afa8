// The syntax check. The grammar recurses only for an inner expression after "(": every other
// recursion is the last thing its call does. So the check runs as a loop, and the inner
// expressions still waiting for their continuation are a plain count. Deep or long texts
// (a million operators, a hundred thousand parentheses) cost no stack.
#include <korvane/expression/Compiler.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane
{
namespace
{

bool IsBlank(char C)
{
    return static_cast<unsigned char>(C) <= 32;
}

// Reads words from the front of a text as BasicSymbol does, by moving a position instead of
// deleting: End is the text's end after its trailing blanks were trimmed.
struct TWordCursor
{
    const std::string& Text;
    std::size_t Pos = 0;
    std::size_t End = 0;

    void SkipBlanks()
    {
        while (Pos < End && IsBlank(Text[Pos]))
            ++Pos;
    }
    std::string_view Next()
    {
        if (Pos >= End) return {};
        std::size_t Stop = Text.find(' ', Pos);
        if (Stop == std::string::npos || Stop > End) Stop = End;
        std::string_view Word(Text.data() + Pos, Stop - Pos);
        Pos = Stop < End ? Stop + 1 : End; // the word and the space after it
        return Word;
    }
};

} // namespace

TToken TCompiler::BasicSymbol(std::string& Text)
{
    std::size_t Stop = Text.find(' ');
    std::string Word = Text.substr(0, Stop);
    Text.erase(0, Stop == std::string::npos ? Stop : Stop + 1);
    return TToken{Word, SymbolOf(Word)};
}

void TCompiler::Parser(std::string& Text)
{
    TWordCursor Cursor{Text};
    Cursor.End = Text.size();
    while (Cursor.End > 0 && IsBlank(Text[Cursor.End - 1]))
        --Cursor.End;

    auto ErrorAt = [this](std::string_view Word)
    { Error(rtl::Format(rtl::Tr("An error has occurred at %s!"), {Word})); };

    enum class TStep
    {
        Expression,   // a call begins: an operand is expected
        Continuation, // an operand was read: an infix operator, ")" or the end is expected
        Ended         // the current call is over
    };
    std::size_t Pending = 0; // inner expressions whose call will go on with a continuation
    TStep Step = TStep::Expression;
    for (;;)
    {
        if (Step == TStep::Expression)
        {
            Cursor.SkipBlanks();
            std::string_view S = Cursor.Next();
            TSymbol Symbol = SymbolOf(S);
            if (Symbol == TSymbol::NotT)
            {
                std::string_view S2 = Cursor.Next();
                Symbol = SymbolOf(S2);
                if (Symbol == TSymbol::LeftParenT)
                {
                    ++Pending;
                    continue;
                }
                if (Symbol == TSymbol::ComponentT)
                    Step = TStep::Continuation;
                else
                {
                    ErrorAt(S2);
                    Step = TStep::Ended;
                }
            }
            else if (Symbol == TSymbol::LeftParenT)
            {
                ++Pending;
                continue;
            }
            else if (Symbol == TSymbol::ComponentT)
                Step = TStep::Continuation;
            else
            {
                if (S.empty())
                    Error(rtl::Tr("The expression has not been properly terminated!"));
                else
                    ErrorAt(S);
                Step = TStep::Ended;
            }
        }
        if (Step == TStep::Continuation)
        {
            std::string_view T = Cursor.Next();
            TSymbol Symbol = SymbolOf(T);
            if (IsInfix(Symbol))
            {
                Step = TStep::Expression; // the right-hand expression ends this call when it ends
                continue;
            }
            if (Symbol != TSymbol::RightParenT && Symbol != TSymbol::EmptyT) ErrorAt(T);
            Step = TStep::Ended;
        }
        if (Pending == 0) break;
        --Pending;
        Step = TStep::Continuation;
    }
    Text = Text.substr(Cursor.Pos, Cursor.End - Cursor.Pos);
}

} // namespace korvane
