#pragma once
// Reading a large form makes a great many small objects in one go. Grown page by page, the heap costs a
// page fault every 4 KiB, the larger part of such a read's time on some machines; grown once ahead, in huge
// pages where the system offers them, it costs a fault every 2 MiB.
#include <cstddef>

namespace rtl
{

// While it lives, the heap grows by Bytes at a time (blocks that fit come from it rather than from maps of
// their own), in huge pages where the system has them (glibc on Linux, the main thread only; elsewhere it
// does nothing). Nothing is touched ahead: only the pages used are resident. Only the outermost of nested
// ones acts.
class THeapReserve
{
  public:
    explicit THeapReserve(std::size_t Bytes);
    ~THeapReserve();
    THeapReserve(const THeapReserve&) = delete;
    THeapReserve& operator=(const THeapReserve&) = delete;

  private:
    bool FActive = false;
};

// Makes the pages of a block just allocated resident in one call rather than a fault a page, where the
// system can (Linux 5.14 on); the block's bytes are unchanged.
void Prefault(void* Block, std::size_t Size);

} // namespace rtl
