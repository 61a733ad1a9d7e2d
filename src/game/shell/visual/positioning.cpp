/*
 * Tweens nodes and converts viewport, screen and world positions to canvas units. The conversions
 * that count from the canvas's centre all end in the viewport one, while placing a box goes by way
 * of screen pixels divided by the canvas's scale factor.
 */
#include "game/shell/visual/positioning.h"

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace game::shell {

Routine TweenLocal(Ref<Node> target, Vec3 endPosition, float duration) {
  const Vec3 start = target->LocalPosition();
  // A duration of zero skips the loop, and the node goes straight to its end.
  for (float t = 0; t < duration; t += RealDeltaTime()) {
    target->SetLocalPosition(Lerp(start, endPosition, t / duration));
    co_await EndOfFrame();
  }
  target->SetLocalPosition(endPosition);
}

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
  // The viewport's middle is 0.5, so (0.75, 0.5) on an 800 by 600 canvas gives (200, 0).
  return WithZ((viewportPosition - 0.5f) * canvas.Size(), 0);
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
  return ViewportToCanvasPosition(canvas, screenPosition / Vec2(CurrentScreen().size));
}

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera) {
  if (!camera) camera = Camera::Main();
  return ViewportToCanvasPosition(canvas, camera->WorldToViewport(worldPosition));
}

Vec3 WorldToScreenWithScale(const Canvas& canvas, const Camera& camera, Vec2 targetPosition) {
  return camera.WorldToScreen(WithZ(targetPosition, 0)) / canvas.ScaleFactor();
}

void PlaceRectAtWorldPosition(const Canvas& canvas, const Camera& camera, Vec2 targetPosition,
                              Box& rect) {
  const Vec2 point = WorldToScreenWithScale(canvas, camera, targetPosition);
  const IVec2 halfScreen = IVec2(Vec2(CurrentScreen().size) / canvas.ScaleFactor()) / 2;
  // Takes off the anchor's own distance from the bottom left: an anchor at 0.5 removes one half
  // screen, one at 1 removes two.
  rect.SetOffset(point - 2.0f * rect.Anchors().max * Vec2(halfScreen));
}

}  // namespace game::shell
