#pragma once

#include <chrono>
#include <span>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "platform/desktop/drawing/gl_objects.h"
#include "platform/desktop/drawing/rasteriser.h"

namespace platform {

// The GL textures behind the engine's. A drawing is kept at each size at which it is seen; until
// the right size is ready, the nearest stands in. Beyond a budget, the longest unused ones go.
class TextureCache {
 public:
  enum class Patience {
    Brief,    // waits a part of a frame, and only for images that have no size ready at all
    Endless,  // waits until every image is sharp
  };

  struct Raster {
    GlTexture texture;
    engine::IVec2 size;  // pixels
    float scale = 1;
    bool opaque = false;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
  };

  // Call once a frame, drawn or not. Says whether every image of the frame can be shown.
  bool Update(const engine::Frame& frame, Patience patience);
  // Makes images ready that are not shown yet, as far as the budget allows.
  void Expect(std::span<const engine::Texture* const> textures);
  // Null for an image that is not ready, or is broken.
  const Raster* Find(const engine::DrawList::Batch& batch);

  // Changes whenever Find may answer differently.
  int Generation() const { return generation; }
  std::size_t Bytes() const { return bytes; }
  // How many threads rasterise, at least one.
  void SetImageThreads(unsigned count) { rasteriser.SetWorking(count); }

 private:
  struct Entry {
    std::vector<Raster> rasters;
    std::string name;
    std::weak_ptr<const std::string> file;  // expires with the image
    engine::Texture::Kind kind = engine::Texture::Kind::Pixels;
    std::uint32_t version = 0;
    std::future<Rasteriser::Pixels> coming;
    float comingScale = 0;
    bool broken = false;
    std::int64_t firstMisfit = 0, lastMisfit = 0;  // the latest run of frames that no size suited
  };

  Entry& EntryOf(const engine::Texture& texture);
  float WantedScale(const engine::Texture& texture, float magnification) const;
  static Raster* Nearest(Entry& entry, float scale);
  void Need(const engine::DrawList& list, Patience patience);
  void NeedPixels(const engine::Texture& texture);
  void NeedFile(const engine::Texture& texture, float scale, Patience patience);
  void Order(const engine::Texture& texture, float scale, Rasteriser::Urgency urgency);
  void Await(Patience patience);
  void Receive(Entry& entry);
  void Add(Entry& entry, const engine::Bitmap& bitmap, float scale);
  template <class Test>
  void DropIf(Entry& entry, Test test);
  void Trim();

  Rasteriser rasteriser;
  std::unordered_map<std::uint64_t, Entry> entries;
  std::vector<Entry*> ordered;  // those with something coming
  std::vector<Entry*> awaited;  // those of them that this frame waits for
  std::int64_t now = 0;         // frames
  float usualMagnification = 1;
  std::size_t bytes = 0, budget = 0;
  int generation = 0;
};

}  // namespace platform
