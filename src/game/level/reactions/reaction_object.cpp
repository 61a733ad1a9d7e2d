/*
 * Plays the reactions set up on a node when the bus raises their id. PlayHint picks the records
 * that match, PerformLater waits out their delay, and Perform carries out the effect according to
 * the record's type. Beside that path, CalculateDelay estimates how long the reactions to an id
 * will take, which the bus uses to time the next hint. A new reaction type thus needs a look at
 * CanPlay, Perform and PlayTime together.
 */
#include "game/level/reactions/reaction_object.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "game/level/animation/custom_animation_object.h"
#include "game/level/animation/skeleton_playback.h"
#include "game/level/input/input_manager.h"
#include "game/level/progress/single_level.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::level {
namespace {

using shell::SoundManager;
using ReactionEvent = ReactionObject::ReactionEvent;

constexpr float kAnimatorSeconds = 2;  // an estimate: a parameter does not say which clip will play

// A record tied to a level does not play while no level is set.
bool FitsCurrentLevel(const ReactionEvent& record) {
  if (!record.isLevelDependant) return true;
  const Ref<SingleLevel> level = SingleLevelController::instance->level;
  return level && level->levelName == record.levelName;
}

void SetParameter(Animator& animator, const ReactionEvent& record) {
  using Kind = AnimationToPerform::AnimParameterType;
  const std::string& name = record.parameterName;
  if (record.parameterType == Kind::Trigger) return animator.SetTrigger(name);
  // A Bool parameter is flipped from its present value, and parameterValue is not looked at.
  if (record.parameterType == Kind::Bool) return animator.SetBool(name, !animator.GetBool(name));
  if (record.parameterType == Kind::Integer) {
    // Text that is no number falls through to the error below and leaves the animator as it was.
    if (const auto value = ParseInt(record.parameterValue))
      return animator.SetInteger(name, *value);
  } else if (const auto value = ParseFloat(record.parameterValue)) {
    return animator.SetFloat(name, *value);
  }
  LogError("\"{}\" is no value for the parameter {}", record.parameterValue, name);
}

void CloseZoomZones(const ReactionEvent& record) {
  if (record.closeAllZoomZones) {
    ZoomZoneController::instance->CloseAllZoomZones(nullptr, !record.disableZoomZone, true);
  } else {
    ZoomZoneController::instance->CloseLastZoomZone(!record.disableZoomZone);
  }
}

// The name is passed separately because a random choice may have replaced the record's own.
SkeletonPlayback PlaybackOf(const ReactionEvent& record, const std::string& animationName) {
  return {.fadeIn = record.fadeIn,
          .fadeSpeed = record.fadeSpeed,
          .fadeOutAfter = record.fadeOutAfter,
          .startFromFrame = record.startFromFrame,
          .disableAfterFadeOut = record.disableAfterFadeOut,
          .loop = record.loop,
          .playOnAwake = record.playOnAwake,
          .animationName = animationName,
          .skinName = record.skinName,
          .mask = record.maskInteraction,
          .timeScale = record.timeScale};
}

// Several animations may answer to one id, and the longest decides; 0 if none does.
float LongestAnimation(const CustomAnimationObject& object, const std::string& reactionId) {
  float longest = 0;
  for (const auto& animation : object.animations) {
    if (animation.reactionId == reactionId) longest = std::max(longest, animation.timeLength);
  }
  return longest;
}

}  // namespace

void ReactionEvent::RandomSpineSound::Describe(Type<RandomSpineSound>& type) {
  type.Fields(FIELD(randomSoundItem), FIELD(randomDelay)).Shorthand("randomSoundItem");
}

void ReactionEvent::Describe(Type<ReactionEvent>& type) {
  type.Base<ReactionSound>()
      .Fields(FIELD(reactionId), FIELD(completionType), FIELD(reactionType), FIELD(delay),
              FIELD(isLevelDependant), FIELD(levelName), FIELD(toogleSelf), FIELD(objectToToggle),
              FIELD(parameterType), FIELD(parameterName), FIELD(parameterValue), FIELD(multiEvent),
              FIELD(scriptName), FIELD(functionName), FIELD(blockClickFor),
              FIELD(closeAllZoomZones), FIELD(disableZoomZone), FIELD(pzEvent))
      .Fields(FIELD(spineAnimationOnThisObject), FIELD(objectWithSpineAnimation),
              FIELD(animationName), FIELD(skinName), FIELD(loop), FIELD(playOnAwake),
              FIELD(playRandomAnimations), FIELD(playRandomSpineSound), FIELD(randomSpineSounds),
              FIELD(randomAnimationNames), FIELD(fadeIn), FIELD(disableAfterFadeOut),
              FIELD(fadeOutAfter), FIELD(fadeSpeed), FIELD(startFromFrame), FIELD(timeScale),
              FIELD(maskInteraction))
      .Fields(FIELD(folded), FIELD(customAction), FIELD(animationClip), FIELD(animationSpeed),
              FIELD(secounds))
      .Shorthand("reactionId")
      .Expects([](const ReactionEvent& self, Expectations& expect) {
        // Declares the id as listened for, so the lint can match it with those that raise it.
        expect.Uses(kReactionIds, self.reactionId);
        const ReactionType kind = self.reactionType;
        // The sound is declared just for the types that use it; a soundItem left on a record of
        // another type is not.
        if (kind == ReactionType::PlaySound || kind == ReactionType::StopSound) {
          shell::Plays(expect, self.soundItem);
        }
        if (kind == ReactionType::SpineAnimation && self.playRandomSpineSound) {
          for (const auto& sound : self.randomSpineSounds)
            shell::Plays(expect, sound.randomSoundItem);
        }
      });
}

