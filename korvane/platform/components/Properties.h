#pragma once
// Published properties: one table a class, built once on first use from its parent's table, in
// declaration order with the inherited properties first. An entry holds the name, the kind, type-erased
// accessors made from member pointers (member functions or fields), and for enumerations and sets the
// names table written once for reader, writer and messages alike.
//
//   const TPropertyTable& TEdit::Published()
//   {
//       static const TPropertyTable Table = TPropertyTable::Derive(TCustomEdit::Published())
//           .String("Text", &TEdit::GetText, &TEdit::SetText)
//           .Integer("MaxLength", &TEdit::GetMaxLength, &TEdit::SetMaxLength, 0);
//       return Table;
//   }
//
// Stored-ness follows the classic writer: with a declared default a property is written when it
// differs; without one it is always written, except strings (only when not empty), component references
// (only when set) and events (only when assigned).
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/runtime/Lists.h>

namespace rtl
{

enum class TPropKind : std::uint8_t
{
    pkString,
    pkInteger,
    pkBoolean,
    pkFloat,
    pkEnum,
    pkSet,
    pkStrings,
    pkComponent,
    pkObject,
    pkEvent
};

using TEnumNames = std::span<const char* const>;

// The ordinal of Name in Names (exact, as identifiers are compared by the reader: ignoring ASCII case), or
// -1.
int EnumOrdinal(TEnumNames Names, std::string_view Name);
// The name of an ordinal, or its decimal digits when out of range.
std::string EnumName(TEnumNames Names, std::int64_t Ordinal);

// A callable held in place, as the tables' accessors are: member pointers and captureless lambdas, small
// and trivially copyable. A call is one indirect call, with nothing to check or to manage: the reader and
// the post-load check call them for every property of every component.
template <class Sig> class TPropFn;
template <class R, class... A> class TPropFn<R(A...)>
{
  public:
    TPropFn() = default;
    TPropFn(std::nullptr_t) {}
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TPropFn> && std::is_invocable_r_v<R, const F&, A...>)
        TPropFn(F Fn)
    {
        static_assert(sizeof(F) <= sizeof(FData) && alignof(F) <= alignof(void*),
                      "an accessor holds at most a member function pointer and a member pointer");
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "an accessor is copied as bytes with its table");
        ::new (static_cast<void*>(FData)) F(Fn);
        FCall = [](const void* Data, A... Args) -> R
        { return (*static_cast<const F*>(Data))(std::forward<A>(Args)...); };
    }
    R operator()(A... Args) const { return FCall(FData, std::forward<A>(Args)...); }
    explicit operator bool() const { return FCall != nullptr; }

  private:
    R (*FCall)(const void*, A...) = nullptr;
    alignas(void*) unsigned char FData[3 * sizeof(void*)] = {};
};

struct TPropInfo
{
    std::string Name;
    // Name's hash and mark (ignoring case) as the streaming code makes them, made once by the table: the
    // check after a lossless read looks at every property of every component.
    std::uint64_t NameKey = 0;
    std::uint64_t NameBit = 0;
    TPropKind Kind = TPropKind::pkString;
    TEnumNames EnumNames;                       // enumerations: by ordinal; sets: element names by bit
    std::optional<std::int64_t> Default;        // ordinal kinds (integer, boolean, enum, set bitmask)
    TPropFn<bool(const TPersistent&)> StoredFn; // extra condition; null: the classic rule alone

    TPropFn<std::string(const TPersistent&)> GetString;
    // The string itself where the class holds it (a field, a getter returning a reference); null otherwise.
    TPropFn<const std::string*(const TPersistent&)> GetStringRef;
    TPropFn<void(TPersistent&, const std::string&)> SetString;
    TPropFn<std::int64_t(const TPersistent&)> GetOrdinal;
    TPropFn<void(TPersistent&, std::int64_t)> SetOrdinal;
    TPropFn<double(const TPersistent&)> GetFloat;
    TPropFn<void(TPersistent&, double)> SetFloat;
    TPropFn<TStringList&(TPersistent&)> GetStrings;
    TPropFn<TComponent*(const TPersistent&)> GetComponent;
    // False when the component is not of the property's class.
    TPropFn<bool(TPersistent&, TComponent*)> SetComponent;
    TPropFn<TPersistent&(TPersistent&)> GetObject;
    TPropFn<const std::string&(const TPersistent&)> GetMethodName; // events
    TPropFn<bool(const TPersistent&)> EventAssigned;
    // Binds an event to a root's method (from TComponent::FindMethod); Method null keeps the name unbound.
    // False when the method's parameters do not match the event's.
    TPropFn<bool(TPersistent&, const std::string& MethodName, const std::any* Method)> BindMethod;
    // Integers with names (colours such as clBtnFace): the writer writes the name when there is one,
    // the reader accepts the name or the number. Null for plain integers.
    std::function<bool(std::int64_t Value, std::string& Ident)> IntToIdent;
    std::function<bool(std::string_view Ident, std::int64_t& Value)> IdentToInt;

