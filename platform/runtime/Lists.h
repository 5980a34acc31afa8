#pragma once
// TList: an ordered list of references. Whether the list owns what it refers to is fixed at
// construction: an owning list deletes an item when it is deleted, cleared or destroyed, and
// Extract hands an item out without deleting it. A non-owning list never deletes anything.
// TStringList: strings with attached references, which it never owns.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace rtl
{

enum class TListOwnership : bool
{
    loReference = false, // the list refers; someone else owns
    loOwnsItems = true   // the list owns its items
};

template <class T> class TList
{
  public:
    explicit TList(TListOwnership Ownership = TListOwnership::loReference)
        : FOwnsItems(Ownership == TListOwnership::loOwnsItems)
    {
    }
    ~TList() { Clear(); }
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    bool OwnsItems() const { return FOwnsItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    T* Items(int Index) const { return FItems.at(CheckIndex(Index)); }
    T* operator[](int Index) const { return Items(Index); }
    int Add(T* Item)
    {
        FItems.push_back(Item);
        return Count() - 1;
    }
    void Insert(int Index, T* Item)
    {
        if (Index < 0 || Index > Count())
            throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
        FItems.insert(FItems.begin() + Index, Item);
    }
    // Removes the item at Index; an owning list deletes it.
    void Delete(int Index)
    {
        T* Item = FItems.at(CheckIndex(Index));
        FItems.erase(FItems.begin() + Index);
        if (FOwnsItems) delete Item;
    }
    // Removes the first reference to Item and returns its former index, or -1; an owning list deletes it.
    int Remove(T* Item)
    {
        int Index = IndexOf(Item);
        if (Index >= 0) Delete(Index);
        return Index;
    }
    // Removes the first reference to Item without deleting it; the caller owns it from then on.
    T* Extract(T* Item)
    {
        int Index = IndexOf(Item);
        if (Index < 0) return nullptr;
        FItems.erase(FItems.begin() + Index);
        return Item;
    }
    int IndexOf(const T* Item) const
    {
        auto It = std::find(FItems.begin(), FItems.end(), Item);
        return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
    }
    // Empties the list; an owning list deletes every item, in list order.
    void Clear()
    {
        std::vector<T*> Old;
        Old.swap(FItems);
        if (FOwnsItems)
            for (T* Item : Old)
                delete Item;
    }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

  private:
    std::size_t CheckIndex(int Index) const
    {
        if (Index < 0 || Index >= Count())
            throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
        return static_cast<std::size_t>(Index);
    }

    std::vector<T*> FItems;
    bool FOwnsItems;
};

enum class TDuplicates : std::uint8_t
{
    dupIgnore,
    dupAccept,
    dupError
};

class TStringList
{
  public:
    TStringList() = default;
    TStringList(const TStringList& Other)
        : FItems(Other.FItems), FSorted(Other.FSorted), FDuplicates(Other.FDuplicates)
    {
    }
    TStringList& operator=(const TStringList& Other);

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& Strings(int Index) const;
    const std::string& operator[](int Index) const { return Strings(Index); }
    void SetString(int Index, std::string Value);
    void* Objects(int Index) const;
    void SetObject(int Index, void* Object);

    // In a sorted list the string goes to its sorted place (case-insensitive order);
    // with dupIgnore an existing equal string is not added again and its index returned.
    int Add(std::string S) { return AddObject(std::move(S), nullptr); }
    int AddObject(std::string S, void* Object);
    void Insert(int Index, std::string S, void* Object = nullptr);
    void AddStrings(const TStringList& Other); // strings with their objects
    void Assign(const TStringList& Other) { *this = Other; }
    void Delete(int Index);
    void Clear();
    // Exact match in an unsorted list; case-insensitive in a sorted one, as the classic list does.
    int IndexOf(std::string_view S) const;
    int IndexOfObject(const void* Object) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }

    // Lines joined by CR LF, each line followed by it; SetText splits at CR LF, LF or CR.
    std::string Text() const;
    void SetText(std::string_view Value);
    std::string CommaText() const;

    // Called after every change, for controls that mirror their items.
    std::function<void()> OnChange;

    bool operator==(const TStringList& Other) const;

  private:
    struct TItem
    {
        std::string S;
        void* Object = nullptr;
        bool operator==(const TItem&) const = default;
    };
    bool Find(std::string_view S, int& Index) const; // binary search in a sorted list
    void Changed()
    {
        if (OnChange) OnChange();
    }

    std::vector<TItem> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
};

} // namespace rtl
