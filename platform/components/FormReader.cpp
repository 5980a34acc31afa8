/*
 * Builds a tree of components from the text of a form. Read drives three steps: ReadRoot parses
 * the objects recursively and sets their properties, ResolveReferences then fills in component
 * references by name, and CallLoaded ends the loading state. A property value is first parsed into
 * a flat list of items, which FReader then plays back to the property that takes it. Placed wraps
 * the steps to add the object path and line to errors. A reader object serves one read, since its
 * lists are not reset.
 */
#include "platform/components/Streaming.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/components/Properties.h"
#include "platform/components/StreamingDetail.h"
#include "platform/components/TextScanner.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

using namespace streaming;

class TFormReader
{
  public:
    TFormReader(std::string_view Text, const TReadOptions& Options) : FScanner(Text), FOptions(Options) {}

    // Reads the file into Root, or into a new root when Root is null; returns the root.
    TComponent* Read(TComponent* SuppliedRoot)
    {
        TComponent* Root = SuppliedRoot;
        try
        {
            ReadRoot(SuppliedRoot, Root);
            ResolveReferences();
            CallLoaded();
            return Root;
        }
        catch (...)
        {
            // The error is held while the cleanup runs and rethrown afterwards, so that the
            // handlers below can turn the internal fault types into EReadError. Other types, such
            // as std::bad_alloc, leave unchanged.
            std::exception_ptr Error = std::current_exception();
            // Nothing half-created: a root of our own goes with everything; in a supplied root, what we made.
            if (!SuppliedRoot)
                delete FRoot;
            else
            {
                // A nested component is created after its parent, so going backwards deletes it
                // first. Components found through "inherited" are not in FCreated and stay.
                // Property values already set on the supplied root are not rolled back.
                for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
                    delete *It;
                SuppliedRoot->ClearState(csLoading | csReading);
            }
            try
            {
                std::rethrow_exception(Error);
            }
            catch (const EPlacedReadError& E)
            {
                throw EReadError(E.what());
            }
            catch (const TReadFault& F)
            {
                throw EReadError("Error reading form: " + F.Message); // not placed: still one EReadError
            }
        }
    }

  private:
    // A component reference waiting for the end of the read. Instance is the object that has the
    // property, which may be a sub-object of a component, and must still exist when
    // ResolveReferences runs. Path and Line let a late error point at the property in the text.
    struct TFixup
    {
        TPersistent* Instance;
        const TPropInfo* Prop;
        std::string Name;
        std::string Path;
        int Line;
    };

    // "Form1.Edit1.Text (f.dfm, line 4)"; a huge name is cut.
    std::string Where(const std::string& Path, int Line) const
    {
        std::string Place;
        if (!FOptions.FileName.empty()) Place = Clip(FOptions.FileName, 4096);
        if (Line > 0) Place += (Place.empty() ? "line " : ", line ") + std::to_string(Line);
        // The path is empty while the root's header is being read, as no name is known yet.
        std::string Result = Path.empty() ? std::string("form") : ClipPath(Path);
        if (!Place.empty()) Result += " (" + Place + ")";
        return Result;
    }

    // Cuts the parts of a long path one by one, so the nesting stays visible even if one name is
    // huge. For "a.b" Start would go 0, 2, 4 and stop past the size of 3.
    static std::string ClipPath(const std::string& Path)
    {
        if (Path.size() <= 200) return Path;
        std::string Out;
        for (std::size_t Start = 0; Start <= Path.size();)
        {
            std::size_t Dot = Path.find('.', Start);
            if (Dot == std::string::npos) Dot = Path.size();
            Out += (Out.empty() ? "" : ".") + Clip(std::string_view(Path).substr(Start, Dot - Start));
            Start = Dot + 1;
        }
        return Out;
    }

    [[noreturn]] void Fail(const std::string& Path, int Line, const std::string& Message) const
    {
        throw EPlacedReadError("Error reading " + Where(Path, Line) + ": " + Message);
    }

