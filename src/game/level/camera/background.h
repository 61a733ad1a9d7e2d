#pragma once

#include "game/level/interaction/interactable_object.h"

namespace game::level {

// The room itself. Its collider bounds the camera, a drag on it pans, and a press on it picks up
// the selected inventory item.
class Background : public InteractableObject {
 public:
  static void Describe(Type<Background>& type);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;

 private:
  void OnStart() override;
  void ShowEffect(Vec3 position);

  bool playSound = false;
  bool showEffect = false;
  Ref<Template> premoldEffect;
};

}  // namespace game::level
