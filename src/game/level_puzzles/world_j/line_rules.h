#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace game::world_j {

using engine::Vec2;

// The rules of the dot board of the guest bedroom: straight lines, drawn a stage's number at a
// time, must pass by every dot of the stage. Plain data, in the board's own units.
struct LineRules {
  // A line has no point yet, its start, or both ends.
  using Line = std::vector<Vec2>;

  // Whether `p` lies within `tolerance` of the segment from `a` to `b`: inside the segment's box
  // widened by the tolerance, and near the line through them across or along.
  static bool PointOnLine(Vec2 p, Vec2 a, Vec2 b, float tolerance);
  // For each dot, whether a finished line passes by it.
  static std::vector<bool> Covered(const std::vector<Vec2>& dots, const std::vector<Line>& lines,
                                   float tolerance);
  static bool AllCovered(const std::vector<bool>& covered);
};

}  // namespace game::world_j
