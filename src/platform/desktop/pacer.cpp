#include "platform/desktop/pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace platform {

double Pacer::RestingSeconds(double secondsToNextDue) {
  return std::clamp(secondsToNextDue, double{engine::kFrameSeconds}, kLongestRestSeconds);
}

int Pacer::FramesOfNextStep(double secondsToNextDue) const {
  if (!AtRest()) return 1;
  return static_cast<int>(
      std::ceil(RestingSeconds(secondsToNextDue) / engine::kFrameSeconds - 1e-3));
}

}  // namespace platform
