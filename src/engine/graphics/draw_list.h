#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

// What is drawn on one surface, as plain data in drawing order. Equal lists give equal pictures.
// The textures stay valid until the frame ends.
struct DrawList {
  struct Vertex {
    Vec2 position;  // pixels from the bottom left
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  // multiplied by its alpha; additive when that is then 0

    bool operator==(const Vertex&) const = default;
  };

  enum class Stencil { Ignore, Inside, Outside, Write };

  // Everything that quads must share to be drawn together.
  struct Style {
    const Texture* texture = nullptr;  // null is plain white
    std::uint64_t textureId = 0;       // tells textures apart that had the same address
    Rect clip;                         // pixels
    Stencil stencil = Stencil::Ignore;
    int maskId = 0;
    bool silhouette = false;  // takes only the alpha from the texture
    float blur = 0;           // radius, as a fraction of the texture's height

    bool operator==(const Style&) const = default;
  };

  struct Batch {
    Style style;
    std::uint32_t textureVersion = 0;
    float magnification = 0;  // the most pixels that one of the texture's own spans
    int firstQuad = 0;
    int quadCount = 0;

    bool operator==(const Batch&) const = default;
  };

  // Keeps the memory.
  void Reset(IVec2 newSize) {
    size = newSize;
    vertices.clear();
    batches.clear();
  }
  bool operator==(const DrawList&) const = default;

  IVec2 size;
  std::vector<Vertex> vertices;  // four to a quad
  std::vector<Batch> batches;
};

// All that a platform needs in order to draw one frame.
struct Frame {
  struct Offscreen {
    const Texture* target = nullptr;
    DrawList list;
  };

  std::vector<Offscreen> offscreen;  // the render textures that the screen shows
  DrawList screen;
  float usualMagnification = 1;  // of an unscaled sprite under the main camera
};

}  // namespace engine
