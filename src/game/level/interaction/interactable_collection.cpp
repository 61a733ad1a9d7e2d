/*
 * Names nodes for tasks and hints, finds the named object under a world point through a physics
 * query, and keeps the hint hand's list in step with which objects are enabled. A second component
 * parses a text offset that moves the point at which the hand shows an object.
 */
#include "game/level/interaction/interactable_collection.h"

#include "engine/physics/queries.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/level/interaction/interactable_object.h"
#include "game/level/keypad/keypad.h"

namespace game::level {

using economy::HintHandController;

void InteractableCollection::Describe(Type<InteractableCollection>& type) {
  type.Fields(FIELD(interactableName)).Operations(OPERATION(GetInteractables));
}

Hit InteractableCollection::HitInView(Vec3 worldPoint) {
  return HitAt(worldPoint, {.minDepth = worldPoint.z});
}

Ref<InteractableCollection> InteractableCollection::At(Vec3 worldPoint) {
  return HitInView(worldPoint).Get<InteractableCollection>();
}

void InteractableCollection::GetInteractables() {
  interactables = node->GetAll<InteractableObject>();
}

void InteractableCollection::OfferToHintHand() {
  const Ref<HintHandController> hand = HintHandController::instance;
  // OnEnable and OnStart both come here, so a hand that had no instance yet on enabling is still
  // reached at start, and the Contains check keeps the second call from adding twice.
  if (!hand || hand->interactableCollections.Contains(this)) return;
  if (node->Get<Collider>() || node->Get<Keypad>()) hand->AddInteractableCollection(this);
}

void InteractableCollection::OnDisable() {
  if (const auto hand = HintHandController::instance) hand->RemoveInteractableCollection(this);
}

void InteractablePivotOffset::Describe(Type<InteractablePivotOffset>& type) {
  type.Fields(FIELD(pivotOffset)).Operations(OPERATION(Set_Offset_Position));
}

void InteractablePivotOffset::Set_Offset_Position(std::string_view text) {
  const List<std::string> numbers = Split(text, ',');
  const auto x = ParseFloat(numbers.front()), y = ParseFloat(numbers.back());
  // The count matters because front and back alone would accept "5" as (5, 5) and "1,2,3" as (1,
  // 3).
  if (numbers.Count() != 2 || !x || !y) return LogError("\"{}\" is no offset", text);
  pivotOffset = {*x, *y};
}

}  // namespace game::level
