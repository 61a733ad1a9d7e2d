/*
 * Turns contacts with drop spots into reported drops, in three ways. DroppableObject and
 * DraggableOnDropObject gather contacts as they enter and leave, and on release offer them in
 * order to the level controller until a task accepts one. DroppableOnEnterObject keeps no list and
 * reports each spot as soon as it is entered, without asking whether a task waits for it. A
 * release empties the list, so a later one counts only what has been entered since.
 */
#include "game/level/objects/droppable_object.h"

#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/objects/drop_spot_object.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/shell/sound/sound_manager.h"

namespace game::level {
namespace {

// While a close-up is open, only nodes with the top zone's tag count as touched. With none open,
// or with no zoom controller, every contact counts.
bool IsBehindCloseUp(const InteractableCollection& other) {
  const auto zones = ZoomZoneController::instance;
  return zones && zones->isSomethingOpened() && other.node->tag != kTopZoneTag;
}

// Reports the drop if a task waits for it, and says whether one did.
bool DropIfGood(InteractableObject& dropped, const Ref<InteractableCollection>& contact) {
  // A null contact counts as a bad drop, so the callers go on to the next one.
  if (!contact) return false;
  const Node& target = *contact->node;
  if (!SingleLevelController::instance->IsDropGood(&dropped, target.Get<InteractableObject>())) {
    return false;
  }
  InteractableObjectEvents::instance->interactableDroppedOn(&dropped, target.Get<DropSpotObject>());
  return true;
}

// A template, because each of the two droppable classes declares its own CheckTrigger. Each side
// is given the other's name, and a contact without a drop spot raises nothing on either side.
template <class Droppable>
void CheckTriggersOfBoth(Droppable& droppable, const InteractableCollection& other, bool enter) {
  const auto spot = other.node->Get<DropSpotObject>();
  if (!spot) return;
  spot->CheckTrigger(droppable.GetInteractableName(), enter);
  droppable.CheckTrigger(other.interactableName, enter);
}

}  // namespace

void DroppableObject::Describe(Type<DroppableObject>& type) {
  type.Base<DraggableObject>()
      .Fields(FIELD(overrideDropSound), FIELD(skipBedDropSound), FIELD(overrideSound),
              FIELD(amount), FIELD(useEnterExitEvents), FIELD(triggerEvents))
      .Operations(OPERATION(PlayBadDropSound))
      .Expects([](const DroppableObject& self, Expectations& expect) {
        // Must choose as PlayBadDropSound does, or the check would look at a sound other than the
        // one played.
        shell::Plays(
            expect, self.overrideDropSound ? self.overrideSound : shell::SoundItem::ButtonNegative);
      });
}

void DroppableObject::OnEnterTriggerInteractable(Ref<InteractableCollection> other) {
  if (IsBehindCloseUp(*other)) return;
  colliders.Add(other);
  CheckTriggersOfBoth(*this, *other, true);
}

void DroppableObject::OnExitTriggerInteractable(Ref<InteractableCollection> other) {
  if (IsBehindCloseUp(*other)) return;
  colliders.Remove(other);
  CheckTriggersOfBoth(*this, *other, false);
}

// The node is hidden whether or not the drop was good. Only a failed drop also deselects the item
// in the bar.
void DroppableObject::MouseUp(Vec3, bool) {
  if (!DropOnContact()) AssetBar::instance->Deselect(true);
  node->SetActive(false);
}

// Each refused contact plays the bad sound, even if a later one is accepted: two bad contacts
// before a good one give two sounds and true. An empty list gives one sound and false.
bool DroppableObject::DropOnContact() {
  if (colliders.empty()) PlayBadDropSound();
  // The list is emptied before the first drop is reported, so enter and exit calls that a listener
  // sets off change the new list and not the one being walked.
  for (const auto& contact : std::exchange(colliders, {})) {
    if (DropIfGood(*this, contact)) return true;
    PlayBadDropSound();
  }
  return false;
}

void DroppableObject::CheckTrigger(std::string_view name, bool enter) {
  if (useEnterExitEvents) RaiseTriggerEvents(triggerEvents, name, enter);
}

// Skipping wins over the override: with both flags set, nothing is played.
void DroppableObject::PlayBadDropSound() {
  if (skipBedDropSound) return;
  shell::PlaySound(overrideDropSound ? overrideSound : shell::SoundItem::ButtonNegative);
}

void DroppableOnEnterObject::Describe(Type<DroppableOnEnterObject>& type) {
  type.Base<DraggableObject>().Operations(OPERATION(ObjectDropped));
}

void DroppableOnEnterObject::OnEnterTriggerInteractable(Ref<InteractableCollection> other) {
  Log("Something entered");
  const auto spot = other->node->Get<DropSpotObject>();
  if (!spot) return;
  // Must be set before ObjectDropped, which takes the spot from this field because it is also an
  // operation without arguments.
  currentDropSpotTrigger = spot;
  ObjectDropped();
}

void DroppableOnEnterObject::OnExitTriggerInteractable(Ref<InteractableCollection>) {
  currentDropSpotTrigger = nullptr;
}

void DroppableOnEnterObject::ObjectDropped() {
  InteractableObjectEvents::instance->interactableDroppedOn(this, currentDropSpotTrigger);
}

void DroppableOnEnterObject::MouseUp(Vec3 position, bool) {
  // The base is told that this was no click, however the release was classed.
  DraggableObject::MouseUp(position, false);
  Log("Droped on spot");
}

void DraggableOnDropObject::Describe(Type<DraggableOnDropObject>& type) {
  type.Base<InteractableObject>().Fields(FIELD(triggerEvents), FIELD(disableOnDrop),
                                         FIELD(invokeOnEnter), FIELD(useEnterExitEvents),
                                         FIELD(returnToOrigin));
}

void DraggableOnDropObject::MouseDown(Vec3) {
  if (returnToOrigin) startPosition = node->Position();
}

// With invokeOnEnter the contact is tried at once and never joins the list. The release then finds
// nothing to drop, so returnToOrigin sends the object back even after a good drop on entry.
void DraggableOnDropObject::OnEnterTriggerInteractable(Ref<InteractableCollection> other) {
  Log("enter {}", other->interactableName);
  if (IsBehindCloseUp(*other)) return;
  if (!invokeOnEnter) {
    colliders.Add(other);
  } else if (DropIfGood(*this, other)) {
    Log("dropped on enter");
  }
  CheckTriggersOfBoth(*this, *other, true);
}

void DraggableOnDropObject::OnExitTriggerInteractable(Ref<InteractableCollection> other) {
  if (IsBehindCloseUp(*other)) return;
  colliders.Remove(other);
  CheckTriggersOfBoth(*this, *other, false);
}

void DraggableOnDropObject::MouseUp(Vec3, bool) {
  if (!DropOnContact() && returnToOrigin) node->SetPosition(startPosition);
}

// Tries the contacts in the order in which they were entered and stops at the first good one, so
// one release reports at most one drop. Unlike DroppableObject, it passes over bad contacts
// without a sound.
bool DraggableOnDropObject::DropOnContact() {
  for (const auto& contact : std::exchange(colliders, {})) {
    if (contact) Log("{}", contact->node->name);
    if (!DropIfGood(*this, contact)) continue;
    Log("dropped on mouse up");
    return true;
  }
  return false;
}

void DraggableOnDropObject::CheckTrigger(std::string_view name, bool enter) {
  if (useEnterExitEvents) RaiseTriggerEvents(triggerEvents, name, enter);
}

}  // namespace game::level
