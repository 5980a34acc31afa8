// TWriter: the values a stream property writes, passed on to the writer's output as they come (laid out
// as text or binary, or kept in a tree). Misuse is an EWriteError before anything wrong is passed on.
#include <cmath>
#include <string>

#include <korvane/platform/components/FormOutput_p.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

using namespace streaming;

// Each Write method that adds a value calls this first, so a misplaced one throws before the
// output sees it. FOpen is a stack with one character per open bracket: '(' for a list, '<' for a
// collection, 'i' for an item. At the top level the value is counted for DefineProperty; in an
// item it uses up the name given by WritePropName; in a list any number may follow.
void TWriter::Value()
{
    if (!FInProperty) throw EWriteError("A value written outside a property");
    if (FOpen.empty())
        ++FTopValues;
    else if (FOpen.back() == '<')
        throw EWriteError("A collection item without its list");
    else if (FOpen.back() == 'i')
    {
        if (!FNamed) throw EWriteError("A collection item value without its property name");
        FNamed = false;
    }
}

void TWriter::Expect(char Open, const char* What)
{
    if (!FInProperty || FOpen.empty() || FOpen.back() != Open) throw EWriteError(What);
}

// FOnSlot hears of the property even when it is not written, with false as its second argument.
void TWriter::DefineProperty(const std::string& Name, const std::function<void(TReader&)>& /*ReadData*/,
                             const std::function<void(TWriter&)>& WriteData, bool HasData)
{
    const bool Write = HasData && WriteData && FDefining;
    if (!Write && !FOnSlot) return; // most are not written: no name made
    const std::string FullName = FPrefix + Name;
    if (Write)
    {
        FOut->BeginProperty(FullName);
        FInProperty = true;
        FOpen.clear();
        FNamed = false;
        FTopValues = 0;
        WriteData(*this);
        FInProperty = false;
        // Values inside brackets are not counted: a list of three integers gives FTopValues 1,
        // while two bare integers give 2 and throw. A list left open throws as well.
        if (FTopValues != 1 || !FOpen.empty())
            throw EWriteError("Property " + FullName + " must write exactly one value");
        FOut->EndProperty();
        if (FStoredOut) FStoredOut->push_back(true);
    }
    if (FOnSlot) (*FOnSlot)(FullName, Write);
}

void TWriter::WriteInteger(std::int64_t Value)
{
    this->Value();
    FOut->Integer(Value);
}

void TWriter::WriteFloat(double Value)
{
    // Infinities and NaN are refused before the value is counted, so a refused float leaves
    // FTopValues and FNamed as they were.
    if (!std::isfinite(Value)) throw EWriteError("Cannot write the float value " + std::to_string(Value));
    this->Value();
    FOut->Float(TValueType::vaExtended, Value);
}

void TWriter::WriteString(std::string_view Value)
{
    this->Value();
    FOut->String(Value);
}

void TWriter::WriteBoolean(bool Value)
{
    this->Value();
    FOut->Constant(Value ? TValueType::vaTrue : TValueType::vaFalse);
}

void TWriter::WriteIdent(std::string_view Ident)
{
    Value();
    if (SameText(Ident, "True"))
        FOut->Constant(TValueType::vaTrue);
    else if (SameText(Ident, "False"))
        FOut->Constant(TValueType::vaFalse);
    else if (SameText(Ident, "nil"))
        FOut->Constant(TValueType::vaNil);
    else
        FOut->Ident(Ident);
}

void TWriter::WriteSet(const std::vector<std::string>& Names)
{
    Value();
    FOut->SetBegin();
    for (const std::string& Name : Names)
        FOut->SetElement(Name);
    FOut->SetEnd();
}

void TWriter::WriteBinary(std::string_view Bytes)
{
    Value();
    FOut->Binary(Bytes);
}

void TWriter::WriteListBegin()
{
    Value();
    FOut->ListBegin();
    // Pushed only after Value(), so the list itself counts as one value of whatever surrounds it.
    FOpen += '(';
}

void TWriter::WriteListEnd()
{
    Expect('(', "WriteListEnd without WriteListBegin");
    FOpen.pop_back();
    FOut->ListEnd();
}

void TWriter::WriteCollectionBegin()
{
    Value();
    FOut->CollectionBegin();
    FOpen += '<';
}

void TWriter::WriteItemBegin()
{
    Expect('<', "WriteItemBegin outside a collection");
    FOut->ItemBegin(nullptr);
    FOpen += 'i';
    // One flag serves all nesting depths: a collection inside an item has already used up the
    // outer name through Value(), and WriteItemEnd lets no item close with a name pending.
    FNamed = false;
}

void TWriter::WritePropName(std::string_view Name)
{
    Expect('i', "WritePropName outside a collection item");
    if (FNamed) throw EWriteError("A collection item property without its value");
    FOut->PropName(Name);
    FNamed = true;
}

void TWriter::WriteItemEnd()
{
    Expect('i', "WriteItemEnd without WriteItemBegin");
    if (FNamed) throw EWriteError("A collection item property without its value");
    FOpen.pop_back();
    FOut->ItemEnd();
}

void TWriter::WriteCollectionEnd()
{
    Expect('<', "WriteCollectionEnd without WriteCollectionBegin");
    FOpen.pop_back();
    FOut->CollectionEnd();
}

void TWriter::WriteKept(const std::vector<TValueItem>& Value)
{
    // Called once for the whole vector, so the kept entries count as a single value however many
    // there are.
    this->Value();
    TFormProperty P;
    P.Values = Value;
    SendValues(P, *FOut);
}

} // namespace rtl