    // Runs Fn and places any fault in it at Path and Line.
    template <class F> void Placed(const std::string& Path, int Line, F&& Fn)
    {
        // The order of the handlers matters. An error that already has its place passes through,
        // so it gets no second prefix, and std::bad_alloc is caught before its base std::exception
        // to keep its type. A fault's own line, when it has one, wins over the line given by the
        // caller.
        try
        {
            Fn();
        }
        catch (const EPlacedReadError&)
        {
            throw;
        }
        catch (const TReadFault& Fault)
        {
            Fail(Path, Fault.Line > 0 ? Fault.Line : Line, Fault.Message);
        }
        catch (const std::bad_alloc&)
        {
            throw;
        }
        catch (const std::exception& E)
        {
            // A setter's or stream property's message may quote the whole value.
            Fail(Path, FReader.FItems ? FReader.Line() : Line, ClipQuoted(E.what()));
        }
    }

    // The current token; a token that could not be scanned raises its fault here.
    const TToken& Tok() const
    {
        // FScanner.Token() hands out an error token without raising it. The line arguments of
        // Placed therefore use it directly: a fault raised by Tok() while the arguments are
        // evaluated would be outside the try block and get no path.
        const TToken& T = FScanner.Token();
        if (T.Kind == TTok::tError) throw TReadFault{T.Text, T.Line};
        return T;
    }
    [[noreturn]] void Expected(const std::string& What) const
    {
        // If the current token could not be scanned, Tok() raises that fault first, and it is
        // reported instead of this message.
        throw TReadFault{What + " expected but " + Describe(Tok()) + " found", Tok().Line};
    }
    std::string ExpectIdent()
    {
        if (Tok().Kind != TTok::tIdent) Expected("Identifier");
        std::string S = Tok().Text;
        FScanner.Next();
        return S;
    }
    void ExpectSymbol(char C)
    {
        if (!SymbolIs(Tok(), C)) Expected(std::string("'") + C + "'");
        FScanner.Next();
    }
    bool AtObjectStart() const
    {
        // Of the three words, only "inherited" is treated differently later, in ReadChild;
        // "inline" creates a component just as "object" does.
        return TokenIs(Tok(), "object") || TokenIs(Tok(), "inherited") || TokenIs(Tok(), "inline");
    }

    // The opening line of an object: "object Edit1: TEdit" gives Kind "object", Name "Edit1" and
    // ClassName "TEdit". Name is empty for an unnamed object.
    struct THeader
    {
        std::string Kind, Name, ClassName;
        int Line = 0;
    };
    THeader ReadHeader()
    {
        THeader H;
        H.Line = Tok().Line;
        if (!AtObjectStart()) Expected("'object'");
        H.Kind = Tok().Text;
        FScanner.Next();
        // Whether this is the name or the class is known only from the next token: a colon makes
        // it the name.
        std::string First = ExpectIdent();
        if (SymbolIs(Tok(), ':'))
        {
            FScanner.Next();
            H.Name = First;
            H.ClassName = ExpectIdent();
        }
        else
            H.ClassName = First; // an object without a name: object TClass
        if (SymbolIs(Tok(), '['))
        {
            // The child position of inherited forms; the order of the file decides here.
            FScanner.Next();
            if (Tok().Kind != TTok::tInteger) Expected("Integer");
            FScanner.Next();
            ExpectSymbol(']');
        }
        return H;
    }

    // Adds one object to the path used in messages: "Form1" and Edit1 give "Form1.Edit1", while an
    // unnamed TLabel gives "Form1.TLabel".
    static std::string PathOf(const std::string& Parent, const THeader& H)
    {
        std::string Own = H.Name.empty() ? H.ClassName : H.Name;
        return Parent.empty() ? Own : Parent + "." + Own;
    }

