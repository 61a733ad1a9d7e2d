#pragma once

#include "engine/core/list.h"

namespace engine {

// A number that changes over time, through keys joined by cubic Hermite pieces.
// In content: "linear", "smooth", or a list of [time, value] or [time, value, in, out] keys;
// a key without slopes is reached and left in straight lines.
struct Curve {
  struct Key {
    float time = 0, value = 0;
    float inSlope = 0, outSlope = 0;
  };

  static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
  static Curve Smooth() { return {{{0, 0, 0, 0}, {1, 1, 0, 0}}}; }

  // Holds the first and last key's value outside them; 0 without keys.
  float Evaluate(float time) const;

  List<Key> keys;  // by rising time
};

}  // namespace engine