void ReactionObject::Describe(Type<ReactionObject>& type) {
  type.Fields(FIELD(spineAnimationName), FIELD(reactionEvents))
      .Operations(OPERATION(InitializeListeners),
                  OPERATION(PlayHint).Expecting([](const List<Value>& with, Expectations& expect) {
                    // Content may call PlayHint directly. Its first argument then counts as a
                    // raised id, provided that it is text.
                    if (const auto* id = with.empty() ? nullptr : with[0].Get<std::string>()) {
                      expect.Offers(kReactionIds, *id);
                    }
                  }),
                  OPERATION_AS("PlaySound", [](ReactionObject&, std::string) {}));
}

// Needs the bus to exist, and until it has run this component hears nothing.
void ReactionObject::InitializeListeners() {
  ReactionController::instance->hint.Add(this, &ReactionObject::PlayHint);
}

// Looks at the id alone, whatever the completion type, unlike PlayHint.
bool ReactionObject::HasReactionWithID(const std::string& id) const {
  return reactionEvents.Any([&](const ReactionEvent& record) { return record.reactionId == id; });
}

void ReactionObject::PlayHint(const std::string& reactionId, CompletionType completionType) {
  // By index: a puzzle event may fire at once, and call back into this component.
  for (int i = 0; i < reactionEvents.Count(); ++i) {
    const ReactionEvent& record = reactionEvents[i];
    // Both must match, so a record for Undone stays silent when the step is done.
    if (record.reactionId != reactionId || record.completionType != completionType) continue;
    // Both are checked when the id is raised, not again after the delay.
    if (FitsCurrentLevel(record) && CanPlay(record)) {
      // On the bus, so that the effect still comes when this node is deactivated meanwhile.
      ReactionController::instance->Start(PerformLater(this, record));
    }
  }
}

// Turns away what Perform could not carry out: Perform and PlaySkeleton use the animator and the
// skeleton without a test of their own.
bool ReactionObject::CanPlay(const ReactionEvent& record) const {
  if (record.reactionType == ReactionType::Animation) {
    const Ref<Animator> animator = node->Get<Animator>();
    if (animator && animator->Controller()) return true;
    Log("animator {}je null {}", animator ? "controller " : "", node->name);
  } else if (record.reactionType == ReactionType::SpineAnimation) {
    if (SkeletonFor(record)) return true;
    LogError("{}", record.spineAnimationOnThisObject ? "Can't find spine animation on this object"
                                                     : "Object with spine animation is empty");
  } else if (record.reactionType == ReactionType::CustomAction) {
    LogError("This hint type doesn't exist");
  } else {
    return true;
  }
  return false;
}

// Takes both arguments by value because a coroutine outlives the call: a reference to the record
// could dangle by the time the wait is over.
Routine ReactionObject::PerformLater(Ref<ReactionObject> owner, ReactionEvent record) {
  if (record.reactionType == ReactionType::PzEvent) {
    // Puzzle events wait by their own delayTime, counted in frames. At 0.02 s a frame, 0.05 s
    // takes three frames; at 0 the event fires without waiting for one.
    for (float t = 0; t < record.pzEvent.delayTime;) {
      t += DeltaTime();
      co_await NextFrame();
    }
  } else {
    co_await Seconds(record.delay);
  }
  // The effects of a level that is gone must not reach into the next one.
  if (owner) owner->Perform(record);
}

void ReactionObject::Perform(const ReactionEvent& record) {
  // Without a default case, a compiler can warn when a new type is not handled here.
  switch (record.reactionType) {
    case ReactionType::Toggle:
      return Toggle(record);
    case ReactionType::Animation:
      return SetParameter(*node->Get<Animator>(), record);
    case ReactionType::Event:
      return record.multiEvent();
    case ReactionType::CustomAnimation:
      return PlayCustomAnimation(record);
    case ReactionType::PlaySound:
      return SoundManager::instance->PlayReactionSound(record);
    case ReactionType::StopSound:
      return SoundManager::instance->StopReactionSound(record);
    case ReactionType::SendMessage:
      return SendMessageToPerform{record.scriptName, record.functionName}.PerformSend();
    case ReactionType::BlockClick:
      return InputManager::instance->DisableInputsForDuration(record.blockClickFor);
    case ReactionType::SpineAnimation:
      return PlaySkeleton(record);
    case ReactionType::CloseZoomZone:
      return CloseZoomZones(record);
    case ReactionType::BlockCloseZoomZone:
      return ZoomZoneController::instance->DisableCloseZoomZoneForDuration(record.blockClickFor);
    case ReactionType::PzEvent:
      return record.pzEvent.Fire();
    case ReactionType::CustomAction:
      // Not reached through PlayHint, as CanPlay refuses this type.
      return;
  }
}

