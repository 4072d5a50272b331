// Tunes the C library's allocator.
#include "platform/Heap.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace platform {
namespace {

constexpr std::size_t kMostSlack = 10 << 20;

// What the process holds in memory, less the pages of its files and libraries.
std::size_t privateBytes() {
  std::size_t size = 0, resident = 0, shared = 0;
  std::ifstream("/proc/self/statm") >> size >> resident >> shared;
  return (resident - shared) * sysconf(_SC_PAGESIZE);
}

}  // namespace

void reuseLargeBlocks() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void trimHeap() { malloc_trim(0); }

void limitHeapSlack() {
  const struct mallinfo2 heap = mallinfo2();
  if (privateBytes() > heap.uordblks + heap.hblkhd + kMostSlack) trimHeap();
}

}  // namespace platform
