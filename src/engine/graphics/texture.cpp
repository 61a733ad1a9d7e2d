/*
 * Numbers textures from one atomic counter, so that threads creating them at once still get
 * distinct ids.
 */
#include "engine/graphics/texture.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> lastTextureId;

}  // namespace

Texture::Texture(Kind kind) : id(++lastTextureId), kind(kind) {}

void RenderTexture::Describe(Type<RenderTexture>& type) {
  type.Fields(PROPERTY("size", Size, SetSize));
}

}  // namespace engine
