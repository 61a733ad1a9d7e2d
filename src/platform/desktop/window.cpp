#include "platform/desktop/window.h"

#include <SDL.h>

namespace platform {

using namespace engine;

namespace {

constexpr IVec2 kSmallestSize{320, 240};

// The video drivers whose display is named. Left to choose, the library would try each of its
// drivers: some complain aloud, and the last shows nothing.
std::string NamedDrivers() {
  if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER)) return chosen;
  const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (x11) return wayland ? "x11,wayland" : "x11";
  return wayland ? "wayland" : "";
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const Options& options) {
  const std::string drivers = NamedDrivers();
  if (drivers.empty()) return Failure{"there is no display"};
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // Where there is no graphics driver, EGL says so; GLX ends the process with a protocol error.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Each kind of pointer is read as it is, not as an imitation of the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return Create(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

Result<std::unique_ptr<Window>> Window::OpenOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return Create({"", kSmallestSize}, SDL_WINDOW_HIDDEN);
}

Result<std::unique_ptr<Window>> Window::Create(const Options& options, unsigned flags) {
  auto made = std::make_unique<Window>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Failure{fmt::format("there is no display ({})", SDL_GetError())};
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  // Masks are drawn into a surface of their own (see GlRenderer).
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  made->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.x, options.size.y, flags | SDL_WINDOW_OPENGL);
  if (made->window) made->context = SDL_GL_CreateContext(made->window);
  if (!made->context)
    return Failure{fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError())};

  SDL_SetWindowMinimumSize(made->window, kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  return made;
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::SizeInPixels() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

IVec2 Window::SizeInPoints() const {
  IVec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::SetIcon(const Bitmap& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.size.x,
                                         icon.size.y, 32, 4 * icon.size.x, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace platform
