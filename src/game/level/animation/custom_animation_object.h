#pragma once

#include <map>

#include "engine/animation/ease.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game::level {

// Fades, moves, scales and turns its node when a reaction asks, without an animator. An "In" part
// comes from the offset to where the node is; an "Out" part goes from there to the offset.
class CustomAnimationObject : public Component {
 public:
  NESTED_ENUM(FadeType, None, FadeIn, FadeOut);
  NESTED_ENUM(TranslateType, None, TranslateIn, TranslateOut);
  NESTED_ENUM(ScaleType, None, ScaleIn, ScaleOut);
  NESTED_ENUM(RotationType, None, RotateIn, RotateOut);

  struct AnimationEventInTime {
    static void Describe(Type<AnimationEventInTime>& type);

    float delay = 0;  // seconds after the start
    Callbacks eventToFire;
  };

  struct AnimationType {
    static void Describe(Type<AnimationType>& type);

    float timeLength = 1;  // seconds
    std::string reactionId;
    FadeType fadeType = FadeType::None;
    Ease typeOfFade = Ease::EaseInCubic;
    Ref<Sprite> spriteRenderer;
    Vec2 minMaxOpacity{0, 1};
    TranslateType translateType = TranslateType::None;
    Ease typeOfTranslate = Ease::EaseInCubic;
    Vec3 translateOffset;  // in the world
    ScaleType scaleType = ScaleType::None;
    Ease typeOfScale = Ease::EaseInCubic;
    Vec3 offsetScale;
    RotationType rotationType = RotationType::None;
    Ease typeOfRotation = Ease::EaseInCubic;
    Vec3 offsetRotation;  // degrees
    bool playAnimationAfter = false;
    int animationAfterIndex = 0;
    bool enableEvents = false;
    List<AnimationEventInTime> listOfEventsInTime;
  };

  static void Describe(Type<CustomAnimationObject>& type);

  // Starts every animation of that reaction id; the last one becomes the current one.
  void PlayCustomAnimation(std::string_view reaction);

  List<AnimationType> animations;
  bool isAnimating = false;

 private:
  enum class Started { ByRequest, ByChain };

  void OnFrame() override;
  void StartAnimation(int index, Started started);
  void StartFade(const AnimationType& animation);
  void StartTranslation(const AnimationType& animation);
  void Show(const AnimationType& animation);
  void ShowRotation(const AnimationType& animation, float progress);
  void Advance(const AnimationType& animation, Started started);
  void FinishTranslating() { node->SetPosition(finalPosition); }
  Routine WaitAndTriggerEvent(AnimationEventInTime event);

  int currentAnimation = 0;
  float currentAnimationTime = 0;
  bool isFading = false;
  bool isTranslating = false;
  bool isScaling = false;
  bool isRotating = false;
  Color fadeColor;
  Vec3 startingTranslatePosition;
  Vec3 finalPosition;
  Vec3 startingScaleValue;
  Vec3 startingRotationValue;
  std::map<const Sprite*, int> fadesStarted;  // only a sprite's latest fade may set its end value
};

// Passes a name on to whatever the scene has bound to it.
class AnimationsController : public Component {
 public:
  using MyAnimationsEvent = CallbackList<std::string>;

  static void Describe(Type<AnimationsController>& type);

  void InvokeAnimation(std::string animator) { animationsEvent(std::move(animator)); }

  static inline Ref<AnimationsController> instance;

 private:
  void OnCreate() override { instance = this; }

  MyAnimationsEvent animationsEvent;
};

}  // namespace game::level
