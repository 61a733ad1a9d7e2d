#pragma once

#include <optional>

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"

namespace engine {

// A shape that is not seen itself, but shows or hides the renderers that have a mask interaction.
// The shape is where its image is at least half opaque, or without an image all of its size.
class SpriteMask : public Renderer {
 public:
  static void Describe(Type<SpriteMask>& type);

  bool IsMask() const override { return true; }
  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

  Ref<Image> image;
  std::optional<Vec2> size;  // in the node's own units; by default the image's
};

}  // namespace engine
