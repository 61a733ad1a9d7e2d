#pragma once

#include <map>
#include <optional>

#include "engine/graphics/draw_list.h"
#include "platform/desktop/drawing/blur.h"
#include "platform/desktop/drawing/gl_objects.h"
#include "platform/desktop/drawing/texture_cache.h"

namespace platform {

// Draws the engine's frames with OpenGL ES 3, a batch to a call. Its context must be current for
// as long as it lives.
class GlRenderer {
 public:
  GlRenderer();

  // Whether drawing the frame would give another picture than the last one drawn.
  bool HasNews(const engine::Frame& frame) const;
  // Without a surface, into the window. Update the textures first.
  void Draw(const engine::Frame& frame, const GlSurface* surface = nullptr);

  TextureCache textures;

 private:
  // A render texture, as it was last drawn.
  struct View {
    explicit View(engine::IVec2 size) : surface(size, GlSurface::Stencil::With) {}

    GlSurface surface;
    engine::DrawList drawn;
    Blur blur;
    float blurRadius = 0;
    GLuint shown = 0;  // the surface's texture, or its blurred copy
  };
  struct Source {
    GLuint texture = 0;  // none: the batch cannot be drawn
    bool opaque = false;
    engine::IVec2 size;  // texels; none where the texture is sampled smoothly whatever the quads
  };

  bool IsStale(const engine::Frame::Offscreen& offscreen) const;
  void DrawView(const engine::Frame::Offscreen& offscreen, const engine::DrawList& screen);
  void Render(const engine::DrawList& list, const GlSurface* surface);
  void UploadQuads(const engine::DrawList& list);
  Source SourceOf(const engine::DrawList::Batch& batch);
  GlProgram& ProgramFor(const engine::DrawList::Style& style);

  GlProgram plain, silhouette, mask;
  GlVertexArray layout;
  GlBuffer vertices, indices;
  std::size_t indexedQuads = 0;
  GlTexture white;
  GlSampler nearest;                    // for quads that show each texel on one pixel
  std::map<std::uint64_t, View> views;  // by texture
  // The window has no stencil, which would cost a buffer the size of the screen in every frame:
  // a screen with masks is drawn here and copied to the window. It is kept while masks show.
  std::optional<GlSurface> masked;
  engine::DrawList drawn;
  int drawnGeneration = -1;
};

}  // namespace platform
