// TWriter: the values a stream property writes, as value items of the property (laid out later as text
// or binary).
#include <cmath>
#include <string>

#include "platform/components/Streaming.h"
#include "platform/components/StreamingDetail.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

using namespace streaming;

// Counts a value as top-level only while no bracket is open, which is what DefineProperty checks
// later. A list of three integers counts once: its opening item arrives with FOpen empty, the
// integers with '(' open.
void TWriter::Add(TValueItem Item)
{
    if (!FValues) throw EWriteError("A value written outside a property");
    if (FOpen.empty()) ++FTopValues;
    FValues->push_back(std::move(Item));
}

// FOpen is a stack of open brackets: '(' for a list, '<' for a collection, 'i' for a collection
// item. Only the innermost one may be closed or extended.
void TWriter::Expect(char Open, const char* What)
{
    if (FOpen.empty() || FOpen.back() != Open) throw EWriteError(What);
}

void TWriter::DefineProperty(const std::string& Name, const std::function<void(TReader&)>& /*ReadData*/,
                             const std::function<void(TWriter&)>& WriteData, bool HasData)
{
    const std::string FullName = FPrefix + Name;
    const bool Write = HasData && WriteData && FProperties;
    if (Write)
    {
        TFormProperty P;
        P.Name = FullName;
        // FValues points into the local P while WriteData runs, so it is reset before P is moved
        // into FProperties.
        FValues = &P.Values;
        FOpen.clear();
        FTopValues = 0;
        WriteData(*this);
        FValues = nullptr;
        // Zero values, two values or a bracket left open all throw, and the property is then not
        // added.
        if (FTopValues != 1 || !FOpen.empty())
            throw EWriteError("Property " + FullName + " must write exactly one value");
        FProperties->push_back(std::move(P));
    }
    // The callback also hears of a property that was not written, with Write false.
    if (FOnSlot) FOnSlot(FullName, Write);
}

void TWriter::WriteInteger(std::int64_t Value)
{
    TValueItem Item;
    Item.Type = IntegerType(Value);
    Item.Int = Value;
    Add(std::move(Item));
}

void TWriter::WriteFloat(double Value)
{
    // NaN and the infinities are refused before an item is made.
    if (!std::isfinite(Value)) throw EWriteError("Cannot write the float value " + std::to_string(Value));
    TValueItem Item;
    Item.Type = TValueType::vaExtended;
    Item.Float = Value;
    Add(std::move(Item));
}

void TWriter::WriteString(std::string_view Value)
{
    TValueItem Item;
    Item.Type = TValueType::vaString;
    Item.Text = Value;
    Add(std::move(Item));
}

void TWriter::WriteBoolean(bool Value)
{
    TValueItem Item;
    Item.Type = Value ? TValueType::vaTrue : TValueType::vaFalse;
    Add(std::move(Item));
}

void TWriter::WriteIdent(std::string_view Ident)
{
    TValueItem Item;
    if (SameText(Ident, "True"))
        Item.Type = TValueType::vaTrue;
    else if (SameText(Ident, "False"))
        Item.Type = TValueType::vaFalse;
    else if (SameText(Ident, "nil"))
        Item.Type = TValueType::vaNil;
    else
    {
        Item.Type = TValueType::vaIdent;
        Item.Text = Ident;
    }
    Add(std::move(Item));
}

// Only the opening item goes through Add, so the whole set counts as one value. Two names give
// four items: vaSet, two identifiers and the closing mark.
void TWriter::WriteSet(const std::vector<std::string>& Names)
{
    TValueItem Set;
    Set.Type = TValueType::vaSet;
    Add(std::move(Set));
    for (const std::string& Name : Names)
    {
        TValueItem Element;
        Element.Type = TValueType::vaIdent;
        Element.Text = Name;
        FValues->push_back(std::move(Element));
    }
    // A default-constructed item is the closing mark, here as for lists, collections and their
    // items.
    FValues->push_back(TValueItem{});
}

void TWriter::WriteBinary(std::string_view Bytes)
{
    TValueItem Item;
    Item.Type = TValueType::vaBinary;
    Item.Text = Bytes;
    Add(std::move(Item));
}

void TWriter::WriteListBegin()
{
    TValueItem Item;
    Item.Type = TValueType::vaList;
    // Add comes before the bracket is pushed; the other way round a top-level list would not be
    // counted.
    Add(std::move(Item));
    FOpen += '(';
}

void TWriter::WriteListEnd()
{
    Expect('(', "WriteListEnd without WriteListBegin");
    FOpen.pop_back();
    FValues->push_back(TValueItem{});
}

void TWriter::WriteCollectionBegin()
{
    TValueItem Item;
    Item.Type = TValueType::vaCollection;
    Add(std::move(Item));
    FOpen += '<';
}

void TWriter::WriteItemBegin()
{
    // An item opens with vaList like a list, but pushes 'i', so WriteListEnd cannot close it.
    Expect('<', "WriteItemBegin outside a collection");
    TValueItem Item;
    Item.Type = TValueType::vaList;
    FValues->push_back(std::move(Item));
    FOpen += 'i';
}

void TWriter::WritePropName(std::string_view Name)
{
    Expect('i', "WritePropName outside a collection item");
    TValueItem Item;
    Item.Type = TValueType::vaString;
    // The flag tells a property name from an ordinary string value, as both are vaString.
    Item.PropName = true;
    Item.Text = Name;
    FValues->push_back(std::move(Item));
}

void TWriter::WriteItemEnd()
{
    Expect('i', "WriteItemEnd without WriteItemBegin");
    FOpen.pop_back();
    FValues->push_back(TValueItem{});
}

void TWriter::WriteCollectionEnd()
{
    // Throws while an item is still open, because 'i' then lies above '<'.
    Expect('<', "WriteCollectionEnd without WriteCollectionBegin");
    FOpen.pop_back();
    FValues->push_back(TValueItem{});
}

} // namespace rtl
