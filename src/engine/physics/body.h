#pragma once

#include "engine/prelude.h"

namespace engine {

// Makes the colliders at and below its node a moving thing that has contacts. A kinematic body
// goes wherever it is put; a dynamic one is stopped and pushed by colliders that are no triggers.
class Body : public Component {
 public:
  static void Describe(Type<Body>& type);

  // A kinematic body is there at once. A dynamic one goes in the next physics step, as far as it
  // gets, and then stands still. Frozen axes keep their value.
  void MoveTo(Vec2 position);
  // Freezes or frees both axes and the rotation.
  void SetFrozen(bool frozen) { freezeX = freezeY = freezeRotation = frozen; }

  bool dynamic = false;
  Vec2 velocity;  // world units a second
  bool freezeX = false, freezeY = false, freezeRotation = false;

  // These concern a dynamic body only.
  float bounce = 0;  // the share of its speed that it keeps in a collision
  float friction = 0.4f;
  float damping = 0;   // the rate, a second, at which it loses speed
  float gravity = 0;   // times that of the earth, a unit being a metre
  int layerMask = -1;  // a bit for each layer that stops it

 private:
  friend class Physics;
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;
  // Puts the node somewhere, as far as the frozen axes allow.
  void Place(Vec2 position);
  // A movement without its frozen parts.
  Vec2 Allowed(Vec2 movement) const { return {freezeX ? 0 : movement.x, freezeY ? 0 : movement.y}; }

  std::optional<Vec2> destination;
};

}  // namespace engine