    // Root is set by reference as soon as the component is known, and Read returns it. For a
    // supplied root the class name in the text is not compared with the actual class.
    void ReadRoot(TComponent* Supplied, TComponent*& Root)
    {
        THeader H;
        // The first Next call loads the first token, so it has to come before the first look at
        // the scanner.
        Placed("", 0,
               [&]
               {
                   FScanner.Next();
                   H = ReadHeader();
               });
        std::string Path = H.Name.empty() ? H.ClassName : H.Name;
        Placed(Path, H.Line,
               [&]
               {
                   if (Supplied)
                       Root = Supplied;
                   else
                   {
                       const TClassInfo* Class = GetClass(H.ClassName);
                       if (!Class && FOptions.OnUnknownRootClass)
                           Class = FOptions.OnUnknownRootClass(H.ClassName);
                       // An application's own form class (TfrmSignup) derives from TForm: read as one,
                       // its handlers being the application's methods, kept by name and bound to nothing.
                       if (!Class && !FOptions.OnUnknownRootClass && (Class = GetClass("TForm")))
                           FRootStandIn = true;
                       if (!Class) throw TReadFault{"Class " + Clip(H.ClassName) + " not found", H.Line};
                       if (!Class->Create)
                           throw TReadFault{"Class " + Clip(H.ClassName) + " cannot be created", H.Line};
                       Root = Class->Create(nullptr);
                   }
                   // Recorded before anything else can fail, because Read deletes FRoot when it
                   // has made the root itself. If Create throws, FRoot is still null and the
                   // delete does nothing.
                   FRoot = Root;
                   FReader.FRoot = Root;
                   Root->SetState(csLoading | csReading);
                   FLoaded.push_back(Root);
                   Root->SetName(H.Name);
               });
        // The root is level 1 and its direct children level 2; ReadChild compares this count with
        // MaxObjectDepth.
        ReadBody(*Root, Path, 1);
        Placed(Path, FScanner.Token().Line,
               [&]
               {
                   // One root per text: a second object after the root's "end" is an error.
                   if (Tok().Kind != TTok::tEOF) Expected("End of file");
               });
    }

    // Properties, then nested objects, then 'end'.
    void ReadBody(TComponent& Component, const std::string& Path, int Depth)
    {
        // The two loops fix the order of a body. Once the first nested object has been read, a
        // further property fails with "'end' expected". End of text is refused in both loops, so a
        // missing "end" is reported and not looped over.
        while (true)
        {
            bool Done = false;
            Placed(Path, FScanner.Token().Line,
                   [&]
                   {
                       if (Tok().Kind == TTok::tEOF) Expected("'end'");
                       Done = AtObjectStart() || TokenIs(Tok(), "end");
                   });
            if (Done) break;
            ReadProperty(Component, Path, Depth);
        }
        while (true)
        {
            bool IsEnd = false;
            Placed(Path, FScanner.Token().Line,
                   [&]
                   {
                       IsEnd = TokenIs(Tok(), "end");
                       if (!IsEnd && !AtObjectStart()) Expected("'end'");
                   });
            if (IsEnd) break;
            ReadChild(Component, Path, Depth + 1);
        }
        // Only the object's own "end" is skipped here, so the caller finds the next sibling, its
        // own "end" or the end of the text.
        Placed(Path, FScanner.Token().Line, [&] { FScanner.Next(); });
    }

