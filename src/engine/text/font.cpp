/*
 * Finds a typeface for a character: first in the font's own families, then in those of its
 * fallbacks, then in an installed file that covers it. FaceFor remembers the answers by character
 * and FaceOf by family, failures included, so a Font repeats neither the search nor the error
 * message.
 */
#include "engine/text/font.h"

#include "engine/text/typeface.h"

namespace engine {
namespace {

// Content can tie fallbacks into a ring.
constexpr int kLongestFallbackChain = 8;

// Held as a system, the font is made on first use and goes with its World.
struct DefaultFont {
  explicit DefaultFont(World&) { font->families = {"Noto Sans"}; }

  std::unique_ptr<Font> font = New<Font>();
};

}  // namespace

void Outline::Describe(Type<Outline>& type) {
  type.Fields(FIELD(color), FIELD(width)).Shorthand("color");
}

void Font::Describe(Type<Font>& type) {
  type.Fields(FIELD(families), FIELD(bold), FIELD(fallback), FIELD(color), FIELD(outline));
}

const Font& Font::Default() { return *World::Current().Get<DefaultFont>().font; }

Typeface* Font::FaceFor(char32_t character) const {
  const auto known = faces.find(character);
  return known != faces.end() ? known->second : faces[character] = FindFace(character);
}

Typeface* Font::FindFace(char32_t character) const {
  const Font* font = this;
  // Two fonts that fall back on each other are each tried four times before the search moves on.
  for (int i = 0; font && i < kLongestFallbackChain; ++i, font = font->fallback.Get()) {
    for (const std::string& family : font->families) {
      Typeface* face = font->FaceOf(family);
      if (face && face->Has(character)) return face;
    }
  }
  const auto file = Outside<FontFiles>().FindCovering(character, bold);
  Typeface* face = file ? Typeface::Open(*file) : nullptr;
  // The file found must still prove to have the character; null means that no face was found.
  return face && face->Has(character) ? face : nullptr;
}

Typeface* Font::FaceOf(const std::string& family) const {
  if (const auto known = familyFaces.find(family); known != familyFaces.end()) return known->second;
  const auto file = Outside<FontFiles>().FindFamily(family, bold);
  Typeface* face = file ? Typeface::Open(*file) : nullptr;
  if (!face) {
    LogError("{}: the font \"{}\" {}", Where(), family,
             file ? "cannot be read" : "is not installed");
  }
  return familyFaces[family] = face;
}

}  // namespace engine
