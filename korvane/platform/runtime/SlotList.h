#pragma once
// An ordered list of objects that each record their slot in it, so that taking one out costs O(1)
// however long the list: the slot is emptied and the gaps are closed in one pass before the next
// access by position. Appending, taking the last one out and walking the list never close gaps, so
// building and freeing a form of n components costs O(n). An object is in at most one list per
// slot member; -1 means in none. Not for use from several threads at once (reads close gaps).
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace rtl
{

template <class T, int T::*Slot> class TSlotList
{
  public:
    class TIterator
    {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        TIterator() = default;
        TIterator(T* const* At, T* const* End) : FAt(At), FEnd(End) { Skip(); }
        T* operator*() const { return *FAt; }
        TIterator& operator++()
        {
            ++FAt;
            Skip();
            return *this;
        }
        TIterator operator++(int)
        {
            TIterator Old = *this;
            ++*this;
            return Old;
        }
        bool operator==(const TIterator& Other) const { return FAt == Other.FAt; }

      private:
        void Skip()
        {
            while (FAt != FEnd && !*FAt)
                ++FAt;
        }
        T* const* FAt = nullptr;
        T* const* FEnd = nullptr;
    };

    TSlotList() = default;
    TSlotList(const TSlotList&) = delete;
    TSlotList& operator=(const TSlotList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()) - FGaps; }
    bool Empty() const { return FItems.empty(); }
    // Index must be within [0, Count()).
    T* operator[](int Index) const
    {
        Close();
        return FItems[static_cast<std::size_t>(Index)];
    }
    T* Last() const { return FItems.back(); } // never a gap: trailing gaps go at once
    // The one before the last, or null (also for a gap).
    T* BeforeLast() const { return FItems.size() > 1 ? FItems[FItems.size() - 2] : nullptr; }
    bool Contains(const T* Item) const
    {
        const int At = Item->*Slot;
        return At >= 0 && static_cast<std::size_t>(At) < FItems.size() &&
               FItems[static_cast<std::size_t>(At)] == Item;
    }
    int IndexOf(const T* Item) const
    {
        if (!Item || !Contains(Item)) return -1;
        Close();
        return Item->*Slot;
    }

    void Add(T* Item)
    {
        Item->*Slot = static_cast<int>(FItems.size());
        FItems.push_back(Item);
    }
    void Remove(T* Item)
    {
        if (!Contains(Item)) return;
        FItems[static_cast<std::size_t>(Item->*Slot)] = nullptr;
        Item->*Slot = -1;
        ++FGaps;
        while (!FItems.empty() && !FItems.back())
        {
            FItems.pop_back();
            --FGaps;
        }
    }
    // Puts a listed Item at Index (within [0, Count())), the others keeping their order.
    void Move(T* Item, int Index)
    {
        const int From = IndexOf(Item);
        if (From < 0 || From == Index) return;
        auto Begin = FItems.begin();
        if (From < Index)
            std::rotate(Begin + From, Begin + From + 1, Begin + Index + 1);
        else
            std::rotate(Begin + Index, Begin + From, Begin + From + 1);
        Number(static_cast<std::size_t>(std::min(From, Index)),
               static_cast<std::size_t>(std::max(From, Index)) + 1);
    }
    // Stable: equal items keep their order.
    template <class Less> void Sort(Less Before)
    {
        Close();
        std::stable_sort(FItems.begin(), FItems.end(), Before);
        Number(0, FItems.size());
    }

    TIterator begin() const { return TIterator(FItems.data(), FItems.data() + FItems.size()); }
    TIterator end() const { return TIterator(FItems.data() + FItems.size(), FItems.data() + FItems.size()); }

  private:
    void Close() const
    {
        if (!FGaps) return;
        FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end());
        FGaps = 0;
        Number(0, FItems.size());
    }
    void Number(std::size_t From, std::size_t To) const
    {
        for (std::size_t I = From; I < To; ++I)
            FItems[I]->*Slot = static_cast<int>(I);
    }

    mutable std::vector<T*> FItems; // null: a gap
    mutable int FGaps = 0;
};

} // namespace rtl
