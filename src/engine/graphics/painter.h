#pragma once

#include <array>
#include <tuple>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"

namespace engine {

class Camera;

// How an image fills a rectangle: stretched whole, or with its border kept and the rest stretched
// or repeated.
ENUM(DrawMode, Simple, Sliced, Tiled);

// What renderers draw with. It turns shapes in a node's space into one camera's part of the draw
// list, and drops those that are invisible or out of view.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  // The texture coordinates at a rectangle's bottom left (min) and top right (max).
  static inline const Rect kWholeTexture{{0, 1}, {1, 0}};

  // `maskId` tells this camera's masks from those of the others in the list.
  Painter(DrawList& list, const Camera& camera, int maskId);

  const Camera& GetCamera() const { return camera; }
  // How many screen pixels one unit of the current space covers.
  float PixelsPerUnit() const;

  // These hold for all that follows. Begin sets all three from a renderer and drops any clip.
  void Begin(const Renderer& renderer);
  void SetTransform(const Mat4& localToWorld);
  void SetMaterial(const Material* value);
  void SetMaskInteraction(MaskInteraction value);
  // Confines what follows to a rectangle of the world, within any earlier one.
  void PushClip(const Rect& worldRect);
  void PopClip();

  // Calls `draw` with the painter set to a space inside the current one.
  template <class Draw>
  void Within(const Mat4& inner, const Draw& draw) {
    const auto outer = std::tuple(origin, axisX, axisY);
    const auto along = [&](Vec2 direction) { return axisX * direction.x + axisY * direction.y; };
    std::tie(origin, axisX, axisY) =
        std::tuple(ToPixels(inner[3]), along(inner[0]), along(inner[1]));
    draw();
    std::tie(origin, axisX, axisY) = outer;
  }

  // A null texture is plain white. Corners go round the quad, either way; repeat one for a
  // triangle.
  void DrawQuad(const Texture* texture, const std::array<Corner, 4>& corners);
  void DrawRect(const Texture* texture, const Rect& rect, Color color,
                const Rect& uv = kWholeTexture);
  // A null image is plain white. `unitsPerPixel` sizes the border and the tiles.
  void DrawImage(const Image* image, const Rect& rect, Color color,
                 DrawMode mode = DrawMode::Simple, float unitsPerPixel = 1 / kPixelsPerUnit);

 private:
  static constexpr int kDeepestClip = 16;

  void DrawOutline(const Image& image, const Rect& rect, float alpha, DrawMode mode,
                   float unitsPerPixel);
  void DrawPatches(const Image& image, const Rect& rect, Color color, DrawMode mode,
                   float unitsPerPixel);
  // Gives the batch that took the quad, or null if it cannot be seen.
  DrawList::Batch* AddQuad(const Texture* texture, const std::array<Corner, 4>& corners);
  DrawList::Batch& BatchFor(const Texture* texture);
  std::array<std::uint8_t, 4> Pack(Color color) const;
  Vec2 ToPixels(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
  Vec2 WorldToPixels(Vec2 world) const { return worldOrigin + world * worldScale; }

  DrawList& list;
  const Camera& camera;
  const int maskId;
  Vec2 worldOrigin, worldScale;  // from the world to the pixels of the list
  Vec2 origin, axisX, axisY;     // from the current space to those pixels
  const Material* material = nullptr;
  DrawList::Stencil stencil = DrawList::Stencil::Ignore;
  bool silhouette = false;
  std::array<Rect, kDeepestClip> clips;  // pixels; the first is the camera's viewport
  int clipDepth = 0;
};

}  // namespace engine
