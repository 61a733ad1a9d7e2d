/*
 * Converts a screen position to a node's space and finds the frontmost hit among all canvases.
 */
#include "engine/ui/pointer.h"

#include "engine/graphics/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {

Vec2 PointerEvent::In(const Node& node) const {
  const Vec2 point = node.GetAbove<Canvas>()->GetCamera()->ScreenToWorld(position);
  return node.ToLocal(WithZ(point, node.Position().z));
}

Ref<Node> InterfaceAt(Vec2 screenPoint) {
  const Canvas* front = nullptr;
  Node* found = nullptr;
  for (const Canvas* canvas : Interface::Current().canvases) {
    // Canvases not in front of the best hit are skipped; a canvas without a hit leaves that best
    // one standing.
    if (front && !World::Current().Get<Stage>().IsDrawnBefore(*front, *canvas)) continue;
    if (Node* hit = canvas->NodeAt(screenPoint)) {
      front = canvas;
      found = hit;
    }
  }
  return found;
}

}  // namespace engine
