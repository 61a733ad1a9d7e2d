/*
 * Turns rectangles, images and loose quads into pixel quads at the end of a DrawList. Begin or the
 * setters fix the transform, material, stencil and clip, which hold for the quads that follow.
 * DrawImage lays any outline and then the image, cut into patches where borders or tiles ask for
 * it. Everything ends in AddQuad, which converts the corners, drops what cannot be seen and has
 * BatchFor extend the last batch or open a new one.
 */
#include "engine/graphics/painter.h"

#include "engine/graphics/camera.h"

namespace engine {
namespace {

constexpr int kOutlineCopies = 12;
// Above this the middle is stretched as one piece, which bounds the number of quads.
constexpr float kMostTiles = 256;  // along one axis

// Rectangles that do not meet give a maximum below the minimum, so test the size before use.
Rect Intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Goes round from the bottom left, so corners 1 and 3 are the neighbours of corner 0, as
// MagnificationOf expects.
std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Rect& uv, Color color) {
  return {{{rect.min, uv.min, color},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
           {rect.max, uv.max, color},
           {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}};
}

// Of the two directions the more magnified one counts, unless the image is drawn out into a streak.
float MagnificationOf(const DrawList::Vertex* quad, Vec2 textureSize) {
  const auto along = [&](const DrawList::Vertex& to) {
    const float texels = Length((to.uv - quad->uv) * textureSize);
    return texels > 0 ? Distance(to.position, quad->position) / texels : 0;
  };
  const float first = along(quad[1]), second = along(quad[3]);
  const float least = std::min(first, second), most = std::max(first, second);
  // Pixels per texel of 3 and 2 give 3, but 10 and 1 give 2. If the image does not vary along one
  // side, the other counts alone.
  return least > 0 ? std::min(most, 2 * least) : most;
}

// One axis of a sliced or tiled image.
struct Slicing {
  // A stretch of the rectangle, and the fractions of the image that it shows.
  struct Span {
    float from, to, imageFrom, imageTo;
  };

  template <class Visit>
  void ForEachSpan(const Visit& visit) const {
    // Borders that do not fit shrink together.
    const float borders = (lowBorder + highBorder) * unitsPerPixel;
    // Borders of 30 and 10 pixels at 0.01 need 0.4 units. In a rectangle of 0.2 the scale halves,
    // they take 0.15 and 0.05, and no middle is left.
    const float scale = unitsPerPixel * (borders > to - from ? (to - from) / borders : 1);
    // The image fractions come from the unshrunk borders, so a squeezed border still shows all of
    // its part.
    const Span middle{from + lowBorder * scale, to - highBorder * scale, lowBorder / pixels,
                      1 - highBorder / pixels};
    if (lowBorder > 0) visit(Span{from, middle.from, 0, middle.imageFrom});
    ForEachTile(middle, visit);
    if (highBorder > 0) visit(Span{middle.to, to, middle.imageTo, 1});
  }

  template <class Visit>
  void ForEachTile(const Span& middle, const Visit& visit) const {
    const float length = middle.to - middle.from;
    const float tile = (pixels - lowBorder - highBorder) * unitsPerPixel;
    if (length <= 0) return;
    // Also catches a tile of no length, when the borders use up the image, before the division
    // below.
    if (!tiled || tile * kMostTiles < length) return visit(middle);
    // A middle of 2.5 with tiles of 1 gives three spans, the last half as long and showing the
    // first half of the tile.
    for (int i = 0; i < CeilToInt(length / tile); ++i) {
      // Worked out from the index and not summed up, so that neighbouring tiles share the same
      // edge.
      const float start = middle.from + static_cast<float>(i) * tile;
      const float end = std::min(middle.from + static_cast<float>(i + 1) * tile, middle.to);
      visit(Span{start, end, middle.imageFrom,
                 Lerp(middle.imageFrom, middle.imageTo, (end - start) / tile)});
    }
  }

  float from, to;
  float pixels, lowBorder, highBorder;
  float unitsPerPixel;
  bool tiled;
};

}  // namespace

Painter::Painter(DrawList& list, const Camera& camera, int maskId)
    : list(list), camera(camera), maskId(maskId) {
  const Vec2 size = list.size;
  clips[0] = {camera.viewport.min * size, camera.viewport.max * size};
  // With a viewport 1000 pixels wide from 0 and a half extent of 5, a unit is 100 pixels. A camera
  // at x = 2 then has its origin at 300, which puts x = 2 at pixel 500, the centre.
  worldScale = clips[0].Size() / (camera.HalfExtent() * 2.0f);
  worldOrigin = clips[0].Centre() - Vec2(camera.node->Position()) * worldScale;
  SetTransform(Mat4(1));
}

// Under uneven scale the longer axis counts.
float Painter::PixelsPerUnit() const { return std::max(Length(axisX), Length(axisY)); }

void Painter::Begin(const Renderer& renderer) {
  SetTransform(renderer.node->WorldMatrix());
  SetMaterial(renderer.material.Get());
  SetMaskInteraction(renderer.maskInteraction);
  // Must follow SetMaskInteraction, which sets the same field.
  if (renderer.IsMask()) stencil = DrawList::Stencil::Write;
  clipDepth = 0;
}

void Painter::SetTransform(const Mat4& localToWorld) {
  origin = WorldToPixels(Vec2(localToWorld[3]));
  // The axes are directions, so they take the scale but not the world's origin.
  axisX = Vec2(localToWorld[0]) * worldScale;
  axisY = Vec2(localToWorld[1]) * worldScale;
}

void Painter::SetMaterial(const Material* value) { material = value; }

void Painter::SetMaskInteraction(MaskInteraction value) {
  stencil = value == MaskInteraction::VisibleInsideMask    ? DrawList::Stencil::Inside
            : value == MaskInteraction::VisibleOutsideMask ? DrawList::Stencil::Outside
                                                           : DrawList::Stencil::Ignore;
}

void Painter::PushClip(const Rect& worldRect) {
  // The viewport holds the first place, which leaves room for 15 nested clips.
  if (clipDepth + 1 == kDeepestClip) throw Fault("clips are nested too deeply");
  clips[clipDepth + 1] =
      Intersection(clips[clipDepth], {WorldToPixels(worldRect.min), WorldToPixels(worldRect.max)});
  ++clipDepth;
}

// The viewport's clip stays, even after one pop too many.
void Painter::PopClip() { clipDepth = std::max(clipDepth - 1, 0); }

void Painter::DrawQuad(const Texture* texture, const std::array<Corner, 4>& corners) {
  DrawList::Batch* batch = AddQuad(texture, corners);
  // A dropped quad must return here: the last four vertices would then belong to another one.
  if (!batch || !texture || texture->kind != Texture::Kind::Vector) return;
  const DrawList::Vertex* quad = &list.vertices[list.vertices.size() - 4];
  batch->magnification =
      std::max(batch->magnification, MagnificationOf(quad, texture->bitmap.size));
}

void Painter::DrawRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv) {
  DrawQuad(texture, CornersOf(rect, uv, color));
}

