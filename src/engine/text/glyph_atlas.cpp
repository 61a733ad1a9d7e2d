/*
 * Rasterises a glyph the first time that its face, size and rim are asked for, and packs the image
 * into a square coverage texture. A lookup that misses reserves a place on the last page, copies
 * the pixels there and keeps the entry for later lookups. Entries point into the pages, so the
 * layout phase drops both together once there are too many pages.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 8;
// Empty pixels around each glyph, so that filtering fades its edges and reads no neighbour.
constexpr int kGutter = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(World& world) {
  world.During(Phase::Layout, [this] { ForgetIfCrowded(); });
}

int GlyphAtlas::RasterSize(float pixelsPerEm) {
  constexpr float kSmallest = 8, kLargest = 256, kStepsPerDoubling = 4;
  const float doublings = std::log2(Clamp(pixelsPerEm, kSmallest, kLargest));
  // Steps are rounded up, so 20 pixels become 2^4.5, which is 23, and text is not enlarged from a
  // smaller raster until it passes 256.
  return RoundToInt(std::exp2(std::ceil(doublings * kStepsPerDoubling) / kStepsPerDoubling));
}

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
  return std::hash<Typeface*>()(key.face) + key.glyph * 1031 + key.rasterSize * 2 + (key.rim > 0);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface& face, int glyph, int rasterSize, float rim) {
  const Key key{&face, glyph, rasterSize, rim};
  const auto known = entries.find(key);
  // An empty entry is kept as well, so a glyph without ink is not rasterised at each lookup.
  return known != entries.end() ? known->second : entries[key] = Add(key);
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
  const float em = key.rasterSize;
  const auto [bitmap, topLeft] = key.face->Rasterise(key.glyph, key.rasterSize, key.rim * em);
  const IVec2 size = bitmap.size + 2 * kGutter;
  if (bitmap.pixels.empty() || size.x > kPageSide || size.y > kPageSide) return {};

  // Reserve may add a page, so the last page is looked up only after it.
  const IVec2 corner = Reserve(size);
  Texture& page = pages.back();
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(&bitmap.pixels[y * bitmap.size.x], bitmap.size.x,
                &page.bitmap.pixels[(corner.y + kGutter + y) * kPageSide + corner.x + kGutter]);
  }
  page.MarkChanged();

  const Vec2 bottomLeft(topLeft.x - kGutter, topLeft.y + kGutter - size.y);
  // Rows count down from the top while `rect` has y up, so the lower edge takes the larger v.
  const Vec2 uvMin = Vec2(corner.x, corner.y + size.y) / float{kPageSide};
  const Vec2 uvMax = Vec2(corner.x + size.x, corner.y) / float{kPageSide};
  return {&page, {bottomLeft / em, (bottomLeft + Vec2(size)) / em}, {uvMin, uvMax}};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
  // The next shelf starts below the tallest glyph of this one. At x 1000, a glyph 30 wide would
  // pass 1024 and moves on.
  if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (pages.empty() || cursor.y + size.y > kPageSide) AddPage();
  shelfHeight = std::max(shelfHeight, size.y);
  return std::exchange(cursor, cursor + IVec2(size.x, 0));
}

void GlyphAtlas::AddPage() {
  // A deque leaves its elements in place as it grows, so the pointers in earlier entries hold.
  Texture& page = pages.emplace_back();
  page.name = "glyphs";
  page.bitmap = {IVec2(kPageSide), Bitmap::Format::Coverage,
                 std::vector<std::uint8_t>(kPageSide * kPageSide)};
  cursor = {};
  shelfHeight = 0;
}

// Runs before a frame is drawn; what is still on the screen is then rasterised again.
void GlyphAtlas::ForgetIfCrowded() {
  if (pages.size() <= kMostPages) return;
  entries.clear();
  pages.clear();
}

}  // namespace engine
