/*
 * Holds small, independent components that scenes attach to nodes to track a sprite's corner,
 * reshape a box collider, hold an angle or set an animation's pace. Most do their work once, as
 * the node is created or starts; the tracker and the angle holder take a value at the start and go
 * on using it in every frame. The collider setters act when called, and read their numbers from
 * text.
 */
#include "game/shell/visual/scene_helpers.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/ui/box.h"

namespace game::shell {
namespace {

// Both numbers must parse, or this throws before a collider is looked up or changed. Parts after a
// second comma are ignored.
Vec2 ParsePair(std::string_view text) {
  const List<std::string> parts = Split(text, ',');
  const auto x = ParseFloat(parts.front());
  const auto y = parts.HasIndex(1) ? ParseFloat(parts[1]) : std::nullopt;
  if (!x || !y) throw Fault(fmt::format("\"{}\" is not two numbers with a comma between", text));
  return {*x, *y};
}

}  // namespace

void WorldPointTracker::Describe(Type<WorldPointTracker>& type) {
  type.Fields(FIELD(sprite), FIELD(corner), FIELD(startPosition), FIELD(worldPosition),
              FIELD(maxMovement), FIELD(minMovement));
}

void WorldPointTracker::OnStart() {
  // This first position is the zero point for the movement recorded in each frame.
  startPosition = TrackedPoint();
  node->SetPosition(startPosition);
}

void WorldPointTracker::OnFrame() {
  worldPosition = TrackedPoint();
  node->SetPosition(worldPosition);
  const Vec3 moved = worldPosition - startPosition;
  for (const int axis : {0, 1}) {
    // The extremes are kept per axis, and depth is left out. Counting from zero, a corner that
    // starts at x = 3 and visits 5 and then 2 leaves a maximum of 2 and a minimum of -1.
    maxMovement[axis] = std::max(maxMovement[axis], moved[axis]);
    minMovement[axis] = std::min(minMovement[axis], moved[axis]);
  }
}

Vec3 WorldPointTracker::TrackedPoint() const {
  const bool right = corner == Corner::top_right || corner == Corner::bot_right;
  const bool top = corner == Corner::top_right || corner == Corner::top_left;
  // Half the scaled size leads from the centre to a corner: a 2 by 4 sprite at scale 1.5 gives
  // (1.5, 3).
  const Vec2 reach = Vec2(sprite->node->LossyScale()) * sprite->Size() / 2.0f;
  return sprite->node->Position() + Vec3(right ? reach.x : -reach.x, top ? reach.y : -reach.y, 0);
}

void SetBoxColliderOffsetOrSize::Describe(Type<SetBoxColliderOffsetOrSize>& type) {
  type.Operations(OPERATION(SetBoxColliderOffset), OPERATION(SetBoxColliderSize));
}

void SetBoxColliderOffsetOrSize::SetBoxColliderOffset(std::string_view pos) {
  const Vec2 offset = ParsePair(pos);
  if (const auto collider = node->Get<BoxCollider>()) collider->SetOffset(offset);
}

void SetBoxColliderOffsetOrSize::SetBoxColliderSize(std::string_view pos) {
  const Vec2 size = ParsePair(pos);
  if (const auto collider = node->Get<BoxCollider>()) collider->SetSize(size);
}

void BoxColliderSizeRectangle::OnStart() {
  const Rect area = Box::AreaOf(*node);
  const Ref<BoxCollider> collider = node->Get<BoxCollider>();
  collider->SetSize(area.Size());
  // The size alone would not do where the rectangle's centre lies away from the node's own
  // position.
  collider->SetOffset(area.Centre());
}

void AttachToSpineCustom::Describe(Type<AttachToSpineCustom>& type) {
  type.Fields(FIELD(bone), FIELD(slotName), FIELD(target));
}

void AttachToSpineCustom::OnStart() {
  const auto* attachment = node->Get<Skeleton>()->AttachmentIn(slotName);
  // An empty slot leaves the angle unset, and OnFrame then does not touch the target.
  if (attachment) originalAngle = attachment->angle;
}

void AttachToSpineCustom::OnFrame() {
  // The angle is written again in each frame, so a turn made in between does not last. The bone
  // only has to exist; its own angle is not read.
  if (originalAngle && node->Get<Skeleton>()->FindBone(bone)) target->SetAngle(*originalAngle);
}

void LampSpeedController::Describe(Type<LampSpeedController>& type) {
  type.Fields(FIELD(timeScale), FIELD(animator), FIELD(skeletonAnimation));
}

void LampSpeedController::OnCreate() {
  // The pace is handed over once, at creation. The animator receives it as a parameter, whereas
  // the skeletons below have a time scale of their own.
  if (animator) animator->SetFloat("speed", timeScale);
  for (const Ref<Skeleton>& skeleton : skeletonAnimation) skeleton->timeScale = timeScale;
}

}  // namespace game::shell
