#pragma once

#include "game/level/objects/draggable_object.h"
#include "game/level/objects/trigger_events.h"

namespace game::level {

class DropSpotObject;

// Reports at intervals while it is held over a drop spot, like a match under a kettle.
class StayingInTimeObject : public DraggableObject {
 public:
  static void Describe(Type<StayingInTimeObject>& type);

  void MouseUp(Vec3 position, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> other) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> other) override;
  void StayedInObject();

 private:
  float repeatTime = 0;  // seconds
  Ref<DropSpotObject> currentDropSpotTrigger;
};

// Reports at every physics step while it touches a drop spot, like a cloth on a mirror.
class StayingOnMoveObject : public DraggableObject {
 public:
  static void Describe(Type<StayingOnMoveObject>& type);

  void OnStayTriggerInteractable(Ref<InteractableCollection> other) override;
  void StayedInObject();

 private:
  float minimumTimeBetweenMoves = 0;  // seconds, counted from the start of the game
  Ref<DropSpotObject> currentDropSpotTrigger;
};

// A draggable that runs scene events when it touches and leaves named objects.
class OnEnterExitInteractable : public DraggableObject {
 public:
  using TriggerEvent = TriggerEvents;

  static void Describe(Type<OnEnterExitInteractable>& type);

  void OnEnterTriggerInteractable(Ref<InteractableCollection> other) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> other) override;

 private:
  void Raise(const InteractableCollection& other, bool enter);

  List<TriggerEvent> triggerEvents;
};

}  // namespace game::level
