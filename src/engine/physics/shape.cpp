/*
 * Does the geometry of colliders: convex pieces answer containment, closest point, overlap and ray
 * questions, and a Shape puts the answers of its pieces together. Triangulate turns an outline
 * into such pieces, and Shape::Assign transforms pieces and renews the bounds, which let Contains
 * and Overlaps reject early. The polygon tests rely on anticlockwise winding, so Triangulate and
 * Convex::Transformed turn round whatever runs the other way.
 */
#include "engine/physics/shape.h"

#include <limits>
#include <utility>

#include "engine/core/bounds.h"

namespace engine {
namespace {

// Shapes that reach no deeper than this into each other only touch; it covers rounding errors.
constexpr float kTouchDepth = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Points to the right of a direction, which is outwards for an anticlockwise rim.
Vec2 NormalOf(Vec2 direction) { return Normalized(Vec2(direction.y, -direction.x)); }

// Sums a fan of triangles from the first point; anticlockwise outlines come out positive. For (0,
// 0), (2, 0), (2, 1) the cross product is 2 and the area 1. Fewer than three points give 0.
float SignedArea(std::span<const Vec2> outline) {
  float doubled = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    doubled += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  }
  return doubled / 2;
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const float squared = SquaredLength(to - from);
  // The dot product over the squared length is the share of the way from `from` to `to`. A segment
  // without length would divide by zero, so it gives its start.
  return squared > 0 ? Lerp(from, to, Dot(point - from, to - from) / squared) : from;
}

// Of the points that `candidate` gives for 0 to count - 1; `point` itself when there is none.
template <class Candidate>
Vec2 Nearest(Vec2 point, int count, Candidate candidate) {
  Vec2 best = point;
  float least = kInfinity;
  for (int i = 0; i < count; ++i) {
    const Vec2 other = candidate(i);
    if (const float squared = SquaredLength(other - point); squared < least) {
      least = squared;
      best = other;
    }
  }
  return best;
}

// Whether `other` lies wholly beyond one of the sides of `piece`.
bool LiesBeyondASide(const Convex& piece, const Convex& other) {
  for (int i = 0; i < piece.count; ++i) {
    const Vec2 normal = NormalOf(piece.After(i) - piece.points[i]);
    // With a side on x = 1 and the normal (1, 0), a point at x = 0.99995 counts as beyond, since
    // it is only 0.00005 deep. A segment has two sides, one for each direction, and so is tried
    // both ways.
    const auto isBeyond = [&](Vec2 p) { return Dot(p - piece.points[i], normal) > -kTouchDepth; };
    if (std::all_of(other.Points().begin(), other.Points().end(), isBeyond)) return true;
  }
  return false;
}

bool CircleOverlaps(const Convex& circle, const Convex& other) {
  const Vec2 centre = circle.points[0];
  return other.Contains(centre) ||
         Distance(other.ClosestPoint(centre), centre) < circle.radius - kTouchDepth;
}

// Needs a unit direction and an origin outside the circle, which Convex::Cast sees to. `along`
// leads to the point of the ray nearest the centre, and half the chord is taken off it. From (0,
// 0) along (1, 0), a circle at (5, 3) with radius 5 gives along 5, aside -3, half chord 4 and
// distance 1. A ray that only grazes the rim misses.
std::optional<Convex::Crossing> CastAtCircle(const Convex& circle, Vec2 origin, Vec2 direction) {
  const Vec2 toCentre = circle.points[0] - origin;
  const float along = Dot(toCentre, direction);
  const float aside = Cross(toCentre, direction);
  if (along < 0 || std::abs(aside) >= circle.radius) return {};
  const float distance = along - std::sqrt(circle.radius * circle.radius - aside * aside);
  return {{distance, Normalized(direction * distance - toCentre)}};
}

// Solves origin + direction * distance = from + (to - from) * share. From (0, 0) along (1, 0), the
// side from (2, 1) to (2, -1) has slant -2, distance 2 and share 0.5. The sign of the slant turns
// the normal against the ray, so a segment can be hit from both sides.
std::optional<Convex::Crossing> CastAtSide(Vec2 from, Vec2 to, Vec2 origin, Vec2 direction) {
  const float slant = Cross(direction, to - from);
  // A parallel side is never crossed; for a polygon the neighbouring sides give the hit.
  if (slant == 0) return {};
  const float distance = Cross(from - origin, to - from) / slant;
  const float share = Cross(from - origin, direction) / slant;
  if (distance < 0 || share < 0 || share > 1) return {};
  return {{distance, NormalOf(to - from) * -Sign(slant)}};
}

void KeepNearer(std::optional<Convex::Crossing>& best, std::optional<Convex::Crossing> other) {
  if (other && (!best || other->distance < best->distance)) best = other;
}

Convex CornerAt(const List<Vec2>& outline, int index) {
  const int count = outline.Count();
  // Adding count - 1 steps back without a negative index: with 5 points, index 0 gives 4.
  return {{outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]}, 3};
}

// A corner that can be cut off: it is flat, or it points outwards and holds no other point.
bool IsEar(const List<Vec2>& outline, const Convex& corner) {
  const auto isInside = [&](Vec2 point) {
    const auto own = corner.Points();
    // Points are compared by value, so one that coincides with a corner of the ear does not block
    // it.
    return std::find(own.begin(), own.end(), point) == own.end() && corner.Contains(point);
  };
  return corner.Area() >= 0 && !outline.Any(isInside);
}

}  // namespace

