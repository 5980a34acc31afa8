/*
 * Holds an ordered list of owned items and moves them to and from a form stream through each
 * item's property table. Reading empties the list, then adds one item at a time and dispatches its
 * properties by name. References to components are queued during the read and linked by
 * ResolveReferences, which has to run while the queued objects still exist. When the reader keeps
 * unknown values, what an item cannot take is stored in it with the name read just before, and
 * writing uses that name to put the value back in its place.
 */
#include <korvane/platform/controls/Collections.h>

#include <algorithm>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/runtime/Lists.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCollectionItem, TPersistent)
RTL_IMPLEMENT_ABSTRACT(TCollection, TPersistent)

namespace
{
// Collects the defined properties of an object, so that one of them can be read or written by name.
class TDefinedProperties : public TFiler
{
  public:
    struct TEntry
    {
        std::string Name;
        std::function<void(TReader&)> Read;
        std::function<void(TWriter&)> Write;
        bool HasData;
    };
    // Entries is declared last but is already built when this body runs, so DefineProperty can
    // fill it. The callbacks may capture the object, as TCollection's do, so an entry must not be
    // used after the object is gone.
    explicit TDefinedProperties(TPersistent& Object) { Object.DefineProperties(*this); }
    void DefineProperty(const std::string& Name, const std::function<void(TReader&)>& ReadData,
                        const std::function<void(TWriter&)>& WriteData, bool HasData) override
    {
        Entries.push_back({Name, ReadData, WriteData, HasData});
    }
    const TEntry* Find(const std::string& Name) const
    {
        for (const TEntry& E : Entries)
            if (SameText(E.Name, Name)) return &E;
        return nullptr;
    }
    std::vector<TEntry> Entries;
};

std::vector<std::string> SetNames(TEnumNames Names, std::int64_t Mask)
{
    std::vector<std::string> Out;
    for (std::size_t I = 0; I < Names.size() && I < 64; ++I)
        if (Mask & (std::int64_t(1) << I)) Out.emplace_back(Names[I]);
    return Out;
}

// What a lossless read keeps as read instead of failing: an unknown item property, an unknown identifier.
class EKeptValue : public EReadError
{
  public:
    EKeptValue(const std::string& Message, const char* What) : EReadError(Message), What(What) {}
    const char* What;
};

std::string JoinNames(TEnumNames Names)
{
    std::string S;
    for (const char* N : Names)
        S += (S.empty() ? "" : ", ") + std::string(N);
    return S;
}
} // namespace

// Searches the owning collection on each call, so nothing has to be renumbered when items are
// moved or deleted.
int TCollectionItem::Index() const
{
    if (!FCollection) return -1;
    for (int I = 0; I < FCollection->Count(); ++I)
        if (FCollection->Items(I) == this) return I;
    return -1;
}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FItems[static_cast<std::size_t>(Index)].get();
}

TCollectionItem& TCollection::Add()
{
    FItems.push_back(FFactory());
    // Linked before OnChange runs, so a handler can already ask the new item for its Index. The
    // reference returned stays valid as the list grows, because the vector holds pointers to the
    // items.
    FItems.back()->FCollection = this;
    if (OnChange) OnChange();
    return *FItems.back();
}

void TCollection::Delete(int Index)
{
    Items(Index);
    FItems.erase(FItems.begin() + Index);
    if (OnChange) OnChange();
}

void TCollection::Move(int From, int To)
{
    Items(From);
    Items(To);
    if (From == To) return;
    std::unique_ptr<TCollectionItem> Item = std::move(FItems[static_cast<std::size_t>(From)]);
    FItems.erase(FItems.begin() + From);
    // To is the item's final index, counted after the removal: in A B C D, Move(0, 2) first leaves
    // B C D and then gives B C A D.
    FItems.insert(FItems.begin() + To, std::move(Item));
    if (OnChange) OnChange();
}

void TCollection::Clear()
{
    if (FItems.empty()) return;
    FItems.clear();
    // Queued references point at the items just destroyed, or at objects reached through them.
    FPending.clear();
    if (OnChange) OnChange();
}

