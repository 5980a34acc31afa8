#pragma once
// TCompiler: the expression language over the rules' results, e.g. "edtName and not (edtAge or chkAgree)".
// One instance serves one expression: add a keyword per control, Compile once (every fault is shown
// in its own message box the moment it is met), Run at most once, ask IsToken, free it.
// Nothing is reset: a second Compile adds its tokens and counts its errors on top of the first.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <korvane/expression/Symbols.h>
#include <korvane/platform/components/Classes.h>
#include <korvane/platform/runtime/Lists.h>

namespace korvane
{

class TCompiler : public rtl::TObject
{
    RTL_CLASS(TCompiler)

  public:
    TCompiler();
    ~TCompiler() override;
    TCompiler(const TCompiler&) = delete;
    TCompiler& operator=(const TCompiler&) = delete;

    // Stores the name in upper case; a name already present keeps the value it was first given.
    void AddKeyword(const TKeyword& Keyword);
    // True when this instance has shown no error. An empty text is accepted without any message;
    // Silent suppresses only "No errors were detected.".
    bool Compile(const std::string& Text, bool Silent);
    // The value of a compiled expression. Names are replaced as whole words, then the text is
    // rewritten pass after pass; a text that stops shrinking before one character is left
    // ("A < B", "A ) OR ( B") gives false, and so does the empty text.
    bool Run(const std::string& Text);
    // Whether scanning recorded a word equal to Name in upper case (operators and parentheses count).
    bool IsToken(std::string_view Name) const;

    // The stages behind Compile and Run.

    // "(a)" gives " ( A ) ": parentheses between spaces, single spaces, upper case. Reports more ")"
    // than "(" or the reverse, by totals only: ") a (" passes.
    std::string PrepareCode(std::string_view Text);
    // Shows an error box (or hands the message to OnError) and counts it.
    void Error(const std::string& Message);
    // Where errors go instead of an error box, when set (a validation run's presenter).
    std::function<void(const std::string& Message)> OnError;
    // Reads and removes the next word of a prepared text: "A AND B" gives A and leaves "AND B";
    // the empty text gives an empty EmptyT token.
    TToken BasicSymbol(std::string& Text);
    // Splits a prepared text at spaces and hands every word to Token, in text order.
    void Scanner(std::string_view Text);
    // Records the word as a token, or reports it as not a valid component.
    void Token(const std::string& Word);
    // Whether the word is a control name with a keyword (character rule and keyword rule).
    bool ComponentDenot(std::string_view Word) const;
    // The syntax check: consumes one expression from the front of a prepared, scanned text.
    void Parser(std::string& Text);
    // One literal pass of the sixteen rewrite rules: " 1 AND NOT ( 0 OR 1 ) " gives "1 AND NOT ( 1 )",
    // and a second pass turns that into "0".
    std::string ResolveValues(std::string_view Text) const;

    std::int32_t ErrorCount() const { return FErrorCount; }
    const rtl::TObjectList<TToken>& Tokens() const { return FTokens; }
    const rtl::TObjectList<TKeyword>& Keywords() const { return FKeywords; }

  private:
    struct TStringHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view S) const { return std::hash<std::string_view>{}(S); }
    };
    template <class T> using TIndex = std::unordered_map<std::string, T, TStringHash, std::equal_to<>>;

    // The kind of a word as the parser's reader sees it: EmptyT for no word, the recorded kind,
    // or UnidentifiedT for a word that scanning never recorded.
    TSymbol SymbolOf(std::string_view Word) const;

    rtl::TObjectList<TToken> FTokens;
    rtl::TObjectList<TKeyword> FKeywords;
    std::int32_t FErrorCount = 0;
    // Lookups by text, so that long expressions and many keywords stay linear.
    TIndex<TSymbol> FTokenIndex;
    // By the name each keyword record holds: a form's thousands of rules add no second copy of theirs.
    std::unordered_map<std::string_view, const TKeyword*, TStringHash, std::equal_to<>> FKeywordIndex;
};

} // namespace korvane
