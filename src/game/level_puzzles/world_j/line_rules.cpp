/*
 * Tests dots against drawn lines by plain arithmetic, keeping nothing between calls: Covered runs
 * PointOnLine over each dot and finished line, and AllCovered sums up its flags.
 */
#include "game/level_puzzles/world_j/line_rules.h"

#include <algorithm>
#include <cmath>

namespace game::world_j {

bool LineRules::PointOnLine(Vec2 p, Vec2 a, Vec2 b, float tolerance) {
  const float t = tolerance;
  if (p.x - std::max(a.x, b.x) > t || std::min(a.x, b.x) - p.x > t) return false;
  if (p.y - std::max(a.y, b.y) > t || std::min(a.y, b.y) - p.y > t) return false;
  if (std::abs(b.x - a.x) < t) return std::abs(a.x - p.x) < t || std::abs(b.x - p.x) < t;
  if (std::abs(b.y - a.y) < t) return std::abs(a.y - p.y) < t || std::abs(b.y - p.y) < t;
  // Neither difference is below the tolerance here, so a positive one rules out dividing by zero.
  // From (0,0) to (10,5) with tolerance 1, dot (4,2.5) misses across (5, off by 1) but passes
  // along (2, off by 0.5).
  const float across = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
  const float along = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
  return std::abs(p.x - across) < t || std::abs(p.y - along) < t;
}

std::vector<bool> LineRules::Covered(const std::vector<Vec2>& dots, const std::vector<Line>& lines,
                                     float tolerance) {
  std::vector<bool> covered(dots.size(), false);
  for (std::size_t dot = 0; dot < dots.size(); ++dot) {
    for (const Line& line : lines) {
      if (line.size() == 2 && PointOnLine(dots[dot], line[0], line[1], tolerance)) {
        covered[dot] = true;
      }
    }
  }
  return covered;
}

bool LineRules::AllCovered(const std::vector<bool>& covered) {
  return std::ranges::all_of(covered, [](bool on) { return on; });
}

}  // namespace game::world_j
