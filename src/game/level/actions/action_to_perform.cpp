/*
 * Registers the fields of the action types and passes an action on to the performer that its
 * `type` names. ActionToPerform holds the performers side by side, so the data of the unused ones
 * is simply ignored. PerformAction calls at most one of them and hands the reaction id to those
 * that take it.
 */
#include "game/level/actions/action_to_perform.h"

namespace game::level {

void ToggleToPerform::Describe(Type<ToggleToPerform>& type) { type.Fields(FIELD(objectToToggle)); }

void SendMessageToPerform::Describe(Type<SendMessageToPerform>& type) {
  type.Fields(FIELD(objectToSendTo), FIELD(messageToSend));
}

void SendMessageToPerform::PerformSend() const {
  // Looked up at each call, so no reference to the node is kept. A missing node is passed over
  // silently, while one that does not take the message is logged.
  const auto receiver = World::Current().FindNamed(objectToSendTo);
  if (receiver && !receiver->Send(messageToSend)) {
    LogError("{} has no receiver for the message \"{}\"", objectToSendTo, messageToSend);
  }
}

void SoundToPerform::Describe(Type<SoundToPerform>& type) {
  type.Fields(FIELD(soundItem), FIELD(delay));
}

void BlockClickToPerform::Describe(Type<BlockClickToPerform>& type) {
  type.Fields(FIELD(blockDuration));
}

void CustomAction::Describe(Type<CustomAction>& type) { type.Fields(FIELD(targetObject)); }

void ActionToPerform::Describe(Type<ActionToPerform>& type) {
  type.Fields(FIELD(type), FIELD(reactionId), FIELD(animationToPerform), FIELD(toggleToPerform),
              FIELD(eventToPerform), FIELD(messageToPerform), FIELD(soundToPerform),
              FIELD(blockClickToPerform), FIELD(customActionToPerform),
              FIELD(customAnimationToPerform));
}

void ActionToPerform::PerformAction() const {
  switch (type) {
    case ActionToPerformTypes::ToggleObject:
      return toggleToPerform.PerformToggle(reactionId);
    case ActionToPerformTypes::ExecuteEvent:
      return eventToPerform.PerformEvent(reactionId);
    case ActionToPerformTypes::SendMessage:
      return messageToPerform.PerformSend();
    case ActionToPerformTypes::PlaySound:
      return soundToPerform.PerformSound();
    case ActionToPerformTypes::BlockClick:
      return blockClickToPerform.PerformBlock();
    case ActionToPerformTypes::CustomAnimation:
      return customAnimationToPerform.PerformAnimation(reactionId);
    // These two kinds end here without calling a performer; naming them keeps them from the throw
    // below.
    case ActionToPerformTypes::PlayAnimation:
    case ActionToPerformTypes::CustomAction:
      return;
  }
  // Each case returns, so only a number outside the enumeration gets here, such as -1 from a cast.
  throw Fault(fmt::format("the action type {} is out of range", static_cast<int>(type)));
}

}  // namespace game::level
