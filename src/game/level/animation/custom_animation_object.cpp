/*
 * Plays timed fades, moves, scalings and turns on a node, with one current animation at a time.
 * StartAnimation records the node's present values as rest values; OnFrame then shows the pose for
 * the elapsed time and moves the clock on, until Advance ends the animation or starts its
 * follow-up. A flag for each part decides what Show changes. Timers set at the start give fades
 * and moves their end values, while events run in routines of their own.
 */
#include "game/level/animation/custom_animation_object.h"

#include "engine/graphics/sprite.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::level {
namespace {

// The last frame of a part stops short of its end, which a fade and a move get this much later.
constexpr float kSnapDelay = 0.1f;

Vec3 Between(Vec3 rest, Vec3 offset, bool comesIn, float progress) {
  // With rest 2 and offset 5, an In part runs from 7 to 2 and an Out part from 2 to 7.
  return comesIn ? Lerp(rest + offset, rest, progress) : Lerp(rest, rest + offset, progress);
}

}  // namespace

void CustomAnimationObject::AnimationEventInTime::Describe(Type<AnimationEventInTime>& type) {
  type.Fields(FIELD(delay), FIELD(eventToFire));
}

void CustomAnimationObject::AnimationType::Describe(Type<AnimationType>& type) {
  type.Fields(FIELD(timeLength), FIELD(reactionId), FIELD(fadeType), FIELD(typeOfFade),
              FIELD(spriteRenderer), FIELD(minMaxOpacity), FIELD(translateType),
              FIELD(typeOfTranslate), FIELD(translateOffset), FIELD(scaleType), FIELD(typeOfScale),
              FIELD(offsetScale), FIELD(rotationType), FIELD(typeOfRotation), FIELD(offsetRotation),
              FIELD(playAnimationAfter), FIELD(animationAfterIndex), FIELD(enableEvents),
              FIELD(listOfEventsInTime))
      .Expects([](const AnimationType& self, Expectations& expect) {
        expect.Uses(kReactionIds, self.reactionId);
      });
}

void CustomAnimationObject::Describe(Type<CustomAnimationObject>& type) {
  type.Fields(FIELD(animations), FIELD(isAnimating)).Operations(OPERATION(PlayCustomAnimation));
}

void CustomAnimationObject::PlayCustomAnimation(std::string_view reaction) {
  if (animations.empty()) Log("invalid animation");
  for (int i = 0; i < animations.Count(); ++i) {
    if (animations[i].reactionId == reaction) StartAnimation(i, Started::ByRequest);
  }
}

// A part that an earlier animation left running goes on, with this one's values.
void CustomAnimationObject::StartAnimation(int index, Started started) {
  const AnimationType& animation = animations[index];
  currentAnimation = index;
  currentAnimationTime = 0;
  isAnimating = true;
  if (animation.spriteRenderer) fadeColor = animation.spriteRenderer->color;
  if (animation.fadeType != FadeType::None) StartFade(animation);
  if (animation.translateType != TranslateType::None) StartTranslation(animation);
  if (animation.scaleType != ScaleType::None) {
    // Read before Show changes the node, since the later poses are worked out from this value.
    startingScaleValue = node->LocalScale();
    isScaling = true;
  }
  if (animation.rotationType != RotationType::None) {
    startingRotationValue = node->LocalEuler();
    isRotating = true;
  }

  // The first pose is set before the node becomes active, so a hidden node does not appear in its
  // old one.
  Show(animation);
  node->SetActive(true);
  Advance(animation, started);
  if (!animation.enableEvents) return;
  for (const auto& event : animation.listOfEventsInTime) Start(WaitAndTriggerEvent(event));
}

void CustomAnimationObject::StartFade(const AnimationType& animation) {
  isFading = true;
  const Ref<Sprite> sprite = animation.spriteRenderer;
  const float opacity = animation.fadeType == FadeType::FadeIn ? 1 : 0;
  // Each fade of a sprite gets the next number. If fade 2 starts before the timer of fade 1 runs
  // out, that timer finds 2 instead of 1 and leaves the opacity alone.
  const int number = ++fadesStarted[sprite.Get()];
  After(animation.timeLength + kSnapDelay, [this, sprite, opacity, number] {
    if (sprite && fadesStarted[sprite.Get()] == number) sprite->color.a = opacity;
  });
}

