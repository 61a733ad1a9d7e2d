#include "game/level_puzzles/world_r/binoculars.h"

#include "engine/physics/collider.h"

namespace game::world_r {
namespace {

// A box collider's width and height as its node's parent sees them.
Vec2 SizeOf(const Node& node) {
  const auto box = node.Get<BoxCollider>();
  if (!box) return {};
  const Vec3 scale = node.LocalScale();
  return box->Size() * Vec2(std::abs(scale.x), std::abs(scale.y));
}

}  // namespace

R_5_MG_Binoculars::R_5_MG_Binoculars()
    : LevelPuzzle({.exitDelay = kExitDelaySeconds,
                   .logs = {},
                   .winSound = SoundItem::None,
                   .skipSound = SoundItem::None}) {}

void R_5_MG_Binoculars::Describe(Type<R_5_MG_Binoculars>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(binocularsObject), FIELD(moveTime), FIELD(startPosition), FIELD(wall),
              FIELD(wallSize), FIELD(mySize))
      .Operations(OPERATION(EnableExitFromZZ));
}

void R_5_MG_Binoculars::SetUp() {
  if (wall) wallSize = SizeOf(*wall->node);
  if (binocularsObject) mySize = SizeOf(*binocularsObject);
}

// Every opening starts the view at its start.
void R_5_MG_Binoculars::OnEnable() {
  LevelPuzzle::OnEnable();
  if (!binocularsObject || !startPosition) return;
  glide.Kill();
  const Vec3 start = InViewSpace(startPosition->Position());
  target = {start.x, start.y, binocularsObject->LocalPosition().z};
  binocularsObject->SetLocalPosition(target);
}

void R_5_MG_Binoculars::OnDisable() {
  LevelPuzzle::OnDisable();
  glide.Kill();
  if (binocularsObject) binocularsObject->SetLocalPosition(target);
}

// Only the skip's base step, which logs that this puzzle has no id: the view has nothing to end.
void R_5_MG_Binoculars::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
}

Vec3 R_5_MG_Binoculars::InViewSpace(Vec3 world) const {
  const Ref<Node> parent = binocularsObject->Parent();
  return parent ? parent->ToLocal(world) : world;
}

// The top bound keeps a quarter of the view's width from the edge: half the height of a view of
// two lenses side by side.
Vec2 R_5_MG_Binoculars::Clamped(Vec2 point, Vec2 wallCentre) const {
  const Vec2 from = wallCentre + Vec2(mySize.x / 2 - wallSize.x / 2, mySize.y / 2 - wallSize.y / 2);
  const Vec2 to = wallCentre + Vec2(wallSize.x / 2 - mySize.x / 2, wallSize.y / 2 - mySize.x / 4);
  return {std::clamp(point.x, from.x, std::max(from.x, to.x)),
          std::clamp(point.y, from.y, std::max(from.y, to.y))};
}

void R_5_MG_Binoculars::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  Log("{}", hit ? hit.GetNode()->Path() : std::string("nothing"));
  wall = hit ? hit.GetNode()->Get<R_5_Wall>() : nullptr;
  if (wall && binocularsObject) {
    BlockExit();
    const Vec2 to = Clamped(Vec2(InViewSpace(core::FingerAt(position))),
                            Vec2(InViewSpace(wall->node->Position())));
    glide.Kill();
    target = {to.x, to.y, binocularsObject->LocalPosition().z};
    if (moveTime <= 0) {
      binocularsObject->SetLocalPosition(target);
    } else {
      glide = TweenLocalMove(binocularsObject, target, moveTime);
    }
  }
  FreeExitSoon();
}

}  // namespace game::world_r