void TCollection::DefineProperty(TFiler& Filer, const std::string& Name)
{
    Filer.DefineProperty(
        Name, [this](TReader& Reader) { ReadData(Reader); }, [this](TWriter& Writer) { WriteData(Writer); },
        FRead || !FItems.empty());
}

void TCollection::ReadData(TReader& Reader)
{
    if (Reader.ReadValue() != TValueType::vaCollection)
        throw EReadError("Invalid property value: collection expected");
    Clear();
    FRead = true;
    while (!Reader.EndOfList())
    {
        // An order number before an item is allowed and has no meaning here.
        const TValueType Next = Reader.NextValue();
        if (Next == TValueType::vaInt8 || Next == TValueType::vaInt16 || Next == TValueType::vaInt32)
            Reader.ReadInteger();
        Reader.ReadListBegin();
        // OnChange fires here, before any of the item's properties are read, so a handler sees the
        // item with its initial values.
        TCollectionItem& Item = Add();
        std::string After;
        while (!Reader.EndOfList())
            ReadItemOrKeep(Reader, Item, Reader.ReadStr(), After);
        Reader.ReadListEnd();
    }
    Reader.ReadListEnd();
}

void TCollection::ReadItemOrKeep(TReader& Reader, TCollectionItem& Item, const std::string& Name,
                                 std::string& After)
{
    if (!Reader.KeepUnknown()) return ReadItemProperty(Reader, Item, Name);
    // The failed attempt may have consumed part of the value, so the position is noted to reread
    // it whole.
    const std::size_t Mark = Reader.Where();
    try
    {
        ReadItemProperty(Reader, Item, Name);
    }
    catch (const EKeptValue& E)
    {
        // Other read errors are not caught and pass to the caller. After still names the property
        // before this one: reading Width, Foo, Bar with the last two unknown keeps Foo after Width
        // and Bar after Foo.
        Item.FKept.push_back(
            {Name, Reader.ReadKept(Mark, std::string(E.What) + " " + Name + " of an item"), After});
    }
    After = Name;
}

