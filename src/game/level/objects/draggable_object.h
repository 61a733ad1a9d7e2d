#pragma once

#include "game/level/interaction/interactable_object.h"

namespace game::level {

// The world point under a screen position, as drags and rotations measure it.
Vec3 DragPoint(Vec3 screenPosition);

// Follows the finger. On release it vanishes, unless a component beside it handles the drop.
class DraggableObject : public InteractableObject {
 public:
  static void Describe(Type<DraggableObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;
  void ReturnToStartPosition();

 private:
  void OnStart() override;

  bool resizeCollider = false;
  Vec2 resizeValue;
  Vec3 mouseStartPosition;
  Vec3 objectStartPosition;
};

}  // namespace game::level
