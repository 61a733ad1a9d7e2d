/*
 * Turns pointer events on a collider into changes of one sprite's image and colour, with an
 * optional second sprite laid over it as a glow. The click and overSp flags remember what the
 * pointer is doing, and Rest clears both as it restores the normal look. The handlers draw through
 * SetSprite and ShowOverlay, which do nothing when their sprite is missing.
 */
#include "game/level/kit/pz_sprite_button.h"

#include "game/level/zoom/zoom_zone_fade.h"

namespace game::level {

void PzSpriteButton::Describe(Type<PzSpriteButton>& type) {
  type.Fields(FIELD(useOwnSpriteRenderer), FIELD(spriteRenderer), FIELD(dontShow),
              FIELD(dontChangeSprite), FIELD(normalSprite), FIELD(normalSpriteColor),
              FIELD(pressedSprite), FIELD(pressedSpriteColor), FIELD(overSprite),
              FIELD(overSpriteColor), FIELD(useAdditive), FIELD(skipAddingZoomZoneMaterial),
              FIELD(additiveMaterial), FIELD(additiveSprite), FIELD(addittiveColor),
              FIELD(onMouseEnter), FIELD(onMouseExit))
      .Operations(OPERATION(SetSprite));
}

void PzSpriteButton::OnCreate() {
  if (!spriteRenderer) spriteRenderer = node->Get<Sprite>();
  if (!spriteRenderer) return LogError("PZ: There is no sprite renderer component!");
  if (useAdditive) CreateOverlay();
}

void PzSpriteButton::CreateOverlay() {
  const auto overlay = node->AddChild(node->name + "_additive");
  if (skipAddingZoomZoneMaterial) overlay->Add<SkipAddingZoomZoneMaterial>();
  additiveRenderer = overlay->Add<Sprite>();
  additiveRenderer->sortingLayer = spriteRenderer->sortingLayer;
  // One step above the button on the same layer puts the glow in front: order 5 gives it 6. Both
  // are copied once, so later changes to the button's sorting are not followed.
  additiveRenderer->order = spriteRenderer->order + 1;
  additiveRenderer->material = additiveMaterial;
  additiveRenderer->image = additiveSprite;
  additiveRenderer->color = addittiveColor;
  ShowOverlay(false);
}

void PzSpriteButton::OnEnable() {
  if (!dontShow) Rest();
}

void PzSpriteButton::OnColliderPressed() {
  click = true;
  ShowOverlay(false);
  SetSprite(pressedSprite, pressedSpriteColor);
}

void PzSpriteButton::OnColliderReleased() {
  // A pointer that leaves during a press goes through Rest, which clears click, so its later
  // release changes nothing.
  if (!std::exchange(click, false)) return;
  if (!overSp) return Rest();
  ShowOverlay(true);
  // The pressed image is still showing, so without a hover image the normal one has to be put
  // back.
  SetSprite(overSprite ? overSprite : normalSprite, overSpriteColor);
}

void PzSpriteButton::OnColliderEntered() {
  if (click) return;
  onMouseEnter.InvokeEvents();
  ShowOverlay(true);
  overSp = true;
  if (overSprite) SetSprite(overSprite, overSpriteColor);
}

void PzSpriteButton::OnColliderLeft() {
  onMouseExit.InvokeEvents();
  Rest();
}

void PzSpriteButton::Rest() {
  click = overSp = false;
  ShowOverlay(false);
  SetSprite(normalSprite, normalSpriteColor);
}

void PzSpriteButton::ShowOverlay(bool shown) {
  if (additiveRenderer) additiveRenderer->SetEnabled(shown);
}

void PzSpriteButton::SetSprite(Ref<Image> sprite, Color spriteColor) {
  if (dontChangeSprite || !spriteRenderer) return;
  spriteRenderer->image = sprite;
  spriteRenderer->color = spriteColor;
}

}  // namespace game::level
