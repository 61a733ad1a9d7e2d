/*
 * Reports how a dragged object lingers on or touches others. StayingInTimeObject runs a repeating
 * timer from entry until exit or release, StayingOnMoveObject reports from the stay callback
 * itself, and OnEnterExitInteractable runs the scene events listed under the other object's name.
 * The first two pass the spot to their report through a field, which must be set before the report
 * is made.
 */
#include "game/level/objects/staying_object.h"

#include "game/level/interaction/interactable_object_events.h"
#include "game/level/objects/drop_spot_object.h"

namespace game::level {

void StayingInTimeObject::Describe(Type<StayingInTimeObject>& type) {
  type.Base<DraggableObject>().Fields(FIELD(repeatTime)).Operations(OPERATION(StayedInObject));
}

void StayingInTimeObject::OnEnterTriggerInteractable(Ref<InteractableCollection> other) {
  const auto spot = other->node->Get<DropSpotObject>();
  if (!spot) return;
  currentDropSpotTrigger = spot;
  // The zero is the delay before the first report, so that one doesn't wait for repeatTime.
  Every(0, repeatTime, &StayingInTimeObject::StayedInObject);
  Log("OnEnterTriggerInteractable");
}

// The timer is stopped before the spot is cleared, so no report goes out without a spot.
void StayingInTimeObject::OnExitTriggerInteractable(Ref<InteractableCollection>) {
  Cancel(&StayingInTimeObject::StayedInObject);
  currentDropSpotTrigger = nullptr;
}

// A release ends the reports even if the object still lies on the spot. Only another entry starts
// them again.
void StayingInTimeObject::MouseUp(Vec3 position, bool isClick) {
  DraggableObject::MouseUp(position, isClick);
  Cancel(&StayingInTimeObject::StayedInObject);
}

void StayingInTimeObject::StayedInObject() {
  Log("StayedInObject");
  InteractableObjectEvents::instance->interactableStayingInTime(this, currentDropSpotTrigger);
}

void StayingOnMoveObject::Describe(Type<StayingOnMoveObject>& type) {
  type.Base<DraggableObject>()
      .Fields(FIELD(minimumTimeBetweenMoves))
      .Operations(OPERATION(StayedInObject));
}

void StayingOnMoveObject::OnStayTriggerInteractable(Ref<InteractableCollection> other) {
  Log("{}", other->node->name);
  const auto spot = other->node->Get<DropSpotObject>();
  if (!spot) return;
  currentDropSpotTrigger = spot;
  if (RealTime() > minimumTimeBetweenMoves) StayedInObject();
}

void StayingOnMoveObject::StayedInObject() {
  Log("StayedInObject");
  InteractableObjectEvents::instance->interactableStayingOnMove(this, currentDropSpotTrigger);
}

void OnEnterExitInteractable::Describe(Type<OnEnterExitInteractable>& type) {
  type.Base<DraggableObject>().Fields(FIELD(triggerEvents));
}

void OnEnterExitInteractable::OnEnterTriggerInteractable(Ref<InteractableCollection> other) {
  Raise(*other, true);
}

void OnEnterExitInteractable::OnExitTriggerInteractable(Ref<InteractableCollection> other) {
  Raise(*other, false);
}

// Every entry with the other object's name is raised, not just the first. Unlike
// RaiseTriggerEvents, this logs each match.
void OnEnterExitInteractable::Raise(const InteractableCollection& other, bool enter) {
  for (int i = 0; i < triggerEvents.Count(); ++i) {
    if (triggerEvents[i].interactableName != other.interactableName) continue;
    Log("{}", other.node->name);
    triggerEvents[i].Raise(enter);
  }
}

}  // namespace game::level
