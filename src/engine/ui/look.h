#pragma once

#include "engine/prelude.h"

namespace engine {

// How a part of a canvas is drawn, as handed down from parents to children.
struct Look {
  Color tint;
  Mat4 warp;                 // applied in the world, after each node's own transform
  std::optional<Rect> clip;  // in the world
  bool blocksPointer = true;
};

// A component that changes the look of its node and everything below it.
class LookChanger {
 public:
  virtual void ChangeLook(Look& look) const = 0;

 protected:
  ~LookChanger() = default;
};

// The look that a node gets from its ancestors and itself.
Look LookOf(const Node& node);
// Applies a node's own running components to the look that it inherits.
void ApplyLookOf(const Node& node, Look& look);

}  // namespace engine
