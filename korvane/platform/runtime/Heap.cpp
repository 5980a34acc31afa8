/*
 * Makes glibc grow the main thread's heap in large steps and asks the kernel for huge pages over
 * the range just gained; a separate routine populates a block's pages ahead of use. Without glibc
 * on Linux, or where a sanitizer supplies malloc, the same functions compile to nothing.
 */
#include <korvane/platform/runtime/Heap.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KORVANE_OWN_MALLOC 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KORVANE_OWN_MALLOC 1
#endif

#if defined(__GLIBC__) && defined(__linux__) && !defined(KORVANE_OWN_MALLOC)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
#define KORVANE_HEAP_RESERVE 1
#endif

namespace rtl
{

#ifdef KORVANE_HEAP_RESERVE
namespace
{
// glibc's default, put back afterwards.
constexpr int DefaultTopPad = 128 * 1024;
// The cap also keeps the size within int, which mallopt takes.
constexpr std::size_t MaxReserve = std::size_t(1) << 30;
constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
std::atomic<bool> Reserved{false};

bool OnMainThread()
{
    // Only the main thread's heap grows by brk; other threads' arenas are mapped apart.
    return ::getpid() == static_cast<pid_t>(::syscall(SYS_gettid));
}
} // namespace

THeapReserve::THeapReserve(std::size_t Bytes)
{
    Bytes = std::min(Bytes, MaxReserve);
    // The exchange comes last so that a call turned away by the earlier tests leaves the flag
    // alone. Finding it already set means another reserve is active.
    if (Bytes == 0 || !OnMainThread() || Reserved.exchange(true)) return;
    FActive = true;
    ::mallopt(M_TOP_PAD, static_cast<int>(Bytes));
    // Blocks from the top until it has to grow: it then grows by Bytes at once.
    auto* const Before = static_cast<char*>(::sbrk(0));
    void* Blocks[64];
    int Count = 0;
    // The blocks are held until the break moves: freed at once, the same space would be handed out
    // again and the top never used up.
    while (Count < 64 && static_cast<char*>(::sbrk(0)) == Before)
    {
        Blocks[Count] = std::malloc(64 * 1024);
        if (!Blocks[Count]) break;
        ++Count;
    }
    auto* const After = static_cast<char*>(::sbrk(0));
    if (Before != reinterpret_cast<char*>(-1) && After > Before)
    {
        // Rounds inwards to whole 2 MiB pages: 0x300000 to 0x900000 becomes 0x400000 to 0x800000.
        const auto From = (reinterpret_cast<std::uintptr_t>(Before) + HugePage - 1) & ~(HugePage - 1);
        const auto To = reinterpret_cast<std::uintptr_t>(After) & ~(HugePage - 1);
        if (To > From) ::madvise(reinterpret_cast<void*>(From), To - From, MADV_HUGEPAGE);
    }
    while (Count > 0)
        std::free(Blocks[--Count]);
}

THeapReserve::~THeapReserve()
{
    if (!FActive) return;
    ::mallopt(M_TOP_PAD, DefaultTopPad);
    Reserved.store(false);
}

void Prefault(void* Block, std::size_t Size)
{
    constexpr int PopulateWrite = 23; // MADV_POPULATE_WRITE, newer than some system headers
    static const auto Page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto From = (reinterpret_cast<std::uintptr_t>(Block) + Page - 1) & ~(Page - 1);
    const auto To = (reinterpret_cast<std::uintptr_t>(Block) + Size) & ~(Page - 1);
    // Rounding inwards may leave nothing, as for a small block. The result is ignored: if the
    // kernel refuses, pages fault in on first use.
    if (To > From) ::madvise(reinterpret_cast<void*>(From), To - From, PopulateWrite);
}
#else
void Prefault(void*, std::size_t)
{
}
THeapReserve::THeapReserve(std::size_t)
{
}
THeapReserve::~THeapReserve()
{
    (void)FActive;
}
#endif

} // namespace rtl
