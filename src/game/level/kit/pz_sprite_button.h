#pragma once

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/level/events/pz_event.h"

namespace game::level {

// Gives a sprite with a collider the pressed and hovered looks of a button.
class PzSpriteButton : public Component, public ColliderPointerListener {
 public:
  static void Describe(Type<PzSpriteButton>& type);

  void SetSprite(Ref<Image> sprite, Color spriteColor);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnColliderPressed() override;
  void OnColliderReleased() override;
  void OnColliderEntered() override;
  void OnColliderLeft() override;
  void CreateOverlay();
  void ShowOverlay(bool shown);
  void Rest();

  bool useOwnSpriteRenderer = true;
  Ref<Sprite> spriteRenderer;  // none: the node's own
  bool dontShow = false;       // being enabled leaves the look as it is
  bool dontChangeSprite = false;
  Ref<Image> normalSprite;
  Color normalSpriteColor;
  Ref<Image> pressedSprite;
  Color pressedSpriteColor;
  Ref<Image> overSprite;
  Color overSpriteColor;
  bool useAdditive = false;  // a glow lies over it while the pointer does
  bool skipAddingZoomZoneMaterial = true;
  Ref<Material> additiveMaterial;
  Ref<Image> additiveSprite;
  Color addittiveColor;
  PzEventSystem onMouseEnter;
  PzEventSystem onMouseExit;

  bool click = false;
  bool overSp = false;
  Ref<Sprite> additiveRenderer;
};

}  // namespace game::level
