/*
 * Draws a frame's lists of textured quads through GL. Draw first brings the offscreen views up to
 * date, each in a surface of its own and blurred if the screen shows it so, and then renders the
 * screen, which samples them. Render uploads a list's quads once and then sets program, sampler,
 * blending, clip and stencil batch by batch. The lists and the texture generation last drawn are
 * remembered, so HasNews can tell whether a frame brings a change, and unchanged views are not
 * rendered again.
 */
#include "platform/desktop/drawing/gl_renderer.h"

#include <cstddef>

namespace platform {

using namespace engine;

namespace {

using Stencil = DrawList::Stencil;

constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view kQuads = R"(
uniform vec4 setting;  // from pixels to clip space: xy multiplies, zw is added
layout(location = 0) in vec2 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
  uv = cornerUv;
  color = cornerColor;
  gl_Position = vec4(cornerPosition * setting.xy + setting.zw, 0, 1);
})";

#define QUAD_SHADER(body) \
  "uniform sampler2D image; in vec2 uv; in vec4 color; out vec4 pixel; void main() {" body "}"
constexpr std::string_view kPlain = QUAD_SHADER("pixel = texture(image, uv) * color;");
constexpr std::string_view kSilhouette = QUAD_SHADER("pixel = texture(image, uv).a * color;");
// Texels below half alpha are discarded and leave the stencil alone. The others write their mask
// id there, and their transparent black, once blended, leaves the colours as they were.
constexpr std::string_view kMask =
    QUAD_SHADER("if (texture(image, uv).a < 0.5) discard; pixel = vec4(0);");
#undef QUAD_SHADER

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                        reinterpret_cast<const void*>(offset));
}

bool HasMasks(const DrawList& list) {
  return std::any_of(list.batches.begin(), list.batches.end(), [](const DrawList::Batch& batch) {
    return batch.style.stencil != Stencil::Ignore;
  });
}

void Clear(const DrawList& list) {
  // glClear obeys the scissor, and the last batch drawn may have left one on.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | (HasMasks(list) ? GL_STENCIL_BUFFER_BIT : 0));
}

void SetClip(const Rect& clip, IVec2 size, bool topFirst) {
  const IVec2 low{RoundToInt(clip.min.x), RoundToInt(clip.min.y)};
  const IVec2 high{RoundToInt(clip.max.x), RoundToInt(clip.max.y)};
  Switch(GL_SCISSOR_TEST, low != IVec2(0) || high != size);
  // With the top row first the clip turns over as well: in a height of 1080, rows 100 to 300
  // become 780 to 980.
  glScissor(low.x, topFirst ? size.y - high.y : low.y, high.x - low.x, high.y - low.y);
}

