#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

struct SDL_Window;

namespace platform {

// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
 public:
  struct Options {
    std::string title;
    engine::IVec2 size = engine::Screen().size;
    bool fullscreen = false;
  };

  static engine::Result<std::unique_ptr<Window>> Open(const Options& options);
  // Only the context; it needs no display.
  static engine::Result<std::unique_ptr<Window>> OpenOffscreen();

  Window() = default;
  Window(const Window&) = delete;
  ~Window();

  // On a dense display there are more pixels than the points in which the mouse is reported.
  engine::IVec2 SizeInPixels() const;
  engine::IVec2 SizeInPoints() const;
  void SetIcon(const engine::Bitmap& icon);
  void Present();

 private:
  static engine::Result<std::unique_ptr<Window>> Create(const Options& options, unsigned flags);

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace platform
