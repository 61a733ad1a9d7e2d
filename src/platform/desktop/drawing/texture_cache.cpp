/*
 * Gives each texture that a frame draws a GL texture of a fitting size, within a budget of bytes.
 * In Update, Need marks what is used and orders missing sizes from the rasteriser, Await uploads
 * what has arrived, and Trim drops what was used longest ago; Find then picks a raster for a
 * batch. An entry keeps its rasters in ascending order of scale and has at most one order on its
 * way, during which `ordered` points to it.
 */
#include "platform/desktop/drawing/texture_cache.h"

namespace platform {

using namespace engine;

namespace {

// A raster suits while it is this many times as large as it is seen.
constexpr float kLeastSurplus = 0.97f, kMostSurplus = 1.7f;
// A new raster replaces those that it exceeds by less than this, so that a zoom leaves no trail.
constexpr float kNearlySame = 1.3f;
// A size must be wanted for this long, so that a brief animation rasterises nothing.
constexpr int kMisfitFrames = 8;
constexpr float kShortestSide = 8, kLongestSide = 4096;  // pixels, of a raster's longer side
// Of the usual magnification: what is blown up further is a glow or a shadow, and may be soft.
constexpr float kMostMagnification = 3;

constexpr auto kBriefWait = std::chrono::milliseconds(6);
constexpr std::size_t kLeastBudget = 56 << 20;  // bytes
// A screen of 1920x1080 takes 8,294,400 bytes, so its budget is 116,121,600, well above the least.
constexpr std::size_t kBudgetInScreens = 14;

bool IsOpaque(const Bitmap& bitmap) {
  if (bitmap.format != Bitmap::Format::Rgba) return false;
  const std::uint8_t* pixels = bitmap.pixels.data();
  // Starts at byte 3, the alpha of the first pixel, and steps from one alpha to the next.
  for (std::size_t i = 3, count = bitmap.pixels.size(); i < count; i += 4) {
    if (pixels[i] != 255) return false;
  }
  return true;
}

// For a wanted scale of 2, rasters from 1.94 to 3.4 suit.
bool Suits(float scale, float wanted) {
  return scale >= wanted * kLeastSurplus && scale <= wanted * kMostSurplus;
}

}  // namespace

bool TextureCache::Update(const Frame& frame, Patience patience) {
  ++now;
  usualMagnification = frame.usualMagnification;
  budget = std::max(kLeastBudget, kBudgetInScreens * 4 * frame.screen.size.x * frame.screen.size.y);

  // One image can be seen at several sizes, and only one of them is on its way at a time.
  bool complete = true;
  // Endless patience repeats the pass until nothing had to be awaited, as an image needed at two
  // sizes gets them one after the other. A file that failed to decode is not awaited again, so it
  // cannot keep the loop going.
  do {
    awaited.clear();
    Need(frame.screen, patience);
    for (const Frame::Offscreen& offscreen : frame.offscreen) Need(offscreen.list, patience);
    Await(patience);
    // With brief patience only images without any raster are awaited, so false means that
    // something seen has nothing to show yet.
    complete = std::all_of(awaited.begin(), awaited.end(),
                           [](const Entry* entry) { return !entry->coming.valid(); });
  } while (patience == Patience::Endless && !awaited.empty());
  Trim();
  return complete;
}

void TextureCache::Expect(std::span<const Texture* const> textures) {
  // It stays well under the budget, so that it never pushes out what was lately seen.
  std::size_t planned = bytes;
  // Stops at the first texture that would take the total, with what is already held, over three
  // quarters of the budget.
  for (const Texture* texture : textures) {
    Entry& entry = EntryOf(*texture);
    if (!entry.rasters.empty() || entry.broken) continue;
    const float scale = WantedScale(*texture, usualMagnification);
    const Vec2 size = Vec2(texture->bitmap.size) * scale;
    planned += static_cast<std::size_t>(4 * size.x * size.y);
    if (planned > budget * 3 / 4) return;
    Order(*texture, scale, Rasteriser::Urgency::Expected);
  }
}

// Null while the image has no raster. The pointer is good until the next Update, which may add or
// drop rasters.
const TextureCache::Raster* TextureCache::Find(const DrawList::Batch& batch) {
  const Texture& texture = *batch.style.texture;
  return Nearest(EntryOf(texture), WantedScale(texture, batch.magnification));
}

TextureCache::Entry& TextureCache::EntryOf(const Texture& texture) {
  const auto [place, isNew] = entries.try_emplace(texture.id);
  Entry& entry = place->second;
  if (isNew) {
    entry.name = texture.name;
    entry.file = texture.file;
    entry.kind = texture.kind;
  }
  return entry;
}

// For a drawing 100 units long and a usual magnification of 2, a magnification of 10 is cut to 6,
// and one of 0.01 is raised to 0.08, which makes 8 pixels. Other kinds have a single size, scale
// 1.
float TextureCache::WantedScale(const Texture& texture, float magnification) const {
  if (texture.kind != Texture::Kind::Vector) return 1;
  const auto side = static_cast<float>(std::max(texture.bitmap.size.x, texture.bitmap.size.y));
  const float most = std::min(kLongestSide / side, kMostMagnification * usualMagnification);
  return std::max(kShortestSide / side, std::min(most, magnification));
}

// The smallest that is large enough, or else the largest.
TextureCache::Raster* TextureCache::Nearest(Entry& entry, float scale) {
  // Relies on the ascending order that Add keeps. With rasters at 1 and 2, a wanted 1.02 still
  // takes the first, and 1.1 takes the second.
  for (Raster& raster : entry.rasters) {
    if (raster.scale >= scale * kLeastSurplus) return &raster;
  }
  return entry.rasters.empty() ? nullptr : &entry.rasters.back();
}

void TextureCache::Need(const DrawList& list, Patience patience) {
  for (const DrawList::Batch& batch : list.batches) {
    const Texture* texture = batch.style.texture;
    if (!texture || texture->kind == Texture::Kind::Target) continue;
    if (texture->kind == Texture::Kind::Pixels) {
      NeedPixels(*texture);
    } else {
      NeedFile(*texture, WantedScale(*texture, batch.magnification), patience);
    }
  }
}

void TextureCache::NeedPixels(const Texture& texture) {
  Entry& entry = EntryOf(texture);
  if (entry.rasters.empty() || entry.version != texture.Version()) {
    entry.version = texture.Version();
    // The scale is 1 each time, so Add drops the old version and the front raster is the new one.
    Add(entry, texture.bitmap, 1);
  }
  entry.rasters.front().lastUsed = now;
}

void TextureCache::NeedFile(const Texture& texture, float scale, Patience patience) {
  Entry& entry = EntryOf(texture);
  Raster* nearest = Nearest(entry, scale);
  // Marked even when it does not suit, since it is what gets drawn until a better one arrives.
  if (nearest) nearest->lastUsed = now;
  if (entry.broken || (nearest && Suits(nearest->scale, scale))) return;

  // A single frame without a misfit starts the count again. If misfits begin at frame 100 and go
  // on, the new size is ordered at frame 108.
  if (entry.lastMisfit < now - 1) entry.firstMisfit = now;
  entry.lastMisfit = now;
  const bool waits = !nearest || patience == Patience::Endless;
  if (!waits && now - entry.firstMisfit < kMisfitFrames) return;
  // What first appears very small is usually about to grow.
  const float first = std::max(scale, WantedScale(texture, usualMagnification));
  Order(texture, nearest ? scale : first, Rasteriser::Urgency::Shown);
  if (waits) awaited.push_back(&entry);
}

void TextureCache::Order(const Texture& texture, float scale, Rasteriser::Urgency urgency) {
  Entry& entry = EntryOf(texture);
  // A wish for another scale is dropped while one is on its way; if it is still wanted, a later
  // Need asks again.
  if (entry.coming.valid()) return;
  entry.coming = rasteriser.Start(texture, scale, urgency);
  entry.comingScale = scale;
  ordered.push_back(&entry);
}

void TextureCache::Await(Patience patience) {
  // One deadline for all the awaited images together, so the frame is held up by about 6 ms
  // however many there are.
  const auto deadline = std::chrono::steady_clock::now() + kBriefWait;
  for (const Entry* entry : awaited) {
    if (patience == Patience::Endless) entry->coming.wait();
    entry->coming.wait_until(deadline);
  }
  // Takes in everything that is ready, including expected images and better sizes that nobody
  // waited for.
  std::erase_if(ordered, [this](Entry* entry) {
    if (entry->coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Receive(*entry);
    return true;
  });
}

void TextureCache::Receive(Entry& entry) {
  // Taking the result leaves `coming` invalid, which lets Order start the next size.
  const Rasteriser::Pixels pixels = entry.coming.get();
  entry.broken = !pixels;
  if (!pixels) return LogError("{}: cannot be decoded: {}", entry.name, pixels.Error());
  Add(entry, *pixels, entry.comingScale);
  if (entry.kind == Texture::Kind::Encoded) {
    // These calls act on the bound texture, so the one that Add has just uploaded must still be
    // bound.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  }
}

void TextureCache::Add(Entry& entry, const Bitmap& bitmap, float scale) {
  // A raster at 1.0 gives way to one at 1.2 but stays beside one at 1.5. Larger ones are left
  // alone.
  DropIf(entry,
         [&](const Raster& old) { return old.scale <= scale && old.scale * kNearlySame > scale; });
  const auto larger = std::find_if(entry.rasters.begin(), entry.rasters.end(),
                                   [&](const Raster& other) { return other.scale > scale; });
  entry.rasters.insert(
      larger, {Upload(bitmap), bitmap.size, scale, IsOpaque(bitmap), bitmap.pixels.size(), now});
  bytes += bitmap.pixels.size();
  ++generation;
}

template <class Test>
void TextureCache::DropIf(Entry& entry, Test test) {
  // Each raster is tested once, so `bytes` falls by exactly what is dropped.
  std::erase_if(entry.rasters, [&](const Raster& raster) {
    const bool drops = test(raster);
    if (drops) bytes -= raster.bytes;
    return drops;
  });
}

void TextureCache::Trim() {
  std::int64_t oldestUse = now;
  for (auto place = entries.begin(); place != entries.end();) {
    Entry& entry = place->second;
    const bool gone = entry.kind != Texture::Kind::Pixels && entry.file.expired();
    if (gone) DropIf(entry, [](const Raster&) { return true; });
    for (const Raster& raster : entry.rasters) oldestUse = std::min(oldestUse, raster.lastUsed);
    // An entry with an order on its way must stay, because `ordered` points to it; it goes once
    // the result is received.
    place = gone && !entry.coming.valid() ? entries.erase(place) : std::next(place);
  }
  // When all that is left was used in this update, the budget is exceeded rather than dropping
  // what is on screen. Otherwise one call drops only the rasters of the oldest use, so shrinking
  // may take several updates.
  if (bytes <= budget || oldestUse == now) return;
  for (auto& [id, entry] : entries) {
    DropIf(entry, [&](const Raster& raster) { return raster.lastUsed == oldestUse; });
  }
}

}  // namespace platform
