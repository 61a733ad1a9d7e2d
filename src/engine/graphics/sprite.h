#pragma once

#include <optional>

#include "engine/graphics/image.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"

namespace engine {

// An image in the world, with its pivot on the node.
class Sprite : public Renderer {
 public:
  static void Describe(Type<Sprite>& type);

  // In the node's own units: the size that was set, or else the image's.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

  Ref<Image> image;  // without one, a sprite that has a size is a plain rectangle
  Color color;
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;  // how the image fills a size that is not its own

 private:
  std::optional<Vec2> size;
};

}  // namespace engine