    // Whether the classic writer would store the property's current value.
    bool IsStored(const TPersistent& Instance) const;
    // Integers, Booleans, enumerations and sets: GetOrdinal reads them.
    bool HasOrdinal() const
    {
        return Kind == TPropKind::pkInteger || Kind == TPropKind::pkBoolean || Kind == TPropKind::pkEnum ||
               Kind == TPropKind::pkSet;
    }
    // IsStored of an ordinal already read, the stored condition aside.
    bool OrdinalStored(std::int64_t Value) const { return !Default || Value != *Default; }
    // The string without a copy where the class holds it, else null (GetString copies).
    const std::string* StringRef(const TPersistent& Instance) const
    {
        return GetStringRef ? GetStringRef(Instance) : nullptr;
    }
};

namespace detail
{
template <class T> struct TMemberOf;
template <class R, class C> struct TMemberOf<R C::*>
{
    using Type = C;
};
template <class M> using TOwnerOf = typename TMemberOf<M>::Type;

template <class C, class G> decltype(auto) Read(const TPersistent& Instance, G Get)
{
    return std::invoke(Get, static_cast<const C&>(Instance));
}
template <class C, class S, class V> void Write(TPersistent& Instance, S Set, V&& Value)
{
    C& Object = static_cast<C&>(Instance);
    if constexpr (std::is_member_object_pointer_v<S>)
        Object.*Set = std::forward<V>(Value);
    else
        std::invoke(Set, Object, std::forward<V>(Value));
}
template <class T> struct TEventArgs;
template <class... Args> struct TEventArgs<TEvent<Args...>>
{
    using TFunction = std::function<void(Args...)>;
};
} // namespace detail

class TPropertyTable
{
  public:
    TPropertyTable() = default;
    static TPropertyTable Derive(const TPropertyTable& Parent) { return Parent; }

    template <class G, class S> TPropertyTable& String(const char* Name, G Get, S Set)
    {
        using C = detail::TOwnerOf<G>;
        TPropInfo P = Make(Name, TPropKind::pkString);
        P.GetString = [Get](const TPersistent& I) { return std::string(detail::Read<C>(I, Get)); };
        using R = decltype(detail::Read<C>(std::declval<const TPersistent&>(), Get));
        if constexpr (std::is_same_v<R, const std::string&>)
            P.GetStringRef = [Get](const TPersistent& I) { return &detail::Read<C>(I, Get); };
        P.SetString = [Set](TPersistent& I, const std::string& V) { detail::Write<C>(I, Set, V); };
        return Add(std::move(P));
    }

    template <class G, class S>
    TPropertyTable& Integer(const char* Name, G Get, S Set, std::optional<std::int64_t> Default = {})
    {
        using C = detail::TOwnerOf<G>;
        TPropInfo P = Make(Name, TPropKind::pkInteger);
        P.Default = Default;
        P.GetOrdinal = [Get](const TPersistent& I)
        { return static_cast<std::int64_t>(detail::Read<C>(I, Get)); };
        P.SetOrdinal = [Set](TPersistent& I, std::int64_t V)
        { detail::Write<C>(I, Set, static_cast<int>(V)); };
        return Add(std::move(P));
    }

    template <class G, class S>
    TPropertyTable& Boolean(const char* Name, G Get, S Set, std::optional<bool> Default = {})
    {
        using C = detail::TOwnerOf<G>;
        TPropInfo P = Make(Name, TPropKind::pkBoolean);
        if (Default) P.Default = *Default ? 1 : 0;
        P.GetOrdinal = [Get](const TPersistent& I) { return std::int64_t(detail::Read<C>(I, Get) ? 1 : 0); };
        P.SetOrdinal = [Set](TPersistent& I, std::int64_t V) { detail::Write<C>(I, Set, V != 0); };
        return Add(std::move(P));
    }

