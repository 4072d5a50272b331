// Tunes the C library's allocator.
#include "platform/Heap.h"

#include <malloc.h>

namespace platform {

void reuseLargeBlocks() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void trimHeap() { malloc_trim(0); }

}  // namespace platform
