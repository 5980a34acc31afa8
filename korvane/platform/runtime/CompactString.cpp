#include <korvane/platform/runtime/CompactString.h>

#include <atomic>
#include <mutex>
#include <ostream>
#include <shared_mutex>
#include <unordered_map>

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

// Keys view their entry's own text. An entry's count goes from 1 to 0 only with the lock held
// exclusively, and it leaves the table in the same step, so every entry found in the table, even under a
// shared hold, is alive. Most interning finds a text already there (a form's rules repeat a few), so
// threads reading forms at once share the lock for it.
struct TInternTable
{
    std::shared_mutex Lock;
    std::unordered_map<std::string_view, TCompactString::TEntry*> Entries;
};

// Never destroyed: strings in other static objects may still be released after main returns.
TInternTable& Table()
{
    static TInternTable* const Instance = new TInternTable;
    return *Instance;
}

} // namespace

TCompactString::TEntry* TCompactString::Intern(std::string_view Text)
{
    if (Text.empty()) return nullptr;
    TInternTable& T = Table();
    {
        std::shared_lock Shared(T.Lock);
        auto Found = T.Entries.find(Text);
        if (Found != T.Entries.end())
        {
            Found->second->Refs.fetch_add(1, std::memory_order_relaxed);
            return Found->second;
        }
    }
    std::lock_guard Guard(T.Lock);
    // Another thread may have added it between the two holds.
    auto Found = T.Entries.find(Text);
    if (Found != T.Entries.end())
    {
        Found->second->Refs.fetch_add(1, std::memory_order_relaxed);
        return Found->second;
    }
    auto* Entry = new TEntry(Text);
    T.Entries.emplace(std::string_view(Entry->Text), Entry);
    return Entry;
}

void TCompactString::AddRef(TEntry* Entry) noexcept
{
    if (Entry != nullptr) Entry->Refs.fetch_add(1, std::memory_order_relaxed);
}

void TCompactString::Release(TEntry* Entry) noexcept
{
    if (Entry == nullptr) return;
    // Not the last holder: drop the count without the lock.
    std::size_t Count = Entry->Refs.load(std::memory_order_relaxed);
    while (Count > 1)
        if (Entry->Refs.compare_exchange_weak(Count, Count - 1, std::memory_order_release,
                                              std::memory_order_relaxed))
            return;
    // Possibly the last: decide under the lock, where Intern could hand the entry out again.
    TInternTable& T = Table();
    std::lock_guard Guard(T.Lock);
    if (Entry->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        T.Entries.erase(std::string_view(Entry->Text));
        delete Entry;
    }
}

const std::string& TCompactString::str() const noexcept
{
    static const std::string* const Empty = new std::string;
    return FEntry != nullptr ? FEntry->Text : *Empty;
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
