/*
 * Works out how long the resting loop may wait and how many missed frames it may skip over, from
 * the times until the game's next work.
 */
#include "platform/desktop/pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace platform {

double Pacer::RestingSeconds(double secondsToNextDue, double secondsToNextWork) {
  const double frame = engine::kFrameSeconds;
  // Infinity passes through; zero means work in every frame and falls to the clamp below.
  if (secondsToNextWork > 0) return std::max(secondsToNextWork, frame);
  return std::clamp(secondsToNextDue, frame, kLongestRestSeconds);
}

std::int64_t Pacer::FramesToCatchUp(std::int64_t missed, double secondsToNextWork) {
  const double before = std::floor(secondsToNextWork / engine::kFrameSeconds);
  // At sixty frames a second, work due in 0.51 seconds allows 30 of 100 missed frames. Infinity
  // fails the comparison and so is never cast to an integer.
  return std::max<std::int64_t>(
      0, before < static_cast<double>(missed) ? static_cast<std::int64_t>(before) : missed);
}

}  // namespace platform
