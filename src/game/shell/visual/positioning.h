#pragma once

#include "game/prelude.h"

namespace engine {
class Box;
class Camera;
class Canvas;
}  // namespace engine

namespace game::shell {

// Moves a node to a local position in real time, whatever the time scale. The caller starts it.
Routine TweenLocal(Ref<Node> target, Vec3 endPosition, float duration);

// These give reference pixels from the canvas's centre. No camera stands for the main one.
Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera = nullptr);

// Reference pixels from the screen's bottom left.
Vec3 WorldToScreenWithScale(const Canvas& canvas, const Camera& camera, Vec2 targetPosition);
// For a box whose parent fills the screen.
void PlaceRectAtWorldPosition(const Canvas& canvas, const Camera& camera, Vec2 targetPosition,
                              Box& rect);

}  // namespace game::shell
