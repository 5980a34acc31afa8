/*
 * Hands out the parsed value items of one property in order to the callbacks that read defined
 * properties. A position moves over a flat item list in which nested lists, sets and collections
 * are bracketed by an opening marker and vaNull. Each typed read checks the item at that position
 * before stepping past it, so a kind mismatch throws TReadFault and leaves the position on the
 * offending item. Callers must consume markers in the order they stand.
 */
#include <korvane/platform/components/Streaming.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextScanner_p.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

using namespace streaming;

const TValueItem& TReader::Peek() const
{
    static const TValueItem End;
    if (!FItems || FPos >= FItems->size()) return End;
    return (*FItems)[FPos];
}

int TReader::Line() const
{
    // FPos is already one past the last value read; before the first read the property's own line
    // serves.
    if (FItems && FPos > 0 && FPos <= FItems->size()) return (*FItems)[FPos - 1].Line;
    return FPropLine;
}

void TReader::ValueError(const char* Expected) const
{
    const TValueItem& Item = Peek();
    bool AtEnd = !FItems || FPos >= FItems->size();
    throw TReadFault{std::string("Invalid property value: ") + Expected + " expected but " +
                         (AtEnd ? std::string("nothing") : ValueTypeName(Item.Type, Item.PropName)) +
                         " found",
                     Item.Line};
}

// A property name never matches, whatever its Type. The returned reference points into the item
// list, so it stays good after the step forward.
const TValueItem& TReader::Take(TValueType Expected, const char* What)
{
    const TValueItem& Item = Peek();
    if (!FItems || FPos >= FItems->size() || Item.PropName || Item.Type != Expected) ValueError(What);
    ++FPos;
    return Item;
}

void TReader::DefineProperty(const std::string& Name, const std::function<void(TReader&)>& ReadData,
                             const std::function<void(TWriter&)>& /*WriteData*/, bool /*HasData*/)
{
    // The first matching definition wins, and later ones of the same name are ignored once
    // FHandled is set.
    if (FHandled || !SameText(Name, FPropName) || !ReadData) return;
    FHandled = true;
    ReadData(*this);
}

TValueType TReader::NextValue() const
{
    const TValueItem& Item = Peek();
    // A name reports as vaString, yet ReadString refuses it; ReadStr takes it.
    return Item.PropName ? TValueType::vaString : Item.Type;
}

TValueType TReader::ReadValue()
{
    if (!FItems || FPos >= FItems->size()) ValueError("value");
    return (*FItems)[FPos++].Type;
}

std::int64_t TReader::ReadInt64()
{
    const TValueItem& Item = Peek();
    if (!FItems || FPos >= FItems->size() || Item.PropName || !IsIntegerType(Item.Type))
        ValueError("integer");
    ++FPos;
    return Item.Int;
}

std::int64_t TReader::ReadInteger()
{
    const TValueItem& Item = Peek();
    // The range test comes after the item is consumed, so 2147483648 throws with the position
    // already past it.
    std::int64_t V = ReadInt64();
    if (V < std::numeric_limits<std::int32_t>::min() || V > std::numeric_limits<std::int32_t>::max())
        throw TReadFault{"Invalid property value: " + std::to_string(V) + " is out of the integer range",
                         Item.Line};
    return V;
}

double TReader::ReadFloat()
{
    const TValueItem& Item = Peek();
    if (FItems && FPos < FItems->size() && !Item.PropName && IsIntegerType(Item.Type))
    {
        ++FPos;
        return static_cast<double>(Item.Int);
    }
    if (FItems && FPos < FItems->size() && !Item.PropName &&
        (Item.Type == TValueType::vaSingle || Item.Type == TValueType::vaCurrency ||
         Item.Type == TValueType::vaDate || Item.Type == TValueType::vaDouble))
    {
        ++FPos;
        return Item.Float;
    }
    // Takes the remaining float kind and also raises the error for everything that is not a
    // number.
    return Take(TValueType::vaExtended, "float").Float;
}