    // Reads one nested object: finds or creates the component, links it to its parent, then reads
    // its body. It and ReadBody call each other, one level deeper each time.
    void ReadChild(TComponent& Parent, const std::string& ParentPath, int Depth)
    {
        THeader H;
        Placed(ParentPath, FScanner.Token().Line,
               [&]
               {
                   // Checked before the header is read, so deeply nested text ends in an error and
                   // the recursion stays bounded.
                   if (Depth > MaxObjectDepth) throw TReadFault{"Objects nested too deeply", Tok().Line};
                   H = ReadHeader();
               });
        std::string Path = PathOf(ParentPath, H);
        TComponent* Child = nullptr;
        Placed(Path, H.Line,
               [&]
               {
                   if (SameText(H.Kind, "inherited"))
                   {
                       // Made by the root's ancestor already: found by name, not created.
                       Child = H.Name.empty() ? nullptr : FRoot->FindComponent(H.Name);
                       if (!Child)
                           throw TReadFault{"Ancestor component " +
                                                Clip(H.Name.empty() ? H.ClassName : H.Name) + " not found",
                                            H.Line};
                   }
                   else
                   {
                       const TClassInfo* Class = GetClass(H.ClassName);
                       if (!Class && FOptions.OnUnknownClass) Class = FOptions.OnUnknownClass(H.ClassName);
                       if (!Class) throw TReadFault{"Class " + Clip(H.ClassName) + " not found", H.Line};
                       if (!Class->Create)
                           throw TReadFault{"Class " + Clip(H.ClassName) + " cannot be created", H.Line};
                       // The search is on the root and not on the parent, so a name has to be
                       // unique in the whole form, even across different containers. References
                       // are later looked up the same way.
                       if (!H.Name.empty() && FRoot->FindComponent(H.Name))
                           throw TReadFault{"A component named " + Clip(H.Name) + " already exists", H.Line};
                       Child = Class->Create(FRoot);
                       // Noted right after creation, so that a fault in the name or parent setter
                       // below still gets the component deleted in a supplied root.
                       FCreated.push_back(Child);
                   }
                   // The states are set before the name, the parent and the properties, so setters
                   // that look at them can tell that the component is still being loaded.
                   Child->SetState(csLoading | csReading);
                   // Unlike FCreated, this list also takes inherited components, since they too
                   // need their Loaded call and their states cleared.
                   FLoaded.push_back(Child);
                   if (!H.Name.empty()) Child->SetName(H.Name);
                   Child->SetParentComponent(&Parent);
               });
        ReadBody(*Child, Path, Depth);
    }

    // Name = value, applied at once to the published property of that name or else its defined property.
    void ReadProperty(TComponent& Component, const std::string& ObjectPath, int Depth)
    {
        std::string Name;
        int Line = FScanner.Token().Line;
        // The whole value is parsed into Items before a part of it is applied, so a syntax error
        // in a value leaves the property untouched.
        std::vector<TValueItem> Items;
        Placed(ObjectPath, Line, [&] { Name = ExpectIdent(); });
        std::string Path = ObjectPath + "." + Name;
        // A value that cannot be scanned is the fault of this property.
        Placed(Path, Line,
               [&]
               {
                   ExpectSymbol('=');
                   ReadValue(Items, Depth + 1);
               });
        // While FItems is set, Placed takes the line of an ordinary exception from FReader, which
        // is closer than the property's first line when a value runs over several lines. It is
        // reset below, because Items ends with this call.
        FReader.FItems = &Items;
        FReader.FPos = 0;
        FReader.FPropLine = Line;
        Placed(Path, Line,
               [&]
               {
                   try
                   {
                       ApplyProperty(Component, Name, Path, Line);
                   }
                   catch (const TReadFault& Fault)
                   {
                       // Only faults marked as an unknown property are offered to the callback. If
                       // it returns true the property is skipped; if it returns false, or there is
                       // no callback, the fault goes on to Placed.
                       if (!Fault.UnknownProperty || !FOptions.OnUnknownProperty ||
                           !FOptions.OnUnknownProperty(Where(Path, Fault.Line > 0 ? Fault.Line : Line) +
                                                       ": " + Fault.Message))
                           throw;
                       FReader.FPos = Items.size(); // its value goes unread
                   }
                   // A defined property may read just part of its value, for example the start of
                   // a list. The rest would be lost silently, so it is an error, reported at the
                   // first unread item.
                   if (FReader.FPos < Items.size())
                       throw TReadFault{"Invalid property value: more than the property reads",
                                        Items[FReader.FPos].Line};
               });
        FReader.FItems = nullptr;
        // Also called for an unknown property that the callback let pass. It runs outside Placed,
        // so an exception from it gets no path or line.
        if (FOptions.OnProperty) FOptions.OnProperty(Component, Name, Line);
    }

