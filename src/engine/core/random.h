#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace engine {

// Random numbers that depend on the seed alone, whatever the compiler or its library.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

  // In [low, high); `low` when the range is empty.
  int Int(int low, int high);
  int Below(int count) { return Int(0, count); }
  // In [low, high].
  float Float(float low = 0, float high = 1);
  Vec3 InUnitSphere();

  template <class T>
  decltype(auto) Pick(const List<T>& items) {
    return items[Below(items.Count())];
  }
  template <class T>
  void Shuffle(List<T>& items) {
    using std::swap;
    for (int i = items.Count() - 1; i > 0; --i) swap(items[i], items[Below(i + 1)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

}  // namespace engine
