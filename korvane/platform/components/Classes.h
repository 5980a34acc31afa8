#pragma once
// The component model: class information and the class registry, persistent objects with their
// published properties, components with owners and names, and events bound by method name.
//
// Each class names itself with RTL_CLASS in its declaration and RTL_IMPLEMENT_* in its source;
// a class with published properties defines `static const TPropertyTable& Published()`, derived
// from its parent's table (see Properties.h).
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <korvane/platform/components/NameIndex.h>
#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/platform/runtime/SlotList.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

class TComponent;
class TComponentLinkBase;
class TPersistent;
class TPropertyTable;
class TFiler;
struct TStreamedData;

// What the registry knows of a class: its name, its parent, how to make one, its published properties.
struct TClassInfo
{
    const char* Name;
    const TClassInfo* Parent;
    TComponent* (*Create)(TComponent* Owner); // null for classes the reader cannot create
    const TPropertyTable& (*Published)();     // null: the parent's table

    bool InheritsFrom(const TClassInfo& Other) const;
    const TPropertyTable& Properties() const;
};

class TObject
{
  public:
    virtual ~TObject() = default;
    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    std::string ClassName() const { return ClassType().Name; }
    bool InheritsFrom(const TClassInfo& Other) const { return ClassType().InheritsFrom(Other); }
};

#define RTL_CLASS(ClassT)                                                                                    \
  public:                                                                                                    \
    static const ::rtl::TClassInfo& StaticClass();                                                           \
    const ::rtl::TClassInfo& ClassType() const override                                                      \
    {                                                                                                        \
        return StaticClass();                                                                                \
    }                                                                                                        \
                                                                                                             \
  private:

