// The text form format's parser (see TextScanner_p.h for the tokens): objects told to a sink as they are
// read, each with its properties before its children; a tree when the whole form is wanted.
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
        if (T.Kind == TTok::tError) throw TReadFault{T.Text, T.Line};
        return T;
    }
    [[noreturn]] void Expected(const std::string& What) const
    {
        throw TReadFault{What + " expected but " + Describe(Tok()) + " found", Tok().Line};
    }
    std::string ExpectIdent()
    {
        if (Tok().Kind != TTok::tIdent) Expected("Identifier");
        std::string S = FScanner.TakeText();
        FScanner.Next();
        return S;
    }
    void ExpectIdent(std::string& Into)
    {
        if (Tok().Kind != TTok::tIdent) Expected("Identifier");
        Into.assign(FScanner.Token().Text);
        FScanner.Next();
    }
    void ExpectSymbol(char C)
    {
        if (!SymbolIs(Tok(), C)) Expected(std::string("'") + C + "'");
        FScanner.Next();
    }
    bool AtObjectStart() const
    {
        return TokenIs(Tok(), "object") || TokenIs(Tok(), "inherited") || TokenIs(Tok(), "inline");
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
        Source.reset();
        if (!FKeepSource) return;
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
        std::string First = ExpectIdent();
        if (SymbolIs(Tok(), ':'))
        {
            FScanner.Next();
            O.Name = std::move(First);
            O.ClassName = ExpectIdent();
        }
        else
            O.ClassName = std::move(First); // an object without a name: object TClass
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
        while (true)
        {
            bool Done = false;
            Placed(FScanner.Token().Line,
                   [&]
                   {
                       if (Tok().Kind == TTok::tEOF) Expected("'end'");
                       Done = AtObjectStart() || TokenIs(Tok(), "end");
                   });
            if (Done) return;
            ReadProperty(O, Depth);
        }
    }

    // After the properties: true at a child's header, false at 'end'.
    bool AtChild()
    {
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

    void ReadProperty(TFormObject& O, int Depth)
    {
        TFormProperty& P = FSlots.NewProperty(O);
        P.Line = FScanner.Token().Line;
        const std::size_t Begin = FScanner.Token().Begin;
        Placed(P.Line, [&] { ExpectIdent(P.Name); });
        // A value that cannot be scanned is the fault of this property.
        // The path is made only for a fault: a form has many properties.
        try
        {
            ExpectSymbol('=');
            ReadValue(P.Values, Depth + 2);
            // A long list (a validator's rule lines) grew by doubling: the room it will not use goes
            // before its values are applied, while the records made from them are still to come.
            if (P.Values.capacity() - P.Values.size() > 1024) P.Values.shrink_to_fit();
            KeepSource(P.Source, Begin, [&](std::string& Out) { CanonicalProperty(P, Depth, FCrLf, Out); });
            PlaceLines(P, Begin);
        }
        catch (const TReadFault& Fault)
        {
            FPlacer.Fail(FPath + "." + P.Name, Fault.Line > 0 ? Fault.Line : P.Line, Fault.Message);
        }
    }

    void ReadValue(std::vector<TValueItem>& Items, int Depth)
    {
        if (Depth > MaxObjectDepth + MaxValueDepth) throw TReadFault{"Values nested too deeply", Tok().Line};
        TValueItem Item;
        Item.Line = Tok().Line;
        const TFormToken& T = Tok();
        switch (T.Kind)
        {
        case TTok::tInteger:
            Item.Type = IntegerType(T.Int);
            Item.Int = T.Int;
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tFloat:
            Item.Type = T.FloatType == 's'   ? TValueType::vaSingle
                        : T.FloatType == 'c' ? TValueType::vaCurrency
                        : T.FloatType == 'd' ? TValueType::vaDate
                                             : TValueType::vaExtended;
            Item.Float = T.Float;
            // What the binary form holds of it, so that text and binary say the same.
            if (Item.Type == TValueType::vaSingle && std::fabs(T.Float) > 3.4028234663852886e38)
                throw TReadFault{"Number out of range", T.Line};
            if (Item.Type == TValueType::vaSingle) Item.Float = static_cast<float>(T.Float);
            if (Item.Type == TValueType::vaCurrency) Item.Float = CurrencyFloat(Item.Int = T.Int);
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tString:
        {
            Item.Type = TValueType::vaString;
            const bool First = T.Surrogates;
            Item.Text = FScanner.TakeText();
            bool Surrogates = First;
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
            Items.push_back(std::move(Item));
            return;
        }
        case TTok::tIdent:
            // A keyword of the layout is no value: "Caption =" at the end of an object.
            if (SameText(T.Text, "end") || SameText(T.Text, "object")) Expected("Value");
            if (SameText(T.Text, "True"))
                Item.Type = TValueType::vaTrue;
            else if (SameText(T.Text, "False"))
                Item.Type = TValueType::vaFalse;
            else if (SameText(T.Text, "nil"))
                Item.Type = TValueType::vaNil;
            else
            {
                Item.Type = TValueType::vaIdent;
                Item.Text = FScanner.TakeText();
            }
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tSymbol:
            break;
        case TTok::tEOF:
        case TTok::tError:
            Expected("Value");
        }
        const int Nested = Depth + 1;
        TValueItem End;
        switch (T.Symbol)
        {
        case '(':
            Item.Type = TValueType::vaList;
            Items.push_back(std::move(Item));
            FScanner.Next();
            while (!SymbolIs(Tok(), ')'))
                ReadValue(Items, Nested);
            End.Line = Tok().Line;
            FScanner.Next();
            Items.push_back(std::move(End));
            return;
        case '[':
            Item.Type = TValueType::vaSet;
            Items.push_back(std::move(Item));
            FScanner.Next();
            while (!SymbolIs(Tok(), ']'))
            {
                TValueItem Element;
                Element.Line = Tok().Line;
                Element.Type = TValueType::vaIdent;
                Element.Text = ExpectIdent();
                Items.push_back(std::move(Element));
                if (SymbolIs(Tok(), ','))
                    FScanner.Next();
                else if (!SymbolIs(Tok(), ']'))
                    Expected("']'");
            }
            End.Line = Tok().Line;
            FScanner.Next();
            Items.push_back(std::move(End));
            return;
        case '<':
            Item.Type = TValueType::vaCollection;
            Items.push_back(std::move(Item));
            FScanner.Next();
            while (!SymbolIs(Tok(), '>'))
            {
                if (!TokenIs(Tok(), "item")) Expected("'item'");
                FScanner.Next();
                TValueItem Begin;
                Begin.Line = Tok().Line;
                if (SymbolIs(Tok(), '['))
                {
                    FScanner.Next();
                    if (Tok().Kind != TTok::tInteger) Expected("Integer");
                    TValueItem Order;
                    Order.Line = Tok().Line;
                    Order.Type = IntegerType(Tok().Int);
                    Order.Int = Tok().Int;
                    Items.push_back(std::move(Order));
                    FScanner.Next();
                    ExpectSymbol(']');
                }
                Begin.Type = TValueType::vaList;
                Items.push_back(std::move(Begin));
                while (!TokenIs(Tok(), "end"))
                {
                    TValueItem Prop;
                    Prop.Line = Tok().Line;
                    Prop.PropName = true;
                    Prop.Type = TValueType::vaString;
                    Prop.Text = ExpectIdent();
                    Items.push_back(std::move(Prop));
                    ExpectSymbol('=');
                    ReadValue(Items, Nested + 1);
                }
                TValueItem ItemEnd;
                ItemEnd.Line = Tok().Line;
                Items.push_back(std::move(ItemEnd));
                FScanner.Next();
            }
            End.Line = Tok().Line;
            FScanner.Next();
            Items.push_back(std::move(End));
            return;
        case '{':
            Item.Type = TValueType::vaBinary;
            Item.Text = FScanner.ScanBinary();
            Items.push_back(std::move(Item));
            return;
        default:
            Expected("Value");
        }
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
