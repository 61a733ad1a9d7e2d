/*
 * Builds collider shapes lazily. Setters only mark the cache through Reshape; WorldShape first
 * lets Refit react to a changed sprite, then rebuilds what is out of date. Subclasses supply
 * convex pieces around the origin, to which the offset is added before the node's matrix takes
 * them into the world.
 */
#include "engine/physics/collider.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
  type.Fields(FIELD(isTrigger), PROPERTY("offset", GivenOffset, SetGivenOffset))
      .Operations(OPERATION(SetOffset));
}

void Collider::SetGivenOffset(std::optional<Vec2> value) {
  offset = value;
  Reshape();
}

const Shape& Collider::WorldShape() const {
  Refit();
  if (cache.reshaped) {
    cache.local = LocalPieces();
    const Vec2 shift = Offset();
    for (Convex& piece : cache.local) {
      for (Vec2& point : piece.points) point += shift;
    }
  }
  // A node that only moved keeps its local pieces and needs just the transform.
  if (cache.reshaped || cache.pose != node->PoseVersion()) {
    cache.world.Assign(cache.local, node->WorldMatrix());
    cache.pose = node->PoseVersion();
    cache.reshaped = false;
    ++cache.version;
  }
  return cache.world;
}

void Collider::Ignore(Collider& other) {
  ignored.RemoveIf([](const Ref<Collider>& entry) { return !entry; });
  // This also ends the mutual calls: a.Ignore(b) calls b.Ignore(a), which calls a.Ignore(b) again,
  // and that one returns here.
  if (&other == this || Ignores(other)) return;
  ignored.Add(&other);
  other.Ignore(*this);
}

void Collider::OnEnable() { Physics::Current().Add(*this); }
void Collider::OnBeforeDisable() { Physics::Current().EndContactsOf(*this); }
void Collider::OnDisable() { Physics::Current().Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>()
      .Fields(PROPERTY("size", GivenSize, SetGivenSize))
      .Operations(OPERATION(SetSize));
}

Vec2 BoxCollider::Offset() const {
  Refit();
  // Without an offset of its own, a box with a given size is centred on the node, and a fitted one
  // on the sprite's bounds.
  return offset.value_or(size ? Vec2() : fitted.Centre());
}

Vec2 BoxCollider::Size() const {
  Refit();
  return size.value_or(fitted.Size());
}

void BoxCollider::SetSize(Vec2 value) {
  // Pins the centre first, since Offset falls back to zero once a size is given. A box fitted
  // around (0, 1) stays there.
  offset = Offset();
  SetGivenSize(value);
}

void BoxCollider::SetGivenSize(std::optional<Vec2> value) {
  size = value;
  Reshape();
}

List<Convex> BoxCollider::LocalPieces() const {
  return {Convex::Box(Rect::Around({0, 0}, Size()))};
}

// A sprite that loses its image leaves the box as it was, so an emptied place can still be tapped.
void BoxCollider::Refit() const {
  if (size) return;
  if (!sprite) sprite = node->Get<Sprite>();
  const Rect bounds = sprite ? sprite->LocalBounds() : fitted;
  // Unchanged bounds must not mark the cache, or each query would rebuild the shape.
  if (bounds == fitted || bounds.Size() == Vec2()) return;
  fitted = bounds;
  Reshape();
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Base<Collider>().Fields(PROPERTY("radius", Radius, SetRadius));
}

void CircleCollider::SetRadius(float value) {
  // A negative radius becomes 0.
  radius = std::max(value, 0.0f);
  Reshape();
}

void PathCollider::Describe(Type<PathCollider>& type) {
  type.Base<Collider>().Fields(PROPERTY("points", Points, SetPoints));
}

void PathCollider::SetPoints(List<Vec2> value) {
  points = std::move(value);
  Reshape();
}

List<Convex> EdgeCollider::LocalPieces() const {
  List<Convex> segments;
  // Joins neighbouring points: three points give two segments, and fewer than two give none. The
  // last is not joined to the first.
  for (int i = 1; i < Points().Count(); ++i) segments.Add({{Points()[i - 1], Points()[i]}, 2});
  return segments;
}

}  // namespace engine
