/*
 * Keeps the mesh puzzle's state: FreePath finds a path, Take spends it and returns the colour
 * steps gained, IsSolved compares the counts.
 */
#include "game/puzzles/path/triangle_rules.h"

namespace game::kit {

int TriangleRules::FreePath(int from, int to) const {
  if (!points.HasIndex(from)) return -1;
  for (const Way& way : points[from]) {
    if (way.point == to && taken.HasIndex(way.path) && !taken[way.path]) return way.path;
  }
  return -1;
}

List<TriangleRules::Step> TriangleRules::Take(int path) {
  List<Step> steps;
  if (!taken.HasIndex(path)) return steps;
  taken[path] = true;
  for (int index = 0; index < triangles.Count(); ++index) {
    Triangle& triangle = triangles[index];
    for (const int edge : triangle.edges) {
      // The layer is the count before it goes up: a triangle at 1 that lists the path twice gives
      // layers 1 and 2 and ends at 3.
      if (edge == path) steps.Add({index, triangle.counter++});
    }
  }
  return steps;
}

void TriangleRules::Reset() {
  for (int path = 0; path < taken.Count(); ++path) taken[path] = false;
  for (Triangle& triangle : triangles) triangle.counter = 0;
}

bool TriangleRules::IsSolved() const {
  return triangles.All([](const Triangle& each) { return each.counter == each.needed; });
}

}  // namespace game::kit
