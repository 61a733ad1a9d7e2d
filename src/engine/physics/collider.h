#pragma once

#include "engine/physics/shape.h"
#include "engine/prelude.h"

namespace engine {

class Body;
class Collider;
class Sprite;

// Two colliders that touch, as one of them sees it.
struct Contact {
  Ref<Collider> own;
  Ref<Collider> other;
  bool isTrigger = false;  // one of the two is a trigger, so they pass through each other
};

// A second base for a component that wants the contacts of the colliders on its own node.
// Two colliders make contact when one is a trigger and one has a Body, or when neither is a trigger
// and one has a dynamic Body. Depth plays no part.
class ContactListener {
 public:
  virtual void OnContactEnter(const Contact&) {}
  // In every later physics step for as long as the contact lasts.
  virtual void OnContactStay(const Contact&) {}
  // Also when either collider is switched off or destroyed, before any OnDisable.
  virtual void OnContactExit(const Contact&) {}

 protected:
  ~ContactListener() = default;
};

// A second base for a component that wants to know what the pointer does to the colliders on its
// own node. Only the frontmost collider is under the pointer. In one frame the order is as below.
class ColliderPointerListener {
 public:
  virtual void OnColliderPressed() {}
  // Wherever the pointer is by then.
  virtual void OnColliderReleased() {}
  virtual void OnColliderLeft() {}
  virtual void OnColliderEntered() {}

 protected:
  ~ColliderPointerListener() = default;
};

// A flat shape that follows its node. Queries and contacts see it while it is running; its own
// tests, in world coordinates, work at any time.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  // The shape's place in the node's own space.
  virtual Vec2 Offset() const { return offset.value_or(Vec2()); }
  void SetOffset(Vec2 value) { SetGivenOffset(value); }

  const Shape& WorldShape() const;
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool Contains(Vec2 point) const { return WorldShape().Contains(point); }
  // The point itself when it is inside.
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }
  bool Overlaps(const Collider& other) const { return WorldShape().Overlaps(other.WorldShape()); }

  // From now on the two pass through each other and make no contact.
  void Ignore(Collider& other);
  bool Ignores(const Collider& other) const { return ignored.Contains(&other); }

  bool isTrigger = false;

 protected:
  // The pieces around the origin, in the node's own space.
  virtual List<Convex> LocalPieces() const = 0;
  // A chance to call Reshape before the shape is used.
  virtual void Refit() const {}
  void Reshape() const { cache.reshaped = true; }

  std::optional<Vec2> offset;

 private:
  friend class Physics;
  friend class Simulation;

  std::optional<Vec2> GivenOffset() const { return offset; }
  void SetGivenOffset(std::optional<Vec2> value);
  void OnEnable() override;
  void OnBeforeDisable() override;
  void OnDisable() override;

  List<Ref<Collider>> ignored;
  Body* body = nullptr;  // the nearest one at or above the node; valid during a physics step only

  mutable struct {
    List<Convex> local;
    Shape world;
    std::uint32_t pose = 0;
    std::uint32_t version = 0;  // changes whenever `world` does
    bool reshaped = true;
  } cache;
};

// A rectangle. Until it is given a size it covers the sprite on its node, or one unit square.
class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec2 Offset() const override;
  Vec2 Size() const;
  // Keeps the centre.
  void SetSize(Vec2 value);

 private:
  List<Convex> LocalPieces() const override;
  void Refit() const override;
  std::optional<Vec2> GivenSize() const { return size; }
  void SetGivenSize(std::optional<Vec2> value);

  std::optional<Vec2> size;
  mutable Ref<Sprite> sprite;
  mutable Rect fitted = Rect::Around({0, 0}, {1, 1});
};

// A disc.
class CircleCollider : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  List<Convex> LocalPieces() const override { return {Convex::Circle({0, 0}, radius)}; }

  float radius = 0.5f;
};

// What the colliders that are drawn through a list of points share.
class PathCollider : public Collider {
 public:
  static void Describe(Type<PathCollider>& type);

  const List<Vec2>& Points() const { return points; }
  void SetPoints(List<Vec2> value);

 private:
  List<Vec2> points;
};

// The inside of a closed outline, which may be concave but must not cross itself.
class PolygonCollider : public PathCollider {
  List<Convex> LocalPieces() const override { return Triangulate(Points()); }
};

// An open line without an inside: a wall for bodies and rays.
class EdgeCollider : public PathCollider {
  List<Convex> LocalPieces() const override;
};

}  // namespace engine
