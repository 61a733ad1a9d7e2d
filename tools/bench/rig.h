#pragma once

#include <SDL_hints.h>

#include <optional>

#include "engine/graphics/stage.h"
#include "lab/walk.h"
#include "platform/desktop/drawing/gl_renderer.h"
#include "platform/desktop/window.h"

namespace bench {

using namespace engine;

// A benchmark whose set-up has failed would measure nothing, so a failure ends the run.
template <class T>
Result<T> Must(Result<T> result) {
  if (!result) throw Fault(result.Error());
  return result;
}

inline void Walk(lab::Player& player, const std::string& script) {
  Must(lab::RunWalk(player, script, "benchmark"));
}

// A current GL context and a surface the size of the default window; it needs no display.
struct Target {
  std::unique_ptr<platform::Window> context = std::move(*Must(platform::Window::OpenOffscreen()));
  platform::GlSurface surface{Screen().size, platform::GlSurface::Stencil::With};
};

// The window of the default size, on the display. An earlier offscreen context chose its driver.
inline std::unique_ptr<platform::Window> OpenWindow() {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return std::move(*Must(platform::Window::Open({})));
}

// Does for a World what the window does, but waits for every image and for the last pixel.
class Viewer {
 public:
  Viewer() : target(std::in_place) {}
  // Into the window, whose context is current.
  explicit Viewer(platform::Window& window) : window(&window) {}

  // Says whether the picture had changed, and so was drawn.
  bool Show(World& world) {
    world.Get<Stage>().Compose(frame);
    renderer.textures.Update(frame, platform::TextureCache::Patience::Endless);
    if (!renderer.HasNews(frame)) return false;
    Draw();
    return true;
  }

  // As the window does: waits only briefly for images, and keeps the old picture until they come.
  // Says whether every image was ready.
  bool ShowBriefly(World& world) {
    world.Get<Stage>().Compose(frame);
    const bool complete = renderer.textures.Update(frame, platform::TextureCache::Patience::Brief);
    if (!complete || !renderer.HasNews(frame)) return complete;
    Draw();
    return true;
  }

 private:
  void Draw() {
    renderer.Draw(frame, target ? &target->surface : nullptr);
    if (window) window->Present();
    glFinish();
  }

  std::optional<Target> target;
  platform::Window* window = nullptr;
  platform::GlRenderer renderer;
  Frame frame;
};

}  // namespace bench
