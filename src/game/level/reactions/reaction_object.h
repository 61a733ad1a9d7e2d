#pragma once

#include "engine/graphics/renderer.h"
#include "game/level/actions/action_to_perform.h"
#include "game/level/events/pz_event.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/shell/sound/sound_manager.h"

namespace engine {
class Skeleton;
}

namespace game::level {

// How a node answers reaction ids. It listens even while it is inactive.
class ReactionObject : public Component {
 public:
  using CompletionType = level::CompletionType;
  NESTED_ENUM(ReactionType, Toggle, Animation, Event, CustomAnimation, PlaySound, SendMessage,
              BlockClick, CustomAction, SpineAnimation, CloseZoomZone, PzEvent, StopSound,
              BlockCloseZoomZone);

  // One effect of one reaction id. Its `reactionType` decides which other fields count.
  struct ReactionEvent : shell::ReactionSound {
    struct RandomSpineSound {
      static void Describe(Type<RandomSpineSound>& type);

      shell::SoundItem randomSoundItem{};
      float randomDelay = 0;  // seconds after the animation starts
    };

    static void Describe(Type<ReactionEvent>& type);

    std::string reactionId;
    CompletionType completionType = CompletionType::Normal;
    ReactionType reactionType = ReactionType::Toggle;
    float delay = 0;  // seconds
    bool isLevelDependant = false;
    std::string levelName;

    // Toggle
    bool toogleSelf = true;
    Ref<Node> objectToToggle;
    // Animation; a Bool parameter is inverted
    AnimationToPerform::AnimParameterType parameterType{};
    std::string parameterName;
    std::string parameterValue;
    // Event
    Callbacks multiEvent;
    // SendMessage
    std::string scriptName;
    std::string functionName;
    // BlockClick and BlockCloseZoomZone
    float blockClickFor = 1;  // seconds
    // CloseZoomZone
    bool closeAllZoomZones = false;
    bool disableZoomZone = false;
    // PzEvent, which has its own delay
    level::PzEvent pzEvent;

    // SpineAnimation
    bool spineAnimationOnThisObject = true;
    Ref<Skeleton> objectWithSpineAnimation;
    std::string animationName;
    std::string skinName;
    bool loop = false;
    bool playOnAwake = false;
    bool playRandomAnimations = false;
    bool playRandomSpineSound = false;
    List<RandomSpineSound> randomSpineSounds;  // by the index of the animation
    List<std::string> randomAnimationNames;
    bool fadeIn = false;
    bool disableAfterFadeOut = false;
    float fadeOutAfter = 0;
    float fadeSpeed = 0.03f;
    float startFromFrame = 0;
    float timeScale = 1;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // For authors' tools; the game reads none of these.
    bool folded = false;
    level::CustomAction customAction;
    Json animationClip;
    float animationSpeed = 1;
    float secounds = 0;
  };

  static void Describe(Type<ReactionObject>& type);

  void InitializeListeners();
  void PlayHint(const std::string& reactionId, CompletionType completionType);
  // The seconds until this component's records for the id have played.
  float CalculateDelay(const std::string& reactionId) const;
  bool HasReactionWithID(const std::string& id) const;
  void AddReactionEvent() { reactionEvents.emplace_back().folded = true; }

  std::string spineAnimationName;  // the one started last
  List<ReactionEvent> reactionEvents;

 private:
  bool CanPlay(const ReactionEvent& record) const;
  static Routine PerformLater(Ref<ReactionObject> owner, ReactionEvent record);
  void Perform(const ReactionEvent& record);
  void Toggle(const ReactionEvent& record) const;
  void PlayCustomAnimation(const ReactionEvent& record) const;
  void PlaySkeleton(const ReactionEvent& record);

  Ref<Skeleton> SkeletonFor(const ReactionEvent& record) const;
  float PlayTime(const ReactionEvent& record) const;
  float SkeletonTime(const ReactionEvent& record) const;
};

}  // namespace game::level
