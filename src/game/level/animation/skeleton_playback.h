#pragma once

#include "engine/graphics/renderer.h"
#include "game/prelude.h"

namespace engine {
class Skeleton;
}

// What the game adds to the engine's skeletons.
namespace game::level {

// How to play one animation of a skeleton.
struct SkeletonPlayback {
  bool fadeIn = false;
  float fadeSpeed = 0;       // opacity per frame
  float fadeOutAfter = 0;    // seconds; 0: never
  float startFromFrame = 0;  // at 30 frames a second
  bool disableAfterFadeOut = false;
  bool loop = false;
  bool playOnAwake = false;
  std::string animationName;
  std::string skinName;
  MaskInteraction mask = MaskInteraction::None;
  float timeScale = 1;
};

// Activates the skeleton's node and starts the animation afresh.
void PlayCustomSpineAnimation(Skeleton& skeleton, const SkeletonPlayback& playback);
void StartFromFrame(Skeleton& skeleton, float frame);
// Seconds. An unknown animation is a logged error, and counts as 2 seconds.
float AnimationLenght(const Skeleton& skeleton, std::string_view animationName);
float CurrentAnimationLenght(const Skeleton& skeleton);

// Lets content call the above on a skeleton.
void RegisterSkeletonPlayback(Registry& registry);

}  // namespace game::level
