/*
 * Each time it is called, this code finds the node of the front collider under the pointer,
 * compares it with the nodes remembered as hovered and pressed, and tells listeners of the
 * difference.
 */
#include "engine/physics/collider_pointer.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

Ref<Node> NodeUnder(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  return HitAt(camera->ScreenToWorld(screenPoint), {.layerMask = camera->layerMask}).GetNode();
}

void Tell(const Ref<Node>& node, void (ColliderPointerListener::*event)()) {
  if (node) Notify(*node, event);
}

}  // namespace

void ColliderPointer::Follow(const Input& input) {
  const Vec2 position = input.PointerPosition();
  if (std::exchange(lastPosition, position) == position && input.Touches().empty()) return;

  const Ref<Node> under = NodeUnder(position);
  if (input.PointerWentDown()) {
    pressed = under;
    Tell(under, &ColliderPointerListener::OnColliderPressed);
  }
  if (input.PointerWentUp()) {
    // The release goes to the node that was pressed, wherever the pointer is by now.
    Tell(std::exchange(pressed, nullptr), &ColliderPointerListener::OnColliderReleased);
  }
  if (under == hovered) return;
  // Leaving is told before entering, and `hovered` already holds the new node while listeners run.
  Tell(std::exchange(hovered, under), &ColliderPointerListener::OnColliderLeft);
  Tell(under, &ColliderPointerListener::OnColliderEntered);
}

}  // namespace engine