Convex Convex::Box(const Rect& rect) {
  return {{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, 4};
}

Vec2 Convex::Centre() const {
  Vec2 sum;
  for (const Vec2 point : Points()) sum += point;
  return sum / static_cast<float>(count);
}

float Convex::Area() const { return IsCircle() ? kPi * radius * radius : SignedArea(Points()); }

Rect Convex::Bounds() const {
  // This square holds a whole circle. Other pieces have radius 0 here, and their points widen the
  // bounds.
  Rect bounds{points[0] - radius, points[0] + radius};
  for (const Vec2 point : Points()) bounds = Joined(bounds, {point, point});
  return bounds;
}

Convex Convex::Transformed(const Mat4& matrix) const {
  Convex moved = *this;
  for (int i = 0; i < count; ++i) moved.points[i] = Apply(matrix, WithZ(points[i], 0));
  moved.radius *= std::max(Length(Vec2(matrix[0])), Length(Vec2(matrix[1])));
  // A mirroring matrix reverses the winding, which would make Contains fail for every point. A
  // circle's area is never negative.
  if (moved.Area() < 0) std::reverse(moved.points.begin(), moved.points.begin() + count);
  return moved;
}

bool Convex::Contains(Vec2 point) const {
  // Put this way round, the test also turns away an area that is not a number.
  if (!(Area() > 0)) return false;
  if (IsCircle()) return Distance(point, points[0]) <= radius;
  for (int i = 0; i < count; ++i) {
    // Two pieces that share a side work out the same product, so no point falls between them.
    if (Cross(points[i] - point, After(i) - point) < 0) return false;
  }
  return true;
}

Vec2 Convex::ClosestPoint(Vec2 point) const {
  if (Contains(point)) return point;
  if (IsCircle()) return points[0] + Normalized(point - points[0]) * radius;
  return Nearest(point, count, [&](int i) { return ClosestOnSegment(points[i], After(i), point); });
}

bool Convex::Overlaps(const Convex& other) const {
  if (IsCircle()) return CircleOverlaps(*this, other);
  if (other.IsCircle()) return CircleOverlaps(other, *this);
  // Convex polygons that are apart are parted by a side of one or of the other, so both have to be
  // asked.
  return !LiesBeyondASide(*this, other) && !LiesBeyondASide(other, *this);
}

std::optional<Convex::Crossing> Convex::Cast(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return {{0, -direction}};
  if (IsCircle()) return CastAtCircle(*this, origin, direction);
  std::optional<Crossing> first;
  for (int i = 0; i < count; ++i) {
    KeepNearer(first, CastAtSide(points[i], After(i), origin, direction));
  }
  return first;
}

List<Convex> Triangulate(List<Vec2> outline) {
  // IsEar takes a positive area for a corner that points outwards, which holds only for an
  // anticlockwise outline.
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  List<Convex> triangles;
  // An outline that crosses itself runs out of ears, and the rest of it is left out.
  for (int i = 0; outline.Count() >= 3 && i < outline.Count();) {
    const Convex corner = CornerAt(outline, i);
    if (IsEar(outline, corner)) {
      if (corner.Area() > 0) triangles.Add(corner);
      // Cutting a corner changes its neighbours, so the search starts again at 0; the loop ends
      // when a full round finds no ear. The square (0, 0), (1, 0), (1, 1), (0, 1) loses (0, 0),
      // then (1, 0), and gives two triangles. Flat corners go without leaving one.
      outline.RemoveAt(std::exchange(i, 0));
    } else {
      ++i;
    }
  }
  return triangles;
}

void Shape::Assign(const List<Convex>& local, const Mat4& matrix) {
  pieces.clear();
  for (const Convex& piece : local) pieces.Add(piece.Transformed(matrix));
  // Without pieces the bounds become a rectangle of no size at the matrix's translation.
  bounds = pieces.empty() ? Rect::Around(matrix[3], {}) : pieces.front().Bounds();
  for (const Convex& piece : pieces) bounds = Joined(bounds, piece.Bounds());
}

bool Shape::Contains(Vec2 point) const {
  return bounds.Contains(point) &&
         pieces.Any([&](const Convex& piece) { return piece.Contains(point); });
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  // A shape without pieces gives the point itself back.
  return Nearest(point, pieces.Count(), [&](int i) { return pieces[i].ClosestPoint(point); });
}

bool Shape::Overlaps(const Shape& other) const {
  return bounds.Overlaps(other.bounds) && pieces.Any([&](const Convex& mine) {
    return other.pieces.Any([&](const Convex& theirs) { return mine.Overlaps(theirs); });
  });
}

std::optional<Convex::Crossing> Shape::Cast(Vec2 origin, Vec2 direction) const {
  std::optional<Convex::Crossing> first;
  for (const Convex& piece : pieces) KeepNearer(first, piece.Cast(origin, direction));
  return first;
}

bool Shape::Meets(Vec2 from, Vec2 to) const {
  const Vec2 direction = Normalized(to - from);
  if (direction == Vec2()) return Contains(from);
  const std::optional<Convex::Crossing> crossing = Cast(from, direction);
  return crossing && crossing->distance <= Distance(from, to);
}

}  // namespace engine