void SetStencil(const DrawList::Style& style) {
  Switch(GL_STENCIL_TEST, style.stencil != Stencil::Ignore);
  if (style.stencil == Stencil::Ignore) return;
  const bool writes = style.stencil == Stencil::Write;
  const GLenum test = writes                             ? GL_ALWAYS
                      : style.stencil == Stencil::Inside ? GL_EQUAL
                                                         : GL_NOTEQUAL;
  // Cleared pixels hold 0 and the comparison covers 8 bits, so a mask id has to lie between 1 and
  // 255 to be told from the background and from other masks.
  glStencilFunc(test, style.maskId, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

// Decides whether blending can be left off. A mask never counts as solid, since it needs blending
// to keep its transparent black from wiping the picture.
bool HasSolidColors(const DrawList& list, const DrawList::Batch& batch) {
  const auto first = list.vertices.begin() + 4L * batch.firstQuad;
  return batch.style.stencil != Stencil::Write &&
         std::all_of(first, first + 4L * batch.quadCount,
                     [](const DrawList::Vertex& vertex) { return vertex.color[3] == 255; });
}

// Whether each pixel of the batch's quads shows exactly one texel, whole: the quads stand
// upright on whole pixels, a texel to a pixel, the right way round or mirrored. The nearest texel
// is then what smooth sampling would give, and a software driver finds it far more cheaply.
bool ShowsTexelsWhole(const DrawList& list, const DrawList::Batch& batch, Vec2 texels) {
  constexpr float kTolerance = 1.0f / 256;
  const auto whole = [&](Vec2 value) { return Length(value - glm::round(value)) < kTolerance; };
  // Along one edge: the texture's own axis that runs the same way, for as many texels as pixels.
  const auto matches = [&](const DrawList::Vertex& from, const DrawList::Vertex& to) {
    const Vec2 along = to.position - from.position, read = (to.uv - from.uv) * texels;
    return std::min(std::abs(along.x), std::abs(along.y)) < kTolerance &&
           Length(glm::abs(along) - glm::abs(read)) < kTolerance;
  };
  const auto first = list.vertices.begin() + 4L * batch.firstQuad;
  for (auto quad = first; quad != first + 4L * batch.quadCount; quad += 4) {
    const DrawList::Vertex &a = quad[0], &b = quad[1], &c = quad[2], &d = quad[3];
    // The edges from a to b and from a to d settle the scale and direction, and the last two tests
    // make c complete the parallelogram. A quad 32 pixels wide that reads uv 0 to 0.25 of a
    // 128-texel texture matches, as 0.25 * 128 is 32.
    if (!whole(a.position) || !whole(a.uv * texels) || !matches(a, b) || !matches(a, d) ||
        Length(c.position - b.position - d.position + a.position) > kTolerance ||
        Length((c.uv - b.uv - d.uv + a.uv) * texels) > kTolerance) {
      return false;
    }
  }
  return true;
}

// The first batch that shows the target decides, so a view has one blur wherever it appears; 0
// means none.
float BlurOn(const Texture* target, const DrawList& screen) {
  for (const DrawList::Batch& batch : screen.batches) {
    if (batch.style.texture == target) return batch.style.blur;
  }
  return 0;
}

}  // namespace

GlRenderer::GlRenderer()
    : plain(kQuads, kPlain),
      silhouette(kQuads, kSilhouette),
      mask(kQuads, kMask),
      white(Upload({{1, 1}, Bitmap::Format::Rgba, {255, 255, 255, 255}})) {
  // The vertex array records the index buffer and the attribute pointers set while it is bound, so
  // it comes first.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  SetAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
  // Colours are premultiplied by alpha, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glSamplerParameteri(nearest, filter, GL_NEAREST);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(nearest, wrap, GL_CLAMP_TO_EDGE);
  }
}

bool GlRenderer::HasNews(const Frame& frame) const {
  return drawnGeneration != textures.Generation() || frame.screen != drawn ||
         std::any_of(frame.offscreen.begin(), frame.offscreen.end(),
                     [this](const Frame::Offscreen& offscreen) { return IsStale(offscreen); });
}

bool GlRenderer::IsStale(const Frame::Offscreen& offscreen) const {
  const auto view = views.find(offscreen.target->id);
  return view == views.end() || view->second.drawn != offscreen.list ||
         drawnGeneration != textures.Generation();
}

void GlRenderer::Draw(const Frame& frame, const GlSurface* surface) {
  // A view that is kept while it is not shown would miss the textures that arrive meanwhile.
  std::erase_if(views, [&](const auto& view) {
    return std::none_of(frame.offscreen.begin(), frame.offscreen.end(), [&](const auto& offscreen) {
      return offscreen.target->id == view.first &&
             offscreen.list.size == view.second.surface.Size();
    });
  });
  for (const Frame::Offscreen& offscreen : frame.offscreen) DrawView(offscreen, frame.screen);
  Render(frame.screen, surface);
  // Set last, because until then IsStale has to compare the views with the previous generation.
  drawn = frame.screen;
  drawnGeneration = textures.Generation();
}

