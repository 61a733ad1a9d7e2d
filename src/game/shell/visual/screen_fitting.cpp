/*
 * Adapts cameras and canvases to the shape of the screen. One component narrows its camera's
 * viewport when the aspect leaves the permitted range, one picks a canvas's scaling once at
 * creation, and one copies another camera's size late in each frame.
 */
#include "game/shell/visual/screen_fitting.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace game::shell {
namespace {

constexpr float kNarrowestAspect = 1.33f;
constexpr float kWideScreenAspect = 1.77f;

// The share of the screen's width and height that the view takes.
Vec2 ViewShare(float aspect) {
  if (aspect >= kNarrowestAspect && aspect <= kWidestAspect) {
    Log("aspectRatio: return");
    return {1, 1};
  }
  // Above 1 the screen is too wide, below 1 too narrow. An aspect of 1 gives 1 / 1.33, so the view
  // keeps the full width and about 75% of the height.
  const float scaleHeight = aspect / Clamp(aspect, kNarrowestAspect, kWidestAspect);
  Log("scaleHeight: {}", scaleHeight);
  Log("aspectRatio: {}", scaleHeight < 1 ? "Uza" : "Sira");
  return scaleHeight < 1 ? Vec2(1, scaleHeight) : Vec2(1 / scaleHeight, 1);
}

}  // namespace

void FixIphoneXCamera::OnFrame() {
  const Screen& screen = CurrentScreen();
  // Stores the new size while comparing the old, so the viewport is worked out only when the
  // resolution changes.
  if (std::exchange(lastResolution, screen.size) == screen.size) return;
  Log("aspectRatio: {} width : {} height : {}", screen.Aspect(), screen.size.x, screen.size.y);
  node->Get<Camera>()->viewport = Rect::Around(Vec2(0.5f), ViewShare(screen.Aspect()));
}

void FixIpadCanvas::OnCreate() {
  if (const Ref<Canvas> canvas = node->Get<Canvas>()) {
    canvas->match = CurrentScreen().Aspect() >= kWideScreenAspect ? 1 : 0.5f;
  }
}

void OrtoFollowCamera::Describe(Type<OrtoFollowCamera>& type) {
  type.Fields(FIELD(cameraToFollow));
}

// Late, so as not to trail a zoom by a frame.
void OrtoFollowCamera::OnLateFrame() { node->Get<Camera>()->size = cameraToFollow->size; }

}  // namespace game::shell
