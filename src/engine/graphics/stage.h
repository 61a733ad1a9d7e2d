#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

namespace engine {

// The World's running renderers. It does no work until a platform asks it for a frame.
class Stage {
 public:
  explicit Stage(World& world) : world(world) {}

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  bool IsDrawnBefore(const Renderer& a, const Renderer& b) { return KeyOf(a) < KeyOf(b); }

  // Fills `frame` with the scene as it stands, reusing the frame's memory.
  void Compose(Frame& frame);
  // The images of all sprites, hidden ones too, so that they can be ready before they are shown.
  void CollectSpriteTextures(std::vector<const Texture*>& textures) const;

 private:
  using Key = std::tuple<int, int, float, std::uint64_t>;  // layer, order, nearness, serial
  struct Entry {
    Renderer* renderer;
    Key key;
  };

  void Sort();
  Key KeyOf(const Renderer& renderer);
  int RankOfLayer(const Renderer& renderer);
  void ComposeOffscreen(Frame& frame);
  void Paint(DrawList& list, const Camera& camera, int maskId);

  World& world;
  std::vector<Renderer*> renderers;
  std::vector<Entry> sorted;
  std::set<std::string> reportedLayers;
};

}  // namespace engine
