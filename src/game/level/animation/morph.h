#pragma once

#include "engine/physics/collider.h"
#include "game/level/events/pz_event.h"

namespace engine {
class Image;
}

namespace game::level {

// Changes shape over and over: between two pictures, or between its node and a second one. Only
// its first picture, or the node that is on show, can be tapped.
class Morph : public Component, public ColliderPointerListener {
 public:
  NESTED_ENUM(MorphType, images, objects);

  static void Describe(Type<Morph>& type);

  void SetInteractable(bool interactable);
  // These two act on a pair of nodes only: they destroy both, or the second.
  void DestroyBoth();
  void DestroyMorph();

 private:
  void OnEnable() override { Init(); }
  void OnDisable() override;
  void OnColliderPressed() override;
  void Init();
  Routine SwapImages();
  void MorphEffect();
  Routine CrossFadeObjects();
  Routine FadeObjectOut(Ref<Node> object);
  Routine FadeObjectIn(Ref<Node> object);

  MorphType morphType = MorphType::images;
  Ref<Image> image;
  Ref<Image> morphImage;
  Ref<Node> morphingObject;
  bool startAtRandom = false;
  std::optional<PzEvent> onClickEvent;
  float morphDuration = 5;  // seconds for which each shape stays
  float morphFadeDuration = 0.5f;
  bool started = false;
};

}  // namespace game::level
