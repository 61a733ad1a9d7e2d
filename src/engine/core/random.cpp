/*
 * Draws numbers by stepping and mixing one 64-bit state, so the order of calls decides what each
 * returns.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::Int(int low, int high) {
  if (high <= low) return low;
  // Widened first, as the span of two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float low, float high) {
  constexpr float kLargest = (1 << 24) - 1;
  // The top 24 bits fit a float exactly, and dividing by their largest value lets `high` itself
  // come up.
  return Lerp(low, high, static_cast<float>(Next() >> 40) / kLargest);
}

Vec3 RandomSource::InUnitSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (SquaredLength(point) <= 1) return point;
  }
}

}  // namespace engine
