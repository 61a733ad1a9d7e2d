/*
 * Composes a World's frame, draws it into an off-screen surface and reads the pixels back. The
 * first Take opens the context and then makes the renderer, which needs it; later ones reuse both.
 */
#include "platform/desktop/drawing/screenshots.h"

#include "engine/graphics/stage.h"
#include "platform/desktop/drawing/gl_renderer.h"
#include "platform/desktop/window.h"

namespace platform {

using namespace engine;

Screenshots::Screenshots() = default;
// Defined here, where the types behind the unique_ptr members are complete.
Screenshots::~Screenshots() = default;

Result<Bitmap> Screenshots::Take(World& world) {
  if (!context) {
    Result<std::unique_ptr<Window>> opened = Window::OpenOffscreen();
    if (!opened) return Failure{opened.Error()};
    context = std::move(*opened);
    renderer = std::make_unique<GlRenderer>();
  }
  Frame frame;
  world.Get<Stage>().Compose(frame);
  renderer->textures.Update(frame, TextureCache::Patience::Endless);
  const GlSurface surface(frame.screen.size, GlSurface::Stencil::With);
  renderer->Draw(frame, &surface);
  return surface.Read();
}

}  // namespace platform
