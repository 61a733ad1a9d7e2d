/*
 * Keeps a graphic from being drawn twice: below a canvas no camera sees it directly, and elsewhere
 * Draw() paints it with its own colour and the inherited clip.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Renderer>().Fields(FIELD(color), FIELD(blocksPointer));
}

bool Graphic::IsSeenBy(const Camera& camera) const {
  return !IsOnCanvas() && Renderer::IsSeenBy(camera);
}

void Graphic::Draw(Painter& painter) {
  const std::optional<Rect> clip = LookOf(*node).clip;
  if (clip) painter.PushClip(*clip);
  Paint(painter, color);
  if (clip) painter.PopClip();
}

bool Graphic::IsOnCanvas() const {
  // The search upwards runs again only when the direct parent has changed.
  if (knownParent != node->Parent()) {
    knownParent = node->Parent();
    onCanvas = bool(node->GetAbove<Canvas>());
  }
  return onCanvas;
}

}  // namespace engine
