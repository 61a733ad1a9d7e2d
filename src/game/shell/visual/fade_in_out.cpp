/*
 * Fades pictures, a sprite or a label by adding a fixed step to their alpha on each frame. The
 * base class keeps the direction in two flags, of which beginning a fade clears one and sets the
 * other, and reaches the components through virtual methods for reading, setting and stepping the
 * alpha. Its frame method ends the fade once the alpha reaches the limit, and then calls a hook by
 * which a subclass can tidy up. Beginning a fade first sets the alpha to the opposite end, so a
 * fade does not continue from a half-way value.
 */
#include "game/shell/visual/fade_in_out.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace game::shell {

void FadeInOut::Describe(Type<FadeInOut>& type) {
  type.Fields(FIELD(fadeIn), FIELD(fadeOut), FIELD(fadeSpeed), FIELD(FadeInOnEnable),
              FIELD(DisableAfterFadeOut))
      .Operations(OPERATION(GetComponentsOnObject));
}

void FadeInOut::OnEnable() {
  // The components are needed before the line below, which may write an alpha at once.
  if (!Alpha()) GetComponentsOnObject();
  if (FadeInOnEnable) BeginFadeIn();
}

void FadeInOut::BeginFadeIn() {
  fadeOut = false;
  SetAlpha(0);
  OnFadeInBegun();
  fadeIn = true;
}

void FadeInOut::BeginFadeOut() {
  fadeIn = false;
  SetAlpha(FullAlpha());
  fadeOut = true;
}

void FadeInOut::OnFrame() {
  if (!(fadeIn || fadeOut) || !Alpha()) return;
  // With the default step of 0.03, a fade from 0 to 1 ends on the 34th frame, since 33 steps make
  // only 0.99. That last step overshoots; FadeInOutImage sets the exact limit in its hooks.
  AddAlpha(fadeIn ? fadeSpeed : -fadeSpeed);
  if (fadeIn && *Alpha() >= FullAlpha()) {
    fadeIn = false;
    OnFadedIn();
  } else if (!fadeIn && *Alpha() <= 0) {
    fadeOut = false;
    // The hook below is a plain call, so it is still made after the node has been switched off.
    if (DisableAfterFadeOut) node->SetActive(false);
    OnFadedOut();
  }
}

void FadeInOutImage::Describe(Type<FadeInOutImage>& type) {
  type.Base<FadeInOut>()
      .Fields(FIELD(fadeOnlySelected), FIELD(images), FIELD(AnimatorFade), FIELD(alpha),
              FIELD(fadeInMax))
      .Operations(OPERATION(FadeInImage), OPERATION(FadeOutImage), OPERATION(SetImageAlpha),
                  OPERATION(FadeImage))
      .Expects([](const FadeInOutImage& self, Expectations& expect) {
        // Without a hand-picked list, GetComponentsOnObject takes the pictures from the first
        // child, so there has to be one.
        if (!self.fadeOnlySelected) expect.Children(1);
      });
}

void FadeInOutImage::GetComponentsOnObject() {
  if (!fadeOnlySelected) images = node->Child(0)->GetAllBelow<Picture>();
}

void FadeInOutImage::OnEnable() {
  if (AnimatorFade) SetImageAlpha(alpha);
  FadeInOut::OnEnable();
}

void FadeInOutImage::OnFrame() {
  // The fade steps first, so that the animator's value is the one left standing for this frame.
  FadeInOut::OnFrame();
  if (AnimatorFade) SetImageAlpha(alpha);
}

std::optional<float> FadeInOutImage::Alpha() const {
  // The first picture speaks for the whole list. Beginning a fade gives all of them the same alpha
  // and each step moves them equally, so they reach the limit together.
  return images.empty() ? std::nullopt : std::optional(images.front()->color.a);
}

void FadeInOutImage::SetImageAlpha(float value) {
  for (const Ref<Picture>& image : images) image->color.a = value;
}

void FadeInOutImage::FadeImage(float step) {
  for (const Ref<Picture>& image : images) image->color.a += step;
}

void FadeInOutSprite::Describe(Type<FadeInOutSprite>& type) {
  type.Base<FadeInOut>()
      .Fields(FIELD(sr), FIELD(collider), FIELD(ActivateColliderAfterFadeIn),
              FIELD(DeactivateColliderAfterFadeOut))
      .Operations(OPERATION(FadeInSprite), OPERATION(FadeOutSprite), OPERATION(SetSpriteAlpha),
                  OPERATION(FadeSprite));
}

void FadeInOutSprite::GetComponentsOnObject() {
  sr = node->Get<Sprite>();
  collider = node->Get<BoxCollider>();
}

std::optional<float> FadeInOutSprite::Alpha() const {
  return sr ? std::optional(sr->color.a) : std::nullopt;
}

void FadeInOutSprite::SetSpriteAlpha(float alpha) {
  if (sr) sr->color.a = alpha;
}

void FadeInOutSprite::FadeSprite(float step) {
  if (sr) sr->color.a += step;
}

void FadeInOutSprite::OnFadeInBegun() {
  if (ActivateColliderAfterFadeIn && collider) collider->SetEnabled(true);
}

void FadeInOutSprite::OnFadedOut() {
  if (DeactivateColliderAfterFadeOut && collider) collider->SetEnabled(false);
}

void FadeInOutText::Describe(Type<FadeInOutText>& type) {
  type.Base<FadeInOut>()
      .Fields(FIELD(objectsText))
      .Operations(OPERATION(FadeInText), OPERATION(FadeOutText), OPERATION(SetTextColor),
                  OPERATION(SetOutLineColor), OPERATION(FadeText), OPERATION(FadeOutline));
}

void FadeInOutText::GetComponentsOnObject() { objectsText = node->Get<Label>(); }

std::optional<float> FadeInOutText::Alpha() const {
  return objectsText ? std::optional(objectsText->color.a) : std::nullopt;
}

void FadeInOutText::SetAlpha(float alpha) {
  SetTextColor(alpha);
  SetOutLineColor(alpha);
}

void FadeInOutText::AddAlpha(float step) {
  FadeText(step);
  FadeOutline(step);
}

void FadeInOutText::SetTextColor(float alpha) { objectsText->color.a = alpha; }

void FadeInOutText::FadeText(float step) { objectsText->color.a += step; }

void FadeInOutText::SetOutLineColor(float alpha) {
  // A label may have no outline. Alpha() reads the text alone, so the outline has no say in when a
  // fade ends.
  if (objectsText->outline) objectsText->outline->color.a = alpha;
}

void FadeInOutText::FadeOutline(float step) {
  if (objectsText->outline) objectsText->outline->color.a += step;
}

}  // namespace game::shell
