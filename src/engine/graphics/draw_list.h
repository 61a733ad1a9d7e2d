#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

// One frame as plain data, in drawing order. Its textures stay valid until the frame ends.
struct DrawList {
  struct Vertex {
    Vec2 position;  // pixels from the bottom left of the pass's target
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  // multiplied by its alpha

    bool operator==(const Vertex&) const = default;
  };

  // A run of quads that are drawn alike.
  struct Batch {
    const Texture* texture = nullptr;
    int firstQuad = 0;
    int quadCount = 0;

    bool operator==(const Batch&) const = default;
  };

  std::vector<Vertex> vertices;  // four to a quad
  std::vector<Batch> batches;
};

}  // namespace engine