// In the source file. COMPONENT: the reader can create it; ABSTRACT: it cannot.
// _PUBLISHED: the class defines its own Published() table.
#define RTL_IMPLEMENT_CLASS_INFO(ClassT, ParentT, CreateFn, PublishedFn)                                     \
    const ::rtl::TClassInfo& ClassT::StaticClass()                                                           \
    {                                                                                                        \
        static const ::rtl::TClassInfo Info{#ClassT, &ParentT::StaticClass(), CreateFn, PublishedFn};        \
        return Info;                                                                                         \
    }
#define RTL_CREATE_FN(ClassT)                                                                                \
    [](::rtl::TComponent* Owner) -> ::rtl::TComponent* { return new ClassT(Owner); }
#define RTL_IMPLEMENT_COMPONENT(ClassT, ParentT)                                                             \
    RTL_IMPLEMENT_CLASS_INFO(ClassT, ParentT, RTL_CREATE_FN(ClassT), nullptr)
#define RTL_IMPLEMENT_COMPONENT_PUBLISHED(ClassT, ParentT)                                                   \
    RTL_IMPLEMENT_CLASS_INFO(ClassT, ParentT, RTL_CREATE_FN(ClassT), &ClassT::Published)
#define RTL_IMPLEMENT_ABSTRACT(ClassT, ParentT) RTL_IMPLEMENT_CLASS_INFO(ClassT, ParentT, nullptr, nullptr)
#define RTL_IMPLEMENT_ABSTRACT_PUBLISHED(ClassT, ParentT)                                                    \
    RTL_IMPLEMENT_CLASS_INFO(ClassT, ParentT, nullptr, &ClassT::Published)

// The class registry the form reader creates components from. Registration is an explicit call.
void RegisterClass(const TClassInfo& Class);
void RegisterClasses(std::initializer_list<const TClassInfo*> Classes);
void UnRegisterClass(const TClassInfo& Class);
const TClassInfo* GetClass(std::string_view Name);  // null when not registered
const TClassInfo& FindClass(std::string_view Name); // EClassNotFound "Class TFoo not found"
// Creates a registered class by name; EClassNotFound for unknown or non-creatable classes.
TComponent* CreateComponent(std::string_view ClassName, TComponent* Owner);

// Events: a callable plus the name of the method it was bound to in a form file (empty for
// handlers assigned in code). Calling an unassigned event does nothing.
template <class... Args> class TEvent
{
  public:
    using TFunction = std::function<void(Args...)>;
    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                                std::is_invocable_v<F&, Args...>>>
    TEvent(F Fn) : TEvent(TFunction(std::move(Fn)), std::string())
    {
    }
    TEvent(TFunction Fn, std::string MethodName)
    {
        if (Fn || !MethodName.empty())
            FBinding = std::make_unique<TBinding>(TBinding{std::move(Fn), std::move(MethodName)});
    }
    TEvent(const TEvent& Other)
        : FBinding(Other.FBinding ? std::make_unique<TBinding>(*Other.FBinding) : nullptr)
    {
    }
    TEvent(TEvent&&) noexcept = default;
    TEvent& operator=(const TEvent& Other)
    {
        if (this != &Other) FBinding = Other.FBinding ? std::make_unique<TBinding>(*Other.FBinding) : nullptr;
        return *this;
    }
    TEvent& operator=(TEvent&&) noexcept = default;

    // Assigned when it has a handler, or a method name the reader could not bind (kept for writing back).
    bool Assigned() const { return FBinding != nullptr; }
    explicit operator bool() const { return Assigned(); }
    void operator()(Args... A) const
    {
        if (FBinding && FBinding->Function) FBinding->Function(std::forward<Args>(A)...);
    }
    const std::string& MethodName() const
    {
        static const std::string None;
        return FBinding ? FBinding->MethodName : None;
    }

  private:
    struct TBinding
    {
        TFunction Function;
        std::string MethodName;
    };
    // One pointer while unassigned, as most events of most controls are: forms hold thousands.
    std::unique_ptr<TBinding> FBinding;
};

using TNotifyEvent = TEvent<TObject*>;

// Published properties, the stream properties of DefineProperties and the event binding live here.
class TPersistent : public TObject
{
    RTL_CLASS(TPersistent)
  public:
    static const TPropertyTable& Published();
    // Extra, custom-streamed properties (e.g. design positions, rule lines), after the published ones.
    virtual void DefineProperties(TFiler& Filer);
    const TPropertyTable& Properties() const { return ClassType().Properties(); }
};

enum class TOperation : std::uint8_t
{
    opInsert,
    opRemove
};

using TComponentState = std::uint8_t;
constexpr TComponentState csLoading = 1 << 0;
constexpr TComponentState csReading = 1 << 1;
constexpr TComponentState csDesigning = 1 << 2;
constexpr TComponentState csDestroying = 1 << 3;

// A component owns the components created with it as owner and destroys them with itself, last
// created first. A component destroyed first leaves its owner's list. Names are identifiers, unique
// (ignoring ASCII case) among the components of one owner.
class TComponent : public TPersistent
{
    RTL_CLASS(TComponent)
  public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    static const TPropertyTable& Published(); // Name (never stored as a property), Tag
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    // EComponentError for a name that is not an identifier or that another component of the owner has.
    virtual void SetName(const std::string& NewName);
    int ComponentCount() const { return FOwned ? FOwned->Components.Count() : 0; }
    TComponent* Components(int Index) const;
    TComponent* FindComponent(std::string_view Name) const; // ASCII case-insensitive, as the classic lookup
    // The owned component of that name as a T (T has RTL_CLASS); null when there is none or it is of
    // another class.
    template <class T> T* FindComponent(std::string_view Name) const
    {
        return dynamic_cast<T*>(FindComponent(Name));
    }
    // The same, for a component that must be there: EComponentError naming the component, the class
    // asked for and the class found.
    template <class T> T& Component(std::string_view Name) const
    {
        TComponent* Found = FindComponent(Name);
        if (T* Typed = dynamic_cast<T*>(Found)) return *Typed;
        ThrowComponentClass(Name, Found, T::StaticClass());
    }
    int ComponentIndex() const;                  // position in the owner's list, -1 without owner
    void InsertComponent(TComponent* Component); // takes ownership
    void RemoveComponent(TComponent* Component); // gives ownership up; the caller owns it
    // Destroys every owned component, last created first. Derived destructors call it first when
    // their components must go while the derived part still exists (forms and their controls).
    void DestroyComponents();

    TComponentState ComponentState() const { return FComponentState; }
    void SetState(TComponentState Flags) { FComponentState |= Flags; }
    void ClearState(TComponentState Flags) { FComponentState &= static_cast<TComponentState>(~Flags); }
    bool IsLoading() const { return FComponentState & csLoading; }
    bool IsDesigning() const { return FComponentState & csDesigning; }
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    // After the whole form was read: every component read gets Loaded, owner's order.
    virtual void Loaded();

    // Links that must not dangle: FreeNotification(C) makes C hear Notification(this, opRemove)
    // when this component goes. The owner always hears about its components. A plain link that only
    // has to be cleared is a TComponentLink (ComponentLink.h), which needs neither.
    void FreeNotification(TComponent* Component);
    void RemoveFreeNotification(TComponent* Component);
    virtual void Notification(TComponent* Component, TOperation Operation);

    // Streaming hierarchy. The writer writes, nested in a component, the children it reports; the
    // reader hands a nested component its enclosing one (controls take it as their parent).
    virtual void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root);
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* Parent);

    // Design position of non-visual components, stored as the defined properties Left and Top.
    int DesignLeft() const { return FExtras ? FExtras->DesignLeft : 0; }
    int DesignTop() const { return FExtras ? FExtras->DesignTop : 0; }
    void SetDesignInfo(int Left, int Top);
    void DefineProperties(TFiler& Filer) override;

    // Handler methods a root (form, data module) offers to the form reader by name.
    template <class C, class... Args>
    void RegisterMethod(const std::string& MethodName, void (C::*Method)(Args...))
    {
        C* Self = static_cast<C*>(this);
        MethodTable()[MethodName] = std::function<void(Args...)>(
            [Self, Method](Args... A) { (Self->*Method)(std::forward<Args>(A)...); });
    }
    // The registered method as a std::function<void(Args...)> in an any, or null.
    const std::any* FindMethod(const std::string& MethodName) const;

    // What a lossless read kept of this component for writing it back (Streaming.h); null for most.
    TStreamedData* Streamed() const { return FExtras ? FExtras->Streamed.get() : nullptr; }
    TStreamedData& EnsureStreamed();

  private:
    [[noreturn]] static void ThrowComponentClass(std::string_view Name, const TComponent* Found,
                                                 const TClassInfo& Expected);
    friend class TComponentLinkBase;
    int FOwnerSlot = -1; // in the owner's list
    int FTag = 0;

    std::map<std::string, std::any>& MethodTable();
    struct TNameOf
    {
        const std::string& operator()(const TComponent& C) const { return C.FName; }
    };
    // What an owner keeps of its components. Most components own none, so it exists only once
    // the first one comes.
    struct TOwned
    {
        TSlotList<TComponent, &TComponent::FOwnerSlot> Components; // owned
        TNameIndex<TComponent, TNameOf> Names;                     // ignoring case: forms are large
    };
    // What few components have: links, handler methods, kept data, a design position.
    struct TExtras
    {
        // Not owned; each also lists this one. A set: one popup menu may serve thousands of controls.
        std::unordered_set<TComponent*> FreeNotifies;
        std::unordered_set<TComponentLinkBase*> Links; // the links to this one, cleared when it goes
        std::map<std::string, std::any> Methods;
        std::unique_ptr<TStreamedData> Streamed;
        int DesignLeft = 0;
        int DesignTop = 0;
        ~TExtras();
    };
    TOwned& Owned();
    TExtras& Extras();

    TComponent* FOwner = nullptr;
    std::string FName;
    std::unique_ptr<TOwned> FOwned;
    std::unique_ptr<TExtras> FExtras;
    TComponentState FComponentState = 0;
};

bool IsValidIdent(std::string_view Ident);

// Filers: the form reader and writer (Streaming.h). DefineProperties declares custom stream properties;
// the reader calls ReadData when the property is in the file, the writer calls WriteData when HasData.
class TReader;
class TWriter;
class TFiler
{
  public:
    virtual ~TFiler() = default;
    virtual void DefineProperty(const std::string& Name, const std::function<void(TReader&)>& ReadData,
                                const std::function<void(TWriter&)>& WriteData, bool HasData) = 0;
};

} // namespace rtl
