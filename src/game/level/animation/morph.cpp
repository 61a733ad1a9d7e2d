/*
 * Alternates a node between two looks for as long as it is enabled. Enabling runs Init, which
 * picks one of two looping routines: SwapImages changes the picture on one sprite, while
 * CrossFadeObjects fades the node and morphingObject in turn. Colliders are switched along with
 * the looks, so what can be tapped follows what is shown. Disabling stops the routines and
 * repaints the sprites.
 */
#include "game/level/animation/morph.h"

#include "engine/graphics/sprite.h"

namespace game::level {
namespace {

constexpr Color kInvisible = Color::White().WithAlpha(0);
constexpr float kShortestRandomWait = 1;
constexpr float kLongestRandomWait = 5;

void SetTappable(const Node& object, bool tappable) {
  if (const auto collider = object.Get<Collider>()) collider->SetEnabled(tappable);
}

void Paint(const Node& object, Color color) {
  for (const auto& sprite : object.GetAllBelow<Sprite>(Inactive::Include)) sprite->color = color;
}

// Each step starts from the colour that it finds, so two of these on one sprite make it dip.
Routine DrawTowards(Ref<Sprite> sprite, float alpha, float seconds) {
  const Color target = sprite->color.WithAlpha(alpha);
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += DeltaTime();
    sprite->color = Lerp(sprite->color, target, elapsed / seconds);
    co_await NextFrame();
  }
}

// Takes along the first sprite at or below each child of the sprite's node.
Routine CrossFade(Ref<Sprite> sprite, Color from, Color to, float seconds) {
  for (float elapsed = 0; sprite;) {
    elapsed += DeltaTime();
    // The last step gets exactly 1, even when seconds is 0, so the sprite ends at `to` and not
    // short of it.
    const float t = elapsed < seconds ? elapsed / seconds : 1;
    sprite->color = Lerp(from, to, t);
    for (const auto& child : sprite->node->Children()) {
      const auto part = child->GetBelow<Sprite>();
      // The alpha is taken anew from `from`, so a part fades in step with the sprite, while its
      // colour drifts from wherever it stands.
      if (part) part->color = Lerp(part->color.WithAlpha(from.a), to, t);
    }
    if (t >= 1) break;
    co_await NextFrame();
  }
}

}  // namespace

void Morph::Describe(Type<Morph>& type) {
  type.Fields(FIELD(morphType), FIELD(image), FIELD(morphImage), FIELD(morphingObject),
              FIELD(startAtRandom), FIELD(onClickEvent), FIELD(morphDuration),
              FIELD(morphFadeDuration), FIELD(started))
      .Operations(OPERATION(SetInteractable), MakeOperation("Destroy", &Morph::DestroyBoth),
                  OPERATION(DestroyMorph));
}

void Morph::Init() {
  if (morphType == MorphType::images) {
    Log("Start morphing{}", node->name);
    Start(SwapImages());
  } else if (morphingObject) {
    MorphEffect();
  } else {
    Log("PZ;Please assign valid morphing object");
  }
}

void Morph::OnDisable() {
  // A fade cut off midway would leave sprites half transparent, hence the repainting below.
  StopAllRoutines();
  Paint(*node, Color::White());
  if (morphingObject) Paint(*morphingObject, kInvisible);
}

void Morph::OnColliderPressed() {
  if (onClickEvent) Start(onClickEvent->InvokeDelayed());
}

void Morph::SetInteractable(bool interactable) { SetTappable(*node, interactable); }

void Morph::DestroyBoth() {
  DestroyMorph();
  if (morphType == MorphType::objects) node->Destroy();
}

void Morph::DestroyMorph() {
  if (morphType == MorphType::objects && morphingObject) morphingObject->Destroy();
}

Routine Morph::SwapImages() {
  const auto sprite = node->Get<Sprite>();
  while (true) {
    // Neither fade is awaited, so they overlap and the wait below includes them: with 0.5 and 5
    // seconds, a cycle lasts 5 and not 6.
    Start(DrawTowards(sprite, 0, morphFadeDuration));
    const bool becomesTappable = sprite->image != image;
    SetInteractable(becomesTappable);
    sprite->image = becomesTappable ? image : morphImage;
    Start(DrawTowards(sprite, 1, morphFadeDuration));
    co_await RealSeconds(morphDuration);
  }
}

void Morph::MorphEffect() {
  if (const auto sprite = morphingObject->GetBelow<Sprite>()) sprite->color = kInvisible;
  SetTappable(*morphingObject, false);
  SetInteractable(true);
  Start(CrossFadeObjects());
}

Routine Morph::CrossFadeObjects() {
  float firstWait = morphDuration;
  // Cleared at its first use, so only the first run gets a random wait; after a disable and enable
  // it is morphDuration.
  if (std::exchange(startAtRandom, false)) {
    firstWait = Random().Float(kShortestRandomWait, kLongestRandomWait);
    Log("Random start: {}", firstWait);
  }
  co_await RealSeconds(firstWait);

  Ref<Node> shown = node;
  Ref<Node> hidden = morphingObject;
  while (morphingObject) {
    Start(FadeObjectOut(shown));
    Start(FadeObjectIn(hidden));
    std::swap(shown, hidden);
    // Waits at least as long as the fades, so that no object is faded both ways at once.
    co_await Seconds(std::max(morphDuration, morphFadeDuration / 2));
    if (morphingObject && !morphingObject->IsActive()) break;
  }
}

Routine Morph::FadeObjectOut(Ref<Node> object) {
  const auto sprite = object->GetBelow<Sprite>();
  if (!sprite) co_return;
  // Tapping goes off before this fade and comes on after the other one, so neither sprite's node
  // can be tapped in between.
  SetTappable(*object, false);
  const Color color = sprite->color;
  co_await CrossFade(sprite, color.WithAlpha(1), color.WithAlpha(0), morphFadeDuration / 2);
}

Routine Morph::FadeObjectIn(Ref<Node> object) {
  const auto sprite = object->GetBelow<Sprite>();
  if (!sprite) co_return;
  co_await CrossFade(sprite, kInvisible, Color::White(), morphFadeDuration / 2);
  // The node may have been destroyed during the fade.
  if (object) SetTappable(*object, true);
}

}  // namespace game::level