    // Appends one value to Items in flat form, nested values included. A list, set or collection
    // is its opening item, its contents and an end item that keeps the default type: "(1 2)"
    // becomes four items, the list start, 1, 2 and the end.
    void ReadValue(std::vector<TValueItem>& Items, int Depth)
    {
        // Value nesting counts on from the object's level, hence the sum. A property of the root
        // starts at 2, an element of its list is at 3, and a property inside a collection item is
        // at 4.
        if (Depth > MaxObjectDepth + MaxValueDepth) throw TReadFault{"Values nested too deeply", Tok().Line};
        TValueItem Item;
        Item.Line = Tok().Line;
        // T refers to the scanner's current token, so what is needed from it is copied before Next
        // moves on.
        const TToken& T = Tok();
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
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tString:
        {
            Item.Type = TValueType::vaString;
            Item.Text = T.Text;
            bool Surrogates = T.Surrogates;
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
            // These words are special only as bare values. In quotes they stay strings, and inside
            // a set they are read as plain element names.
            if (SameText(T.Text, "True"))
                Item.Type = TValueType::vaTrue;
            else if (SameText(T.Text, "False"))
                Item.Type = TValueType::vaFalse;
            else if (SameText(T.Text, "nil"))
                Item.Type = TValueType::vaNil;
            else
            {
                Item.Type = TValueType::vaIdent;
                Item.Text = T.Text;
            }
            FScanner.Next();
            Items.push_back(std::move(Item));
            return;
        case TTok::tSymbol:
            break;
        case TTok::tEOF:
        // Tok() has already raised the fault of an error token, so in practice this branch serves
        // the end of the text.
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
            // List elements have no separator. If the closing bracket is missing, ReadValue fails
            // at the end of the text, which ends the loop.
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
                // After a comma the loop tests for the bracket again, so a comma before the
                // closing bracket is accepted. "[]" gives just the start and end items.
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
                // An item is stored as a list of names and values. "<item Width = 5 end>" becomes
                // six items: collection start, list start, the name Width, 5, list end and
                // collection end.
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
                    // The optional number goes in front of the item's list start, so playback
                    // meets an integer before the list when the text has one.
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
                    // A name and a string value are both vaString; this flag tells them apart.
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
            // Called with "{" still the current token. No Next follows, so ScanBinary itself has
            // to leave the token after the value as the current one.
            Item.Text = FScanner.ScanBinary();
            Items.push_back(std::move(Item));
            return;
        default:
            Expected("Value");
        }
    }

    void ApplyProperty(TComponent& Component, const std::string& Name, const std::string& Path, int Line)
    {
        // Follows a dotted name from object to object. For "Font.Size" the first round finds the
        // object property Font and moves Object to it with Start at 5; the second finds no further
        // dot and applies the value to Size.
        TPersistent* Object = &Component;
        std::size_t Start = 0;
        while (true)
        {
            std::size_t Dot = Name.find('.', Start);
            std::string Part = Name.substr(Start, Dot == std::string::npos ? std::string::npos : Dot - Start);
            const TPropInfo* Prop = Object->Properties().Find(Part);
            if (Dot == std::string::npos)
            {
                if (Prop)
                    ApplyValue(*Object, *Prop, Path, Line);
                else
                    ApplyDefined(*Object, Part);
                return;
            }
            std::string Rest = Name.substr(Dot + 1);
            if (Prop && Prop->Kind == TPropKind::pkObject)
            {
                Object = &Prop->GetObject(*Object);
                Start = Dot + 1;
                continue;
            }
            // Lists of strings are written as "Lines.Strings", where Lines is the property and the
            // last part stands for its contents.
            if (Prop && Prop->Kind == TPropKind::pkStrings && SameText(Rest, "Strings"))
            {
                // The string list's own stream property.
                TStringList& List = Prop->GetStrings(*Object);
                // The strings in the text replace those the list already has, such as ones set by
                // a constructor.
                List.Clear();
                FReader.ReadListBegin();
                while (!FReader.EndOfList())
                    List.Add(FReader.ReadString());
                FReader.ReadListEnd();
                return;
            }
            // The final true marks the fault as an unknown property, which lets OnUnknownProperty
            // skip it in ReadProperty.
            throw TReadFault{"Property " + Clip(Name.substr(0, Dot)) +
                                 (Prop ? " has no property " + Clip(Rest) : " does not exist"),
                             Line, true};
        }
    }