void Painter::DrawImage(const Image* image, const Rect& rect, Color color, DrawMode mode,
                        float unitsPerPixel) {
  if (!image) return DrawRect(nullptr, rect, color);
  // Drawn first, so that the image covers the inner part. It fades with the image's alpha.
  if (material && material->outlineColor.a > 0) {
    DrawOutline(*image, rect, color.a, mode, unitsPerPixel);
  }
  DrawPatches(*image, rect, color, mode, unitsPerPixel);
}

void Painter::DrawOutline(const Image& image, const Rect& rect, float alpha, DrawMode mode,
                          float unitsPerPixel) {
  const Color color = material->outlineColor.WithAlpha(material->outlineColor.a * alpha);
  // Part of the batch's style, so it must be cleared again, or later quads would take only the
  // alpha from their textures.
  silhouette = true;
  for (int i = 0; i < kOutlineCopies; ++i) {
    // Copies stand 30 degrees apart. A width of 4 at 0.01 units per pixel shifts each by 0.04.
    const Vec2 shift = DirectionOf(360.0f * static_cast<float>(i) / kOutlineCopies) *
                       material->outlineWidth * unitsPerPixel;
    DrawPatches(image, {rect.min + shift, rect.max + shift}, color, mode, unitsPerPixel);
  }
  silhouette = false;
}

