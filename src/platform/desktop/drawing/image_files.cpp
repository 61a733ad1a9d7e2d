#include "platform/desktop/drawing/image_files.h"

#include <SDL_image.h>

namespace platform {

using namespace engine;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Result<Bitmap> Decode(const std::string& file, const char* type) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  Surface surface(IMG_LoadTyped_RW(stream, SDL_TRUE, type), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return Failure{IMG_GetError()};

  Bitmap bitmap{{surface->w, surface->h}, Bitmap::Format::Rgba, {}};
  bitmap.pixels.resize(4UL * surface->w * surface->h);
  // The one order of channels that the library can premultiply; it too has the alpha in byte 3.
  SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                       surface->pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                       4 * surface->w);
  return bitmap;
}

}  // namespace

void PrepareImageDecoders() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The library's own scaling keeps the aspect ratio and rounds up, which leaves a clear seam along
// one edge. So the root is given new measures; the parser lets the later attributes win.
Result<Bitmap> RasteriseSvg(const std::string& file, IVec2 naturalSize, IVec2 size) {
  const std::size_t start = file.find("<svg");
  std::size_t end = file.find('>', start);
  if (end == std::string::npos) return Failure{"there is no <svg> tag"};
  if (file[end - 1] == '/') --end;
  const std::string_view tag = std::string_view(file).substr(start, end - start);

  std::string measures =
      fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
  if (!Contains(tag, "viewBox")) {
    measures += fmt::format(R"( viewBox="0 0 {} {}")", naturalSize.x, naturalSize.y);
  }
  return Decode(std::string(file).insert(end, measures), "SVG");
}

Result<Bitmap> DecodePngOrJpeg(const std::string& file) { return Decode(file, nullptr); }

Result<> SavePng(const Bitmap& bitmap, const std::string& path) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.size.x,
                            bitmap.size.y, 32, 4 * bitmap.size.x, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) return Failure{IMG_GetError()};
  return Done();
}

}  // namespace platform