    template <class G, class S> TPropertyTable& Float(const char* Name, G Get, S Set)
    {
        using C = detail::TOwnerOf<G>;
        TPropInfo P = Make(Name, TPropKind::pkFloat);
        P.GetFloat = [Get](const TPersistent& I) { return static_cast<double>(detail::Read<C>(I, Get)); };
        P.SetFloat = [Set](TPersistent& I, double V) { detail::Write<C>(I, Set, V); };
        return Add(std::move(P));
    }

    // An enumeration written by identifier; E is the enum type the accessors use.
    template <class G, class S>
    TPropertyTable& Enum(const char* Name, G Get, S Set, TEnumNames Names,
                         std::optional<std::int64_t> Default = {})
    {
        using C = detail::TOwnerOf<G>;
        using E = std::decay_t<decltype(detail::Read<C>(std::declval<const TPersistent&>(), Get))>;
        TPropInfo P = Make(Name, TPropKind::pkEnum);
        P.EnumNames = Names;
        P.Default = Default;
        P.GetOrdinal = [Get](const TPersistent& I)
        { return static_cast<std::int64_t>(detail::Read<C>(I, Get)); };
        P.SetOrdinal = [Set](TPersistent& I, std::int64_t V) { detail::Write<C>(I, Set, static_cast<E>(V)); };
        return Add(std::move(P));
    }

    // A set as a bitmask over Names (bit i = element i), written as [a, b].
    template <class G, class S>
    TPropertyTable& Set(const char* Name, G Get, S Set, TEnumNames Names,
                        std::optional<std::int64_t> Default = {})
    {
        using C = detail::TOwnerOf<G>;
        using M = std::decay_t<decltype(detail::Read<C>(std::declval<const TPersistent&>(), Get))>;
        TPropInfo P = Make(Name, TPropKind::pkSet);
        P.EnumNames = Names;
        P.Default = Default;
        P.GetOrdinal = [Get](const TPersistent& I)
        { return static_cast<std::int64_t>(detail::Read<C>(I, Get)); };
        P.SetOrdinal = [Set](TPersistent& I, std::int64_t V) { detail::Write<C>(I, Set, static_cast<M>(V)); };
        return Add(std::move(P));
    }

    // A string list (Items, Lines), written as Name.Strings = ( ... ). Get yields a TStringList&.
    template <class G> TPropertyTable& Strings(const char* Name, G Get)
    {
        using C = detail::TOwnerOf<G>;
        TPropInfo P = Make(Name, TPropKind::pkStrings);
        P.GetStrings = [Get](TPersistent& I) -> TStringList& { return std::invoke(Get, static_cast<C&>(I)); };
        return Add(std::move(P));
    }

    // A reference to another component, written by name and resolved after the whole form is read.
    template <class G, class S> TPropertyTable& Component(const char* Name, G Get, S Set)
    {
        using C = detail::TOwnerOf<G>;
        using T = std::remove_pointer_t<
            std::decay_t<decltype(detail::Read<C>(std::declval<const TPersistent&>(), Get))>>;
        TPropInfo P = Make(Name, TPropKind::pkComponent);
        P.GetComponent = [Get](const TPersistent& I) -> TComponent* { return detail::Read<C>(I, Get); };
        P.SetComponent = [Set](TPersistent& I, TComponent* V)
        {
            T* Typed = dynamic_cast<T*>(V);
            if (V && !Typed) return false;
            detail::Write<C>(I, Set, Typed);
            return true;
        };
        return Add(std::move(P));
    }

    // A nested persistent object, written with dotted names (Font.Height). Get yields a reference.
    template <class G> TPropertyTable& Object(const char* Name, G Get)
    {
        using C = detail::TOwnerOf<G>;
        TPropInfo P = Make(Name, TPropKind::pkObject);
        P.GetObject = [Get](TPersistent& I) -> TPersistent& { return std::invoke(Get, static_cast<C&>(I)); };
        return Add(std::move(P));
    }