std::string TReader::ReadString()
{
    Take(TValueType::vaString, "string");
    // Take returns a const item, so the text is fetched again as mutable to allow the move. A
    // moved-from item no longer holds its string.
    std::string& Text = (*FItems)[FPos - 1].Text;
    return FMovable ? std::move(Text) : Text;
}

bool TReader::ReadBoolean()
{
    const TValueItem& Item = Peek();
    if (FItems && FPos < FItems->size() && !Item.PropName &&
        (Item.Type == TValueType::vaTrue || Item.Type == TValueType::vaFalse))
    {
        ++FPos;
        return Item.Type == TValueType::vaTrue;
    }
    ValueError("Boolean");
}

std::string TReader::ReadIdent()
{
    const TValueItem& Item = Peek();
    if (FItems && FPos < FItems->size() && !Item.PropName)
    {
        switch (Item.Type)
        {
        case TValueType::vaIdent:
            ++FPos;
            return Item.Text;
        case TValueType::vaTrue:
            ++FPos;
            return "True";
        case TValueType::vaFalse:
            ++FPos;
            return "False";
        case TValueType::vaNil:
            ++FPos;
            return "nil";
        default:
            break;
        }
    }
    ValueError("identifier");
}

std::vector<std::string> TReader::ReadSet()
{
    Take(TValueType::vaSet, "set");
    std::vector<std::string> Names;
    // Stops at the first item that is not an identifier, and the Take below rejects it unless it
    // is the closing vaNull. For [a, b] four items are consumed and two names returned.
    while (NextValue() == TValueType::vaIdent)
        Names.push_back(Take(TValueType::vaIdent, "identifier").Text);
    Take(TValueType::vaNull, "']'");
    return Names;
}

std::string TReader::ReadBinary()
{
    return Take(TValueType::vaBinary, "binary data").Text;
}

void TReader::ReadListBegin()
{
    Take(TValueType::vaList, "list");
}

bool TReader::EndOfList() const
{
    // A used-up value also ends the list, so that a faulty reader loop cannot run on.
    return !FItems || FPos >= FItems->size() || (!Peek().PropName && Peek().Type == TValueType::vaNull);
}

void TReader::ReadListEnd()
{
    Take(TValueType::vaNull, "end of list");
}

std::string TReader::ReadStr()
{
    const TValueItem& Item = Peek();
    if (!FItems || FPos >= FItems->size() || !Item.PropName) ValueError("property name");
    ++FPos;
    return Item.Text;
}

// Mark must come from Where() and not lie ahead of the position. Whatever was read since is
// rewound, and the position ends just behind the whole value.
std::vector<TValueItem> TReader::ReadKept(std::size_t Mark, const std::string& What)
{
    if (!FItems || Mark > FPos) ValueError("value");
    FPos = Mark;
    const int At = Peek().Line;
    SkipValue();
    std::vector<TValueItem> Kept(FItems->begin() + static_cast<std::ptrdiff_t>(Mark),
                                 FItems->begin() + static_cast<std::ptrdiff_t>(FPos));
    if (FOnKept) FOnKept(At > 0 ? At : FPropLine, What);
    return Kept;
}

// A scalar is one item. A collection with one item holding one scalar property runs vaCollection
// (1), vaList (2), name, value, vaNull (1), vaNull (0): six items skipped.
void TReader::SkipValue()
{
    int Depth = 0;
    do
    {
        if (!FItems || FPos >= FItems->size()) ValueError("value");
        const TValueItem& Item = (*FItems)[FPos++];
        // Jumps to the depth test, so a name met at depth 0 ends the skip by itself, without its
        // value.
        if (Item.PropName) continue;
        switch (Item.Type)
        {
        case TValueType::vaList:
        case TValueType::vaSet:
        case TValueType::vaCollection:
            ++Depth;
            break;
        case TValueType::vaNull:
            --Depth;
            break;
        default:
            break;
        }
    } while (Depth > 0);
}

} // namespace rtl
