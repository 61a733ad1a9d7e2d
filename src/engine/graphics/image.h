#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/texture.h"
#include "engine/prelude.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100;

// The rectangle of that size whose pivot, in fractions from its bottom left, is at the origin.
inline Rect RectAroundPivot(Vec2 size, Vec2 pivot) {
  return {-pivot * size, (1.0f - pivot) * size};
}

// A picture from an SVG, PNG or JPEG file. Loading reads only its measures; the pixels are made
// when it is first drawn. An SVG's root may carry data-pivot="x y" and
// data-border="left top right bottom".
class Image : public Asset {
 public:
  // The margins that keep their size when the image is sliced or tiled, in its own pixels.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  static void Describe(Type<Image>& type);
  // An image that belongs to the caller, such as a download; `name` is for the log.
  static Result<std::shared_ptr<Image>> FromBytes(std::string bytes, std::string name);
  Result<> Decode(std::string bytes) override;

  Vec2 PixelSize() const { return pixelSize; }
  // In world units.
  Vec2 Size() const { return pixelSize / kPixelsPerUnit; }
  // In world units, around the pivot.
  Rect Bounds() const { return RectAroundPivot(Size(), pivot); }
  // Null until decoded.
  const Texture* GetTexture() const { return texture ? &*texture : nullptr; }

  Vec2 pivot{0.5f};  // fractions of the size, from the bottom left
  Border border;

 private:
  Result<> MeasureSvg(std::string_view text);

  Vec2 pixelSize;
  std::optional<Texture> texture;
};

}  // namespace engine
