#pragma once
// The names of an owner's components, ignoring ASCII case, as one open-addressed table of pointers.
// The key is the item's own name (KeyOf(Item)), so the table holds no copy of it and there is no
// node to allocate or free per name: a form of thousands of components keeps one array, and freeing
// the form frees that array once.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

template <class T, class KeyOf> class TNameIndex
{
  public:
    TNameIndex() = default;
    TNameIndex(const TNameIndex&) = delete;
    TNameIndex& operator=(const TNameIndex&) = delete;

    std::size_t Count() const { return FCount; }

    // Ignoring ASCII case, eight bytes at a time: every component read is named and looked up.
    static std::uint64_t Hash(std::string_view Name)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101ull;
        constexpr std::uint64_t High = 0x8080808080808080ull;
        std::uint64_t H = 0x84222325CBF29CE4ull ^ Name.size();
        std::size_t I = 0;
        auto Mix = [&](std::uint64_t Word)
        {
            // The high bit of each byte from 'a' to 'z', moved onto its case bit: upper case.
            const std::uint64_t Low7 = Word & ~High;
            const std::uint64_t Lower =
                (Low7 + Ones * (0x80 - 'a')) & ~(Low7 + Ones * (0x80 - 'z' - 1)) & ~Word & High;
            H = (H ^ (Word ^ (Lower >> 2))) * 0x9E3779B97F4A7C15ull;
            H ^= H >> 32;
        };
        for (; I + 8 <= Name.size(); I += 8)
        {
            std::uint64_t Word;
            std::memcpy(&Word, Name.data() + I, 8);
            Mix(Word);
        }
        if (I < Name.size())
        {
            std::uint64_t Word = 0;
            for (std::size_t K = I; K < Name.size(); ++K)
                Word |= std::uint64_t(static_cast<unsigned char>(Name[K])) << (8 * (K - I));
            Mix(Word);
        }
        return H;
    }

    T* Find(std::string_view Name) const { return FCount ? Find(Name, Hash(Name)) : nullptr; }
    // The same with the name's hash made already (Hash(Name)).
    T* Find(std::string_view Name, std::uint64_t H) const
    {
        if (!FCount) return nullptr;
        for (std::size_t I = Home(H);; I = (I + 1) & FMask)
        {
            const TSlot& S = FSlots[I];
            if (!S.Item) return nullptr;
            if (S.Hash == H && SameText(KeyOf()(*S.Item), Name)) return S.Item;
        }
    }
    // Makes room for one more name, so that the Add after it cannot fail.
    void Reserve()
    {
        if ((FCount + 1) * 4 > Capacity() * 3) Grow();
    }
    // Indexes Item under Name, which must be its key and not in the index yet.
    void Add(std::string_view Name, T* Item) { Add(Item, Hash(Name)); }
    // The same with the name's hash made already.
    void Add(T* Item, std::uint64_t H)
    {
        Reserve();
        std::size_t I = Home(H);
        while (FSlots[I].Item)
            I = (I + 1) & FMask;
        FSlots[I] = {Item, H};
        ++FCount;
    }
    // Takes Item out when it is the one indexed under Name.
    void Remove(std::string_view Name, const T* Item)
    {
        if (!FCount) return;
        const std::uint64_t H = Hash(Name);
        std::size_t I = Home(H);
        for (;; I = (I + 1) & FMask)
        {
            if (!FSlots[I].Item) return;
            if (FSlots[I].Item == Item && FSlots[I].Hash == H) break;
        }
        // Backward shift: later slots of the run move up where their home allows, so that no lookup
        // ever stops early at the hole.
        std::size_t Hole = I;
        for (std::size_t J = (I + 1) & FMask; FSlots[J].Item; J = (J + 1) & FMask)
        {
            const std::size_t Want = Home(FSlots[J].Hash);
            // J may fill the hole unless its home lies cyclically in (Hole, J].
            const bool Stays = Hole <= J ? (Hole < Want && Want <= J) : (Hole < Want || Want <= J);
            if (Stays) continue;
            FSlots[Hole] = FSlots[J];
            Hole = J;
        }
        FSlots[Hole] = {};
        --FCount;
    }
    // Forgets every name and frees the table.
    void Clear()
    {
        FSlots.reset();
        FMask = 0;
        FCount = 0;
        FShift = 64;
    }

  private:
    struct TSlot
    {
        T* Item = nullptr;
        std::uint64_t Hash = 0; // compared before the names, and kept for growing
    };
    std::size_t Capacity() const { return FSlots ? FMask + 1 : 0; }
    // Fibonacci hashing spreads the hash's bits over the table, whatever its size.
    std::size_t Home(std::uint64_t H) const
    {
        return static_cast<std::size_t>((H * 0x9E3779B97F4A7C15ull) >> FShift);
    }
    void Grow()
    {
        const std::size_t OldCapacity = Capacity();
        const std::size_t NewCapacity = OldCapacity ? OldCapacity * 2 : 8;
        auto Old = std::move(FSlots);
        FSlots = std::make_unique<TSlot[]>(NewCapacity);
        FMask = NewCapacity - 1;
        FShift = 64;
        for (std::size_t C = NewCapacity; C > 1; C >>= 1)
            --FShift;
        for (std::size_t I = 0; I < OldCapacity; ++I)
        {
            if (!Old[I].Item) continue;
            std::size_t J = Home(Old[I].Hash);
            while (FSlots[J].Item)
                J = (J + 1) & FMask;
            FSlots[J] = Old[I];
        }
    }

    std::unique_ptr<TSlot[]> FSlots;
    std::size_t FMask = 0;
    std::size_t FCount = 0;
    int FShift = 64;
};

} // namespace rtl
