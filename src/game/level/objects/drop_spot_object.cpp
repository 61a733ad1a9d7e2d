/*
 * Lets a tap use the item that is selected in the inventory, as if it had been dragged to this
 * spot. Each press clears the conflict flag; the click sets it if a task waits for that item here,
 * and then reports the drop either way, so listeners also hear of drops that no task wants.
 */
#include "game/level/objects/drop_spot_object.h"

#include "engine/physics/collider.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/tasks/single_level_controller.h"

namespace game::level {
namespace {

// The scene twin of the inventory's selected item, if there is one.
Ref<InteractableObject> SelectedItem() {
  const auto bar = AssetBar::instance;
  if (!bar || !bar->selected) return nullptr;
  const auto twin = bar->GetAssetInInteractables(bar->selected);
  return twin ? twin->node->Get<InteractableObject>() : nullptr;
}

}  // namespace

void DropSpotObject::Describe(Type<DropSpotObject>& type) {
  type.Base<ClickableObject>().Fields(FIELD(useEnterExitEvents), FIELD(triggerEvents));
}

void DropSpotObject::OnStart() {
  if (const auto collider = node->Get<BoxCollider>()) collider->isTrigger = true;
}

void DropSpotObject::MouseDown(Vec3 position) {
  ClickableObject::MouseDown(position);
  dropspotAndClickableConflict = false;
}

void DropSpotObject::InteractableClicked() {
  const auto item = SelectedItem();
  if (!item) return;
  // The question is put before the event goes out, so the answer can't depend on what the
  // listeners change.
  if (WantsSelectedItem()) dropspotAndClickableConflict = true;
  InteractableObjectEvents::instance->interactableDroppedOn(item, this);
}

bool DropSpotObject::WantsSelectedItem() {
  return SingleLevelController::instance->IsDropGood(SelectedItem(), this);
}

void DropSpotObject::CheckTrigger(std::string_view name, bool enter) {
  if (useEnterExitEvents) RaiseTriggerEvents(triggerEvents, name, enter);
}

}  // namespace game::level
