/*
 * Classifies words by exact comparison with capitals, so an expression has to be in upper case
 * before it gets here. Nothing in it keeps state between calls.
 */
#include <korvane/expression/Symbols.h>

namespace korvane
{

bool OperatorSymbol(std::string_view Word, TSymbol& Symbol)
{
    struct TOperator
    {
        std::string_view Text;
        TSymbol Symbol;
    };
    static constexpr TOperator Operators[] = {
        {"AND", TSymbol::AndT},       {"XOR", TSymbol::XOrT},          {"OR", TSymbol::OrT},
        {"NOT", TSymbol::NotT},       {"=", TSymbol::EqualsT},         {"<", TSymbol::LessThanT},
        {">", TSymbol::GreaterThanT}, {"<=", TSymbol::EqualLessThanT}, {">=", TSymbol::EqualGreaterThanT},
        {")", TSymbol::RightParenT},  {"(", TSymbol::LeftParenT},
    };
    for (const TOperator& Operator : Operators)
        if (Word == Operator.Text)
        {
            // Written on a match alone: after a failed lookup the caller's preset value still
            // stands, and Token relies on that.
            Symbol = Operator.Symbol;
            return true;
        }
    return false;
}

bool IsInfix(TSymbol Symbol)
{
    switch (Symbol)
    {
    case TSymbol::AndT:
    case TSymbol::OrT:
    case TSymbol::XOrT:
    case TSymbol::LessThanT:
    case TSymbol::EqualLessThanT:
    case TSymbol::GreaterThanT:
    case TSymbol::EqualGreaterThanT:
    case TSymbol::EqualsT:
        return true;
    default:
        return false;
    }
}

bool IsNameWord(std::string_view Word)
{
    // The empty test has to come first, because Word[0] needs a character. A single letter passes,
    // since the rest is then empty.
    if (Word.empty() || Word[0] < 'A' || Word[0] > 'Z') return false;
    for (char C : Word.substr(1))
        if (!((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'))) return false;
    return true;
}

} // namespace korvane
