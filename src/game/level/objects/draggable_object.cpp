#include "game/level/objects/draggable_object.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/objects/collectable_object.h"
#include "game/level/objects/droppable_object.h"

namespace game::level {

Vec3 DragPoint(Vec3 screenPosition) {
  return InteractionController::instance->interactionCamera->ScreenToWorld(screenPosition);
}

void DraggableObject::Describe(Type<DraggableObject>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(resizeCollider), FIELD(resizeValue))
      .Operations(OPERATION(ReturnToStartPosition));
}

// An item must be collected before it can be dragged.
void DraggableObject::OnStart() {
  const auto collectable = node->Get<CollectableObject>();
  isActive = !collectable || !collectable->isActive;
}

void DraggableObject::MouseDown(Vec3 position) {
  mouseStartPosition = DragPoint(position);
  objectStartPosition = node->Position();
}

// An item from the inventory hears no press, so both starts are zero and it sits under the finger.
void DraggableObject::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  node->SetPositionXY(objectStartPosition + DragPoint(position) - mouseStartPosition);
  if (!resizeCollider) return;
  if (const auto collider = node->Get<BoxCollider>()) collider->SetSize(resizeValue);
}

void DraggableObject::MouseUp(Vec3, bool) {
  if (!node->Get<DroppableObject>() && !node->Get<DraggableOnDropObject>()) node->SetActive(false);
}

void DraggableObject::ReturnToStartPosition() {
  Log("ReturnToStartPosition");
  node->SetPosition(objectStartPosition);
}

}  // namespace game::level
