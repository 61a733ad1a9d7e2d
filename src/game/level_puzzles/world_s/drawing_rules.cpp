/*
 * Scores a painted sketch against a figure by plain geometry, with no scene involved. Painted
 * points pass through CheckLine, which filters and simplifies them, then through Difference, which
 * refuses lines too short to measure and hands the rest to the helper. The helper samples the
 * figure in small steps and looks up the nearest painted segment for each sample. Nothing is
 * stored between calls, so the same points, figure and range give the same answer.
 */
#include "game/level_puzzles/world_s/drawing_rules.h"

#include <limits>

#include "engine/core/polyline.h"

namespace game::world_s {
namespace {

constexpr float kSimplifyTolerance = 1.0f;
constexpr float kWalkStep = 0.1f;

}  // namespace

using engine::Distance;
using engine::Dot;
using engine::Length;
using engine::SquaredLength;

float Cell_S_DrawingHelper::DifferenceBetweenLines(const List<Vec3>& drawn,
                                                   const List<Vec3>& toMatch) {
  // Both lists must be long enough before this runs: an empty figure has no first point, and a
  // painted line without a segment would be infinitely far away. Difference checks both.
  Vec3 previous = toMatch[0];
  float sum = 0;
  float total = 0;
  for (const Vec3 point : WalkAlongLine(toMatch, kWalkStep)) {
    sum += SqrDistanceToLine(drawn, point);
    // The steps add up to the figure's length, so long and short figures share one threshold. For
    // a straight figure 10 long and an equal line painted 1 beside it, about 100 samples add 1
    // each, giving 100 / 10 = 10, within a threshold of 15. At 2 beside it each adds 4, giving 40,
    // which fails.
    total += Distance(previous, point);
    previous = point;
  }
  return sum / total;
}

List<Vec3> Cell_S_DrawingHelper::WalkAlongLine(const List<Vec3>& line, float maxStep) {
  List<Vec3> points;
  if (line.empty()) return points;
  Vec3 at = line[0];
  for (int index = 1; index < line.Count(); ++index) {
    const Vec3 target = line[index];
    // Repeated points are passed over here, which also keeps the division by length below away
    // from zero. The last step lands exactly on the target, so the loop ends: a segment 0.25 long
    // walked by 0.1 gives points at 0.1, 0.2 and 0.25.
    while (SquaredLength(target - at) >= 1e-10f) {
      const Vec3 way = target - at;
      const float length = Length(way);
      at = length <= maxStep ? target : at + way * (maxStep / length);
      points.Add(at);
    }
  }
  return points;
}

float Cell_S_DrawingHelper::SqrDistanceToLine(const List<Vec3>& line, Vec3 point) {
  float best = std::numeric_limits<float>::infinity();
  for (const Segment& segment : ListSegments(line)) {
    best = std::min(best, SqrDistanceToSegment(segment.a, segment.b, point));
  }
  return best;
}

List<Cell_S_DrawingHelper::Segment> Cell_S_DrawingHelper::ListSegments(const List<Vec3>& line) {
  List<Segment> segments;
  for (int index = 0; index + 1 < line.Count(); ++index) {
    segments.Add({line[index], line[index + 1]});
  }
  return segments;
}

float Cell_S_DrawingHelper::SqrDistanceToSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  return SquaredLength(ProjectPointOnLineSegment(linePoint1, linePoint2, point) - point);
}

Vec3 Cell_S_DrawingHelper::ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  const Vec3 way = linePoint2 - linePoint1;
  const float length = Length(way);
  // A segment whose ends coincide has no direction; the zero vector projects every point onto
  // linePoint1, and the side test then answers 1, which gives linePoint1 again.
  const Vec3 direction = length > 0 ? way / length : Vec3(0);
  const Vec3 projected = ProjectPointOnLine(linePoint1, direction, point);
  switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case 0:
      return projected;
    case 1:
      return linePoint1;
    default:
      return linePoint2;
  }
}

Vec3 Cell_S_DrawingHelper::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
  return linePoint + lineVec * Dot(lineVec, point - linePoint);
}

int Cell_S_DrawingHelper::PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2,
                                                        Vec3 point) {
  const Vec3 lineVec = linePoint2 - linePoint1;
  const Vec3 pointVec = point - linePoint1;
  // On a segment from x = 0 to x = 10, a projection at 12 gives 2, one at -3 gives 1 and one at 4
  // gives 0. A projection exactly on the first point also gives 1, which leads to the same place.
  if (Dot(pointVec, lineVec) > 0) return Length(pointVec) <= Length(lineVec) ? 0 : 2;
  return 1;
}

List<Vec3> SketchRules::CheckLine(const List<Vec3>& painted) const {
  List<Vec3> inside;
  for (const Vec3 point : painted) {
    // The count comes first, since the tests after it index both entries. Dropped points leave no
    // gap: the kept ones on either side become neighbours, as do the end of one stroke and the
    // start of the next.
    if (range.Count() >= 2 && point.x >= range[0].x && point.x <= range[0].y &&
        point.y >= range[1].x && point.y <= range[1].y) {
      inside.Add(point);
    }
  }
  return engine::SimplifiedLine(inside, kSimplifyTolerance);
}

std::optional<float> SketchRules::Difference(const List<Vec3>& checkLine) const {
  if (checkLine.Count() < 2 || figure.Count() < 2) return std::nullopt;
  return Cell_S_DrawingHelper::DifferenceBetweenLines(checkLine, figure);
}

bool SketchRules::IsSolved(const List<Vec3>& painted) const {
  const std::optional<float> difference = Difference(CheckLine(painted));
  return difference && Matches(*difference);
}

}  // namespace game::world_s
