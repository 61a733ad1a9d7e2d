#pragma once

#include "game/prelude.h"
#include "game/shell/sound/sound_item.h"

namespace game::level {

// The performers of an ActionToPerform. Only the message acts: reactions do the work of the others.

struct AnimationToPerform {
  NESTED_ENUM(AnimParameterType, Trigger, Bool, Integer, Float);

  static void Describe(Type<AnimationToPerform>&) {}
  void PerformAnimation(std::string_view /*reactionId*/) const {}
};

struct ToggleToPerform {
  static void Describe(Type<ToggleToPerform>& type);
  void PerformToggle(std::string_view /*reactionId*/) const {}

  std::string objectToToggle;
};

struct EventToPerform {
  static void Describe(Type<EventToPerform>&) {}
  void PerformEvent(std::string_view /*reactionId*/) const {}
};

struct SendMessageToPerform {
  static void Describe(Type<SendMessageToPerform>& type);
  // Calls the operation on the active node of that name, if there is one.
  void PerformSend() const;

  std::string objectToSendTo;
  std::string messageToSend;
};

struct SoundToPerform {
  static void Describe(Type<SoundToPerform>& type);
  void PerformSound() const {}

  shell::SoundItem soundItem{};
  float delay = 0;
};

struct BlockClickToPerform {
  static void Describe(Type<BlockClickToPerform>& type);
  void PerformBlock() const {}

  float blockDuration = 0;
};

struct CustomAction {
  static void Describe(Type<CustomAction>& type);

  Ref<Node> targetObject;
};

struct CustomAnimation {
  static void Describe(Type<CustomAnimation>&) {}
  void PerformAnimation(std::string_view /*reactionId*/) const {}
};

// Something to do, as content describes it; `type` picks the performer.
struct ActionToPerform {
  NESTED_ENUM(ActionToPerformTypes, ToggleObject, PlayAnimation, ExecuteEvent, SendMessage,
              PlaySound, BlockClick, CustomAction, CustomAnimation);

  static void Describe(Type<ActionToPerform>& type);
  void PerformAction() const;

  ActionToPerformTypes type = ActionToPerformTypes::ToggleObject;
  std::string reactionId;
  AnimationToPerform animationToPerform;
  ToggleToPerform toggleToPerform;
  EventToPerform eventToPerform;
  SendMessageToPerform messageToPerform;
  SoundToPerform soundToPerform;
  BlockClickToPerform blockClickToPerform;
  CustomAction customActionToPerform;
  CustomAnimation customAnimationToPerform;
};

}  // namespace game::level