void CustomAnimationObject::StartTranslation(const AnimationType& animation) {
  isTranslating = true;
  startingTranslatePosition = node->Position();
  const bool comesIn = animation.translateType == TranslateType::TranslateIn;
  finalPosition = Between(startingTranslatePosition, animation.translateOffset, comesIn, 1);
  // finalPosition is shared, so the timer of an earlier move would put the node at the new end too
  // soon.
  Cancel(&CustomAnimationObject::FinishTranslating);
  After(animation.timeLength + kSnapDelay, &CustomAnimationObject::FinishTranslating);
}

void CustomAnimationObject::OnFrame() {
  if (!isAnimating) return;
  // Shown before the clock moves: with a length of 1 and frames of 0.3 seconds the poses are those
  // at 0, 0.3, 0.6 and 0.9, and the step to 1.2 ends the animation.
  Show(animations[currentAnimation]);
  Advance(animations[currentAnimation], Started::ByRequest);
}

void CustomAnimationObject::Show(const AnimationType& animation) {
  // A length of zero counts as finished, which also avoids a division by zero.
  const float time = animation.timeLength > 0 ? currentAnimationTime / animation.timeLength : 1;
  if (isFading && animation.spriteRenderer) {
    const float progress = Eased(animation.typeOfFade, time);
    const float shown = animation.fadeType == FadeType::FadeIn ? progress : 1 - progress;
    fadeColor.a = Lerp(animation.minMaxOpacity.x, animation.minMaxOpacity.y, shown);
    animation.spriteRenderer->color = fadeColor;
  }
  if (isTranslating) {
    node->SetPosition(Between(startingTranslatePosition, animation.translateOffset,
                              animation.translateType == TranslateType::TranslateIn,
                              Eased(animation.typeOfTranslate, time)));
  }
  if (isScaling) {
    node->SetLocalScale(Between(startingScaleValue, animation.offsetScale,
                                animation.scaleType == ScaleType::ScaleIn,
                                Eased(animation.typeOfScale, time)));
  }
  if (isRotating) ShowRotation(animation, Eased(animation.typeOfRotation, time));
}

void CustomAnimationObject::ShowRotation(const AnimationType& animation, float progress) {
  node->SetLocalEuler(Between(startingRotationValue, animation.offsetRotation,
                              animation.rotationType == RotationType::RotateIn, progress));
}

// A follow-up waits a frame for its own follow-up, or a loop of short ones would never return.
void CustomAnimationObject::Advance(const AnimationType& animation, Started started) {
  currentAnimationTime += DeltaTime();
  if (currentAnimationTime < animation.timeLength) return;
  // The clock stays past the end, so the next OnFrame, which passes ByRequest, gets through here
  // and starts the follow-up.
  if (animation.playAnimationAfter && started == Started::ByChain) return;
  // Turning has no timer for its end value, so the exact end is set here.
  if (isRotating) ShowRotation(animation, 1);
  // Cleared before the follow-up starts, because StartAnimation switches on the parts it uses but
  // switches none off.
  isAnimating = isFading = isTranslating = isScaling = isRotating = false;
  if (animation.playAnimationAfter) StartAnimation(animation.animationAfterIndex, Started::ByChain);
}

// The event is taken by value, so the routine keeps its own copy across the wait; a reference
// could outlive the list entry.
Routine CustomAnimationObject::WaitAndTriggerEvent(AnimationEventInTime event) {
  co_await Seconds(event.delay);
  event.eventToFire();
}

void AnimationsController::Describe(Type<AnimationsController>& type) {
  type.Fields(FIELD(animationsEvent)).Operations(OPERATION(InvokeAnimation));
}

}  // namespace game::level
