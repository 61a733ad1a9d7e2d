#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine {

// Raw pixels, in rows from the top, without padding.
struct Bitmap {
  enum class Format {
    Coverage,  // one byte a pixel: white, with that alpha
    Rgba,      // four bytes a pixel, the colour already multiplied by the alpha
  };

  IVec2 size;
  Format format = Format::Rgba;
  std::vector<std::uint8_t> pixels;
};

// Where a quad's pixels come from. It only describes them: the platform that draws makes and keeps
// the real thing, so an undrawn texture costs nothing. Texture coordinates run from (0, 0) at the
// top left to (1, 1) at the bottom right.
class Texture {
 public:
  enum class Kind {
    Pixels,   // `bitmap`
    Vector,   // `file` is an SVG, rasterised as large as it is seen
    Encoded,  // `file` is a PNG or a JPEG
    Target,   // what a camera has drawn
  };

  explicit Texture(Kind kind = Kind::Pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Call after changing the bitmap, so that it is uploaded again.
  void MarkChanged() { ++version; }
  std::uint32_t Version() const { return version; }

  const std::uint64_t id;  // never used twice in a process
  const Kind kind;
  Bitmap bitmap;                            // has the size of every kind, the pixels of Pixels
  std::shared_ptr<const std::string> file;  // shared with the threads that decode it
  std::string name;                         // for the log

 private:
  std::uint32_t version = 0;
};

// A picture that a camera draws and a material shows.
class RenderTexture : public Asset {
 public:
  static void Describe(Type<RenderTexture>& type);

  IVec2 Size() const { return texture.bitmap.size; }
  void SetSize(IVec2 pixels) { texture.bitmap.size = pixels; }

  Texture texture{Texture::Kind::Target};
};

}  // namespace engine
