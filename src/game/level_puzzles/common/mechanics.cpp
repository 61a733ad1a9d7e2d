/*
 * Carries out the shared moves: dragging, turning, blinking and probing. A drag starts with
 * `Grab`, which records where node and finger were, and each `Follow` works from that record. The
 * probes turn a node or a point of the screen into a `Hit`, which the name helpers accept even
 * when it is empty.
 */
#include "game/level_puzzles/common/mechanics.h"

#include <cmath>

#include "game/level/interaction/interactable_collection.h"

namespace game::level_puzzles {

void DragByOffset::Grab(const Ref<Node>& grabbed, Vec3 screenPosition) {
  node = grabbed;
  parent = node->Parent();
  localHome = node->LocalPosition();
  blockStartingPosition = node->Position();
  startingMousePosition = screenPosition;
}

// Measured from the start of the drag, not from the last call, so no error builds up.
void DragByOffset::Follow(Vec3 screenPosition) const {
  node->SetPosition(blockStartingPosition + core::FingerAt(screenPosition) -
                    core::FingerAt(startingMousePosition));
}

void ShowBrushAt(Node& brush, Vec3 point) {
  const Ref<Node> tip = brush.Find(kBrushTip);
  const Vec3 reach = tip ? tip->Position() - brush.Position() : Vec3(0);
  brush.SetPositionXY(Vec2(point - reach));
}

// With 350 now, a target of 10 and a step of 5, 20 degrees are left and the node turns to 355. A
// last, shorter step lands exactly on the target.
void TurnTowards(Node& node, float target, float step) {
  const float now = node.LocalAngle();
  const float left = DeltaAngle(now, target);
  if (left == 0 || step <= 0) return;
  node.SetLocalAngle(std::abs(left) <= step ? target : now + std::copysign(step, left));
}

Routine BlinkError(Ref<Node> node) {
  // The count is odd so that the last toggle, number 4, hides the node.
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

Hit HitAtScreen(Vec3 screenPosition) {
  return level::InteractableCollection::HitInView(core::FingerAt(screenPosition));
}

std::string HitName(const Hit& hit) { return hit ? hit.GetNode()->name : ""; }

bool HitNameHas(const Hit& hit, std::string_view part) {
  return HitName(hit).find(part) != std::string::npos;
}

}  // namespace game::level_puzzles
