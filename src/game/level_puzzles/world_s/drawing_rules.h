#pragma once

#include <optional>

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace game::world_s {

using engine::List;
using engine::Vec2;
using engine::Vec3;

// The geometry of the drawing puzzle: how far a painted line lies from the figure it should match.
class Cell_S_DrawingHelper {
 public:
  struct Segment {
    Vec3 a;
    Vec3 b;
  };

  // The sum of the squared distances from points 0.1 apart along `toMatch` to the nearest segment
  // of `drawn`, per unit of the figure's length: 0 for a line on the figure, and nothing added for
  // strokes away from it.
  static float DifferenceBetweenLines(const List<Vec3>& drawn, const List<Vec3>& toMatch);
  // Points at most `maxStep` apart along the line, counted from the start of each segment, with the
  // end of every segment; never the line's first point.
  static List<Vec3> WalkAlongLine(const List<Vec3>& line, float maxStep);
  static float SqrDistanceToLine(const List<Vec3>& line, Vec3 point);
  static List<Segment> ListSegments(const List<Vec3>& line);
  static float SqrDistanceToSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
  static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
  // `lineVec` of unit length.
  static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
  // 0 on the segment, 1 before its first point, 2 beyond its second.
  static int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
};

// Whether what the brush painted matches the figure: the points inside the counting rectangle, in
// painting order, become one simplified line, which matches when it lies near every part of the
// figure. Plain points in the puzzle's own space, so that a sketch is judged without a scene.
struct SketchRules {
  // The painted points that count, simplified by a unit.
  List<Vec3> CheckLine(const List<Vec3>& painted) const;
  // The difference of a check line from the figure; none while either has no segment.
  std::optional<float> Difference(const List<Vec3>& checkLine) const;
  // A difference on the threshold itself still matches.
  bool Matches(float difference) const { return difference <= threshold; }
  bool IsSolved(const List<Vec3>& painted) const;

  List<Vec3> figure;
  // (least x, greatest x) and (least y, greatest y), all four taken in; without both, nothing
  // counts.
  List<Vec2> range;
  float threshold = 15;
};

}  // namespace game::world_s
