#pragma once

#include <memory>

#include "engine/graphics/texture.h"

namespace platform {

class GlRenderer;
class Window;

// Draws a World without a display. It cannot live beside a real window.
class Screenshots {
 public:
  Screenshots();
  ~Screenshots();

  // The scene as it stands, at the size of the World's screen, with every image sharp.
  engine::Result<engine::Bitmap> Take(engine::World& world);

 private:
  std::unique_ptr<Window> context;
  std::unique_ptr<GlRenderer> renderer;
};

}  // namespace platform
