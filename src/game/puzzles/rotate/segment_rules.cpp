/*
 * Plain arithmetic on step sizes, part numbers and angles that keeps no state.
 */
#include "game/puzzles/rotate/segment_rules.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace game::kit::segments {

int Step(int rotationSegments) { return rotationSegments > 0 ? 360 / rotationSegments : 0; }

// A frame of 0.001 seconds at angle 45 and speed 10 gives 0.45, which rounds to 0 and is raised to
// 1.
int FrameStep(float deltaTime, float angle, float speed) {
  const int step = engine::RoundToInt(deltaTime * angle * speed);
  return deltaTime > 0 ? std::max(step, 1) : step;
}

std::string PartNumber(int index, bool upToTenth) {
  const int number = index + 1;
  const bool padded = index <= (upToTenth ? 9 : 8);
  return (padded ? "0" : "") + std::to_string(number);
}

// `correct` needs an entry per angle, from 0 to 359; an empty list gives true.
bool AllAt(const List<float>& angles, const List<int>& correct) {
  for (int part = 0; part < angles.Count(); ++part) {
    if (engine::RoundAngle(angles[part]) != correct[part]) return false;
  }
  return true;
}

}  // namespace game::kit::segments
