#pragma once

#include <malloc.h>

namespace platform {

// Call this before any thread starts.
//  - With a heap for each thread, every thread that rasterises art would keep the memory of its
//    largest picture for good.
//  - Large blocks (pictures on their way to the graphics driver, the driver's textures, files)
//    get pages of their own, which go back to the system when the block is freed. Left to
//    itself, the allocator raises this bar to the size of each large block freed, and from then
//    on the heap keeps the pages of every picture that has passed through it.
inline void SetUpHeap() {
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace platform
