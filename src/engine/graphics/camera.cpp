/*
 * Keeps the enabled cameras in drawing order and converts points between world, viewport and
 * screen. Enabling a camera or changing its depth sorts the shared list, and disabling takes the
 * camera out. Conversions between world and screen pass through viewport fractions.
 */
#include "engine/graphics/camera.h"

namespace engine {
namespace {

PerWorld<List<Camera*>> cameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Fields(FIELD(size), FIELD(viewport), FIELD(layerMask), FIELD(background), FIELD(target),
              PROPERTY("depth", Depth, SetDepth));
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : cameras) {
    // With several tagged cameras, the one of least depth wins.
    if (camera->node->tag == "MainCamera") return camera;
  }
  return nullptr;
}

const List<Camera*>& Camera::All() { return cameras; }

void Camera::SetDepth(float value) {
  depth = value;
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // The serial settles equal depths, whose order std::sort would leave open.
    return std::pair(a->depth, a->Serial()) < std::pair(b->depth, b->Serial());
  });
}

void Camera::OnEnable() {
  cameras.Add(this);
  // The depth is unchanged; the call is for its sort.
  SetDepth(depth);
}

void Camera::OnDisable() { cameras.Remove(this); }

Rect Camera::PixelRect() const {
  const Vec2 screen = CurrentScreen().size;
  return {viewport.min * screen, viewport.max * screen};
}

float Camera::Aspect() const {
  const Vec2 pixels = PixelRect().Size();
  // A view without height counts as square, which avoids dividing by zero.
  return pixels.y > 0 ? pixels.x / pixels.y : 1;
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // Fractions from 0 to 1 become -1 to 1 about the node. With size 5 and aspect 2, (1, 0.5) lies
  // 10 units right of it and level.
  return node->Position() + WithZ((Vec2(point) * 2.0f - 1.0f) * HalfExtent(), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 offset = point - node->Position();
  return WithZ((Vec2(offset) / HalfExtent() + 1.0f) / 2.0f, offset.z);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
  const Rect pixels = PixelRect();
  return WithZ((Vec2(point) - pixels.min) / pixels.Size(), point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
  const Rect pixels = PixelRect();
  return WithZ(pixels.min + Vec2(point) * pixels.Size(), point.z);
}

}  // namespace engine
