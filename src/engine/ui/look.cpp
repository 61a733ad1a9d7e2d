/*
 * Builds a node's look from the root down: ancestors are applied first, so a node's own running
 * changers work on what it inherits.
 */
#include "engine/ui/look.h"

namespace engine {

Look LookOf(const Node& node) {
  Look look = node.Parent() ? LookOf(*node.Parent()) : Look();
  ApplyLookOf(node, look);
  return look;
}

void ApplyLookOf(const Node& node, Look& look) {
  for (const auto& component : node.Components()) {
    const auto* changer = dynamic_cast<const LookChanger*>(component.get());
    if (changer && component->IsRunning()) changer->ChangeLook(look);
  }
}

}  // namespace engine
