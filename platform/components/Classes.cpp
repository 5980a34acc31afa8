/*
 * Implements the object model that forms are built on: class records with a registry by name,
 * components that own other components, and the tables that describe published properties. A class
 * name is resolved through the registry to a record whose Create makes the component. An owner
 * holds its components in a list for order and lifetime and in a name index for lookup; SetName,
 * InsertComponent and RemoveComponent keep the two in step. Free notifications link components
 * outside ownership, so that each side hears when the other is destroyed. Property tables decide
 * by kind, default and an optional predicate whether a value is stored.
 */
#include "platform/components/Classes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "platform/components/Properties.h"
#include "platform/components/Streaming.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

// ---- class information and registry ----

bool TClassInfo::InheritsFrom(const TClassInfo& Other) const
{
    // Records are compared by address, so a class must have exactly one TClassInfo. The walk
    // starts at the class itself: a class inherits from itself.
    for (const TClassInfo* C = this; C; C = C->Parent)
        if (C == &Other) return true;
    return false;
}

const TPropertyTable& TClassInfo::Properties() const
{
    // The nearest table wins and the walk stops there, so a class that publishes its own table
    // must derive it from its parent's, as TComponent does, or the inherited properties vanish.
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
    // A local static is built on first use, so classes can be registered during static
    // initialization, whatever the order of the source files.
    static TRegistry Classes;
    return Classes;
}
} // namespace

void RegisterClass(const TClassInfo& Class)
{
    // Keeps a pointer to the record, which must outlive its registration. Registering a name again
    // replaces the earlier class.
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
    // If another class has since taken the name, its entry stays.
    if (It != Registry().end() && It->second == &Class) Registry().erase(It);
}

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
    // A class can be registered and found without being creatable: an abstract one has no Create.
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
    auto Alpha = [](char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_'; };
    auto Digit = [](char C) { return C >= '0' && C <= '9'; };
    if (Ident.empty() || !Alpha(Ident[0])) return false;
    return std::all_of(Ident.begin() + 1, Ident.end(), [&](char C) { return Alpha(C) || Digit(C); });
}

