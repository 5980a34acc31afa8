#pragma once
// Two list types for items held elsewhere or here, the ownership in the type:
// TList<T> refers to items that someone else owns and never deletes anything.
// TObjectList<T> owns its items: they go in and come out as std::unique_ptr, and an item is deleted
// when it is deleted from the list, when the list is cleared and when the list is destroyed.
// TStringList: strings with attached references, which it never owns.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/runtime/Exceptions.h>

namespace rtl
{

namespace detail
{
[[noreturn]] inline void ListIndexError(int Index)
{
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}
} // namespace detail

template <class T> class TList
{
  public:
    TList() = default;
    TList(const TList&) = default;
    TList& operator=(const TList&) = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    T* Items(int Index) const { return FItems[CheckIndex(Index)]; }
    T* operator[](int Index) const { return Items(Index); }
    int Add(T* Item)
    {
        FItems.push_back(Item);
        return Count() - 1;
    }
    void Insert(int Index, T* Item)
    {
        if (Index < 0 || Index > Count()) detail::ListIndexError(Index);
        FItems.insert(FItems.begin() + Index, Item);
    }
    // Removes the reference at Index.
    void Delete(int Index) { FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(CheckIndex(Index))); }
    // Removes the first reference to Item and returns its former index, or -1.
    int Remove(const T* Item)
    {
        const int Index = IndexOf(Item);
        if (Index >= 0) Delete(Index);
        return Index;
    }
    int IndexOf(const T* Item) const
    {
        auto It = std::find(FItems.begin(), FItems.end(), Item);
        return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
    }
    void Clear() { FItems.clear(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

  private:
    std::size_t CheckIndex(int Index) const
    {
        if (Index < 0 || Index >= Count()) detail::ListIndexError(Index);
        return static_cast<std::size_t>(Index);
    }

    std::vector<T*> FItems;
};

template <class T> class TObjectList
{
    using TSlots = std::vector<std::unique_ptr<T>>;

  public:
    // Walks the items as plain pointers: the list keeps them.
    class const_iterator
    {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;
        const_iterator() = default;
        explicit const_iterator(typename TSlots::const_iterator At) : FAt(At) {}
        T* operator*() const { return FAt->get(); }
        const_iterator& operator++()
        {
            ++FAt;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator Old = *this;
            ++FAt;
            return Old;
        }
        bool operator==(const const_iterator&) const = default;

      private:
        typename TSlots::const_iterator FAt;
    };

    TObjectList() = default;
    ~TObjectList() { Clear(); }
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    T* Items(int Index) const { return FItems[CheckIndex(Index)].get(); }
    T* operator[](int Index) const { return Items(Index); }
    // Room for Count items, so that adding up to them cannot fail.
    void Reserve(int Count) { FItems.reserve(static_cast<std::size_t>(std::max(Count, 0))); }
    // Takes the item; should the list fail to grow, the item is deleted with the argument.
    T* Add(std::unique_ptr<T> Item)
    {
        FItems.push_back(std::move(Item));
        return FItems.back().get();
    }
    void Insert(int Index, std::unique_ptr<T> Item)
    {
        if (Index < 0 || Index > Count()) detail::ListIndexError(Index);
        FItems.insert(FItems.begin() + Index, std::move(Item));
    }
    // Removes the item at Index and deletes it.
    void Delete(int Index) { (void)Extract(Index); }
    // Removes the first occurrence of Item, deletes it and returns its former index, or -1.
    int Remove(const T* Item)
    {
        const int Index = IndexOf(Item);
        if (Index >= 0) Delete(Index);
        return Index;
    }
    // Hands the item at Index out of the list to the caller.
    std::unique_ptr<T> Extract(int Index)
    {
        const auto At = FItems.begin() + static_cast<std::ptrdiff_t>(CheckIndex(Index));
        std::unique_ptr<T> Item = std::move(*At);
        FItems.erase(At);
        return Item;
    }
    // Hands Item out of the list to the caller; null when the list does not hold it.
    std::unique_ptr<T> Extract(const T* Item)
    {
        const int Index = IndexOf(Item);
        return Index < 0 ? nullptr : Extract(Index);
    }
    int IndexOf(const T* Item) const
    {
        auto It =
            std::find_if(FItems.begin(), FItems.end(), [Item](const auto& P) { return P.get() == Item; });
        return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
    }
    // Empties the list and deletes every item, in list order.
    void Clear()
    {
        TSlots Old;
        Old.swap(FItems);
        for (auto& Item : Old)
            Item.reset();
    }
    const_iterator begin() const { return const_iterator(FItems.begin()); }
    const_iterator end() const { return const_iterator(FItems.end()); }

  private:
    std::size_t CheckIndex(int Index) const
    {
        if (Index < 0 || Index >= Count()) detail::ListIndexError(Index);
        return static_cast<std::size_t>(Index);
    }

    TSlots FItems;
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
    // Adds each line as Add would, one after another, and tells one change: a form's long list of
    // lines is not sorted in one at a time.
    void AddStrings(std::vector<std::string> Lines);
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
