/*
 * Answers point, ray and overlap queries by going through the colliders of the current Physics,
 * with a filter first and the geometry after it. Point and overlap queries rank what they find by
 * depth; rays rank by distance and use depth only for ties. HitAt keeps just the best match as it
 * goes, while the others collect a list and sort it.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics.h"

namespace engine {
namespace {

float DepthOf(const Collider& collider) { return collider.node->Position().z; }

bool Passes(const Collider& collider, const ColliderFilter& filter) {
  // Shifts the bit of the node's layer down to place 0 and tests it: layer 9 passes a mask of 1 <<
  // 9, and the default of -1 has every bit set.
  return (filter.layerMask >> collider.node->layer & 1) != 0 &&
         (filter.triggers || !collider.isTrigger) && DepthOf(collider) >= filter.minDepth &&
         DepthOf(collider) <= filter.maxDepth;
}

bool IsInFront(const Collider& a, const Collider& b) {
  // The serial settles equal depths, so results do not hang on the order of the collider list: at
  // the same z, serial 7 comes before serial 4.
  return DepthOf(a) != DepthOf(b) ? DepthOf(a) < DepthOf(b) : a.Serial() > b.Serial();
}

template <class Test>
List<Ref<Collider>> FrontToBack(const ColliderFilter& filter, Test test) {
  List<Ref<Collider>> found;
  for (Collider* collider : Physics::Current().Colliders()) {
    if (Passes(*collider, filter) && test(*collider)) found.Add(collider);
  }
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return IsInFront(*a, *b); });
  return found;
}

List<Ref<Collider>> Overlapping(const Shape& shape, const ColliderFilter& filter) {
  return FrontToBack(filter, [&](const Collider& c) { return c.WorldShape().Overlaps(shape); });
}

}  // namespace

Hit HitAt(Vec2 point, const ColliderFilter& filter) {
  Collider* front = nullptr;
  for (Collider* collider : Physics::Current().Colliders()) {
    // A collider behind the best one so far cannot win, so its filter and shape tests are skipped.
    if (front && !IsInFront(*collider, *front)) continue;
    if (Passes(*collider, filter) && collider->Contains(point)) front = collider;
  }
  return front ? Hit{front, point} : Hit();
}

List<Hit> AllHitsAt(Vec2 point, const ColliderFilter& filter) {
  const auto holdsPoint = [&](const Collider& collider) { return collider.Contains(point); };
  List<Hit> hits;
  for (const Ref<Collider>& collider : FrontToBack(filter, holdsPoint)) hits.Add({collider, point});
  return hits;
}

Hit CastRay(Vec2 origin, Vec2 direction, float length, const ColliderFilter& filter) {
  const List<Hit> hits = AllHitsAlong(origin, direction, length, filter);
  return hits.empty() ? Hit() : hits.front();
}

List<Hit> AllHitsAlong(Vec2 origin, Vec2 direction, float length, const ColliderFilter& filter) {
  // A unit direction makes the crossing distances world lengths, which can be held against
  // `length`.
  direction = Normalized(direction);
  // Here `length` plays no part, and the hits come in order of depth with distance 0.
  if (direction == Vec2()) return AllHitsAt(origin, filter);
  List<Hit> hits;
  for (Collider* collider : Physics::Current().Colliders()) {
    if (!Passes(*collider, filter)) continue;
    const auto crossing = collider->WorldShape().Cast(origin, direction);
    if (!crossing || crossing->distance > length) continue;
    const float distance = crossing->distance;
    hits.Add({collider, origin + direction * distance, crossing->normal, distance});
  }
  // Ties are common, as all colliders that hold the origin are hit at distance 0; these then run
  // from front to back.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.distance != b.distance ? a.distance < b.distance : IsInFront(*a.collider, *b.collider);
  });
  return hits;
}

List<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, const ColliderFilter& filter) {
  return Overlapping(Shape(Convex::Circle(centre, radius)), filter);
}

List<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, const ColliderFilter& filter) {
  return Overlapping(Shape(Convex::Box(Rect::Around(centre, size))), filter);
}

List<Ref<Collider>> OverlapCollider(const Collider& collider, const ColliderFilter& filter) {
  List<Ref<Collider>> found = Overlapping(collider.WorldShape(), filter);
  found.Remove(&collider);
  return found;
}

}  // namespace engine
