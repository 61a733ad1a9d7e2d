#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/host/font_files.h"
#include "engine/text/text_layout.h"

namespace engine {

// One face of a font file: it turns characters into glyphs, and glyphs into pixels.
class Typeface {
 public:
  struct GlyphImage {
    Bitmap bitmap;
    IVec2 topLeft;  // from the pen, y up
  };

  // Faces are shared, and last as long as the process. Null for a file that is no font.
  static Typeface* Open(const FontFiles::File& file);

  explicit Typeface(const FontFiles::File& file);
  ~Typeface();

  bool Has(char32_t character) const;
  // Appends the glyphs of `run` in the order of its characters, which they number from 0.
  // `rightToLeft` says that the first character is the rightmost, for the letters to join properly.
  void Shape(std::u32string_view run, bool rightToLeft, List<TextLayout::Glyph>& glyphs);
  // `rim` widens the glyph by that many pixels on every side.
  GlyphImage Rasterise(int glyph, int pixelsPerEm, float rim);

 private:
  struct Handles;

  std::unique_ptr<Handles> handles;
};

}  // namespace engine
