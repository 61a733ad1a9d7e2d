#include "platform/desktop/drawing/image_files.h"

#include <SDL_image.h>

namespace platform {

using namespace engine;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converted to RGBA32, or null.
Surface Load(const std::string& file, const char* type) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  Surface surface(IMG_LoadTyped_RW(stream, SDL_TRUE, type), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

// `into` holds the surface's pixels, four bytes each, row after row.
void Premultiply(const SDL_Surface& surface, std::uint8_t* into) {
  // The one order of channels that the library can premultiply; it too has the alpha in byte 3.
  SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, surface.pixels,
                       surface.pitch, SDL_PIXELFORMAT_ARGB8888, into, 4 * surface.w);
}

Result<Bitmap> Decode(const std::string& file, const char* type) {
  const Surface surface = Load(file, type);
  if (!surface) return Failure{IMG_GetError()};
  Bitmap bitmap{{surface->w, surface->h}, Bitmap::Format::Rgba, {}};
  bitmap.pixels.resize(4UL * surface->w * surface->h);
  Premultiply(*surface, bitmap.pixels.data());
  return bitmap;
}

// The part of the root tag that its attributes fill, or empty without one.
std::string_view RootTag(const std::string& file) {
  const std::size_t start = file.find("<svg");
  std::size_t end = file.find('>', start);
  if (end == std::string::npos) return {};
  if (file[end - 1] == '/') --end;
  return std::string_view(file).substr(start, end - start);
}

// The drawing's own coordinates of its area: x, y, width, height.
std::optional<Vec4> ViewBox(std::string_view tag, IVec2 naturalSize) {
  const std::size_t start = tag.find("viewBox=\"");
  if (start == std::string_view::npos) return Vec4(0, 0, naturalSize.x, naturalSize.y);
  const std::string_view rest = tag.substr(start + 9);
  List<float> numbers;
  for (const std::string& piece :
       Split(ReplaceAll(rest.substr(0, rest.find('"')), ",", " "), ' ')) {
    if (piece.empty()) continue;
    const std::optional<float> number = ParseFloat(piece);
    if (!number) return std::nullopt;
    numbers.Add(*number);
  }
  if (numbers.Count() != 4) return std::nullopt;
  return Vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
}

}  // namespace

void PrepareImageDecoders() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The library's own scaling keeps the aspect ratio and rounds up, which leaves a clear seam along
// one edge. So the root is given new measures; the parser lets the later attributes win.
Result<Bitmap> RasteriseSvg(const std::string& file, IVec2 naturalSize, IVec2 size) {
  const std::string_view tag = RootTag(file);
  if (tag.empty()) return Failure{"there is no <svg> tag"};
  std::string measures =
      fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
  if (!Contains(tag, "viewBox")) {
    measures += fmt::format(R"( viewBox="0 0 {} {}")", naturalSize.x, naturalSize.y);
  }
  const std::size_t end = tag.data() + tag.size() - file.data();
  return Decode(std::string(file).insert(end, measures), "SVG");
}

// A band is the whole drawing seen through a shorter area, stretched over fewer rows, so that each
// of its rows lands where it would in the whole.
Result<> RasteriseSvgRows(const std::string& file, IVec2 naturalSize, IVec2 size, Rows rows,
                          std::span<std::uint8_t> into) {
  const std::string_view tag = RootTag(file);
  if (tag.empty()) return Failure{"there is no <svg> tag"};
  const std::optional<Vec4> area = ViewBox(tag, naturalSize);
  if (!area) return Failure{"its viewBox cannot be read"};
  const float unitsPerRow = area->w / static_cast<float>(size.y);
  const std::string measures = fmt::format(
      R"( width="{}" height="{}" preserveAspectRatio="none" viewBox="{} {} {} {}")", size.x,
      rows.count, area->x, area->y + unitsPerRow * static_cast<float>(rows.first), area->z,
      unitsPerRow * static_cast<float>(rows.count));
  const std::size_t end = tag.data() + tag.size() - file.data();
  const Surface surface = Load(std::string(file).insert(end, measures), "SVG");
  if (!surface) return Failure{IMG_GetError()};
  if (surface->w != size.x || surface->h != rows.count ||
      into.size() != 4UL * size.x * rows.count) {
    return Failure{fmt::format("a band came out {}x{}", surface->w, surface->h)};
  }
  Premultiply(*surface, into.data());
  return Done();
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