void Painter::DrawPatches(const Image& image, const Rect& rect, Color color, DrawMode mode,
                          float unitsPerPixel) {
  const auto [left, top, right, bottom] = image.border;
  const bool tiled = mode == DrawMode::Tiled;
  // Without borders, slicing equals plain stretching, but tiling still has to repeat.
  if (mode == DrawMode::Simple || (!tiled && left + top + right + bottom == 0)) {
    return DrawRect(image.GetTexture(), rect, color);
  }

  const Vec2 pixels = image.PixelSize();
  const Slicing across{rect.min.x, rect.max.x, pixels.x, left, right, unitsPerPixel, tiled};
  const Slicing upwards{rect.min.y, rect.max.y, pixels.y, bottom, top, unitsPerPixel, tiled};
  // The scale of borders and tiles, leaving out any stretch of the middle: 100 pixels a unit at
  // 0.01 gives 1.
  const float magnification = PixelsPerUnit() * unitsPerPixel;
  upwards.ForEachSpan([&](const Slicing::Span& y) {
    across.ForEachSpan([&](const Slicing::Span& x) {
      const Rect patch{{x.from, y.from}, {x.to, y.to}};
      // Spans run upwards but v runs downwards, so the bottom edge has v = 1.
      const Rect uv{{x.imageFrom, 1 - y.imageFrom}, {x.imageTo, 1 - y.imageTo}};
      if (DrawList::Batch* batch = AddQuad(image.GetTexture(), CornersOf(patch, uv, color))) {
        batch->magnification = std::max(batch->magnification, magnification);
      }
    });
  });
}

DrawList::Batch* Painter::AddQuad(const Texture* texture, const std::array<Corner, 4>& corners) {
  const RenderTexture* view = material ? material->texture.Get() : nullptr;
  if (view && camera.target) return nullptr;  // a picture of the view cannot hold itself

  std::array<DrawList::Vertex, 4> quad;
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  bool visible = false;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 point = ToPixels(corners[i].position);
    // Taken from the place on the surface, so the picture stays put while the quad moves over it:
    // the bottom left pixel gives (0, 1).
    const Vec2 uv = view ? Vec2(0, 1) + point / Vec2(list.size.x, -list.size.y) : corners[i].uv;
    const bool sameColor = i > 0 && corners[i].color == corners[0].color;
    quad[i] = {point, uv, sameColor ? quad[0].color : Pack(corners[i].color)};
    bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
              {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
    // Tests all four bytes, because additive colours have an alpha of 0 and still show.
    visible = visible || quad[i].color != std::array<std::uint8_t, 4>{};
  }
  // Compares the bounding box only. Quads partly outside are kept whole, and their batch carries
  // the clip.
  const Vec2 shown = Intersection(bounds, clips[clipDepth]).Size();
  if (!visible || !(shown.x > 0 && shown.y > 0)) return nullptr;

  // Must precede the insertion, as a new batch takes its first quad from the vertex count.
  DrawList::Batch& batch = BatchFor(view ? &view->texture : texture);
  list.vertices.insert(list.vertices.end(), quad.begin(), quad.end());
  ++batch.quadCount;
  return &batch;
}

DrawList::Batch& Painter::BatchFor(const Texture* texture) {
  const DrawList::Style style{texture,
                              texture ? texture->id : 0,
                              clips[clipDepth],
                              stencil,
                              maskId,
                              silhouette,
                              material && material->texture ? material->blur : 0};
  // Only the last batch may grow, which keeps the drawing order: styles A, B, A make three
  // batches.
  if (list.batches.empty() || list.batches.back().style != style) {
    list.batches.push_back(
        {.style = style, .firstQuad = static_cast<int>(list.vertices.size() / 4)});
  }
  // A glyph atlas can change between two quads.
  list.batches.back().textureVersion = texture ? texture->Version() : 0;
  return list.batches.back();
}

std::array<std::uint8_t, 4> Painter::Pack(Color color) const {
  if (material) color = color * material->color;
  // Written so that not-a-number gives 0.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0; };
  const float alpha = unit(color.a);
  const auto byte = [&](float value) {
    // Orange (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0, with 128 for alpha, or 0 if additive.
    return static_cast<std::uint8_t>(unit(value) * alpha * 255 + 0.5f);
  };
  const bool additive = material && material->blend == Blend::Additive;
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

}  // namespace engine