void ReactionObject::Toggle(const ReactionEvent& record) const {
  const Ref<Node> target = record.toogleSelf ? node : record.objectToToggle;
  if (!target) return LogError("Reaction object to toggle is empty!");
  // Flips whatever state the node has now, so raising the id twice restores it.
  target->SetActive(!target->IsActive());
}

void ReactionObject::PlayCustomAnimation(const ReactionEvent& record) const {
  const auto animation = node->Get<CustomAnimationObject>();
  if (!animation) return LogError("Missing CustomAnimationObject on {}", node->name);
  // Passes the id on, so the animation is found by the same id that raised this record.
  animation->PlayCustomAnimation(record.reactionId);
}

void ReactionObject::PlaySkeleton(const ReactionEvent& record) {
  const List<std::string>& names = record.randomAnimationNames;
  // The choice of -1 stands for no random pick; it is no valid index, so no random sound follows
  // below either.
  const int choice = record.playRandomAnimations ? Random().Below(names.Count()) : -1;
  // Kept in the component's field, which therefore names the animation played last.
  spineAnimationName = record.playRandomAnimations ? names[choice] : record.animationName;
  PlayCustomSpineAnimation(*SkeletonFor(record), PlaybackOf(record, spineAnimationName));
  // Sounds are paired with animations by position: choice 2 with just two sounds listed plays
  // none.
  if (record.playRandomSpineSound && record.randomSpineSounds.HasIndex(choice)) {
    const auto& sound = record.randomSpineSounds[choice];
    // The sound is copied into the callback, since the record may be gone when the delay ends.
    After(sound.randomDelay, [item = sound.randomSoundItem] { shell::PlaySound(item); });
  }
}

// Null when there is no such skeleton. CanPlay, PlaySkeleton and SkeletonTime all ask here, so
// that they agree on which one is meant.
Ref<Skeleton> ReactionObject::SkeletonFor(const ReactionEvent& record) const {
  return record.spineAnimationOnThisObject ? node->Get<Skeleton>()
                                           : record.objectWithSpineAnimation;
}

float ReactionObject::CalculateDelay(const std::string& reactionId) const {
  float longest = 0;
  for (const ReactionEvent& record : reactionEvents) {
    // The reactions to one id run side by side, so the longest counts and not the sum: 1 s + 2 s
    // beside 0.5 s + 4 s gives 4.5 s. The completion type and the level are not considered.
    if (record.reactionId == reactionId) longest = std::max(longest, PlayTime(record));
  }
  return longest;
}

// The delay plus an estimate of the effect's length. Types not listed below count for their delay
// alone.
float ReactionObject::PlayTime(const ReactionEvent& record) const {
  const float delay = record.delay;
  switch (record.reactionType) {
    case ReactionType::Animation:
      return delay + kAnimatorSeconds;
    case ReactionType::BlockClick:
      return delay + record.blockClickFor;
    case ReactionType::SpineAnimation:
      return delay + SkeletonTime(record);
    case ReactionType::CustomAnimation: {
      const auto object = node->Get<CustomAnimationObject>();
      // Without the component nothing will play, so not even the delay is counted.
      return object ? delay + LongestAnimation(*object, record.reactionId) : 0;
    }
    case ReactionType::PlaySound: {
      const auto sounds = SoundManager::instance;
      // Without a sound manager the length is unknown, and the delay alone is used.
      return delay + (sounds ? sounds->GetSoundLength(record.soundItem) : 0);
    }
    default:
      return delay;
  }
}

float ReactionObject::SkeletonTime(const ReactionEvent& record) const {
  const Ref<Skeleton> skeleton = SkeletonFor(record);
  // The random pick is not made until PlaySkeleton runs, so the first name stands in for whichever
  // will be chosen.
  const List<std::string> names = record.playRandomAnimations
                                      ? record.randomAnimationNames
                                      : List<std::string>{record.animationName};
  // A frozen animation never ends, and waiting for it would put off every later hint.
  if (!skeleton || names.empty() || names[0].empty() || record.timeScale == 0) return 0;
  // Played faster, it ends sooner: 3 s at a timeScale of 1.5 takes 2 s.
  return AnimationLenght(*skeleton, names[0]) / record.timeScale;
}

}  // namespace game::level
