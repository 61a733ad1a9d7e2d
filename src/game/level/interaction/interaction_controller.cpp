/*
 * Searches the nodes below it for named objects and turns an inventory slot into a draggable
 * object in the room. Starting a drag finds the slot's twin by name, prepares its scale, reactions
 * and picture, puts it under the pointer and then hands the running touch to InputManager. Shakes
 * are announced through InteractableObjectEvents, one signal for each registered object.
 */
#include "game/level/interaction/interaction_controller.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/inventory_object.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/objects/collectable_object.h"
#include "game/level/objects/draggable_object.h"
#include "game/level/objects/shake_object.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::level {
namespace {

// An item's first child is its picture in the room, and its second the one that is carried.
void ShowCarriedPicture(const Node& twin) {
  if (twin.ChildCount() > 0) twin.Child(0)->SetActive(false);
  if (twin.ChildCount() < 2) return;
  twin.Child(1)->SetActive(true);
  // Inactive sprites are included so that one switched on later already has the default material.
  for (const Ref<Sprite>& sprite : twin.Child(1)->GetAllBelow<Sprite>(Inactive::Include)) {
    sprite->material = ZoomZoneController::instance->defaultMaterial;
  }
}

// Leaves dragging as the reaction to the touch that is about to be handed over: the collectable
// and click parts are switched off, and every draggable component on the node is switched on, even
// if the room had it disabled.
void AllowOnlyDragging(const Node& twin) {
  if (const auto collectable = twin.Get<CollectableObject>()) collectable->isActive = false;
  if (const auto clickable = twin.Get<ClickEventObject>()) clickable->isActive = false;
  for (const auto& draggable : twin.GetAll<DraggableObject>()) draggable->isActive = true;
}

}  // namespace

void InteractionController::Describe(Type<InteractionController>& type) {
  type.Fields(FIELD(interactionCamera), FIELD(staticCamera))
      .Operations(OPERATION(SetupInteractableCollections), OPERATION(CameraShaked));
}

void InteractionController::SetupInteractableCollections() {
  for (const auto& collection : node->GetAllBelow<InteractableCollection>(Inactive::Include)) {
    collection->GetInteractables();
  }
}

Ref<InteractableCollection> InteractionController::FindInteractable(
    std::string_view interactableName) const {
  for (const auto& collection : node->GetAllBelow<InteractableCollection>(Inactive::Include)) {
    if (collection->interactableName == interactableName) return collection;
  }
  return nullptr;
}

Ref<InteractableCollection> InteractionController::RaycastInteractable(Vec3 position) const {
  return InteractableCollection::At(interactionCamera->ScreenToWorld(position));
}

void InteractionController::CameraShaked() {
  // The count is read again on each pass, so the loop stays within the list even if a handler of
  // objectShaken registers an object or calls Setup.
  for (int i = 0; i < shakeObjects.Count(); ++i) {
    if (!shakeObjects[i]) continue;
    InteractableObjectEvents::instance->objectShaken(shakeObjects[i]->node->Get<ShakeObject>());
  }
}

void InteractionController::StartDraggingFromInventory(Ref<InventoryObjectCollection> slot) {
  // The search covers inactive nodes too, which lets it find a twin that is hidden until the
  // SetActive call below.
  activeInteractableCollection = FindInteractable(slot->interactableName);
  if (!activeInteractableCollection) {
    return LogError("The item {} has no twin in the room", slot->interactableName);
  }
  dragObject = activeInteractableCollection->node;
  const auto handle = slot->node->Get<DraggableInventoryObject>();
  // A slot without a DraggableInventoryObject gives its twin a scale of 1.
  dragObject->SetLocalScale(Vec3(handle ? handle->fromAssetBarScale : 1));
  AllowOnlyDragging(*dragObject);
  ShowCarriedPicture(*dragObject);
  // Only x and y follow the pointer; the twin is placed before it is activated, so it does not
  // appear first at its old spot.
  dragObject->SetPositionXY(interactionCamera->ScreenToWorld(CurrentInput().PointerPosition()));
  dragObject->SetActive(true);
  if (const auto collider = dragObject->Get<Collider>()) collider->SetEnabled(true);
  // Comes last, so that the touch passes to a twin that is already in place, active and has its
  // collider enabled.
  InputManager::instance->SetActiveInteractableCollection(activeInteractableCollection);
}

}  // namespace game::level
