#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace engine {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Which of the running colliders a query looks at: HitAt(point, {.layerMask = 1 << 9}).
struct ColliderFilter {
  int layerMask = -1;
  float minDepth = -kUnlimited;  // the world z of the collider's node, both ends included
  float maxDepth = kUnlimited;
  bool triggers = true;
};

// What a point test or a ray has met; false when it met nothing.
struct Hit {
  explicit operator bool() const { return bool(collider); }
  // The collider's node, and a component of it; none when nothing was hit.
  Ref<Node> GetNode() const { return collider ? collider->node : nullptr; }
  template <class T>
  Ref<T> Get() const {
    return collider ? collider->node->Get<T>() : nullptr;
  }

  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

// Queries see every change made so far. Their results run from front to back: by rising z, and at
// equal z the collider that was made last comes first. Sorting order plays no part.

Hit HitAt(Vec2 point, const ColliderFilter& filter = {});
List<Hit> AllHitsAt(Vec2 point, const ColliderFilter& filter = {});

// Nearest first. A collider that contains the origin is hit at distance 0, and a ray without a
// direction is a point test.
Hit CastRay(Vec2 origin, Vec2 direction, float length = kUnlimited,
            const ColliderFilter& filter = {});
List<Hit> AllHitsAlong(Vec2 origin, Vec2 direction, float length = kUnlimited,
                       const ColliderFilter& filter = {});

// Shapes that merely touch do not overlap.
List<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, const ColliderFilter& filter = {});
List<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, const ColliderFilter& filter = {});
// Leaves out the collider itself.
List<Ref<Collider>> OverlapCollider(const Collider& collider, const ColliderFilter& filter = {});

}  // namespace engine
