#pragma once

#include "game/prelude.h"

namespace game::level {

// No event feeds OpenZoomZone: it is the hint hand's way of pointing at a close-up.
ENUM(ConditionEvent, Clicked, Collected, Selected, Deselected, DroppedOn, StayInTime, StayOnMove,
     CompleteMiniGame, CompleteKeypad, OpenZoomZone, Shaken, MiniGameSkipped);

// Something that the player did to one named object, or with one to another.
struct Interaction {
  ConditionEvent kind;
  std::string name;
  std::optional<std::string> target = {};
};

// Waits for interactions of one kind with named objects.
struct TaskCondition {
  static void Describe(Type<TaskCondition>& type);

  // None of these three looks at `completed`. Each says whether the interaction matched.
  bool CheckCondition(const Interaction& interaction) const;
  bool CheckAndExecuteCondition(const Interaction& interaction);
  bool CheckAndUndoneCondition(const Interaction& interaction);
  void ExecuteNormalActions();
  void ExecuteUndoneActions();

  bool completed = false;
  ConditionEvent conditionEvent = ConditionEvent::Collected;
  List<std::string> interactableNames{""};  // the object, then what it is dropped or held on
  std::string reactionID;
  int amount = 1;  // matches still needed
  bool canBeUnfinished = false;
  bool showPointerHint = true;
  bool cameraZoomOnHint = true;
  bool forceZoom = false;
  bool repeatHint = false;

  int authoredAmount = 1;
};

}  // namespace game::level
