#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/look.h"

namespace engine {

// The surface of the interface. It keeps its node in front of its camera, scaled so that one unit
// is one reference pixel, and draws the graphics below it in hierarchy order, all at its own
// sorting layer and order. A canvas inside another only sorts its part separately.
class Canvas : public Renderer {
 public:
  static void Describe(Type<Canvas>& type);

  bool IsOutermost() const { return &Outermost() == this; }
  // These speak of the outermost canvas.
  Ref<Camera> GetCamera() const;
  Vec2 Size() const;          // in reference pixels
  float ScaleFactor() const;  // screen pixels to a reference pixel

  // Moves and scales the node to fill the camera's view; the layout phase does so every frame.
  void FollowCamera();
  // The frontmost node that catches the pointer at a screen point, or null.
  Node* NodeAt(Vec2 screenPoint) const;

  Rect LocalBounds() const override;
  bool IsSeenBy(const Camera& viewer) const override;
  void Draw(Painter& painter) override;

  Ref<Camera> camera;   // none: the main camera
  float distance = 10;  // in front of the camera
  Vec2 referenceSize{1920, 1080};
  float match = 1;  // 0 keeps the reference width, 1 the height; between them, a blend

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { FollowCamera(); }
  const Canvas& Outermost() const;
  Vec2 PixelSize() const;

  Vec2 laidOutSize;
};

}  // namespace engine
