// Sending a tree to an output, and the output that builds one.
#include <korvane/platform/components/FormOutput_p.h>

#include <cmath>

#include <korvane/platform/components/Streaming_p.h>

namespace rtl::streaming
{

namespace
{

const TValueItem& At(const std::vector<TValueItem>& V, std::size_t I)
{
    if (I >= V.size()) throw EWriteError("A value ends early");
    return V[I];
}

void SendCollection(const std::vector<TValueItem>& V, std::size_t& I, TFormOutput& Out);

// One value from V[I] on, I moved past it.
void SendValue(const std::vector<TValueItem>& V, std::size_t& I, TFormOutput& Out)
{
    const TValueItem& Item = At(V, I++);
    switch (Item.Type)
    {
    case TValueType::vaNull:
        throw EWriteError("An end of list without its list");
    case TValueType::vaList:
        Out.ListBegin();
        while (At(V, I).Type != TValueType::vaNull)
            SendValue(V, I, Out);
        ++I;
        Out.ListEnd();
        return;
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
        Out.Integer(Item.Int);
        return;
    case TValueType::vaExtended:
    case TValueType::vaDouble:
    case TValueType::vaSingle:
    case TValueType::vaDate:
        Out.Float(Item.Type, Item.Float);
        return;
    case TValueType::vaCurrency:
        Out.Currency(Item.Int);
        return;
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaWString:
    case TValueType::vaUTF8String:
        Out.String(Item.Text);
        return;
    case TValueType::vaIdent:
        Out.Ident(Item.Text);
        return;
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil:
        Out.Constant(Item.Type);
        return;
    case TValueType::vaSet:
        Out.SetBegin();
        while (At(V, I).Type != TValueType::vaNull)
            Out.SetElement(V[I++].Text);
        ++I;
        Out.SetEnd();
        return;
    case TValueType::vaBinary:
        Out.Binary(Item.Text);
        return;
    case TValueType::vaCollection:
        SendCollection(V, I, Out);
        return;
    }
}

// Per item an optional order integer, vaList, (property name, value)..., vaNull; then a final vaNull.
void SendCollection(const std::vector<TValueItem>& V, std::size_t& I, TFormOutput& Out)
{
    Out.CollectionBegin();
    while (At(V, I).Type != TValueType::vaNull)
    {
        const std::int64_t* Order = nullptr;
        if (IsIntegerType(V[I].Type) && !V[I].PropName) Order = &V[I++].Int;
        if (At(V, I).Type != TValueType::vaList || V[I].PropName)
            throw EWriteError("A collection item without its list");
        ++I;
        Out.ItemBegin(Order);
        while (!(At(V, I).Type == TValueType::vaNull && !V[I].PropName))
        {
            if (!V[I].PropName) throw EWriteError("A collection item value without its property name");
            Out.PropName(V[I++].Text);
            SendValue(V, I, Out);
        }
        ++I;
        Out.ItemEnd();
    }
    ++I;
    Out.CollectionEnd();
}

} // namespace

void SendValues(const TFormProperty& P, TFormOutput& Out)
{
    std::size_t I = 0;
    SendValue(P.Values, I, Out);
    if (I != P.Values.size()) throw EWriteError("Property " + P.Name + " must hold exactly one value");
}

void SendObject(const TFormObject& O, TFormOutput& Out)
{
    Out.BeginObject(O.Kind, O.Name, O.ClassName, O.Position);
    for (const TFormProperty& P : O.Properties)
        Out.Property(P);
    for (const TFormObject& Child : O.Children)
        Out.Object(Child);
    Out.EndObject();
}

void TFormOutput::Property(const TFormProperty& P)
{
    BeginProperty(P.Name);
    SendValues(P, *this);
    EndProperty();
}

void TFormOutput::Object(const TFormObject& O)
{
    SendObject(O, *this);
}

void TFormOutput::Verbatim(const TFormProperty* P, std::string_view Lines)
{
    if (P)
        Property(*P);
    else
        Property(PropertyOfLines(Lines));
}

TFormProperty PropertyOfLines(std::string_view Lines)
{
    std::string Text = "object A: T\n";
    Text += Lines;
    Text += "\nend\n";
    TFormObject O = ParseFormText(Text, {});
    if (O.Properties.size() != 1) throw EWriteError("A property kept as read does not read back");
    TFormProperty P = std::move(O.Properties.front());
    P.Begin = P.Size = 0;
    return P;
}

void TTreeOutput::VerbatimHeader(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                                 int Position, std::string_view Line)
{
    BeginObject(Kind, Name, ClassName, Position);
    FOpen.back()->Source = std::make_shared<const TSourceText>(TSourceText{std::string(Line), {}});
}

// Kept in the tree with its lines, which a text layout that writes parts as read writes again.
void TTreeOutput::Verbatim(const TFormProperty* P, std::string_view Lines)
{
    TFormProperty& Kept = PropertyList().emplace_back(P ? *P : PropertyOfLines(Lines));
    Kept.Source = std::make_shared<const TSourceText>(TSourceText{std::string(Lines), {}});
}

void TTreeOutput::BeginObject(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                              int Position)
{
    TFormObject& O = FOpen.empty() ? Root : FOpen.back()->Children.emplace_back();
    O.Kind = Kind;
    O.Name = Name;
    O.ClassName = ClassName;
    O.Position = Position;
    FOpen.push_back(&O);
}

void TTreeOutput::EndObject()
{
    FOpen.pop_back();
}

void TTreeOutput::BeginProperty(std::string_view Name)
{
    PropertyList().emplace_back().Name = Name;
}

TValueItem& TTreeOutput::Add(TValueType Type, std::string_view Text)
{
    TValueItem& Item = PropertyList().back().Values.emplace_back();
    Item.Type = Type;
    Item.Text = Text;
    return Item;
}

void TTreeOutput::Integer(std::int64_t Value)
{
    Add(IntegerType(Value)).Int = Value;
}

void TTreeOutput::Float(TValueType Type, double Value)
{
    if (Type == TValueType::vaCurrency) return Currency(std::llround(Value * 10000));
    Add(Type).Float = Value;
}

void TTreeOutput::Currency(std::int64_t Units)
{
    TValueItem& Item = Add(TValueType::vaCurrency);
    Item.Int = Units;
    Item.Float = CurrencyFloat(Units);
}

void TTreeOutput::ItemBegin(const std::int64_t* Order)
{
    if (Order) Integer(*Order);
    Add(TValueType::vaList);
}

void TTreeOutput::PropName(std::string_view Name)
{
    Add(TValueType::vaString, Name).PropName = true;
}

void TTreeOutput::Object(const TFormObject& O)
{
    if (FOpen.empty())
        Root = O;
    else
        FOpen.back()->Children.push_back(O);
}

} // namespace rtl::streaming