// Walks a dotted name one object at a time: Font.Color looks up Font, then calls itself on that
// object with Color. A name the table cannot take this way is looked up whole among the defined
// properties, and failing that raises EKeptValue.
void TCollection::ReadItemProperty(TReader& Reader, TPersistent& Object, const std::string& Name)
{
    const std::size_t Dot = Name.find('.');
    const std::string Head = Dot == std::string::npos ? Name : Name.substr(0, Dot);
    const TPropInfo* Prop = Object.Properties().Find(Head);
    if (Dot != std::string::npos && Prop && Prop->Kind == TPropKind::pkObject)
        return ReadItemProperty(Reader, Prop->GetObject(Object), Name.substr(Dot + 1));
    if (!Prop || Dot != std::string::npos)
    {
        TDefinedProperties Defined(Object);
        const auto* Entry = Defined.Find(Name);
        if (!Entry || !Entry->Read)
            throw EKeptValue("Property " + Name + " does not exist", "unknown property");
        Entry->Read(Reader);
        return;
    }
    switch (Prop->Kind)
    {
    case TPropKind::pkString:
        Prop->SetString(Object, Reader.ReadString());
        return;
    case TPropKind::pkInteger:
        if (Reader.NextValue() == TValueType::vaIdent && Prop->IdentToInt)
        {
            const std::string Ident = Reader.ReadIdent();
            std::int64_t Value = 0;
            if (!Prop->IdentToInt(Ident, Value))
                throw EKeptValue("Invalid property value: " + Ident + " is not a valid integer value",
                                 "unknown identifier in");
            Prop->SetOrdinal(Object, Value);
            return;
        }
        Prop->SetOrdinal(Object, Reader.ReadInteger());
        return;
    case TPropKind::pkBoolean:
        Prop->SetOrdinal(Object, Reader.ReadBoolean() ? 1 : 0);
        return;
    case TPropKind::pkFloat:
        Prop->SetFloat(Object, Reader.ReadFloat());
        return;
    case TPropKind::pkEnum:
    {
        const std::string Ident = Reader.ReadIdent();
        const int Ordinal = EnumOrdinal(Prop->EnumNames, Ident);
        if (Ordinal < 0)
            throw EKeptValue("Invalid property value: " + Ident + " is not one of " +
                                 JoinNames(Prop->EnumNames),
                             "unknown identifier in");
        Prop->SetOrdinal(Object, Ordinal);
        return;
    }
    case TPropKind::pkSet:
    {
        std::int64_t Mask = 0;
        // The mask is applied only after the whole set has been read, so one unknown element
        // leaves the property as it was. Ordinals 0 and 2 give mask 5.
        for (const std::string& Element : Reader.ReadSet())
        {
            const int Ordinal = EnumOrdinal(Prop->EnumNames, Element);
            if (Ordinal < 0)
                throw EKeptValue("Invalid property value: " + Element + " is not one of " +
                                     JoinNames(Prop->EnumNames),
                                 "unknown identifier in");
            Mask |= std::int64_t(1) << Ordinal;
        }
        Prop->SetOrdinal(Object, Mask);
        return;
    }
    case TPropKind::pkComponent:
        if (Reader.NextValue() == TValueType::vaNil)
        {
            Reader.ReadValue();
            Prop->SetComponent(Object, nullptr);
            return;
        }
        // The queue holds a plain pointer to the object, the nested one if the name was dotted, so
        // that object must stay alive until ResolveReferences.
        FPending.push_back({&Object, Prop, Reader.ReadIdent()});
        return;
    // These end in the plain EReadError below, which ReadItemOrKeep lets through even when keeping
    // unknown values. An object property gets here only when named without a dot.
    case TPropKind::pkStrings:
    case TPropKind::pkObject:
    case TPropKind::pkEvent:
        break;
    }
    throw EReadError("Property " + Name + " cannot be read in a collection item");
}

void TCollection::ResolveReferences()
{
    // Climbs to the topmost owner. A collection without an owner has no root, so any queued
    // reference then fails as not found.
    TComponent* Root = FOwner;
    while (Root && Root->Owner())
        Root = Root->Owner();
    for (const TPending& P : FPending)
    {
        TComponent* Target = nullptr;
        if (Root) Target = SameText(Root->Name(), P.Name) ? Root : Root->FindComponent(P.Name);
        if (!Target) throw EReadError("Component " + P.Name + " not found");
        if (!P.Prop->SetComponent(*P.Object, Target))
            throw EReadError("Invalid property value: " + P.Name + " is a " + Target->ClassName());
    }
    FPending.clear();
}

void TCollection::WriteData(TWriter& Writer)
{
    Writer.WriteCollectionBegin();
    for (const auto& Item : FItems)
    {
        Writer.WriteItemBegin();
        if (Item->FKept.empty())
            WriteItemProperties(Writer, *Item, "");
        else
            WriteKeptItem(Writer, *Item);
        Writer.WriteItemEnd();
    }
    Writer.WriteCollectionEnd();
}

