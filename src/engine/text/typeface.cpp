/*
 * Wraps one font face for two libraries: HarfBuzz picks and places glyphs, FreeType draws them.
 * Open keeps one shared object for each face, whose HarfBuzz font is made at once and whose
 * FreeType face waits for the first drawing. Both libraries read the file's bytes in place, so
 * those bytes must outlast the handles. Shape reports in ems, independent of size, while Rasterise
 * works in pixels.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <map>

namespace engine {
namespace {

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

void Widen(FT_Glyph& glyph, float pixels) {
  constexpr int kUnitsPerPixel = 64;
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker)) return;
  // FreeType's stroker measures in 64ths of a pixel, so a rim of 1.5 pixels is 96. This is a
  // radius, the growth on each side.
  FT_Stroker_Set(stroker, RoundToInt(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // The outer border alone replaces the glyph, which leaves its inside filled.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Typeface::GlyphImage CopyOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  Bitmap bitmap{IVec2(source.width, source.rows), Bitmap::Format::Coverage};
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Source rows may be padded to `pitch` bytes. The copy is packed tightly, as GlyphAtlas::Add
    // expects when it steps by the width.
    const unsigned char* row = source.buffer + y * source.pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + source.width);
  }
  return {std::move(bitmap), {glyph.left, glyph.top}};
}

}  // namespace

struct Typeface::Handles {
  ~Handles() {
    hb_font_destroy(shaper);
    if (outlines) FT_Done_Face(outlines);
  }

  FontFiles::File file;
  hb_font_t* shaper = nullptr;
  FT_Face outlines = nullptr;  // opened by the first glyph that is drawn
};

Typeface* Typeface::Open(const FontFiles::File& file) {
  static std::map<std::pair<const char*, int>, Typeface> opened;
  // The key is the address of the bytes, so a face is shared only when the same memory is passed
  // again. A map does not move its elements, so the pointers given out stay valid.
  Typeface& face = opened.try_emplace({file.bytes.data(), file.index}, file).first->second;
  // HarfBuzz makes an empty face from data it cannot read, so having no glyphs is the sign of
  // failure.
  return hb_face_get_glyph_count(hb_font_get_face(face.handles->shaper)) > 0 ? &face : nullptr;
}

Typeface::Typeface(const FontFiles::File& file) : handles(std::make_unique<Handles>()) {
  hb_blob_t* blob = hb_blob_create(file.bytes.data(), file.bytes.size(), HB_MEMORY_MODE_READONLY,
                                   nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, file.index);
  handles->file = file;
  handles->shaper = hb_font_create(face);
  // The font holds a reference to the face, and the face to the blob; only the local references
  // end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

// Defined here because destroying `handles` needs the complete Handles type.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles->shaper, character, &glyph);
}

void Typeface::Shape(std::u32string_view run, bool rightToLeft, List<TextLayout::Glyph>& glyphs) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(),
                                                                         hb_buffer_destroy);
  hb_buffer_t* buffer = owner.get();
  const List<std::uint32_t> codes(run.begin(), run.end());
  hb_buffer_add_utf32(buffer, codes.data(), codes.Count(), 0, codes.Count());
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Left open, the language would come from the user's locale.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // This fills in only what is still unset, here the script, so direction and language have to be
  // set before it.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(handles->shaper, buffer, nullptr, 0);
  // HarfBuzz returns right-to-left glyphs from left to right; reversing them restores the order of
  // the characters.
  if (rightToLeft) hb_buffer_reverse(buffer);

  // An unscaled font measures in its own units: an advance of 1024 at 2048 units per em is 0.5.
  const float unitsPerEm = hb_face_get_upem(hb_font_get_face(handles->shaper));
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.Add({this, static_cast<int>(infos[i].codepoint), static_cast<int>(infos[i].cluster),
                Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm,
                places[i].x_advance / unitsPerEm});
  }
}

Typeface::GlyphImage Typeface::Rasterise(int index, int pixelsPerEm, float rim) {
  FT_Face& face = handles->outlines;
  const auto& [bytes, faceIndex] = handles->file;
  if (!face && FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                                  bytes.size(), faceIndex, &face)) {
    return {};
  }
  FT_Glyph glyph = nullptr;
  // The pixel size stays set on the shared face, so every call sets it anew. Embedded bitmaps are
  // refused because the stroker needs an outline.
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (rim > 0) Widen(glyph, rim);
  // On success the bitmap replaces the outline in `glyph`, and on failure the outline remains, so
  // one FT_Done_Glyph below frees either. CopyOf has to run before that.
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
  GlyphImage image = failed ? GlyphImage() : CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  FT_Done_Glyph(glyph);
  return image;
}

}  // namespace engine
