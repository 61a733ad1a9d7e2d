/*
 * Turns pointer events on an inventory slot into clicks and drags, as long as isAcitve is set. A
 * click opens a close-up or announces a selection. A press only arms the drag; OnFrame then
 * watches the pointer and announces the drag once it has been pulled far enough. Camera zoom is
 * off from the press until the release.
 */
#include "game/level/inventory/inventory_object.h"

#include "game/level/camera/camera_move_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_controller.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/objects/draggable_object.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::level {
namespace {

constexpr float kOpenAfterCloseDelay = 0.25f;

// Press and Drag both measure through this conversion, so their difference is in world units like
// dragThreshold.
Vec3 PointerInWorld() { return DragPoint(WithZ(CurrentInput().PointerPosition(), 0)); }

}  // namespace

void InventoryObject::Describe(Type<InventoryObject>& type) { type.Fields(FIELD(isAcitve)); }

Ref<InventoryObjectCollection> InventoryObject::Slot() const {
  return node->Get<InventoryObjectCollection>();
}

void InventoryObject::OnPointerClick(const PointerEvent&) {
  if (isAcitve) Click();
}

void InventoryObject::OnPointerDown(const PointerEvent&) {
  if (isAcitve) Press();
}

void InventoryObject::OnPointerUp(const PointerEvent&) {
  if (isAcitve) Release();
}

void SelectableInventoryObject::Describe(Type<SelectableInventoryObject>& type) {
  type.Base<InventoryObject>()
      .Fields(FIELD(closeOtherZoomZones))
      .Operations(OPERATION(Click), OPERATION(SetSelectActive));
}

void SelectableInventoryObject::Click() {
  if (InputManager::instance->isBlockerActive()) return;
  // The order decides: a slot with its own opener uses it, one with a completeIndex above 0 opens
  // its crafting close-up, and the rest are selected. A close-up that is already open is not
  // opened again.
  if (const auto opener = node->Get<ZoomZoneClickObject>()) {
    if (!isAlreadyOpened(opener->GetInteractableName())) opener->InteractableClicked();
  } else if (Slot()->completeIndex > 0) {
    OpenCraftingZone();
  } else {
    InteractableObjectEvents::instance->inventorySelect(Slot());
  }
}

void SelectableInventoryObject::OpenCraftingZone() {
  if (isAlreadyOpened(Slot()->interactableName)) return;
  if (!closeOtherZoomZones) return OpenZZWithDelay();
  ZoomZoneController::instance->CloseLastZoomZone(true);
  // Waits after the close request before opening the next zone. OpenZZWithDelay does not wait by
  // itself, so without closeOtherZoomZones the zone opens at once.
  After(kOpenAfterCloseDelay, &SelectableInventoryObject::OpenZZWithDelay);
}

void SelectableInventoryObject::OpenZZWithDelay() {
  ZoomZoneController::instance->FindZoomZoneAndOpen(Slot()->interactableName, node->Position(),
                                                    true);
}

bool SelectableInventoryObject::isAlreadyOpened(std::string_view zoneId) const {
  const ZoomZoneController& zones = *ZoomZoneController::instance;
  return zones.isSomethingOpened() && zones.GetOpenedZoomZoneId() == zoneId;
}

void DraggableInventoryObject::Describe(Type<DraggableInventoryObject>& type) {
  type.Base<InventoryObject>().Fields(FIELD(fromAssetBarScale)).Operations(OPERATION(SetZoom));
}

void DraggableInventoryObject::Press() {
  selected = true;
  mouseStartPosition = PointerInWorld();
  SetZoom(false);
}

// Leaves `selected` set, as OnFrame clears it. Zoom stays off while a close-up is open.
void DraggableInventoryObject::Release() {
  const auto zones = ZoomZoneController::instance;
  if (zones && !zones->isSomethingOpened()) SetZoom(true);
}

// A slot that leaves the bar under the finger hears no release.
void DraggableInventoryObject::OnDisable() {
  // `selected` tells that a press is still unfinished; without this call zoom would stay off after
  // it.
  if (selected) Release();
  selected = isDragging = false;
}

void DraggableInventoryObject::SetZoom(bool enabled) {
  if (const auto camera = CameraMoveController::instance) camera->SetZoomEnabled(enabled);
}

void DraggableInventoryObject::OnFrame() {
  // Cleared before the test below, so the frame in which the finger lifts cannot start a drag.
  if (CurrentInput().PointerWentUp()) selected = isDragging = false;
  if (selected && !isDragging && CurrentInput().IsPointerDown()) Drag();
}

// While input is off, nothing would move the twin or ever put it away.
void DraggableInventoryObject::Drag() {
  // Only a pull to the left counts. With a threshold of 1, a press at x = 7 starts a drag at 5.9
  // but not yet at 6.
  const bool pulled =
      mouseStartPosition.x - PointerInWorld().x > InventoryController::dragThreshold;
  if (!pulled || !Slot()->isComplete() || InputManager::instance->isBlockerActive()) return;
  // Set before the signal goes out, so one press starts no more than one drag.
  isDragging = true;
  StartedDragging();
  AssetBar::instance->InventoryObjectPulled();
}

void DraggableInventoryObject::StartedDragging() {
  InteractableObjectEvents::instance->inventoryDragStarted(Slot());
}

}  // namespace game::level