void GlRenderer::DrawView(const Frame::Offscreen& offscreen, const DrawList& screen) {
  // Asked before try_emplace, which would make a missing view look present.
  const bool stale = IsStale(offscreen);
  View& view = views.try_emplace(offscreen.target->id, offscreen.list.size).first->second;
  if (stale) {
    Render(offscreen.list, &view.surface);
    view.drawn = offscreen.list;
  }
  const float radius = BlurOn(offscreen.target, screen);
  // The exchange stands left of the `||` so that the new radius is stored even when the view is
  // stale. A changed radius alone blurs again without rendering the view.
  if (std::exchange(view.blurRadius, radius) != radius || stale) {
    view.shown = radius > 0 ? view.blur.Apply(view.surface, radius) : view.surface.Texture();
  }
}

// A surface gets its top row first, as every texture has it.
void GlRenderer::Render(const DrawList& list, const GlSurface* surface) {
  // Masks need a stencil buffer, so a masked screen is drawn into a surface that has one and then
  // copied. The inner call gets a surface and so does not come back here.
  if (!surface && HasMasks(list)) {
    if (!masked || masked->Size() != list.size) masked.emplace(list.size, GlSurface::Stencil::With);
    Render(list, &*masked);
    return masked->CopyToWindow();
  }
  if (!surface) masked.reset();
  if (surface) {
    surface->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, list.size.x, list.size.y);
  }
  const Vec2 scale = 2.0f / Vec2(list.size);
  // At 1000 by 500, x 250 becomes 250 * 0.002 - 1 = -0.5. y 100 becomes 100 * 0.004 - 1 = -0.6 in
  // the window and 0.6 in a surface, whose rows run the other way.
  const Vec4 toClipSpace = surface ? Vec4(scale.x, -scale.y, -1, 1) : Vec4(scale, -1, -1);
  Clear(list);
  UploadQuads(list);
  for (const DrawList::Batch& batch : list.batches) {
    const Source source = SourceOf(batch);
    if (source.texture == 0) continue;
    ProgramFor(batch.style).Use(toClipSpace);
    glBindTexture(GL_TEXTURE_2D, source.texture);
    // One texel is the same sampled either way.
    const bool whole = source.texture == white ||
                       (source.size != IVec2(0) && ShowsTexelsWhole(list, batch, source.size));
    glBindSampler(0, whole ? GLuint(nearest) : 0);
    // A software driver fills a backdrop much faster without blending.
    Switch(GL_BLEND, !source.opaque || !HasSolidColors(list, batch));
    SetClip(batch.style.clip, list.size, surface != nullptr);
    SetStencil(batch.style);
    glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<GLsizei>(kQuadIndices.size()),
                   GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstQuad * sizeof kQuadIndices));
  }
  // A sampler overrides a texture's own filters while it is bound, and the passes of a blur need
  // the smooth ones.
  glBindSampler(0, 0);
}

void GlRenderer::UploadQuads(const DrawList& list) {
  // A blur leaves its own vertex array bound. GL_ARRAY_BUFFER is not part of a vertex array, so
  // `vertices` has to be still bound from the constructor.
  glBindVertexArray(layout);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawList::Vertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  const std::size_t quads = list.vertices.size() / 4;
  if (quads <= indexedQuads) return;

  // The pattern does not depend on the list, so it grows only when outrun, and then to double: 100
  // quads make room for 200.
  indexedQuads = 2 * quads;
  std::vector<GLuint> pattern;
  for (GLuint quad = 0; quad < indexedQuads; ++quad) {
    for (const GLuint corner : kQuadIndices) pattern.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pattern.size() * sizeof(GLuint)),
               pattern.data(), GL_STATIC_DRAW);
}

GlRenderer::Source GlRenderer::SourceOf(const DrawList::Batch& batch) {
  const Texture* texture = batch.style.texture;
  // Without a texture the quad samples one white texel and shows its own colours.
  if (!texture) return {white, true};
  if (texture->kind == Texture::Kind::Target) {
    const auto view = views.find(texture->id);
    return view == views.end() ? Source() : Source{view->second.shown, true};
  }
  const TextureCache::Raster* raster = textures.Find(batch);
  return raster ? Source{raster->texture, raster->opaque, raster->size} : Source();
}

GlProgram& GlRenderer::ProgramFor(const DrawList::Style& style) {
  return style.stencil == Stencil::Write ? mask : style.silhouette ? silhouette : plain;
}

}  // namespace platform