// An item with what was kept in its place: after the item property read before it, instead of the model's
// value of its own name.
void TCollection::WriteKeptItem(TWriter& Writer, TCollectionItem& Item)
{
    const auto& Kept = Item.FKept;
    // Marks what has been written, so a kept value comes out once and the recursion in Flush ends.
    std::vector<bool> Done(Kept.size(), false);
    auto Write = [&](std::size_t I)
    {
        Done[I] = true;
        Writer.WritePropName(Kept[I].Name);
        Writer.WriteKept(Kept[I].Value);
    };
    // Writes what was read after the given name, then what was read after that, and so on:
    // flushing Width writes Foo, and then Bar if Bar followed Foo. It is a std::function because
    // the lambda has to call itself by name.
    std::function<void(const std::string&)> Flush = [&](const std::string& After)
    {
        for (std::size_t I = 0; I < Kept.size(); ++I)
            if (!Done[I] && SameText(Kept[I].After, After))
            {
                Write(I);
                Flush(Kept[I].Name);
            }
    };
    const TKeptSlot Slot = [&](const std::string& Name, bool Before)
    {
        // The model's value of a kept one's name is only what the model made of what it did not know: not
        // written, the kept one being written after what came before it in the file.
        const bool Own =
            std::any_of(Kept.begin(), Kept.end(), [&](const auto& K) { return SameText(K.Name, Name); });
        // A kept name is skipped here because Flush already goes on to its followers when it
        // writes it.
        if (!Before && !Own) Flush(Name);
        return Own;
    };
    Flush("");
    WriteItemProperties(Writer, Item, "", &Slot);
    // Picks up values whose predecessor was not visited, such as one read after Font.Color when
    // Font is not stored now.
    for (std::size_t I = 0; I < Kept.size(); ++I)
        if (!Done[I]) Write(I);
}

void TCollection::WriteItemProperties(TWriter& Writer, TPersistent& Object, const std::string& Prefix,
                                      const TKeptSlot* Slot)
{
    for (const TPropInfo& P : Object.Properties())
    {
        const bool Stored = P.IsStored(Object);
        // When values were kept, an unstored property is still visited though not written: Foo
        // read after Width has to come out even if Width is no longer stored. An unstored object
        // is skipped whole.
        if (!Stored && (!Slot || P.Kind == TPropKind::pkObject)) continue;
        const std::string Name = Prefix + P.Name;
        if (Slot && P.Kind != TPropKind::pkObject && (*Slot)(Name, true))
        {
            (*Slot)(Name, false);
            continue;
        }
        if (!Stored)
        {
            (*Slot)(Name, false);
            continue;
        }
        std::string Ident;
        switch (P.Kind)
        {
        case TPropKind::pkObject:
            WriteItemProperties(Writer, P.GetObject(Object), Name + ".", Slot);
            continue;
        case TPropKind::pkString:
            Writer.WritePropName(Name), Writer.WriteString(P.GetString(Object));
            break;
        case TPropKind::pkInteger:
            Writer.WritePropName(Name);
            if (P.IntToIdent && P.IntToIdent(P.GetOrdinal(Object), Ident))
                Writer.WriteIdent(Ident);
            else
                Writer.WriteInteger(P.GetOrdinal(Object));
            break;
        case TPropKind::pkBoolean:
            Writer.WritePropName(Name), Writer.WriteBoolean(P.GetOrdinal(Object));
            break;
        case TPropKind::pkFloat:
            Writer.WritePropName(Name), Writer.WriteFloat(P.GetFloat(Object));
            break;
        case TPropKind::pkEnum:
            Writer.WritePropName(Name), Writer.WriteIdent(EnumName(P.EnumNames, P.GetOrdinal(Object)));
            break;
        case TPropKind::pkSet:
            Writer.WritePropName(Name), Writer.WriteSet(SetNames(P.EnumNames, P.GetOrdinal(Object)));
            break;
        case TPropKind::pkComponent:
            // A null or unnamed target writes nothing, not even the property name, since a
            // reference is stored by name.
            if (TComponent* Target = P.GetComponent(Object); Target && !Target->Name().empty())
                Writer.WritePropName(Name), Writer.WriteIdent(Target->Name());
            break;
        case TPropKind::pkStrings:
        case TPropKind::pkEvent:
            break;
        }
        if (Slot) (*Slot)(Name, false);
    }
    // Defined properties follow the published ones, and Slot hears of them even when they have no
    // data, so values kept after them are still placed.
    TDefinedProperties Defined(Object);
    for (const auto& E : Defined.Entries)
    {
        const std::string Name = Prefix + E.Name;
        const bool Replaced = Slot && (*Slot)(Name, true);
        if (!Replaced && E.HasData && E.Write) Writer.WritePropName(Name), E.Write(Writer);
        if (Slot) (*Slot)(Name, false);
    }
}

} // namespace rtl
