#pragma once
// The vocabulary shared by scanning, the syntax check and evaluation.
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane
{

enum class TSymbol : std::uint8_t
{
    UnidentifiedT, // neither an operator nor a known component; never stored in a token
    AndT,
    OrT,
    XOrT,
    NotT,
    LessThanT,
    EqualLessThanT,
    GreaterThanT,
    EqualGreaterThanT,
    EqualsT,
    RightParenT,
    LeftParenT,
    ComponentT, // the name of a control that has a keyword
    EmptyT      // the end of the text, as the parser's reader reports it
};

// Declared for the package's public interface; nothing uses it.
enum class TBaseType : std::uint8_t
{
    btString,
    btDateTime,
    btDate,
    btTime,
    btFloat,
    btInteger,
    btBoolean
};

// One word of the prepared (upper-case) expression and its kind.
struct TToken
{
    std::string Text;
    TSymbol Symbol = TSymbol::UnidentifiedT;
};

// A control's name and its latest check result. Callers fill one and pass it in;
// the compiler keeps its own copy with the name in upper case.
struct TKeyword
{
    std::string Name;
    std::uint8_t Spare = 0; // copied along, read by nobody
    bool Value = false;
};

// The operator table: "AND" is AndT, "<=" is EqualLessThanT; "<>", "=<" and "and" are not operators.
bool OperatorSymbol(std::string_view Word, TSymbol& Symbol);
// AND, OR, XOR and the five comparisons: the words the syntax check takes between two operands.
bool IsInfix(TSymbol Symbol);
// A capital A-Z first, then capitals and digits only: "EDIT10" passes, "EDT_NAME" and "9A" do not.
bool IsNameWord(std::string_view Word);

} // namespace korvane
