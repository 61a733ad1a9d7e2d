#include "game/level/camera/pan_cue.h"

#include "game/level/camera/camera_move_controller.h"

namespace game::level {

void PanCue::Describe(Type<PanCue>& type) { type.Fields(FIELD(side)); }

// The end is reached when the camera can go no further that way at its present size.
void PanCue::OnFrame() {
  const Ref<CameraMoveController> camera = CameraMoveController::instance;
  if (seen || !camera || !camera->mainCam) return;
  constexpr float kNear = 0.05f;
  const Vec3 at = camera->GetCameraPosition();
  const Vec3 further = camera->ClampBaseOnViewport(at + Vec3(side * 2 * kNear, 0, 0));
  if (std::abs(further.x - at.x) > kNear) return;
  seen = true;
  Start(ShrinkAway());
}

Routine PanCue::ShrinkAway() {
  constexpr float kSeconds = 0.35f;
  const Vec3 full = node->LocalScale();
  for (float elapsed = 0; elapsed < kSeconds; elapsed += DeltaTime()) {
    node->SetLocalScale(full * (1 - elapsed / kSeconds));
    co_await NextFrame();
  }
  node->SetActive(false);
}

}  // namespace game::level
