/*
 * Implements the component runtime: a registry that creates classes by name, the ownership tree,
 * and the property tables. An owner keeps its components in a list and the named ones also in a
 * name index; inserting, removing and renaming keep the two in step. Links and free notifications
 * are known to both sides, so a dying component can clear the references to itself. FOwned and
 * FExtras are made on first use, so code has to test them or rely on an earlier step that made
 * them.
 */
#include <korvane/platform/components/Classes.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <korvane/platform/components/ComponentLink.h>
#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

// ---- class information and registry ----

bool TClassInfo::InheritsFrom(const TClassInfo& Other) const
{
    // Classes are compared by the address of their info, and the walk starts at this class, so a
    // class inherits from itself.
    for (const TClassInfo* C = this; C; C = C->Parent)
        if (C == &Other) return true;
    return false;
}

const TPropertyTable& TClassInfo::Properties() const
{
    // A class without a table of its own answers with its nearest ancestor's; if the whole chain
    // has none, a shared empty table is returned.
    for (const TClassInfo* C = this; C; C = C->Parent)
        if (C->Published) return C->Published();
    static const TPropertyTable Empty;
    return Empty;
}

const TClassInfo& TObject::StaticClass()
{
    static const TClassInfo Info{"TObject", nullptr, nullptr, nullptr};
    return Info;
}

RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TPersistent, TObject)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TComponent, TPersistent)

const TPropertyTable& TPersistent::Published()
{
    static const TPropertyTable Table;
    return Table;
}

const TPropertyTable& TComponent::Published()
{
    // The name heads the object in a form file, so it is never written as a property.
    static const TPropertyTable Table = TPropertyTable::Derive(TPersistent::Published())
                                            .String("Name", &TComponent::Name, &TComponent::SetName)
                                            .StoredIf("Name", [](const TPersistent&) { return false; })
                                            .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
    return Table;
}

namespace
{
// Class names are identifiers, compared ignoring ASCII case.
using TRegistry = std::unordered_map<std::string, const TClassInfo*, TTextHash, TTextEqual>;
TRegistry& Registry()
{
    // A function-local static is built on first use, so a class registered during static
    // initialisation already finds the map.
    static TRegistry Classes;
    return Classes;
}
} // namespace

void RegisterClass(const TClassInfo& Class)
{
    // The map holds a pointer, so the class info has to outlive its registration. A later class
    // with the same name, in whatever case, takes the place of the earlier one.
    Registry()[Class.Name] = &Class;
}

void RegisterClasses(std::initializer_list<const TClassInfo*> Classes)
{
    for (const TClassInfo* Class : Classes)
        RegisterClass(*Class);
}

void UnRegisterClass(const TClassInfo& Class)
{
    auto It = Registry().find(std::string_view(Class.Name));
    // If another class has since been registered under this name, its entry stays.
    if (It != Registry().end() && It->second == &Class) Registry().erase(It);
}

namespace streaming
{
bool AnyClassRegistered()
{
    return !Registry().empty();
}
} // namespace streaming

const TClassInfo* GetClass(std::string_view Name)
{
    auto It = Registry().find(Name);
    return It == Registry().end() ? nullptr : It->second;
}

const TClassInfo& FindClass(std::string_view Name)
{
    const TClassInfo* Class = GetClass(Name);
    if (!Class) throw EClassNotFound("Class " + QuotedForMessage(Name) + " not found");
    return *Class;
}

TComponent* CreateComponent(std::string_view ClassName, TComponent* Owner)
{
    const TClassInfo& Class = FindClass(ClassName);
    // A class can be registered and still have no Create function, as an abstract one; it is then
    // found but not created.
    if (!Class.Create) throw EClassNotFound("Class " + QuotedForMessage(ClassName) + " cannot be created");
    return Class.Create(Owner);
}

// ---- persistent objects ----

void TPersistent::DefineProperties(TFiler& /*Filer*/)
{
}

// ---- components ----

