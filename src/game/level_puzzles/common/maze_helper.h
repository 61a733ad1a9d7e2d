#pragma once

#include <cmath>

#include "engine/core/maths.h"

namespace game::level_puzzles {

// The range test and the angle of a step that several rooms' puzzles share.
struct T_3_MazeHelper {
  // Whether `value` lies between the bounds, both included. A float that is no number lies nowhere.
  template <class T>
  static bool IsWithin(const T& value, const T& minimum, const T& maximum) {
    return value >= minimum && value <= maximum;
  }

  // The angle of a step from the x axis, above or below it alike, in whole degrees rounded down:
  // 0 to 180.
  static int WholeDegreesOf(engine::Vec2 step) {
    return static_cast<int>(std::abs(std::atan2(step.y, step.x)) * 180 / 3.1415927f);
  }
};

}  // namespace game::level_puzzles
