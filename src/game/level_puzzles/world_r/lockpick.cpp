/*
 * Runs a lock whose pawls cycle through sizes under a pick that travels to the tapped one, and
 * plays a looping sound between a component's start and its destruction. A tap goes from the
 * controller to the pick and the pawl, and books a delayed check that compares each pawl's size
 * with its target. Sizes change at once while the pictures follow by tween, so the check depends
 * on the numbers and not on what is drawn.
 */
#include "game/level_puzzles/world_r/lockpick.h"

namespace game::world_r {
namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kLiftDegrees = 5;
constexpr float kWaterVolume = 0.5f;

}  // namespace

void R_2_MG_Pawl::Describe(Type<R_2_MG_Pawl>& type) {
  type.Fields(FIELD(graphics), FIELD(targetSize), FIELD(currentSize))
      .Operations(OPERATION(ChangeSize));
}

// The size changes at once and the picture follows it, so that a quick second tap shrinks it from
// the size it has, not from a height part of the way there.
void R_2_MG_Pawl::ChangeSize() {
  // A tap too many costs most of a round: a pawl with target 2 that has gone on to 1 needs three
  // more taps, through 4 and 3.
  currentSize = currentSize <= 1 ? kLongest : currentSize - 1;
  PlaySound(SoundItem::C2LockButton);
  if (!graphics) return;
  scaling.Kill();
  const Vec3 scale = graphics->LocalScale();
  // Only the height changes: size 2 gives 1 - 0.3 * 2 = 0.4, and size 1 gives 0.1.
  scaling = TweenScale(graphics, {scale.x, ScaleOf(currentSize), scale.z}, kStepSeconds);
}

void R_2_MG_Pawl::ShowSize() {
  if (!graphics) return;
  const Vec3 scale = graphics->LocalScale();
  graphics->SetLocalScale({scale.x, ScaleOf(currentSize), scale.z});
}

void R_2_MG_Pawl::OnDisable() {
  // A tween cut short would leave the height between two sizes, so the picture is set to the size
  // already counted.
  scaling.Kill();
  ShowSize();
}

// Along to the pawl, up by a few degrees and down again.
void R_2_ZZ_LockPick::Pick(const R_2_MG_Pawl& pawl) {
  move.Kill();
  const Vec3 at = node->LocalPosition();
  // The pawl may hang under another node, so its world position is brought into the space of the
  // pick's parent, which must exist; only x is taken from it.
  const float x = node->Parent()->ToLocal(pawl.node->Position()).x;
  move = TweenSequence({TweenLocalMove(node, {x, at.y, at.z}, kStepSeconds),
                        TweenLocalAngle(node, kLiftDegrees, kStepSeconds),
                        TweenLocalAngle(node, 0, kStepSeconds)});
}

void R_2_ZZ_LockPick::OnDisable() {
  move.Kill();
  // A stopped move can leave the pick tilted. Its x may stay as it is, since Pick starts from any
  // place.
  node->SetLocalAngle(0);
}

void R_2_WaterSound::Describe(Type<R_2_WaterSound>& type) {
  type.Expects(
      [](const R_2_WaterSound&, Expectations& expect) { shell::Plays(expect, SoundItem::R2Woda); });
}

void R_2_WaterSound::OnStart() {
  if (shell::SoundManager::instance)
    shell::SoundManager::instance->PlaySound(SoundItem::R2Woda, true, kWaterVolume);
}

void R_2_WaterSound::OnDestroy() {
  // The sound loops and would not end by itself; the manager may already be gone by now.
  if (shell::SoundManager::instance) shell::SoundManager::instance->StopSound(SoundItem::R2Woda);
}

R_2_MG_Lock_Controller::R_2_MG_Lock_Controller()
    : LevelPuzzle({.id = "Cell_R2_lockpick",
                   .becomesCurrentAtStart = true,
                   .exitDelay = kExitDelaySeconds,
                   .winSound = SoundItem::None,
                   .skipSound = SoundItem::None,
                   .closeSound = SoundItem::R2PoprawneUstaiwenieZapadek}) {}

void R_2_MG_Lock_Controller::Describe(Type<R_2_MG_Lock_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(pawls), FIELD(lockPick), FIELD(currentPawl), FIELD(canClick))
      .Operations(OPERATION(GameCompleted), OPERATION(EnableExitFromZZ))
      .Expects([](const R_2_MG_Lock_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::R2PoprawneUstaiwenieZapadek});
      });
}

// Each tap moves the pick and tests the lock once the pick is down again; taps may overlap.
void R_2_MG_Lock_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick) return;
  const int index = core::IndexOfHit(pawls, hit);
  currentPawl = index < 0 ? nullptr : pawls[index];
  if (currentPawl) {
    BlockExit();
    if (lockPick) lockPick->Pick(*currentPawl);
    currentPawl->ChangeSize();
    // Each tap books its own check, which reads the sizes as they are when it runs. A pawl tapped
    // through its target within 0.2 s therefore does not win by passing it.
    After(kPickSeconds, &R_2_MG_Lock_Controller::CheckWin);
  }
  FreeExitSoon();
}

void R_2_MG_Lock_Controller::CheckWin() {
  if (GameCompleted()) WinWhenOpen();
}

bool R_2_MG_Lock_Controller::GameCompleted() const {
  // An empty entry counts as unsolved and keeps the lock shut.
  return pawls.All(
      [](const Ref<R_2_MG_Pawl>& pawl) { return pawl && pawl->targetSize == pawl->currentSize; });
}

}  // namespace game::world_r
