// The text form format's parser (see TextScanner_p.h for the tokens): objects told to a sink as they are
// read, each with its properties before its children; a tree when the whole form is wanted.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/FormOutput_p.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextEncoding_p.h>
#include <korvane/platform/components/TextScanner_p.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl::streaming
{

namespace
{

class TTextParser : public TObjectWalk<TTextParser>
{
  public:
    TTextParser(std::string_view Text, const std::string& FileName, TFormSink& Sink, unsigned CodePage,
                bool KeepSource)
        : TObjectWalk(Sink), FCodePage(CodePage), FScanner(Text, &FCodePage), FKeepSource(KeepSource),
          FLines(Sink.WantsLines())
    {
        FPlacer.FileName = FileName;
        if (FKeepSource)
        {
            const std::size_t Eol = Text.find('\n');
            FCrLf = Eol != std::string_view::npos && Eol > 0 && Text[Eol - 1] == '\r';
        }
    }

    void Parse()
    {
        try
        {
            TFormObject& Root = FSlots.Slot(0);
            Placed(0,
                   [&]
                   {
                       FScanner.Next();
                       ReadHeader(Root, 0);
                   });
            Root.CrLf = FCrLf;
            FPath = OwnName(Root);
            ReadObject(Root, 0);
            Placed(FScanner.Token().Line,
                   [&]
                   {
                       if (Tok().Kind != TTok::tEOF) Expected("End of file");
                   });
        }
        catch (const EPlacedReadError& E)
        {
            throw EReadError(E); // the place's fields kept
        }
    }

  private:
    friend class TObjectWalk<TTextParser>;
    // Runs Fn and places a fault in it at the object being read.
    template <class F> void Placed(int Line, F&& Fn)
    {
        try
        {
            Fn();
        }
        catch (const TReadFault& Fault)
        {
            FPlacer.Fail(FPath, Fault.Line > 0 ? Fault.Line : Line, Fault.Message);
        }
    }

    // The current token; a token that could not be scanned raises its fault here.
    const TFormToken& Tok() const
    {
        const TFormToken& T = FScanner.Token();
        if (T.Kind == TTok::tError) [[unlikely]]
            Raise(T);
        return T;
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void Raise(const TFormToken& T)
    {
        throw TReadFault{std::string(T.Text), T.Line};
    }
    [[noreturn, gnu::cold, gnu::noinline]] void Expected(const std::string& What) const
    {
        throw TReadFault{What + " expected but " + Describe(Tok()) + " found", Tok().Line};
    }
    [[noreturn, gnu::cold, gnu::noinline]] void ExpectedSymbol(char C) const
    {
        Expected(std::string("'") + C + "'");
    }
    void ExpectIdent(std::string& Into)
    {
        if (Tok().Kind != TTok::tIdent) Expected("Identifier");
        Into.assign(FScanner.Token().Text);
        FScanner.Next();
    }
    void ExpectSymbol(char C)
    {
        if (!SymbolIs(Tok(), C)) ExpectedSymbol(C);
        FScanner.Next();
    }
    bool AtObjectStart() const
    {
        return TokenIs(Tok(), "object") || TokenIs(Tok(), "inherited") || TokenIs(Tok(), "inline");
    }
    // A word of the layout (object, inherited, inline, end) rather than a property's name.
    static bool IsLayoutWord(const TFormToken& T)
    {
        switch (T.Text.size())
        {
        case 3:
            return TokenIs(T, "end");
        case 6:
            return TokenIs(T, "object") || TokenIs(T, "inline");
        case 9:
            return TokenIs(T, "inherited");
        default:
            return false;
        }
    }

    // The whole lines from Begin to the end of the last token read, line end included; empty when the part
    // shares a line with another. A byte-order mark goes with the first line.
    std::string_view WholeLines(std::size_t Begin) const
    {
        const std::string_view T = FScanner.Text();
        std::size_t Start = Begin;
        while (Start > 0 && (T[Start - 1] == ' ' || T[Start - 1] == '\t'))
            --Start;
        if (Start == 3 && T.substr(0, 3) == "\xEF\xBB\xBF") Start = 0;
        if (Start > 0 && T[Start - 1] != '\n') return {};
        std::size_t End = FScanner.PreviousEnd();
        while (End < T.size() && (T[End] == ' ' || T[End] == '\t' || T[End] == '\r'))
            ++End;
        if (End >= T.size() || T[End] != '\n') return {};
        return T.substr(Start, End + 1 - Start);
    }
    // Keeps the text of a part read from Begin on when the canonical layout differs from it.
    template <class TCanonical>
    void KeepSource(std::shared_ptr<const TSourceText>& Source, std::size_t Begin, TCanonical&& Canonical)
    {
        if (!FKeepSource) return; // and Source was never set
        Source.reset();
        const std::string_view Text = WholeLines(Begin);
        if (Text.empty()) return;
        FCanonical.clear();
        Canonical(FCanonical);
        if (Text != FCanonical)
            Source = std::make_shared<const TSourceText>(TSourceText{std::string(Text), FCanonical});
    }

    // Where a property's lines are, for a component reader that writes it back as read.
    template <class TPart> void PlaceLines(TPart& P, std::size_t Begin) const
    {
        P.Begin = P.Size = 0;
        const std::string_view T = FScanner.Text();
        if (!FLines || T.size() > 0xFFFFFFFFu) return;
        const std::string_view Lines = WholeLines(Begin);
        if (Lines.empty()) return;
        P.Begin = static_cast<std::uint32_t>(Lines.data() - T.data());
        P.Size = static_cast<std::uint32_t>(Lines.size());
    }

    void ReadHeader(TFormObject& O, int Depth)
    {
        const std::size_t Begin = Tok().Begin;
        ReadHeaderTokens(O);
        KeepSource(O.Source, Begin, [&](std::string& Out) { CanonicalHeader(O, Depth, FCrLf, Out); });
        PlaceLines(O, Begin);
    }
    void ReadHeaderTokens(TFormObject& O)
    {
        O.Line = Tok().Line;
        if (!AtObjectStart()) Expected("'object'");
        O.Kind = TokenIs(Tok(), "inherited") ? TFormObjectKind::okInherited
                 : TokenIs(Tok(), "inline")  ? TFormObjectKind::okInline
                                             : TFormObjectKind::okObject;
        FScanner.Next();
        if (Tok().Kind != TTok::tIdent) Expected("Identifier");
        const std::string_view First = FScanner.Token().Text; // in the text: it outlives the token
        if (FScanner.NextPast(':'))
        {
            O.Name.assign(First);
            if (Tok().Kind != TTok::tIdent) Expected("Identifier");
            AssignName(O.ClassName, FScanner.Token().Text);
            FScanner.Next();
        }
        else
        {
            O.Name.clear();
            O.ClassName.assign(First); // an object without a name: object TClass
        }
        if (SymbolIs(Tok(), '['))
        {
            // The child position of inherited forms.
            FScanner.Next();
            if (Tok().Kind != TTok::tInteger) Expected("Integer");
            if (Tok().Int < 0 || Tok().Int > 0x7FFFFFFF)
                throw TReadFault{"Invalid child position", Tok().Line};
            O.Position = static_cast<int>(Tok().Int);
            FScanner.Next();
            ExpectSymbol(']');
        }
    }

    void ReadProperties(TFormObject& O, int Depth)
    {
        for (std::size_t Count = 0;; ++Count)
        {
            const TFormToken& T = FScanner.Token();
            if (T.Kind != TTok::tIdent || IsLayoutWord(T))
            {
                bool Done = false;
                Placed(T.Line,
                       [&]
                       {
                           if (Tok().Kind == TTok::tEOF) Expected("'end'");
                           Done = AtObjectStart() || TokenIs(Tok(), "end");
                       });
                if (Done) return TObjectSlots::EndProperties(O, Count);
            }
            ReadProperty(TObjectSlots::NewProperty(O, Count), Depth);
        }
    }

    // After the properties: true at a child's header, false at 'end'.
    bool AtChild()
    {
        const TFormToken& T = FScanner.Token();
        if (T.Kind == TTok::tIdent && IsLayoutWord(T)) return !TokenIs(T, "end");
        bool IsEnd = false;
        Placed(FScanner.Token().Line,
               [&]
               {
                   IsEnd = TokenIs(Tok(), "end");
                   if (!IsEnd && !AtObjectStart()) Expected("'end'");
               });
        return !IsEnd;
    }

    void ReadChildHeader(TFormObject& Child, int Depth)
    {
        Placed(FScanner.Token().Line,
               [&]
               {
                   if (Depth + 2 > MaxObjectDepth) throw TReadFault{"Objects nested too deeply", Tok().Line};
                   ReadHeader(Child, Depth + 1);
               });
    }

    void EndObject()
    {
        Placed(FScanner.Token().Line, [&] { FScanner.Next(); });
    }

    void ReadProperty(TFormProperty& P, int Depth)
    {
        const TFormToken& Name = FScanner.Token();
        P.Line = Name.Line;
        const std::size_t Begin = Name.Begin;
        bool Passed = false; // the '='
        if (Name.Kind == TTok::tIdent)
        {
            AssignName(P.Name, Name.Text);
            Passed = FScanner.NextPast('=');
        }
        else
            Placed(P.Line, [&] { ExpectIdent(P.Name); });
        // A value that cannot be scanned is the fault of this property.
        // The path is made only for a fault: a form has many properties.
        try
        {
            if (!Passed) ExpectSymbol('=');
            ReadValue(P.Values, Depth + 2);
            // A long list given too much room (ReserveList) gives it back before its values are applied,
            // while the records made from them are still to come; a little room left is never touched.
            if (P.Values.capacity() - P.Values.size() > std::max<std::size_t>(1024, P.Values.size() / 4))
                P.Values.shrink_to_fit();
            KeepSource(P.Source, Begin, [&](std::string& Out) { CanonicalProperty(P, Depth, FCrLf, Out); });
            PlaceLines(P, Begin);
        }
        catch (const TReadFault& Fault)
        {
            FPlacer.Fail(FPath + "." + P.Name, Fault.Line > 0 ? Fault.Line : P.Line, Fault.Message);
        }
    }

    // Each value is made in its place at the end of Items, its fields set there.
    // A long list (a validator's rule lines, a memo's) is given room once for what the rest of the file
    // would hold of items like those read so far, rather than copied whole at each doubling: a copy
    // holds the list twice.
    static constexpr std::size_t ListSample = 4096;
    void ReserveList(std::vector<TValueItem>& Items, std::size_t ListBegin) const
    {
        const std::size_t At = FScanner.Token().Begin;
        const std::size_t PerItem = std::max<std::size_t>(1, (At - ListBegin) / ListSample);
        const std::size_t Left = FScanner.Text().size() - At;
        // A list early in a large file is not given room for the whole file: twice its bytes at most.
        const std::size_t Rest = std::min(Left / PerItem, 2 * Left / sizeof(TValueItem));
        Items.reserve(Items.size() + Rest + Rest / 16 + 16);
    }

    void ReadValue(std::vector<TValueItem>& Items, int Depth)
    {
        if (Depth > MaxObjectDepth + MaxValueDepth) throw TReadFault{"Values nested too deeply", Tok().Line};
        const TFormToken& T = Tok();
        const int Line = T.Line;
        switch (T.Kind)
        {
        case TTok::tInteger:
        {
            TValueItem& Item = Items.emplace_back();
            Item.Line = Line;
            Item.Type = IntegerType(T.Int);
            Item.Int = T.Int;
            FScanner.Next();
            return;
        }
        case TTok::tFloat:
        {
            const TValueType Type = T.FloatType == 's'   ? TValueType::vaSingle
                                    : T.FloatType == 'c' ? TValueType::vaCurrency
                                    : T.FloatType == 'd' ? TValueType::vaDate
                                                         : TValueType::vaExtended;
            // What the binary form holds of it, so that text and binary say the same.
            if (Type == TValueType::vaSingle && std::fabs(T.Float) > 3.4028234663852886e38)
                throw TReadFault{"Number out of range", T.Line};
            TValueItem& Item = Items.emplace_back();
            Item.Line = Line;
            Item.Type = Type;
            Item.Float = T.Float;
            if (Type == TValueType::vaSingle) Item.Float = static_cast<float>(T.Float);
            if (Type == TValueType::vaCurrency) Item.Float = CurrencyFloat(Item.Int = T.Int);
            FScanner.Next();
            return;
        }
        case TTok::tString:
        {
            TValueItem& Item = Items.emplace_back();
            Item.Line = Line;
            Item.Type = TValueType::vaString;
            bool Surrogates = T.Surrogates;
            Item.Text = FScanner.TakeText();
            FScanner.Next();
            // 'abc' +
            //   'def'
            while (SymbolIs(Tok(), '+'))
            {
                FScanner.Next();
                if (Tok().Kind != TTok::tString) Expected("String");
                Item.Text += Tok().Text;
                Surrogates = Surrogates || Tok().Surrogates;
                FScanner.Next();
            }
            // A surrogate pair may be split over two parts of a broken line.
            if (Surrogates) Item.Text = JoinSurrogates(Item.Text);
            return;
        }
        case TTok::tIdent:
        {
            // A keyword of the layout is no value: "Caption =" at the end of an object.
            TValueType Type = TValueType::vaIdent;
            switch (T.Text.size())
            {
            case 3:
                if (TokenIs(T, "end")) Expected("Value");
                if (TokenIs(T, "nil")) Type = TValueType::vaNil;
                break;
            case 4:
                if (TokenIs(T, "true")) Type = TValueType::vaTrue;
                break;
            case 5:
                if (TokenIs(T, "false")) Type = TValueType::vaFalse;
                break;
            case 6:
                if (TokenIs(T, "object")) Expected("Value");
                break;
            default:
                break;
            }
            TValueItem& Item = Items.emplace_back();
            Item.Line = Line;
            Item.Type = Type;
            if (Type == TValueType::vaIdent) Item.Text.assign(T.Text);
            FScanner.Next();
            return;
        }
        case TTok::tSymbol:
            break;
        case TTok::tEOF:
        case TTok::tError:
            Expected("Value");
        }
        const int Nested = Depth + 1;
        switch (T.Symbol)
        {
        case '(':
        {
            AddMark(Items, TValueType::vaList, Line);
            const std::size_t First = Items.size();
            const std::size_t ListBegin = T.Begin;
            FScanner.Next();
            while (!SymbolIs(Tok(), ')'))
            {
                if (Items.size() - First == ListSample) ReserveList(Items, ListBegin);
                ReadValue(Items, Nested);
            }
            AddMark(Items, TValueType::vaNull, Tok().Line);
            FScanner.Next();
            return;
        }
        case '[':
            AddMark(Items, TValueType::vaSet, Line);
            FScanner.Next();
            while (!SymbolIs(Tok(), ']'))
            {
                const int ElementLine = Tok().Line;
                if (Tok().Kind != TTok::tIdent) Expected("Identifier");
                TValueItem& Element = Items.emplace_back();
                Element.Line = ElementLine;
                Element.Type = TValueType::vaIdent;
                Element.Text.assign(FScanner.Token().Text);
                FScanner.Next();
                if (SymbolIs(Tok(), ','))
                    FScanner.Next();
                else if (!SymbolIs(Tok(), ']'))
                    Expected("']'");
            }
            AddMark(Items, TValueType::vaNull, Tok().Line);
            FScanner.Next();
            return;
        case '<':
            AddMark(Items, TValueType::vaCollection, Line);
            FScanner.Next();
            while (!SymbolIs(Tok(), '>'))
            {
                if (!TokenIs(Tok(), "item")) Expected("'item'");
                FScanner.Next();
                const int BeginLine = Tok().Line;
                if (SymbolIs(Tok(), '['))
                {
                    FScanner.Next();
                    if (Tok().Kind != TTok::tInteger) Expected("Integer");
                    TValueItem& Order = Items.emplace_back();
                    Order.Line = Tok().Line;
                    Order.Type = IntegerType(Tok().Int);
                    Order.Int = Tok().Int;
                    FScanner.Next();
                    ExpectSymbol(']');
                }
                AddMark(Items, TValueType::vaList, BeginLine);
                while (!TokenIs(Tok(), "end"))
                {
                    const int PropLine = Tok().Line;
                    if (Tok().Kind != TTok::tIdent) Expected("Identifier");
                    TValueItem& Prop = Items.emplace_back();
                    Prop.Line = PropLine;
                    Prop.PropName = true;
                    Prop.Type = TValueType::vaString;
                    Prop.Text.assign(FScanner.Token().Text);
                    FScanner.Next();
                    ExpectSymbol('=');
                    ReadValue(Items, Nested + 1);
                }
                AddMark(Items, TValueType::vaNull, Tok().Line);
                FScanner.Next();
            }
            AddMark(Items, TValueType::vaNull, Tok().Line);
            FScanner.Next();
            return;
        case '{':
        {
            TValueItem& Item = Items.emplace_back();
            Item.Line = Line;
            Item.Type = TValueType::vaBinary;
            Item.Text = FScanner.ScanBinary();
            return;
        }
        default:
            Expected("Value");
        }
    }
    // A value without data: the start of a list, set or collection, or the end of one (vaNull).
    static void AddMark(std::vector<TValueItem>& Items, TValueType Type, int Line)
    {
        TValueItem& Mark = Items.emplace_back();
        Mark.Type = Type;
        Mark.Line = Line;
    }

    TCodePage FCodePage;
    TScanner FScanner;
    TPlacer FPlacer;
    bool FKeepSource;
    bool FLines; // the sink wants the lines of each part
    bool FCrLf = false;
    std::string FCanonical; // of the part just read
};

} // namespace

void ParseFormText(std::string_view Text, const std::string& FileName, TFormSink& Sink, unsigned CodePage)
{
    TTextParser(Text, FileName, Sink, CodePage, false).Parse();
}

TFormObject ParseFormText(std::string_view Text, const std::string& FileName, unsigned CodePage,
                          bool KeepSource)
{
    return ParseTree([&](TFormSink& Sink)
                     { TTextParser(Text, FileName, Sink, CodePage, KeepSource).Parse(); });
}

} // namespace rtl::streaming
