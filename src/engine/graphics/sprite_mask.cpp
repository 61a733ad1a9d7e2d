/*
 * Draws a mask's shape through the same painter call as a sprite, always in white and sliced.
 */
#include "engine/graphics/sprite_mask.h"

#include "engine/graphics/painter.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type) {
  type.Base<Renderer>().Fields(FIELD(image), FIELD(size));
}

Rect SpriteMask::LocalBounds() const {
  // Without an image there is no pivot, so the rectangle is centred on the node.
  if (!image) return Rect::Around({}, size.value_or(Vec2()));
  return RectAroundPivot(size.value_or(image->Size()), image->pivot);
}

void SpriteMask::Draw(Painter& painter) {
  painter.DrawImage(image.Get(), LocalBounds(), Color::White(), DrawMode::Sliced);
}

}  // namespace engine
