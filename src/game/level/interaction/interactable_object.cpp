/*
 * Filters raw physics contacts down to triggers with named objects and passes them to the virtual
 * hooks that subclasses override; the default drag reaction offers the node to the camera
 * controller.
 */
#include "game/level/interaction/interactable_object.h"

#include "game/level/camera/camera_move_controller.h"

namespace game::level {
namespace {

Ref<InteractableCollection> NamedObjectIn(const Contact& contact) {
  // Solid contacts, and contacts without another collider, never reach the hooks.
  if (!contact.isTrigger || !contact.other) return nullptr;
  return contact.other->node->Get<InteractableCollection>();
}

// Stay and exit need an InteractableObject beside the name, so an enter may have no matching exit.
Ref<InteractableCollection> TappableObjectIn(const Contact& contact) {
  const Ref<InteractableCollection> other = NamedObjectIn(contact);
  return other && other->node->Get<InteractableObject>() ? other : nullptr;
}

}  // namespace

void InteractableObject::Describe(Type<InteractableObject>& type) { type.Fields(FIELD(isActive)); }

void InteractableObject::MouseDrag(Vec3) {
  CameraMoveController::instance->CheckCameraMoveWithAssetDrag(node);
}

const std::string& InteractableObject::GetInteractableName() const {
  // Needs an InteractableCollection on the same node; the returned reference lives no longer than
  // that component.
  return node->Get<InteractableCollection>()->interactableName;
}

void InteractableObject::OnContactEnter(const Contact& contact) {
  if (const auto other = NamedObjectIn(contact)) OnEnterTriggerInteractable(other);
}

void InteractableObject::OnContactStay(const Contact& contact) {
  if (const auto other = TappableObjectIn(contact)) OnStayTriggerInteractable(other);
}

void InteractableObject::OnContactExit(const Contact& contact) {
  if (const auto other = TappableObjectIn(contact)) OnExitTriggerInteractable(other);
}

}  // namespace game::level
