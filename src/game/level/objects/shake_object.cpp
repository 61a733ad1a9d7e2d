/*
 * Holds two small gesture receivers: one signs up with the interaction controller to be told of
 * shakes, and the other keeps whether a press is under way and where it began.
 */
#include "game/level/objects/shake_object.h"

#include "game/level/interaction/interaction_controller.h"
#include "game/level/objects/draggable_object.h"

namespace game::level {

void ShakeObject::Describe(Type<ShakeObject>& type) {
  type.Base<InteractableObject>().Operations(OPERATION(Shake));
}

void ShakeObject::OnStart() {
  // Registers the collection, not this component, so the node must carry an
  // InteractableCollection.
  InteractionController::instance->RegisterForShake(node->Get<InteractableCollection>());
}

void ShakeObject::Shake() { Log("shake interactable"); }

void SwipeObject::Describe(Type<SwipeObject>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(startedSwipe), FIELD(mouseStartPosition))
      .Operations(OPERATION(ObjectSwiped));
}

void SwipeObject::MouseDown(Vec3 position) {
  Log("MouseDown");
  startedSwipe = true;
  // Stored as a drag point, not as the raw position that the press delivers.
  mouseStartPosition = DragPoint(position);
}

void SwipeObject::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  Log("MouseDrag");
}

void SwipeObject::MouseUp(Vec3, bool) {
  startedSwipe = false;
  Log("MouseUp");
}

}  // namespace game::level
