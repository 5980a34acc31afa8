#include <korvane/tooling/FormText.h>

#include <algorithm>
#include <vector>

#include <korvane/platform/components/TextScanner_p.h>

namespace korvane::tooling
{

namespace
{

namespace st = rtl::streaming;

bool IsObjectWord(const st::TFormToken& T)
{
    return st::TokenIs(T, "object") || st::TokenIs(T, "inherited") || st::TokenIs(T, "inline");
}

// The offset at which each line starts, the first line's at [0]: the scanner tells lines, not offsets.
std::vector<std::size_t> LineStarts(std::string_view Text)
{
    std::vector<std::size_t> Starts{0};
    for (std::size_t I = 0; I < Text.size(); ++I)
        if (Text[I] == '\n') Starts.push_back(I + 1);
    return Starts;
}

struct TObjectLines
{
    std::size_t Depth = 0; // 0: the root
    std::string Name;      // the identifier after the header word
    int Header = 0;        // the header's line
    int End = 0;           // the line of its "end"
};

// Walks the objects: calls Visit(TObjectLines) as each one ends, depth 0 for the root. Collection items
// are passed over, and so is what the scanner cannot read. No property value is the bare word object,
// inherited, inline, item or end.
template <class F> void WalkObjects(std::string_view Text, F&& Visit)
{
    struct TOpen
    {
        TObjectLines Lines;
        bool Item;
    };
    std::vector<TOpen> Open;
    int Collections = 0;
    bool Naming = false; // the token after a header word names the object
    st::TScanner Scanner(Text);
    Scanner.Next();
    for (; Scanner.Token().Kind != st::TTok::tEOF;)
    {
        const st::TFormToken& T = Scanner.Token();
        if (Naming && T.Kind == st::TTok::tIdent) Open.back().Lines.Name = T.Text;
        Naming = false;
        if (st::SymbolIs(T, '{'))
        {
            try
            {
                (void)Scanner.ScanBinary();
            }
            catch (const st::TReadFault&)
            {
                return;
            }
            continue;
        }
        if (st::SymbolIs(T, '<'))
            ++Collections;
        else if (st::SymbolIs(T, '>'))
            --Collections;
        else if (Collections > 0 && st::TokenIs(T, "item"))
            Open.push_back({{}, true});
        else if (Collections == 0 && IsObjectWord(T))
        {
            Open.push_back({{Open.size(), {}, T.Line, 0}, false});
            Naming = true;
        }
        else if (st::TokenIs(T, "end") && !Open.empty())
        {
            TOpen Top = std::move(Open.back());
            Open.pop_back();
            Top.Lines.End = T.Line;
            if (!Top.Item) Visit(Top.Lines);
        }
        Scanner.Next();
    }
}

} // namespace

bool IsTextForm(std::string_view Text)
{
    st::TScanner Scanner(Text);
    Scanner.Next();
    return IsObjectWord(Scanner.Token());
}

std::optional<TTextSpan> FindChildObject(std::string_view Text, std::string_view Name)
{
    std::optional<TObjectLines> Found;
    WalkObjects(Text,
                [&](const TObjectLines& Object)
                {
                    if (Object.Depth == 1 && !Found && rtl::SameText(Object.Name, Name)) Found = Object;
                });
    if (!Found) return std::nullopt;
    const std::vector<std::size_t> Starts = LineStarts(Text);
    TTextSpan Span;
    Span.Begin = Starts[static_cast<std::size_t>(Found->Header - 1)];
    Span.End = static_cast<std::size_t>(Found->End) < Starts.size()
                   ? Starts[static_cast<std::size_t>(Found->End)]
                   : Text.size();
    std::size_t First = Span.Begin;
    while (First < Text.size() && Text[First] != '\n' && st::CharIs(Text[First], st::ccBlank))
        ++First;
    Span.Indent = std::string(Text.substr(Span.Begin, First - Span.Begin));
    return Span;
}

std::optional<std::size_t> RootEndLine(std::string_view Text)
{
    std::optional<int> Found;
    WalkObjects(Text,
                [&](const TObjectLines& Object)
                {
                    if (Object.Depth == 0 && !Found) Found = Object.End;
                });
    if (!Found) return std::nullopt;
    return LineStarts(Text)[static_cast<std::size_t>(*Found - 1)];
}

namespace
{

struct TSpanToken
{
    st::TFormToken Token;
    std::string Value;   // the text of a token that is no identifier, kept past the next token
    std::size_t End = 0; // just past it; a binary value's '{' runs to its '}'
};

// The index just past the value that starts at I: brackets of lists, sets and collections (with their
// items) matched, strings joined with + taken whole. Tokens.size() when the value does not end.
std::size_t ValueEnd(const std::vector<TSpanToken>& Tokens, std::size_t I)
{
    int Depth = 0;
    for (; I < Tokens.size(); ++I)
    {
        const st::TFormToken& T = Tokens[I].Token;
        if (st::SymbolIs(T, '(') || st::SymbolIs(T, '[') || st::SymbolIs(T, '<'))
            ++Depth;
        else if (st::SymbolIs(T, ')') || st::SymbolIs(T, ']') || st::SymbolIs(T, '>'))
            --Depth;
        if (Depth < 0) return Tokens.size();
        if (Depth > 0) continue;
        if (I + 2 < Tokens.size() && st::SymbolIs(Tokens[I + 1].Token, '+'))
        {
            ++I; // the + ; the loop steps onto what it joins
            continue;
        }
        return I + 1;
    }
    return Tokens.size();
}

} // namespace

std::optional<std::vector<TPropertyText>> ObjectProperties(std::string_view Text, const TTextSpan& Span)
{
    const std::string_view Body = Text.substr(Span.Begin, Span.End - Span.Begin);
    std::vector<TSpanToken> Tokens;
    st::TScanner Scanner(Body);
    Scanner.Next();
    while (Scanner.Token().Kind != st::TTok::tEOF)
    {
        if (Scanner.Token().Kind == st::TTok::tError) return std::nullopt;
        TSpanToken T{Scanner.Token(), {}, 0};
        // An identifier's text is in Body; another token's may be the scanner's, gone at the next token.
        if (T.Token.Kind != st::TTok::tIdent)
        {
            T.Value = T.Token.Text;
            T.Token.Text = {};
        }
        if (st::SymbolIs(T.Token, '{'))
        {
            try
            {
                (void)Scanner.ScanBinary();
            }
            catch (const st::TReadFault&)
            {
                return std::nullopt;
            }
        }
        else
            Scanner.Next();
        T.End = Scanner.PreviousEnd();
        Tokens.push_back(std::move(T));
    }
    auto LineClean = [&](std::size_t From, std::size_t To)
    {
        for (std::size_t I = From; I < To; ++I)
            if (!st::CharIs(Body[I], st::ccBlank)) return false;
        return true;
    };
    std::vector<TPropertyText> Properties;
    std::size_t I = 0;
    while (I < Tokens.size() && Tokens[I].Token.Line == 1)
        ++I; // the header
    for (;;)
    {
        if (I >= Tokens.size()) return std::nullopt;
        const st::TFormToken& Name = Tokens[I].Token;
        if (st::TokenIs(Name, "end"))
            return I + 1 == Tokens.size() ? std::optional(Properties) : std::nullopt;
        if (Name.Kind != st::TTok::tIdent || IsObjectWord(Name) || I + 2 >= Tokens.size() ||
            !st::SymbolIs(Tokens[I + 1].Token, '='))
            return std::nullopt;
        TPropertyText P;
        P.Name = Name.Text;
        const std::size_t First = I + 2;
        const std::size_t Past = ValueEnd(Tokens, First);
        if (Past >= Tokens.size()) return std::nullopt;
        if (st::SymbolIs(Tokens[First].Token, '('))
        {
            P.List = true;
            for (std::size_t J = First + 1; J + 1 < Past;)
            {
                const std::size_t ItemPast = ValueEnd(Tokens, J);
                if (ItemPast >= Past) return std::nullopt;
                TItemText Item{Tokens[J - 1].End, Tokens[J].Token.Begin, Tokens[ItemPast - 1].End, {}};
                for (std::size_t K = J; K < ItemPast; ++K)
                    if (Tokens[K].Token.Kind == st::TTok::tString) Item.Value += Tokens[K].Value;
                P.Items.push_back(std::move(Item));
                J = ItemPast;
            }
        }
        const std::size_t NameAt = Name.Begin;
        const std::size_t LineStart =
            Body.rfind('\n', NameAt) == std::string_view::npos ? 0 : Body.rfind('\n', NameAt) + 1;
        std::size_t LineEnd = std::min(Body.find('\n', Tokens[Past - 1].End), Body.size());
        if (!LineClean(LineStart, NameAt) || !LineClean(Tokens[Past - 1].End, LineEnd)) return std::nullopt;
        P.Begin = Span.Begin + LineStart;
        P.ValueEnd = Span.Begin + Tokens[Past - 1].End;
        P.End = Span.Begin + std::min(LineEnd + 1, Body.size());
        for (TItemText& Item : P.Items)
        {
            Item.Lead += Span.Begin;
            Item.Begin += Span.Begin;
            Item.End += Span.Begin;
        }
        Properties.push_back(std::move(P));
        I = Past;
    }
}

std::string FitLines(std::string_view Lines, const std::string& Indent, std::string_view Into)
{
    const bool Crlf = Into.find("\r\n") != std::string_view::npos;
    std::string Out;
    std::size_t Start = 0;
    while (Start < Lines.size())
    {
        std::size_t End = std::min(Lines.find('\n', Start), Lines.size());
        Out += Indent;
        Out += Lines.substr(Start, End - Start);
        Out += Crlf ? "\r\n" : "\n";
        Start = End + 1;
    }
    return Out;
}

} // namespace korvane::tooling
