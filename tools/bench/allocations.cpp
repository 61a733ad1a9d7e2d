/*
 * Replaces the global operator new and delete of the program it is linked into, so that a
 * benchmark can read how many allocations its thread has made.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One count for each thread, so no lock is needed and other threads do not disturb a measurement.
// It only grows: take the difference of two readings.
thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t bench::Allocations() { return allocations; }

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

// Memory comes from malloc above, so both forms of delete must hand it to free; the count is left
// alone.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
