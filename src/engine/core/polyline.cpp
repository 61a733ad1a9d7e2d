/*
 * Thins a line by splitting the stretch after the last kept point at its farthest outlier, until
 * no point between lies beyond the tolerance. The stretch's end is then kept and starts the next
 * one.
 */
#include "engine/core/polyline.h"

#include <tuple>

namespace engine {
namespace {

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const float squaredLength = SquaredLength(to - from);
  // A stretch of no length would divide by zero. Lerp clamps `along`, so a point past either end
  // is measured to that end.
  const float along = squaredLength > 0 ? Dot(point - from, to - from) / squaredLength : 0;
  return Distance(point, Lerp(from, to, along));
}

}  // namespace

// Ramer, Douglas and Peucker's method, with a stack of the stretches' ends in place of recursion.
List<Vec3> SimplifiedLine(const List<Vec3>& points, float tolerance) {
  if (points.Count() < 3) return points;
  List<Vec3> kept{points.front()};
  List<int> ends{points.Count() - 1};
  for (int start = 0; !ends.empty();) {
    const int end = ends.back();
    int farthest = end;
    float greatest = tolerance;
    for (int i = start + 1; i < end; ++i) {
      const float distance = DistanceToSegment(points[i], points[start], points[end]);
      if (distance > greatest) std::tie(farthest, greatest) = std::pair(i, distance);
    }
    // `farthest` has moved only if some point was beyond the tolerance.
    if (farthest != end) {
      ends.Add(farthest);
    } else {
      kept.Add(points[end]);
      ends.pop_back();
      start = end;
    }
  }
  return kept;
}

}  // namespace engine