    void ApplyDefined(TPersistent& Object, const std::string& Name)
    {
        // The object declares its defined properties to FReader, which carries the wanted name in
        // and reports through FHandled whether one of them took the value. Both are reset
        // afterwards so that nothing carries over to the next property.
        FReader.FPropName = Name;
        FReader.FHandled = false;
        Object.DefineProperties(FReader);
        bool Handled = FReader.FHandled;
        FReader.FHandled = false;
        FReader.FPropName.clear();
        if (!Handled) throw TReadFault{"Property " + Clip(Name) + " does not exist", FReader.FPropLine, true};
    }

    static std::string JoinNames(TEnumNames Names)
    {
        std::string S;
        for (const char* N : Names)
            S += (S.empty() ? "" : ", ") + std::string(N);
        return S;
    }

    // Reads the value in the form that the property's kind asks for and passes it to the setter.
    // Component references are the exception: apart from nil, they are only queued here.
    void ApplyValue(TPersistent& Object, const TPropInfo& Prop, const std::string& Path, int Line)
    {
        TReader& R = FReader;
        switch (Prop.Kind)
        {
        case TPropKind::pkString:
            Prop.SetString(Object, R.ReadString());
            return;
        case TPropKind::pkInteger:
            if (Prop.IdentToInt && R.NextValue() == TValueType::vaIdent)
            {
                // The line is taken before ReadIdent, which moves on to the next item; a message
                // made afterwards would otherwise point too far.
                int ItemLine = R.Peek().Line;
                std::string Ident = R.ReadIdent();
                std::int64_t Value = 0;
                if (!Prop.IdentToInt(Ident, Value))
                    throw TReadFault{"Invalid property value: " + Clip(Ident) +
                                         " is not a name of an integer value",
                                     ItemLine};
                Prop.SetOrdinal(Object, Value);
                return;
            }
            Prop.SetOrdinal(Object, R.ReadInteger());
            return;
        case TPropKind::pkBoolean:
            Prop.SetOrdinal(Object, R.ReadBoolean() ? 1 : 0);
            return;
        case TPropKind::pkFloat:
            Prop.SetFloat(Object, R.ReadFloat());
            return;
        case TPropKind::pkEnum:
        {
            int ItemLine = R.Peek().Line;
            std::string Ident = R.ReadIdent();
            int Ordinal = EnumOrdinal(Prop.EnumNames, Ident);
            if (Ordinal < 0)
                throw TReadFault{"Invalid property value: " + Clip(Ident) + " is not one of " +
                                     JoinNames(Prop.EnumNames),
                                 ItemLine};
            Prop.SetOrdinal(Object, Ordinal);
            return;
        }
        case TPropKind::pkSet:
        {
            int ItemLine = R.Peek().Line;
            std::int64_t Mask = 0;
            for (const std::string& Element : R.ReadSet())
            {
                int Ordinal = EnumOrdinal(Prop.EnumNames, Element);
                // The set is kept in 64 bits, one per element, so an ordinal of 64 or more has no
                // place. Ordinals 0 and 2 give 1 | 4 = 5, and an empty set gives 0.
                if (Ordinal < 0 || Ordinal >= 64)
                    throw TReadFault{"Invalid property value: " + Clip(Element) + " is not one of " +
                                         JoinNames(Prop.EnumNames),
                                     ItemLine};
                Mask |= std::int64_t(1) << Ordinal;
            }
            Prop.SetOrdinal(Object, Mask);
            return;
        }
        case TPropKind::pkComponent:
        {
            if (R.NextValue() == TValueType::vaNil)
            {
                // The nil item is read only to move past it, or ReadProperty would report it as
                // left over.
                R.ReadValue();
                Prop.SetComponent(Object, nullptr);
                return;
            }
            if (R.NextValue() != TValueType::vaIdent) R.ValueError("component name");
            int ItemLine = R.Peek().Line;
            // Resolved once the whole form is read: the component may come later in the file.
            FFixups.push_back({&Object, &Prop, R.ReadIdent(), Path, ItemLine});
            return;
        }
        case TPropKind::pkEvent:
        {
            if (R.NextValue() == TValueType::vaNil)
            {
                R.ReadValue();
                Prop.BindMethod(Object, "", nullptr);
                return;
            }
            if (R.NextValue() != TValueType::vaIdent) R.ValueError("method name");
            int ItemLine = R.Peek().Line;
            std::string Method = R.ReadIdent();
            // Handlers are looked up at once, unlike components, because they are methods of the
            // root, which already exists.
            const std::any* Fn = FRoot->FindMethod(Method);
            // With a callback, its answer alone decides whether an unknown method is accepted;
            // without one, it is accepted only when TForm stands in for the root's class.
            // BindMethod then gets the name with a null Fn.
            if (!Fn && !(FOptions.OnUnknownMethod ? FOptions.OnUnknownMethod(Method) : FRootStandIn))
                throw TReadFault{"Method " + Clip(Method) + " not found", ItemLine};
            if (!Prop.BindMethod(Object, Method, Fn))
                throw TReadFault{"Method " + Clip(Method) + " does not match the parameters of " + Prop.Name,
                                 ItemLine};
            return;
        }
        case TPropKind::pkStrings:
            // A string list cannot be given directly as "Lines = ..."; its strings come through
            // the "Lines.Strings" path in ApplyProperty.
            R.ValueError((Prop.Name + ".Strings").c_str());
        case TPropKind::pkObject:
            // An object property has no value of its own in the text; its parts are set one by one
            // through dotted names.
            throw TReadFault{"Invalid property value: " + Prop.Name + " is an object", Line};
        }
    }

