/*
 * Moves a body's node at once if it is kinematic, or leaves a destination for the simulation if it
 * is dynamic. The body is registered with the current Physics only while enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace engine {

void Body::Describe(Type<Body>& type) {
  type.Fields(FIELD(dynamic), FIELD(velocity), FIELD(freezeX), FIELD(freezeY),
              FIELD(freezeRotation), FIELD(bounce), FIELD(friction), FIELD(damping), FIELD(gravity),
              FIELD(layerMask))
      .Operations(OPERATION(MoveTo), OPERATION(SetFrozen));
}

void Body::MoveTo(Vec2 position) {
  if (!IsRunning()) return;
  if (dynamic) {
    destination = position;
  } else {
    Place(position);
  }
}

void Body::Place(Vec2 position) {
  const Vec2 now = node->Position();
  // With freezeX alone, a move from (1, 2) to (5, 6) ends at (1, 6).
  const Vec2 allowed{freezeX ? now.x : position.x, freezeY ? now.y : position.y};
  if (allowed != now) node->SetPositionXY(allowed);
}

void Body::OnEnable() { Physics::Current().Add(*this); }

void Body::OnDisable() {
  // A move still pending must not take effect when the body is enabled again.
  destination.reset();
  Physics::Current().Remove(*this);
}

}  // namespace engine
