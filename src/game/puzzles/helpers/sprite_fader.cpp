/*
 * Fades sprite alpha over time or at once. A timed fade first gathers its sprites with their
 * starting alphas, then a routine blends from those towards the target each frame. currentState
 * names the directed fade under way, so that disabling the node can finish it, and it returns to
 * Idle before the node is switched off.
 */
#include "game/puzzles/helpers/sprite_fader.h"

#include "engine/graphics/sprite.h"

namespace game::kit {

void PzSpriteFader::Describe(Type<PzSpriteFader>& type) {
  type.Fields(FIELD(fadeChildren), FIELD(fadeInactiveChildren), FIELD(disableAfterFadeOut),
              FIELD(fadeWhenInactive), FIELD(fadeInDuration), FIELD(fadeInAlpha),
              FIELD(fadeOutDuration), FIELD(fadeOutAlpha), FIELD(currentState))
      .Operations(OPERATION(FadeIn), OPERATION(FadeOut), OPERATION(SetSpriteAlpha),
                  OPERATION(FadeInstant), OPERATION(SetFadeInAlpha), OPERATION(SetFadeOutAlpha));
}

void PzSpriteFader::Fade(State direction, bool startFromCurrentAlpha) {
  const bool in = direction == State::FadeIn;
  // Without startFromCurrentAlpha a fade in starts from 0 and a fade out from 1, whatever the
  // sprites show now.
  if (!Prepare(startFromCurrentAlpha ? std::nullopt : std::optional(in ? 0.0f : 1.0f))) return;
  if (node->IsActiveInHierarchy()) {
    Start(FadeAndFinish(direction));
  } else if (fadeWhenInactive) {
    FadeInstant(in);
  }
}

void PzSpriteFader::SetSpriteAlpha(float val) {
  if (!Prepare(std::nullopt)) return;
  const Ref<Sprite> own = node->Get<Sprite>();
  // Own alpha above the target selects the fade-out time, otherwise the fade-in time. A node
  // without a sprite counts as 0.
  Start(FadeTo(val, (own ? own->color.a : 0) > val ? fadeOutDuration : fadeInDuration));
}

bool PzSpriteFader::Prepare(std::optional<float> startAlpha) {
  if (!node->Get<Sprite>() && (node->ChildCount() == 0 || !fadeChildren)) {
    LogError("PZ: PzSpriteFader doesn't have SpriteRenderer attached! - {}", node->name);
    return false;
  }
  // A running fade reads `children` through Blend, so it has to end before the list is rebuilt.
  StopAllRoutines();
  children.clear();
  const Inactive inactive = fadeInactiveChildren ? Inactive::Include : Inactive::Skip;
  for (const auto& sprite :
       fadeChildren ? node->GetAllBelow<Sprite>(inactive) : node->GetAll<Sprite>()) {
    children.Add({sprite, startAlpha.value_or(sprite->color.a)});
  }
  return true;
}

Routine PzSpriteFader::FadeAndFinish(State direction) {
  const bool in = direction == State::FadeIn;
  currentState = direction;
  const float alpha = in ? fadeInAlpha : fadeOutAlpha;
  const float seconds = in ? fadeInDuration : fadeOutDuration;
  co_await FadeTo(alpha, seconds);
  currentState = State::Idle;
  if (!in && disableAfterFadeOut) node->SetActive(false);
}

Routine PzSpriteFader::FadeTo(float alpha, float seconds) {
  // Time is added before blending, so a duration of 0 still gets one pass at t = 1. With 0.1
  // seconds and frames of 0.04, t runs 0.4, 0.8, 1.2.
  for (float elapsed = 0; elapsed <= seconds;) {
    elapsed += DeltaTime();
    Blend(alpha, seconds > 0 ? elapsed / seconds : 1);
    co_await EndOfFrame();
  }
}

void PzSpriteFader::Blend(float alpha, float t) const {
  for (const auto& [sprite, startAlpha] : children) {
    // A sprite may be destroyed after it was gathered.
    if (sprite) sprite->color.a = Lerp(startAlpha, alpha, t);
  }
}

void PzSpriteFader::FadeInstant(bool fadeIn) {
  const float alpha = fadeIn ? fadeInAlpha : fadeOutAlpha;
  // Idle comes before SetActive(false), or OnDisable would see an unfinished fade and call back
  // into this method.
  currentState = State::Idle;
  // Written directly because `children` is empty if no fade has been prepared yet.
  if (const Ref<Sprite> own = node->Get<Sprite>()) own->color.a = alpha;
  Blend(alpha, 1);
  if (!fadeIn && disableAfterFadeOut) node->SetActive(false);
}

void PzSpriteFader::OnDisable() {
  if (fadeWhenInactive && currentState != State::Idle) FadeInstant(currentState == State::FadeIn);
}

void FadeFromCurrent(const Ref<Node>& faded, bool in) {
  const auto fader = faded ? faded->Get<PzSpriteFader>() : nullptr;
  if (!fader) return;
  if (in) {
    fader->FadeIn(true);
  } else {
    fader->FadeOut(true);
  }
}

}  // namespace game::kit