    // Runs once the whole tree exists, so a reference may point forwards, backwards or to the root
    // itself, whose name is compared first.
    void ResolveReferences()
    {
        for (const TFixup& F : FFixups)
            Placed(F.Path, F.Line,
                   [&]
                   {
                       if (F.Name.find('.') != std::string::npos)
                           throw TReadFault{
                               "Reference to " + Clip(F.Name) + " in another form is not supported", F.Line};
                       TComponent* Target =
                           SameText(FRoot->Name(), F.Name) ? FRoot : FRoot->FindComponent(F.Name);
                       if (!Target) throw TReadFault{"Component " + Clip(F.Name) + " not found", F.Line};
                       // A false result means the target is refused by the property, so the
                       // message names the target's class.
                       if (!F.Prop->SetComponent(*F.Instance, Target))
                           throw TReadFault{"Invalid property value: " + Clip(F.Name) + " is a " +
                                                Target->ClassName(),
                                            F.Line};
                   });
    }

    // The root first, then the others in the order read, as the classic reader does.
    void CallLoaded()
    {
        // csReading is cleared everywhere before the first Loaded call, so a Loaded method that
        // looks at another component does not find it still reading. csLoading goes one by one,
        // each after the component's own Loaded, so it is still set during that call.
        for (TComponent* C : FLoaded)
            C->ClearState(csReading);
        for (TComponent* C : FLoaded)
        {
            Placed(C->Name().empty() ? C->ClassName() : C->Name(), 0, [&] { C->Loaded(); });
            C->ClearState(csLoading);
        }
    }

    TScanner FScanner;
    // A reference and not a copy: the caller's options have to outlive the reader.
    const TReadOptions& FOptions;
    TReader FReader;
    // Owned by the reader only while it reads a root it made itself; a supplied root stays the
    // caller's.
    TComponent* FRoot = nullptr;
    bool FRootStandIn = false;         // the root's own class is not registered and TForm stands in for it
    std::vector<TComponent*> FCreated; // by this reader, in creation order
    std::vector<TComponent*> FLoaded;  // every component read, root first
    std::vector<TFixup> FFixups;
};

std::unique_ptr<TComponent> ReadComponentText(std::string_view Text, const TReadOptions& Options)
{
    TFormReader Reader(Text, Options);
    // On success the new root passes to the caller; on failure Read has already deleted it and
    // throws.
    return std::unique_ptr<TComponent>(Reader.Read(nullptr));
}

void ReadComponentText(std::string_view Text, TComponent& Root, const TReadOptions& Options)
{
    TFormReader Reader(Text, Options);
    // The returned pointer is Root itself and can be ignored. Ownership of Root stays with the
    // caller, also after an exception.
    Reader.Read(&Root);
}

} // namespace rtl