bool IsValidIdent(std::string_view Ident)
{
    // Every component read is named: one table look a character. 1: may start a name, 2: may go on.
    static constexpr auto Kinds = []
    {
        std::array<unsigned char, 256> K{};
        for (int C = 0; C < 256; ++C)
        {
            const bool Alpha = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
            // A letter or underscore gets 1 | 2 = 3, a digit gets 2 and the rest 0, so "A1" passes
            // while "1A" fails at its first character.
            K[static_cast<std::size_t>(C)] =
                static_cast<unsigned char>((Alpha ? 1 : 0) | (Alpha || (C >= '0' && C <= '9') ? 2 : 0));
        }
        return K;
    }();
    if (Ident.empty() || !(Kinds[static_cast<unsigned char>(Ident[0])] & 1)) return false;
    for (std::size_t I = 1; I < Ident.size(); ++I)
        if (!(Kinds[static_cast<unsigned char>(Ident[I])] & 2)) return false;
    return true;
}

TComponent::TComponent(TComponent* Owner)
{
    // The owner's Notification runs inside this call, when the derived parts of the new object are
    // not built yet. The name is still empty, so no name can clash.
    if (Owner) Owner->InsertComponent(this);
}

TComponent::TExtras::~TExtras() = default;

TComponent::TOwned& TComponent::Owned()
{
    if (!FOwned) FOwned = std::make_unique<TOwned>();
    return *FOwned;
}

TComponent::TExtras& TComponent::Extras()
{
    if (!FExtras) FExtras = std::make_unique<TExtras>();
    return *FExtras;
}