    // An event field (a TEvent<...> data member), written as the name of the method it is bound to.
    template <class M> TPropertyTable& Event(const char* Name, M Member)
    {
        using C = detail::TOwnerOf<M>;
        using TEventType = std::decay_t<decltype(std::declval<C&>().*Member)>;
        using TFunction = typename detail::TEventArgs<TEventType>::TFunction;
        TPropInfo P = Make(Name, TPropKind::pkEvent);
        P.GetMethodName = [Member](const TPersistent& I) -> const std::string&
        { return (static_cast<const C&>(I).*Member).MethodName(); };
        P.EventAssigned = [Member](const TPersistent& I)
        { return (static_cast<const C&>(I).*Member).Assigned(); };
        P.BindMethod = [Member](TPersistent& I, const std::string& MethodName, const std::any* Method)
        {
            TFunction Fn;
            if (Method)
            {
                const TFunction* Typed = std::any_cast<TFunction>(Method);
                if (!Typed) return false;
                Fn = *Typed;
            }
            static_cast<C&>(I).*Member = TEventType(std::move(Fn), MethodName);
            return true;
        };
        return Add(std::move(P));
    }

    // An event field in a block the instance keeps out of line: Read gives the block without making it,
    // MakeBlock makes it for binding.
    template <class C, class B, class TEventType>
    TPropertyTable& Event(const char* Name, const B& (C::*Read)() const, B& (C::*MakeBlock)(),
                          TEventType B::*Member)
    {
        using TFunction = typename detail::TEventArgs<TEventType>::TFunction;
        TPropInfo P = Make(Name, TPropKind::pkEvent);
        P.GetMethodName = [Read, Member](const TPersistent& I) -> const std::string&
        { return ((static_cast<const C&>(I).*Read)().*Member).MethodName(); };
        P.EventAssigned = [Read, Member](const TPersistent& I)
        { return ((static_cast<const C&>(I).*Read)().*Member).Assigned(); };
        P.BindMethod =
            [MakeBlock, Member](TPersistent& I, const std::string& MethodName, const std::any* Method)
        {
            TFunction Fn;
            if (Method)
            {
                const TFunction* Typed = std::any_cast<TFunction>(Method);
                if (!Typed) return false;
                Fn = *Typed;
            }
            (static_cast<C&>(I).*MakeBlock)().*Member = TEventType(std::move(Fn), MethodName);
            return true;
        };
        return Add(std::move(P));
    }

    // Gives an integer property declared before its names (see TPropInfo::IntToIdent).
    TPropertyTable& Idents(std::string_view Name, std::function<bool(std::int64_t, std::string&)> ToIdent,
                           std::function<bool(std::string_view, std::int64_t&)> FromIdent)
    {
        if (TPropInfo* P = FindOwn(Name))
        {
            P->IntToIdent = std::move(ToIdent);
            P->IdentToInt = std::move(FromIdent);
        }
        return *this;
    }
    // Adds a stored condition to a property declared before (the classic `stored` clause).
    TPropertyTable& StoredIf(std::string_view Name, TPropFn<bool(const TPersistent&)> Stored);
    // Changes the declared default of an inherited property.
    TPropertyTable& DefaultIs(std::string_view Name, std::optional<std::int64_t> Default);

    // ASCII case-insensitive, as the reader compares property names.
    const TPropInfo* Find(std::string_view Name) const;
    // The same with the name's key made already (TPropInfo::NameKey of that name).
    const TPropInfo* Find(std::string_view Name, std::uint64_t NameKey) const;
    int Count() const { return static_cast<int>(FProps.size()); }
    auto begin() const { return FProps.begin(); }
    auto end() const { return FProps.end(); }

  private:
    static TPropInfo Make(const char* Name, TPropKind Kind)
    {
        TPropInfo P;
        P.Name = Name;
        P.Kind = Kind;
        return P;
    }
    // A name declared again replaces the inherited entry in its place.
    TPropertyTable& Add(TPropInfo Info);
    TPropInfo* FindOwn(std::string_view Name);
    // The slot holding Name (its NameKey: Key), or the empty slot where it would go.
    std::size_t SlotOf(std::uint64_t Key, std::string_view Name) const;
    std::vector<TPropInfo> FProps;
    // Position in FProps + 1 by name ignoring case (0: empty), open addressing on the names' keys, a power
    // of two at most half full: the reader looks up every property it reads.
    std::vector<std::uint32_t> FSlots;
};

} // namespace rtl
