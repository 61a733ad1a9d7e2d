/*
 * Draws an image, or a plain rectangle, around the node's pivot, and keeps the bounds in step with
 * any flip.
 */
#include "engine/graphics/sprite.h"

namespace engine {

void Sprite::Describe(Type<Sprite>& type) {
  type.Base<Renderer>().Fields(FIELD(image), FIELD(color), FIELD(flipX), FIELD(flipY),
                               FIELD(drawMode), FIELD(size));
}

Vec2 Sprite::Size() const { return size ? *size : image ? image->Size() : Vec2(); }

Rect Sprite::LocalBounds() const {
  Vec2 pivot = image ? image->pivot : Vec2(0.5f);
  // A flip mirrors about the pivot: at width 4, pivot 0.25 spans -1 to 3, and flipped to 0.75 it
  // spans -3 to 1.
  if (flipX) pivot.x = 1 - pivot.x;
  if (flipY) pivot.y = 1 - pivot.y;
  return RectAroundPivot(Size(), pivot);
}

void Sprite::Draw(Painter& painter) {
  if (flipX || flipY) {
    Mat4 mirrored = node->WorldMatrix();
    if (flipX) mirrored[0] = -mirrored[0];
    if (flipY) mirrored[1] = -mirrored[1];
    painter.SetTransform(mirrored);
  }
  // Uses the pivot unflipped, since the transform has mirrored already. LocalBounds() here would
  // flip twice.
  const Rect rect = RectAroundPivot(Size(), image ? image->pivot : Vec2(0.5f));
  painter.DrawImage(image.Get(), rect, color, drawMode);
}

}  // namespace engine
