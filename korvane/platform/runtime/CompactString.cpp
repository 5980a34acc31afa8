#include <korvane/platform/runtime/CompactString.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace rtl
{

struct TCompactString::TEntry
{
    explicit TEntry(std::string_view Value) : Text(Value) {}
    std::atomic<std::size_t> Refs{1};
    const std::string Text;
};

namespace
{

// Entries by number, in chunks that are made when their first number is and never move or go, so a
// holder reads its entry without the lock: the number was handed out, under the lock, after its chunk
// and slot were written.
constexpr unsigned ChunkBits = 12;
constexpr std::uint32_t ChunkSize = std::uint32_t{1} << ChunkBits;
constexpr std::size_t ChunkCount = std::size_t{1} << (32 - ChunkBits);

// Keys view their entry's own text. An entry's count goes from 1 to 0 only with the lock held
// exclusively, and it leaves the table in the same step, so every entry found in the table, even under a
// shared hold, is alive. Most interning finds a text already there (a form's rules repeat a few), so
// threads reading forms at once share the lock for it.
struct TInternTable
{
    std::shared_mutex Lock;
    std::unordered_map<std::string_view, std::uint32_t> Entries;
    std::vector<std::uint32_t> Free; // numbers of entries that went, handed out again first
    std::uint32_t Next = 1;          // the lowest number never handed out; 0 is the empty text
};

// Zero until a chunk is made; in static storage, so the chunks never made take no memory.
TCompactString::TEntry** Chunks[ChunkCount];

// Never destroyed: strings in other static objects may still be released after main returns.
TInternTable& Table()
{
    static TInternTable* const Instance = new TInternTable;
    return *Instance;
}

TCompactString::TEntry*& Slot(std::uint32_t Index)
{
    return Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)];
}

} // namespace

std::uint32_t TCompactString::Intern(std::string_view Text)
{
    if (Text.empty()) return 0;
    TInternTable& T = Table();
    {
        std::shared_lock Shared(T.Lock);
        auto Found = T.Entries.find(Text);
        if (Found != T.Entries.end())
        {
            Slot(Found->second)->Refs.fetch_add(1, std::memory_order_relaxed);
            return Found->second;
        }
    }
    std::lock_guard Guard(T.Lock);
    // Another thread may have added it between the two holds.
    auto Found = T.Entries.find(Text);
    if (Found != T.Entries.end())
    {
        Slot(Found->second)->Refs.fetch_add(1, std::memory_order_relaxed);
        return Found->second;
    }
    std::uint32_t Index = 0;
    if (!T.Free.empty())
        Index = T.Free.back();
    else
    {
        if (T.Next == 0) throw std::length_error("TCompactString: too many distinct texts");
        Index = T.Next;
        TEntry**& Chunk = Chunks[Index >> ChunkBits];
        if (!Chunk) Chunk = new TEntry*[ChunkSize](); // never freed, as the table
    }
    auto Entry = std::make_unique<TEntry>(Text);
    T.Entries.emplace(std::string_view(Entry->Text), Index);
    // Nothing can fail from here on: the number is taken.
    if (!T.Free.empty() && T.Free.back() == Index)
        T.Free.pop_back();
    else
        ++T.Next;
    Slot(Index) = Entry.release();
    return Index;
}

void TCompactString::AddRef(std::uint32_t Index) noexcept
{
    if (Index != 0) Slot(Index)->Refs.fetch_add(1, std::memory_order_relaxed);
}

void TCompactString::Release(std::uint32_t Index) noexcept
{
    if (Index == 0) return;
    TInternTable& T = Table();
    TEntry* Entry = Slot(Index);
    // Not the last holder: drop the count without the lock.
    std::size_t Count = Entry->Refs.load(std::memory_order_relaxed);
    while (Count > 1)
        if (Entry->Refs.compare_exchange_weak(Count, Count - 1, std::memory_order_release,
                                              std::memory_order_relaxed))
            return;
    // Possibly the last: decide under the lock, where Intern could hand the entry out again.
    std::lock_guard Guard(T.Lock);
    if (Entry->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        T.Entries.erase(std::string_view(Entry->Text));
        Slot(Index) = nullptr;
        delete Entry;
        try
        {
            T.Free.push_back(Index);
        }
        catch (...)
        {
            // Without room to remember it the number is not used again; nothing else is lost.
        }
    }
}

const std::string& TCompactString::str() const noexcept
{
    static const std::string* const Empty = new std::string;
    return FIndex != 0 ? Slot(FIndex)->Text : *Empty;
}

std::ostream& operator<<(std::ostream& Os, const TCompactString& S)
{
    return Os << S.str();
}

std::size_t TCompactString::InternedCount()
{
    TInternTable& T = Table();
    std::shared_lock Guard(T.Lock);
    return T.Entries.size();
}

} // namespace rtl
