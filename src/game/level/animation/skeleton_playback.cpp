/*
 * Plays one animation on a skeleton with optional fades, and can start it at a given frame.
 * PlayCustomSpineAnimation copies the settings onto the skeleton, lets StartFromFrame set the
 * track from them, and leaves the fades to routines that run on the skeleton itself.
 */
#include "game/level/animation/skeleton_playback.h"

#include "engine/animation/skeleton.h"

namespace game::level {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr float kUnknownAnimationSeconds = 2;

Routine FadeIn(Ref<Skeleton> skeleton, float fadeSpeed) {
  // Needs a fadeSpeed above 0, since only full opacity ends the loop. The step is per frame, not
  // per second: 0.25 takes 4 frames.
  for (skeleton->color.a = 0; skeleton->color.a < 1;) {
    skeleton->color.a = Clamp01(skeleton->color.a + fadeSpeed);
    co_await NextFrame();
  }
}

Routine FadeOut(Ref<Skeleton> skeleton, float fadeAfter, float fadeSpeed, bool disableAfter) {
  co_await Seconds(fadeAfter);
  while (skeleton->color.a > 0) {
    skeleton->color.a = Clamp01(skeleton->color.a - fadeSpeed);
    co_await NextFrame();
  }
  if (disableAfter) skeleton->node->SetActive(false);
}

void PlayWithArguments(Skeleton& skeleton, bool fadeIn, float fadeSpeed, float fadeOutAfter,
                       float startFromFrame, bool disableAfterFadeOut, bool loop, bool playOnAwake,
                       std::string animationName, std::string skinName, MaskInteraction mask,
                       float timeScale) {
  // The braces fill SkeletonPlayback by position, so a change to the order of its fields must be
  // made here too.
  PlayCustomSpineAnimation(
      skeleton, {fadeIn, fadeSpeed, fadeOutAfter, startFromFrame, disableAfterFadeOut, loop,
                 playOnAwake, animationName, skinName, mask, timeScale});
}

}  // namespace

void PlayCustomSpineAnimation(Skeleton& skeleton, const SkeletonPlayback& playback) {
  skeleton.ClearTracks();
  skeleton.node->SetActive(true);
  skeleton.timeScale = playback.timeScale;
  skeleton.maskInteraction = playback.mask;
  skeleton.animationName = playback.animationName;
  skeleton.skin = playback.skinName;
  skeleton.loop = playback.loop;
  skeleton.autoPlay = playback.playOnAwake;
  // Reads animationName and loop, so it comes after they are set. It also makes the skeleton
  // opaque, so it comes before FadeIn sets the opacity to 0.
  StartFromFrame(skeleton, playback.startFromFrame);
  if (playback.fadeIn) skeleton.Start(FadeIn(&skeleton, playback.fadeSpeed));
  if (playback.fadeOutAfter > 0) {
    skeleton.Start(FadeOut(&skeleton, playback.fadeOutAfter, playback.fadeSpeed,
                           playback.disableAfterFadeOut));
  }
  skeleton.ApplyTracks();
}

void StartFromFrame(Skeleton& skeleton, float frame) {
  skeleton.color.a = 1;
  // An unknown name starts no track, though the opacity has already been reset.
  if (!skeleton.AnimationLength(skeleton.animationName)) return;
  // Frames become seconds: frame 45 starts 1.5 seconds in.
  skeleton.SetAnimation(0, skeleton.animationName, skeleton.loop, frame / kFramesPerSecond);
}

float AnimationLenght(const Skeleton& skeleton, std::string_view animationName) {
  if (const auto length = skeleton.AnimationLength(animationName)) return *length;
  LogError("Greska, ne moze da nadje spine anim, vracam duzinu 2sek");
  return kUnknownAnimationSeconds;
}

float CurrentAnimationLenght(const Skeleton& skeleton) {
  return AnimationLenght(skeleton, skeleton.animationName);
}

void RegisterSkeletonPlayback(Registry& registry) {
  registry.AddExtension("PlayCustomSpineAnimation", PlayWithArguments);
  registry.AddExtension("StartFromFrame", StartFromFrame);
}

}  // namespace game::level
