#pragma once

#include <deque>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace engine {

class Typeface;

// The glyphs that have been drawn, packed into a few shared textures.
class GlyphAtlas {
 public:
  struct Entry {
    const Texture* texture = nullptr;  // null for a glyph without ink
    Rect rect;                         // in ems, from the pen
    Rect uv;
  };

  explicit GlyphAtlas(World& world);

  // The size at which to rasterise text that is seen this large. Sizes come in steps, so that a
  // text that grows or shrinks needs only a few.
  static int RasterSize(float pixelsPerEm);
  // `rim` widens the glyph, in ems.
  const Entry& Find(Typeface& face, int glyph, int rasterSize, float rim);

 private:
  struct Key {
    Typeface* face;
    int glyph, rasterSize;
    float rim;

    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };

  Entry Add(const Key& key);
  IVec2 Reserve(IVec2 size);
  void AddPage();
  void ForgetIfCrowded();

  std::unordered_map<Key, Entry, Hash> entries;
  std::deque<Texture> pages;
  IVec2 cursor;  // on the last page, which fills shelf by shelf from the top
  int shelfHeight = 0;
};

}  // namespace engine
