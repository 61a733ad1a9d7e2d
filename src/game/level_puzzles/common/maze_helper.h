#pragma once

namespace game::level_puzzles {

// The range test that several rooms' puzzles share.
struct T_3_MazeHelper {
  // Whether `value` lies between the bounds, both included. A float that is no number lies nowhere.
  template <class T>
  static bool IsWithin(const T& value, const T& minimum, const T& maximum) {
    return value >= minimum && value <= maximum;
  }
};

}  // namespace game::level_puzzles
