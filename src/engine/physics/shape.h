#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace engine {

// A circle (one point and a radius), a segment, or a triangle or quadrangle wound anticlockwise.
struct Convex {
  struct Crossing {
    float distance = 0;
    Vec2 normal;
  };

  static Convex Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
  static Convex Box(const Rect& rect);

  bool IsCircle() const { return count == 1; }
  bool IsSegment() const { return count == 2; }
  std::span<const Vec2> Points() const { return {points.data(), points.data() + count}; }
  Vec2 After(int index) const { return points[(index + 1) % count]; }
  Vec2 Centre() const;
  float Area() const;
  Rect Bounds() const;
  // A circle stays round, and takes the larger of the two scales.
  Convex Transformed(const Mat4& matrix) const;

  // The rim counts as inside; a piece without area contains nothing.
  bool Contains(Vec2 point) const;
  Vec2 ClosestPoint(Vec2 point) const;
  // Pieces that merely touch do not overlap.
  bool Overlaps(const Convex& other) const;
  // Where a ray with a unit direction first meets the piece; at once if it starts inside.
  std::optional<Crossing> Cast(Vec2 origin, Vec2 direction) const;

  std::array<Vec2, 4> points;
  int count = 0;
  float radius = 0;
};

// Cuts a simple outline of either winding, concave or not, into triangles.
List<Convex> Triangulate(List<Vec2> outline);

// A figure made of convex pieces.
class Shape {
 public:
  Shape() = default;
  explicit Shape(const Convex& piece) : pieces{piece}, bounds(piece.Bounds()) {}

  // Becomes `local`, transformed, in the memory that it already has.
  void Assign(const List<Convex>& local, const Mat4& matrix);

  const List<Convex>& Pieces() const { return pieces; }
  const Rect& Bounds() const { return bounds; }
  bool Contains(Vec2 point) const;
  Vec2 ClosestPoint(Vec2 point) const;
  bool Overlaps(const Shape& other) const;
  std::optional<Convex::Crossing> Cast(Vec2 origin, Vec2 direction) const;
  // Whether the straight way from one point to another meets the figure, at its ends too, as a
  // ray along it would; a way of no length meets it where it holds the point.
  bool Meets(Vec2 from, Vec2 to) const;

 private:
  List<Convex> pieces;
  Rect bounds;
};

}  // namespace engine
