#pragma once

#include "engine/core/list.h"

namespace game::world_j {

using engine::List;

// The slipper's lace: the numbers of the eyelets that one stroke has passed, in order, against
// the pattern. Eyelets with one number are one to the pattern. Plain numbers, so that a stroke is
// judged without the slipper.
struct LacingRules {
  void Pass(int number) { stroke.Add(number); }
  void Unpick() { stroke.clear(); }
  // The pattern, number by number, and no stroke at all is never right.
  bool IsSolved() const { return !stroke.empty() && stroke == pattern; }

  List<int> pattern;
  List<int> stroke;
};

}  // namespace game::world_j
