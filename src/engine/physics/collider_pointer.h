#pragma once

#include "engine/physics/collider.h"

namespace engine {

// Turns what the pointer does into the events of ColliderPointerListener.
class ColliderPointer {
 public:
  void Follow(const Input& input);

 private:
  // Nodes, so that passing between two colliders of one node is no event.
  Ref<Node> hovered;
  Ref<Node> pressed;
  Vec2 lastPosition;
};

}  // namespace engine