TComponent::TComponent(TComponent* Owner)
{
    // The owner's Notification runs while only the TComponent part of this object exists, so a
    // handler must not rely on the derived class yet. The name is still empty, so no name clash
    // can arise here.
    if (Owner) Owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    SetState(csDestroying);
    // Whoever holds a link to this component hears of its end first.
    std::unordered_set<TComponent*> Notifies;
    // Handlers may call RemoveFreeNotification on this component; after the swap that erases from
    // the emptied member and not from the set being walked.
    Notifies.swap(FFreeNotifies);
    for (TComponent* Other : Notifies)
    {
        // The back link goes first, otherwise Other would later notify a component that no longer
        // exists.
        Other->FFreeNotifies.erase(this);
        Other->Notification(this, TOperation::opRemove);
    }
    // Owned components go while this one is still in its owner's list. Each calls RemoveComponent
    // here, but overrides of Notification in derived classes no longer run, since those parts are
    // already destroyed.
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents()
{
    // Last created first; each leaves this list on its way out.
    while (!FComponents.Empty())
        delete FComponents.Last();
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[Index];
}

TComponent* TComponent::FindComponent(std::string_view Name) const
{
    if (Name.empty()) return nullptr;
    auto It = FNameIndex.find(Name);
    return It == FNameIndex.end() ? nullptr : It->second;
}

int TComponent::ComponentIndex() const
{
    return FOwner ? FOwner->FComponents.IndexOf(this) : -1;
}

void TComponent::SetName(const std::string& NewName)
{
    // An exact comparison, so a change of case alone goes on to update the index.
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("\"" + QuotedForMessage(NewName) + "\" is not a valid component name");
    if (FOwner && !NewName.empty())
    {
        // One lookup both checks the name is free and takes it.
        auto [It, Taken] = FOwner->FNameIndex.try_emplace(NewName, this);
        // Thrown before anything has changed: the component keeps its old name and index entry.
        if (!Taken && It->second != this)
            throw EComponentError("A component named " + QuotedForMessage(NewName) + " already exists");
        if (!Taken)
        {
            // The same name in other case: the index keeps the new spelling.
            FOwner->FNameIndex.erase(It);
            FOwner->FNameIndex.emplace(NewName, this);
        }
        else if (!FName.empty())
            FOwner->FNameIndex.erase(FName);
    }
    else if (FOwner && !FName.empty())
        FOwner->FNameIndex.erase(FName);
    // Set last, because the erasures above need the old name. Renaming edtName to edtMail adds
    // edtMail to the index, erases edtName, and only then changes FName.
    FName = NewName;
}

void TComponent::InsertComponent(TComponent* Component)
{
    if (!Component || Component->FOwner == this) return;
    // Checked before the component leaves its old owner, so a clash leaves the ownership as it
    // was.
    if (!Component->FName.empty() && FindComponent(Component->FName))
        throw EComponentError("A component named " + QuotedForMessage(Component->FName) + " already exists");
    if (Component->FOwner) Component->FOwner->RemoveComponent(Component);
    FComponents.Add(Component);
    if (!Component->FName.empty()) FNameIndex[Component->FName] = Component;
    Component->FOwner = this;
    Notification(Component, TOperation::opInsert);
}

// Releases the component without deleting it; it has no owner afterwards. Notification comes
// first, while the component can still be found in the list and by name.
void TComponent::RemoveComponent(TComponent* Component)
{
    if (!Component || !FComponents.Contains(Component)) return;
    Notification(Component, TOperation::opRemove);
    FComponents.Remove(Component); // if Notification has not taken it out already
    if (!Component->FName.empty())
    {
        auto Named = FNameIndex.find(Component->FName);
        if (Named != FNameIndex.end() && Named->second == Component) FNameIndex.erase(Named);
    }
    Component->FOwner = nullptr;
}

void TComponent::Loaded()
{
    ClearState(csLoading);
}

// The link is recorded on both sides, so whichever component is destroyed first notifies the other
// and clears its entry. Linking twice has no further effect, and a component cannot be linked to
// itself.
void TComponent::FreeNotification(TComponent* Component)
{
    if (!Component || Component == this) return;
    if (FFreeNotifies.insert(Component).second) Component->FFreeNotifies.insert(this);
}

void TComponent::RemoveFreeNotification(TComponent* Component)
{
    FFreeNotifies.erase(Component);
    if (Component) Component->FFreeNotifies.erase(this);
}

void TComponent::Notification(TComponent* /*Component*/, TOperation /*Operation*/)
{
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
    const bool Stored = !HasParent() && (FDesignLeft != 0 || FDesignTop != 0);
    // Both coordinates share one condition: a component at 0, 40 counts Left as stored as well as
    // Top.
    Filer.DefineProperty(
        "Left", [this](TReader& Reader) { FDesignLeft = static_cast<int>(Reader.ReadInteger()); },
        [this](TWriter& Writer) { Writer.WriteInteger(FDesignLeft); }, Stored);
    Filer.DefineProperty(
        "Top", [this](TReader& Reader) { FDesignTop = static_cast<int>(Reader.ReadInteger()); },
        [this](TWriter& Writer) { Writer.WriteInteger(FDesignTop); }, Stored);
}

TStreamedData& TComponent::EnsureStreamed()
{
    if (!FStreamed) FStreamed = std::make_unique<TStreamedData>();
    return *FStreamed;
}

std::map<std::string, std::any>& TComponent::MethodTable()
{
    if (!FMethods) FMethods = std::make_unique<std::map<std::string, std::any>>();
    return *FMethods;
}

// Does not create the table when there is none. The returned pointer stays valid while its entry
// remains in the map. Method names are matched with case, unlike class names.
const std::any* TComponent::FindMethod(const std::string& MethodName) const
{
    if (!FMethods) return nullptr;
    auto It = FMethods->find(MethodName);
    return It == FMethods->end() ? nullptr : &It->second;
}

// ---- property tables ----

int EnumOrdinal(TEnumNames Names, std::string_view Name)
{
    // The ordinal is the position in Names, so the list must follow the order of the enumeration's
    // values from 0.
    for (std::size_t I = 0; I < Names.size(); ++I)
        if (SameText(Names[I], Name)) return static_cast<int>(I);
    return -1;
}

std::string EnumName(TEnumNames Names, std::int64_t Ordinal)
{
    // An ordinal without a name is given as its number: 7 with three names gives "7".
    if (Ordinal >= 0 && static_cast<std::size_t>(Ordinal) < Names.size())
        return Names[static_cast<std::size_t>(Ordinal)];
    return std::to_string(Ordinal);
}

bool TPropInfo::IsStored(const TPersistent& Instance) const
{
    // The predicate can only veto. When it returns true, the value must still pass the test for
    // its kind below.
    if (StoredFn && !StoredFn(Instance)) return false;
    switch (Kind)
    {
    case TPropKind::pkString:
    {
        // Uses the string the object holds when there is one, and calls the getter only otherwise.
        const std::string* Held = StringRef(Instance);
        return !(Held ? Held->empty() : GetString(Instance).empty());
    }
    case TPropKind::pkInteger:
    case TPropKind::pkBoolean:
    case TPropKind::pkEnum:
    case TPropKind::pkSet:
        return OrdinalStored(GetOrdinal(Instance));
    case TPropKind::pkFloat:
        return GetFloat(Instance) != 0.0 || std::signbit(GetFloat(Instance)); // -0.0 is kept
    case TPropKind::pkStrings:
        return GetStrings(const_cast<TPersistent&>(Instance)).Count() > 0;
    case TPropKind::pkComponent:
        return GetComponent(Instance) != nullptr;
    case TPropKind::pkObject:
        return true; // its own properties decide
    case TPropKind::pkEvent:
        // A handler is stored by its method name, so one assigned without a name is left out.
        return EventAssigned(Instance) && !GetMethodName(Instance).empty();
    }
    return true;
}

TPropertyTable& TPropertyTable::Add(TPropInfo Info)
{
    // Redeclaring a property replaces the whole entry, predicate and default included, but keeps
    // its position, so the order and the index stay valid.
    if (TPropInfo* P = FindOwn(Info.Name))
        *P = std::move(Info);
    else
    {
        // The size before push_back is the new entry's position, and the name is read before Info
        // is moved from.
        FIndex.emplace(Info.Name, FProps.size());
        FProps.push_back(std::move(Info));
    }
    return *this;
}

TPropInfo* TPropertyTable::FindOwn(std::string_view Name)
{
    auto It = FIndex.find(Name);
    return It == FIndex.end() ? nullptr : &FProps[It->second];
}

TPropertyTable& TPropertyTable::StoredIf(std::string_view Name,
                                         std::function<bool(const TPersistent&)> Stored)
{
    // An unknown name is ignored without an error, so the property must be added to the table
    // before this call.
    if (TPropInfo* P = FindOwn(Name)) P->StoredFn = std::move(Stored);
    return *this;
}

TPropertyTable& TPropertyTable::DefaultIs(std::string_view Name, std::optional<std::int64_t> Default)
{
    if (TPropInfo* P = FindOwn(Name)) P->Default = Default;
    return *this;
}

const TPropInfo* TPropertyTable::Find(std::string_view Name) const
{
    auto It = FIndex.find(Name);
    return It == FIndex.end() ? nullptr : &FProps[It->second];
}

} // namespace rtl
