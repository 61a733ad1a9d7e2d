/*
 * Evaluates a curve by finding the keys on either side of a time and blending their values and
 * slopes.
 */
#include "engine/core/curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`, so `span` is above zero even where two keys share a
  // time.
  const auto next =
      std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& from = next[-1];
  if (next == keys.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
         t * t * ((3 - 2 * t) * next->value - u * span * next->inSlope);
}

}  // namespace engine
