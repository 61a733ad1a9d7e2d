#pragma once

#include "game/prelude.h"

namespace game::kit {

// Where a screen point lies on the plane z = 0, through the main camera.
Vec2 PointerOnPlane(Vec3 screen);
// The pointer's angle about the centre of `object`, in degrees.
float PointerAngle(const Node& object, Vec3 screen);

// A grip on an object that then turns about its centre after the finger: the turn from the
// press is the turn of the pointer about the object since then.
class PointerGrip {
 public:
  void Grip(const Node& object, Vec3 screen);
  // The world orientation that keeps the grip under the finger.
  Quat Follow(const Node& object, Vec3 screen) const;

  Vec3 StartPosition() const { return startPos; }

 private:
  Vec3 startPos;
  Quat startRot;
  Quat toMouseRot;
};

}  // namespace game::kit
