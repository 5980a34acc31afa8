#pragma once
// Collections: lists of items of one class that a component owns and a form file holds as
//   Panels = <
//     item
//       Width = 50
//     end>
// Each item is a persistent object with a published table; the collection reads and writes its items
// through those tables (dotted names for nested objects, the items' defined properties too). An item's
// reference to a component is resolved once the form is loaded (ResolveReferences).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/Streaming.h>

namespace rtl
{

class TCollection;
struct TPropInfo;

class TCollectionItem : public TPersistent
{
    RTL_CLASS(TCollectionItem)
  public:
    TCollection* Collection() const { return FCollection; }
    int Index() const;

  private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    // Read losslessly: what the item does not model (an unknown property, an identifier its property does
    // not know), written back as read after the item property read before it ("" first).
    struct TKeptValue
    {
        std::string Name;
        std::vector<TValueItem> Value;
        std::string After;
    };
    std::vector<TKeptValue> FKept;
};

class TCollection : public TPersistent
{
    RTL_CLASS(TCollection)
  public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>()>;
    TCollection(TComponent* Owner, TItemFactory Factory) : FOwner(Owner), FFactory(std::move(Factory)) {}
    ~TCollection() override;

    TComponent* Owner() const { return FOwner; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int Index) const; // EListError out of bounds
    TCollectionItem& Add();
    void Delete(int Index);
    // Moves the item at From to To, the others closing up (EListError out of bounds).
    void Move(int From, int To);
    void Clear();
    // Told after each change of the list (not of an item's values).
    std::function<void()> OnChange;

    // The stream property: a collection value (read or written), kept even when it is empty as read.
    void DefineProperty(TFiler& Filer, const std::string& Name);
    void ReadData(TReader& Reader);
    void WriteData(TWriter& Writer);
    // Links the component references the items were read with (by name in the owner's root).
    void ResolveReferences();

  private:
    struct TPending
    {
        TPersistent* Object;
        const TPropInfo* Prop;
        std::string Name;
    };
    void ReadItemProperty(TReader& Reader, TPersistent& Object, const std::string& Name);
    void ReadItemOrKeep(TReader& Reader, TCollectionItem& Item, const std::string& Name, std::string& After);
    // Slot: told of each item property before it is written (true: written from what was kept instead)
    // and after it.
    using TKeptSlot = std::function<bool(const std::string& Name, bool Before)>;
    void WriteItemProperties(TWriter& Writer, TPersistent& Object, const std::string& Prefix,
                             const TKeptSlot* Slot = nullptr);
    void WriteKeptItem(TWriter& Writer, TCollectionItem& Item);
    TComponent* FOwner;
    TItemFactory FFactory;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    std::vector<TPending> FPending;
    bool FRead = false;
};

// A collection of items of class T, with typed access.
template <class T> class TOwnedCollection : public TCollection
{
  public:
    explicit TOwnedCollection(TComponent* Owner) : TCollection(Owner, [] { return std::make_unique<T>(); }) {}
    T& Add() { return static_cast<T&>(TCollection::Add()); }
    T* Items(int Index) const { return static_cast<T*>(TCollection::Items(Index)); }
    T& operator[](int Index) const { return *Items(Index); }
};

} // namespace rtl
