#include "game/puzzles/common/pointer_grip.h"

#include "engine/graphics/camera.h"

namespace game::kit {

// The camera looks along +z without perspective, so its ray through a point meets the plane
// straight ahead of where the point lies.
Vec2 PointerOnPlane(Vec3 screen) {
  const Vec3 world = Camera::Main()->ScreenToWorld(screen);
  return {world.x, world.y};
}

float PointerAngle(const Node& object, Vec3 screen) {
  const Vec2 point = PointerOnPlane(screen);
  const Vec3 centre = object.Position();
  return AngleOf({point.x - centre.x, point.y - centre.y});
}

void PointerGrip::Grip(const Node& object, Vec3 screen) {
  startPos = screen;
  startRot = object.Rotation();
  toMouseRot = TurnZ(PointerAngle(object, screen));
}

Quat PointerGrip::Follow(const Node& object, Vec3 screen) const {
  return startRot * (TurnZ(PointerAngle(object, screen)) * Inverse(toMouseRot));
}

}  // namespace game::kit
