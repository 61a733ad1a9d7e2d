#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Renderer>().Fields(FIELD(color), FIELD(blocksPointer));
}

bool Graphic::IsSeenBy(const Camera& camera) const {
  return !IsOnCanvas() && Renderer::IsSeenBy(camera);
}

bool Graphic::IsOnCanvas() const {
  if (knownParent != node->Parent()) {
    knownParent = node->Parent();
    onCanvas = bool(node->GetAbove<Canvas>());
  }
  return onCanvas;
}

}  // namespace engine
