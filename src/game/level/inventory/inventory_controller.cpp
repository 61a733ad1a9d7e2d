/*
 * Works straight on the scroll view's content for scene calls: it activates slots by name, locks
 * and unlocks vertical scrolling around a drag, and remembers the selected slot. StartMovingObject
 * needs a later DropObject, or the list stays locked.
 */
#include "game/level/inventory/inventory_controller.h"

#include "engine/ui/scroll_view.h"
#include "game/level/inventory/inventory_object_collection.h"

namespace game::level {

void InventoryController::Describe(Type<InventoryController>& type) {
  type.Fields(FIELD(inventoryScrollRect), FIELD(currentlySelectedInventoryObject))
      .Operations(OPERATION(AddToInventory), OPERATION(StartMovingObject), OPERATION(DropObject),
                  OPERATION(InventoryObjectSelected), OPERATION(InventoryObjectDeselected));
}

void InventoryController::AddToInventory(std::string_view name) {
  Log("AddToInventory: {}", name);
  for (const auto& child : inventoryScrollRect->content->node->Children()) {
    const auto slot = child->Get<InventoryObjectCollection>();
    // Every direct child with this name is activated; an unknown name changes nothing.
    if (slot && slot->interactableName == name) child->SetActive(true);
  }
}

void InventoryController::StartMovingObject() { inventoryScrollRect->vertical = false; }

void InventoryController::DropObject() {
  Log("DropObject");
  inventoryScrollRect->vertical = true;
}

void InventoryController::InventoryObjectSelected(Ref<InventoryObjectCollection> slot) {
  Log("InventoryObjectSelected: {}", slot->node->name);
  currentlySelectedInventoryObject = slot;
}

Vec3 InventoryController::GetNextFreePosition() const {
  // Takes the first child as it stands, active or not, so the list must have at least one.
  return inventoryScrollRect->content->node->Child(0)->Position();
}

}  // namespace game::level
