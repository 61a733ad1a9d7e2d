#pragma once

#include "engine/graphics/texture.h"
#include "engine/prelude.h"

namespace engine {

// An orthographic view along +z. Screen points are pixels and viewport points fractions, both from
// the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The running camera whose node is tagged "MainCamera".
  static Ref<Camera> Main();
  // The running cameras, by rising depth.
  static const List<Camera*>& All();

  Rect PixelRect() const;
  float Aspect() const;
  // Half the width and height of the view, in world units.
  Vec2 HalfExtent() const { return {size * Aspect(), size}; }
  bool Sees(const Node& other) const { return (layerMask >> other.layer & 1) != 0; }

  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(WithZ(point, 0)); }
  Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;

  float size = 5;  // half the view's height, in world units
  Rect viewport{{0, 0}, {1, 1}};
  int layerMask = -1;  // a bit for each layer that it draws
  Color background = Color::Clear();
  Ref<RenderTexture> target;  // drawn into in place of the screen, while a material shows it

 private:
  float Depth() const { return depth; }
  void SetDepth(float value);
  void OnEnable() override;
  void OnDisable() override;

  float depth = 0;  // cameras of greater depth draw later
};

}  // namespace engine