TComponent::~TComponent()
{
    SetState(csDestroying);
    // Whoever holds a link to this component hears of its end first.
    if (FExtras && !FExtras->Links.empty())
    {
        // FTarget is cleared directly, because Unlink would erase from the very set this loop
        // walks.
        for (TComponentLinkBase* Link : FExtras->Links)
            Link->FTarget = nullptr;
        FExtras->Links.clear();
    }
    if (FExtras && !FExtras->FreeNotifies.empty())
    {
        std::unordered_set<TComponent*> Notifies;
        // The set is moved to a local first: a Notification handler that calls
        // RemoveFreeNotification then changes the emptied member, not the set being walked.
        Notifies.swap(FExtras->FreeNotifies);
        for (TComponent* Other : Notifies)
        {
            // FreeNotification registers both sides, so Other has its FExtras. Its entry goes
            // before the call, so that no pointer to this component stays behind.
            Other->FExtras->FreeNotifies.erase(this);
            Other->Notification(this, TOperation::opRemove);
        }
    }
    // Components destroyed from here call Notification on this object, which by now is just a
    // TComponent, so the empty base version runs.
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents()
{
    if (!FOwned) return;
    // All of them go, so the names go at once rather than one by one: none is found by name any more
    // while they are destroyed.
    FOwned->Names.Clear();
    // Last created first; each leaves this list on its way out. The next one is fetched while this
    // one goes: a large form is far from the cache.
    while (!FOwned->Components.Empty())
    {
        // Requests the first 256 bytes of the next component, four lines of 64. A prefetch is a
        // hint and changes no result.
        if (const TComponent* Next = FOwned->Components.BeforeLast())
            for (int Line = 0; Line < 4; ++Line)
                __builtin_prefetch(reinterpret_cast<const char*>(Next) + Line * 64);
        // The loop advances because the destructor calls RemoveComponent on this owner. The
        // component's FOwner must still be set, or the same pointer would be deleted again.
        delete FOwned->Components.Last();
    }
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FOwned->Components[Index];
}

TComponent* TComponent::FindComponent(std::string_view Name) const
{
    // Unnamed components are not in the index, so an owner may hold several of them and an empty
    // name finds none.
    if (Name.empty() || !FOwned) return nullptr;
    return FOwned->Names.Find(Name);
}

void TComponent::ThrowComponentClass(std::string_view Name, const TComponent* Found,
                                     const TClassInfo& Expected)
{
    // A null Found means that the name is unknown; otherwise the component exists but has another
    // class.
    if (!Found)
        throw EComponentError("No component named " + QuotedForMessage(Name) + " (" + Expected.Name +
                              " expected)");
    throw EComponentError("Component " + QuotedForMessage(Name) + " is a " + Found->ClassName() + ", not a " +
                          Expected.Name);
}

int TComponent::ComponentIndex() const
{
    // InsertComponent creates the owner's FOwned before it sets FOwner, so an owned component
    // needs no test for it here.
    return FOwner ? FOwner->FOwned->Components.IndexOf(this) : -1;
}

void TComponent::SetName(const std::string& NewName)
{
    // This comparison heeds case, so a change from "Edit1" to "EDIT1" goes on to the code below.
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("\"" + QuotedForMessage(NewName) + "\" is not a valid component name");
    // Without an owner there is no index to search; InsertComponent checks for a clash when the
    // component gets one.
    if (!FOwner)
    {
        FName = NewName;
        return;
    }
    auto& Names = FOwner->FOwned->Names;
    // Hashed once, for the check and for the index.
    const std::uint64_t Hash = NewName.empty() ? 0 : Names.Hash(NewName);
    TComponent* Holder = NewName.empty() ? nullptr : Names.Find(NewName, Hash);
    if (Holder && Holder != this)
        throw EComponentError("A component named " + QuotedForMessage(NewName) + " already exists");
    // The same name in other case: the index is keyed by the name itself and keeps the new spelling.
    if (Holder == this)
    {
        FName = NewName;
        return;
    }
    if (!NewName.empty()) Names.Reserve(); // the one step that can fail, before anything changes
    // The old entry has to go while FName still holds the old name.
    if (!FName.empty()) Names.Remove(FName, this);
    FName = NewName;
    // This Add is passed no name, just the component and its hash, so FName is set before it.
    if (!FName.empty()) Names.Add(this, Hash);
}

void TComponent::InsertComponent(TComponent* Component)
{
    if (!Component || Component->FOwner == this) return;
    // The clash is checked before anything changes, so a refused component stays with its present
    // owner.
    if (!Component->FName.empty() && FindComponent(Component->FName))
        throw EComponentError("A component named " + QuotedForMessage(Component->FName) + " already exists");
    TOwned& Own = Owned();
    // Room in the index is reserved before the component leaves its old owner, so a failure here
    // leaves it where it was.
    if (!Component->FName.empty()) Own.Names.Reserve();
    if (Component->FOwner) Component->FOwner->RemoveComponent(Component);
    Own.Components.Add(Component);
    if (!Component->FName.empty()) Own.Names.Add(Component->FName, Component);
    Component->FOwner = this;
    // Comes last, so that a handler finds the list, the index and FOwner already in agreement.
    Notification(Component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* Component)
{
    if (!Component || !FOwned || !FOwned->Components.Contains(Component)) return;
    // The handler runs while the component is still listed and its FOwner still points here.
    Notification(Component, TOperation::opRemove);
    FOwned->Components.Remove(Component); // if Notification has not taken it out already
    // During DestroyComponents the index has already been cleared, so the name may be absent by
    // now.
    if (!Component->FName.empty()) FOwned->Names.Remove(Component->FName, Component);
    Component->FOwner = nullptr;
}

void TComponent::Loaded()
{
    ClearState(csLoading);
}

void TComponent::FreeNotification(TComponent* Component)
{
    if (!Component || Component == this) return;
    // Each side records the other, so whichever is destroyed first can notify its partner and
    // leave its set. A pair already registered is not entered again.
    if (Extras().FreeNotifies.insert(Component).second) Component->Extras().FreeNotifies.insert(this);
}

void TComponent::RemoveFreeNotification(TComponent* Component)
{
    // Either side may lack extras, as when the two were never registered with each other; the call
    // then changes nothing there.
    if (FExtras) FExtras->FreeNotifies.erase(Component);
    if (Component && Component->FExtras) Component->FExtras->FreeNotifies.erase(this);
}

void TComponent::Notification(TComponent* /*Component*/, TOperation /*Operation*/)
{
}

void TComponentLinkBase::Link(TComponent* Target)
{
    if (Target == FTarget) return;
    // The old target must forget this link first, or it would clear FTarget at its own end
    // although the link had moved on.
    Unlink();
    if (!Target) return;
    // The set is filled before FTarget is set: if the insertion throws, the link is simply
    // unlinked.
    Target->Extras().Links.insert(this);
    FTarget = Target;
}

void TComponentLinkBase::Unlink()
{
    if (!FTarget) return;
    // Link created the target's FExtras, so a set FTarget is proof that it exists.
    FTarget->FExtras->Links.erase(this);
    FTarget = nullptr;
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& /*Proc*/, TComponent* /*Root*/)
{
}

void TComponent::SetParentComponent(TComponent* /*Parent*/)
{
}

void TComponent::DefineProperties(TFiler& Filer)
{
    TPersistent::DefineProperties(Filer);
    // Only non-visual components keep a design position of their own; controls publish Left and Top.
    const bool Stored = !HasParent() && (DesignLeft() != 0 || DesignTop() != 0);
    Filer.DefineProperty(
        "Left", [this](TReader& Reader) { Extras().DesignLeft = static_cast<int>(Reader.ReadInteger()); },
        [this](TWriter& Writer) { Writer.WriteInteger(DesignLeft()); }, Stored);
    Filer.DefineProperty(
        "Top", [this](TReader& Reader) { Extras().DesignTop = static_cast<int>(Reader.ReadInteger()); },
        [this](TWriter& Writer) { Writer.WriteInteger(DesignTop()); }, Stored);
}

void TComponent::SetDesignInfo(int Left, int Top)
{
    // Position 0, 0 is not worth creating extras for. Where extras exist, the zeros are written,
    // to replace an earlier position.
    if (!FExtras && Left == 0 && Top == 0) return;
    Extras().DesignLeft = Left;
    Extras().DesignTop = Top;
}

TStreamedData& TComponent::EnsureStreamed()
{
    TExtras& E = Extras();
    if (!E.Streamed) E.Streamed = std::make_unique<TStreamedData>();
    return *E.Streamed;
}

std::map<std::string, std::any>& TComponent::MethodTable()
{
    return Extras().Methods;
}

const std::any* TComponent::FindMethod(const std::string& MethodName) const
{
    // A lookup creates no extras, unlike MethodTable. The returned pointer leads into the map and
    // holds until that entry is erased.
    if (!FExtras) return nullptr;
    auto It = FExtras->Methods.find(MethodName);
    return It == FExtras->Methods.end() ? nullptr : &It->second;
}

// ---- property tables ----

int EnumOrdinal(TEnumNames Names, std::string_view Name)
{
    // Case is ignored and the first match wins; -1 means that no name fits.
    for (std::size_t I = 0; I < Names.size(); ++I)
        if (SameText(Names[I], Name)) return static_cast<int>(I);
    return -1;
}

std::string EnumName(TEnumNames Names, std::int64_t Ordinal)
{
    // An ordinal without a name comes back as a number: with three names, 2 gives the last name
    // and 7 gives "7".
    if (Ordinal >= 0 && static_cast<std::size_t>(Ordinal) < Names.size())
        return Names[static_cast<std::size_t>(Ordinal)];
    return std::to_string(Ordinal);
}

bool TPropInfo::IsStored(const TPersistent& Instance) const
{
    // StoredFn can only veto: when it returns true, the value still has to pass the test for its
    // kind.
    if (StoredFn && !StoredFn(Instance)) return false;
    switch (Kind)
    {
    case TPropKind::pkString:
    {
        // When StringRef gives null, the value comes from the getter instead.
        const std::string* Held = StringRef(Instance);
        return !(Held ? Held->empty() : GetString(Instance).empty());
    }
    case TPropKind::pkInteger:
    case TPropKind::pkBoolean:
    case TPropKind::pkEnum:
    case TPropKind::pkSet:
        return OrdinalStored(GetOrdinal(Instance));
    case TPropKind::pkFloat:
        // -0.0 compares equal to 0.0, so the sign bit is tested as well. A NaN differs from 0.0
        // and is stored too.
        return GetFloat(Instance) != 0.0 || std::signbit(GetFloat(Instance)); // -0.0 is kept
    case TPropKind::pkStrings:
        return GetStrings(const_cast<TPersistent&>(Instance)).Count() > 0;
    case TPropKind::pkComponent:
        return GetComponent(Instance) != nullptr;
    case TPropKind::pkObject:
        return true; // its own properties decide
    case TPropKind::pkEvent:
        // An event is written by its method's name, so an assigned handler without a name is left
        // out.
        return EventAssigned(Instance) && !GetMethodName(Instance).empty();
    }
    return true;
}

TPropertyTable& TPropertyTable::Add(TPropInfo Info)
{
    Info.NameKey = streaming::ReadNameHash(Info.Name);
    Info.NameBit = streaming::ReadNameMark(Info.Name);
    // A property of the same name, such as one taken over from the parent's table, is replaced in
    // place, so its position and its slot stay valid.
    if (TPropInfo* P = FindOwn(Info.Name))
    {
        *P = std::move(Info);
        return *this;
    }
    // Keeps the slots at most half full, so a probe meets an empty one. Sixteen slots serve eight
    // properties; for the ninth, (8 + 1) * 2 = 18 exceeds 16 and the table doubles to 32.
    if ((FProps.size() + 1) * 2 > FSlots.size())
    {
        FSlots.assign(std::max<std::size_t>(16, FSlots.size() * 2), 0);
        // A slot's position depends on the table size, so the entries are placed afresh after
        // growth.
        for (std::size_t I = 0; I < FProps.size(); ++I)
            FSlots[SlotOf(FProps[I].NameKey, FProps[I].Name)] = static_cast<std::uint32_t>(I + 1);
    }
    // Slots hold the index plus one, leaving 0 to mean empty. The slot is found before push_back,
    // which moves Info and its name away.
    FSlots[SlotOf(Info.NameKey, Info.Name)] = static_cast<std::uint32_t>(FProps.size() + 1);
    FProps.push_back(std::move(Info));
    return *this;
}

std::size_t TPropertyTable::SlotOf(std::uint64_t Key, std::string_view Name) const
{
    // The slot count is a power of two, so the mask keeps the low bits. It must not be zero: Add
    // grows the table first, and Find returns early.
    const std::size_t Mask = FSlots.size() - 1;
    // Linear probing from the folded key: with 16 slots, a search starting at 15 goes on to 0. It
    // ends at the name or at the first empty slot.
    for (std::size_t I = static_cast<std::size_t>(Key ^ (Key >> 32)) & Mask;; I = (I + 1) & Mask)
    {
        const std::uint32_t S = FSlots[I];
        if (S == 0) return I;
        const TPropInfo& P = FProps[S - 1];
        // Equal keys do not prove equal names, so the text is compared too, exactly first and then
        // ignoring case.
        if (P.NameKey == Key && (P.Name == Name || SameText(P.Name, Name))) return I;
    }
}

TPropInfo* TPropertyTable::FindOwn(std::string_view Name)
{
    return const_cast<TPropInfo*>(std::as_const(*this).Find(Name));
}

TPropertyTable& TPropertyTable::StoredIf(std::string_view Name, TPropFn<bool(const TPersistent&)> Stored)
{
    // A name that is not in the table changes nothing.
    if (TPropInfo* P = FindOwn(Name)) P->StoredFn = Stored;
    return *this;
}

TPropertyTable& TPropertyTable::DefaultIs(std::string_view Name, std::optional<std::int64_t> Default)
{
    if (TPropInfo* P = FindOwn(Name)) P->Default = Default;
    return *this;
}

const TPropInfo* TPropertyTable::Find(std::string_view Name) const
{
    return Find(Name, streaming::ReadNameHash(Name));
}

// NameKey has to be the ReadNameHash of Name, as Add stored it; with another key the probe would
// miss the property.
const TPropInfo* TPropertyTable::Find(std::string_view Name, std::uint64_t NameKey) const
{
    if (FSlots.empty()) return nullptr;
    const std::uint32_t S = FSlots[SlotOf(NameKey, Name)];
    return S ? &FProps[S - 1] : nullptr;
}

} // namespace rtl
