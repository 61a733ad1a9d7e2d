#pragma once

#include "game/level/tasks/task_condition.h"

namespace game::level {

class InteractableObject;
class InventoryObjectCollection;
class SingleLevel;

// Turns what the player does into progress on the level's tasks.
class SingleLevelController : public Component {
 public:
  static void Describe(Type<SingleLevelController>& type);

  void Setup();
  void ResetLevelStats();
  // Lets tasks and collections follow their conditions, raising their reactions.
  void RefreshTaskCollection();

  // Gives an interaction to the first open condition that waits for it, or else undoes the first
  // completed one that allows it. Says whether one took it.
  bool CheckAndExecuteCondition(const Interaction& interaction);
  // Whether a condition in play would take it.
  bool CheckCondition(const Interaction& interaction);
  bool IsDropGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  bool CollectibleClickPossible(Ref<InteractableObject> object);
  void ResetCameraPosition();

  // Whether every step that waits for this board or keypad has been made needless by another.
  bool IsMadeNeedless(std::string_view minigame) const;
  // Whether a step still to do is done in this close-up, or in one that is reached through it.
  bool IsZoneNeeded(std::string_view zoneId) const;
  // Whether every step that names this thing is done, at least one of them made needless by
  // another.
  bool IsThingMadeNeedless(std::string_view name) const;

  static inline Ref<SingleLevelController> instance;
  static inline Ref<SingleLevel> staticLevel;
  // The last match was with a non-flow condition, so the item involved is not used up.
  static inline PerWorld<bool> isCurrentConditionNonFlow{false};

  Ref<SingleLevel> level;
  Vec3 disabledPositionOffset{100, 100, 0};
  Ref<InventoryObjectCollection> selectedInventoryItem;

 private:
  Ref<InteractableObject> clickTaken;  // the last click was taken by a step
  void OnCreate() override { instance = this; }
  void OnStart() override;

  bool Offer(ConditionEvent kind, Ref<InteractableObject> object);
  void OfferPair(ConditionEvent kind, Ref<InteractableObject> object, Ref<InteractableObject> spot);
  void InteractableClicked(Ref<InteractableObject> object);
  void InteractableCollected(Ref<InteractableObject> object);
  void InteractableDropped(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  void DropIsGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  void MinigameCompleted(Ref<InteractableObject> object);
  void KeypadCompleted(Ref<InteractableObject> object);
  void InteractableStayingInTime(Ref<InteractableObject> object, Ref<InteractableObject> spot);
  void InteractableStayingOnMove(Ref<InteractableObject> object, Ref<InteractableObject> spot);
  void InventoryDragStarted(Ref<InventoryObjectCollection> item);
  void InventorySelect(Ref<InventoryObjectCollection> item);
  void ObjectShaken(Ref<InteractableObject> object);
  void MinigameSkipped(Ref<InteractableObject> object);

  void RefuseIfNeedless(Ref<InteractableObject> object) const;
  void HideDropped(Node& dropped) const;
  void PutBackSelectedItem();
};

}  // namespace game::level
