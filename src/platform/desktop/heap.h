#pragma once

#include <malloc.h>

namespace platform {

// With a heap for each thread, every thread that rasterises art would keep the memory of its
// largest picture for good. Call this before any thread starts.
inline void ShareOneHeap() {
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace platform
