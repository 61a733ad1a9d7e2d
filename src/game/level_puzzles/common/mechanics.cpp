#include "game/level_puzzles/common/mechanics.h"

#include "engine/graphics/camera.h"

namespace game::level_puzzles {

Routine Glide(Ref<Node> node, Vec3 target, float seconds) {
  const Ref<Node> parent = node->Parent();
  const Vec3 local = parent->ToLocal(target);
  for (float t = 0; t < seconds;) {
    node->SetPosition(MoveTowards(node->Position(), parent->ToWorld(local), t / seconds));
    const float step = DeltaTime();  // this frame's, which the next step moves by
    co_await NextFrame();
    t += step;
  }
  node->SetPosition(parent->ToWorld(local));
}

void GlidingPiece::GlideTo(Vec3 target, std::function<void()> arrived) {
  destination = node->Parent()->ToLocal(target);
  onArrival = std::move(arrived);
  SetTouchable(false);
  OnDeparted();
  glide.Stop();
  glide = Start(Travel());
}

void GlidingPiece::OnEnable() {
  if (IsGliding() && !glide.IsRunning()) glide = Start(Travel());
}

Routine GlidingPiece::Travel() {
  co_await Glide(node, node->Parent()->ToWorld(*destination));
  node->SetLocalPosition(*std::exchange(destination, std::nullopt));
  SetTouchable(true);
  OnArrived();
  if (const auto arrived = std::exchange(onArrival, {})) arrived();
}

void GlidingPiece::SetTouchable(bool touchable) { level_puzzles::SetTouchable(*node, touchable); }

void DragByOffset::Grab(const Ref<Node>& grabbed, Vec3 screenPosition) {
  node = grabbed;
  parent = node->Parent();
  localHome = node->LocalPosition();
  blockStartingPosition = node->Position();
  startingMousePosition = screenPosition;
}

void DragByOffset::Follow(Vec3 screenPosition) const {
  const Camera& camera = *Camera::Main();
  node->SetPosition(blockStartingPosition + camera.ScreenToWorld(screenPosition) -
                    camera.ScreenToWorld(startingMousePosition));
}

Routine BlinkError(Ref<Node> node) {
  constexpr int kToggles = 5;
  constexpr float kBlinkSeconds = 0.2f;
  node->SetActive(true);
  for (int toggle = 0; toggle < kToggles; ++toggle) {
    co_await Seconds(kBlinkSeconds);
    node->SetActive(toggle % 2 == 1);
  }
}

Hit ProbeFrom(const Node& node, int layerMask, float depthOffset) {
  constexpr float kReach = 50;
  const Vec3 origin = node.Position();
  const Vec3 forward = node.Rotation() * Vec3(0, 0, kReach);
  return CastRay(origin, forward, kUnlimited,
                 {.layerMask = layerMask, .minDepth = origin.z + depthOffset});
}

std::string HitName(const Hit& hit) { return hit ? hit.GetNode()->name : ""; }

bool HitNameHas(const Hit& hit, std::string_view part) {
  return HitName(hit).find(part) != std::string::npos;
}

void SetTouchable(const Node& node, bool touchable) {
  if (const auto collider = node.Get<Collider>()) collider->SetEnabled(touchable);
}

}  // namespace game::level_puzzles
