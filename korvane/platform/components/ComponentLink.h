#pragma once
// A link from one object to a component it does not own. The component knows the links to it and
// clears them when it is freed, so a link never dangles and its holder needs no Notification override.
#include <korvane/platform/components/Classes.h>

namespace rtl
{

// What the linked component sees of a link: it clears FTarget when it goes.
class TComponentLinkBase
{
  public:
    TComponentLinkBase(const TComponentLinkBase&) = delete;
    TComponentLinkBase& operator=(const TComponentLinkBase&) = delete;

  protected:
    TComponentLinkBase() = default;
    ~TComponentLinkBase() { Unlink(); }
    void Link(TComponent* Target); // leaves the old target first; a failure leaves the link empty
    void Unlink();
    TComponent* Target() const { return FTarget; }

  private:
    friend class TComponent;
    TComponent* FTarget = nullptr;
};

// Reads as a T*. The typed pointer is kept beside the component one so that a link to a class that is
// only declared can be read; it counts only while the component one is set.
template <class T> class TComponentLink : private TComponentLinkBase
{
  public:
    TComponentLink() = default;
    TComponentLink(T* Value) { Set(Value); }
    TComponentLink(const TComponentLink& Other) : TComponentLinkBase() { Set(Other.Get()); }
    TComponentLink& operator=(const TComponentLink& Other)
    {
        Set(Other.Get());
        return *this;
    }
    TComponentLink& operator=(T* Value)
    {
        Set(Value);
        return *this;
    }
    ~TComponentLink() = default;

    void Set(T* Value)
    {
        Link(Value);
        FTyped = Value;
    }
    void Reset()
    {
        Unlink();
        FTyped = nullptr;
    }
    T* Get() const { return Target() ? FTyped : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

  private:
    T* FTyped = nullptr;
};

} // namespace rtl
