#pragma once

#include "game/level/interaction/interactable_object.h"

namespace game::level {

// Is reported as shaken whenever the player shakes a held finger.
class ShakeObject : public InteractableObject {
 public:
  static void Describe(Type<ShakeObject>& type);

  void Shake();

 private:
  void OnStart() override;
};

// Notes a swipe over it, and reports nothing.
class SwipeObject : public InteractableObject {
 public:
  static void Describe(Type<SwipeObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;
  void ObjectSwiped() {}

 private:
  bool startedSwipe = false;
  Vec3 mouseStartPosition;
};

}  // namespace game::level
