/*
 * Plays radio noise while an unsolved puzzle is enabled and lets the finger drag a slider along x
 * until it enters the winning window. Pressed records where slider and finger start, Holding
 * places the slider from these two points, and Released or OnDisable ends the drag. tempObject is
 * set only while a drag is on, and finished blocks further drags and keeps the noise from starting
 * again.
 */
#include "game/level_puzzles/world_m/radio.h"

#include "game/level_puzzles/common/maze_helper.h"

namespace game::world_m {
namespace {

using shell::SoundManager;

constexpr float kNoiseVolume = 0.5f;

void StopNoise() {
  if (SoundManager::instance) SoundManager::instance->StopSound(SoundItem::M5RadioWhiteNoise);
}

}  // namespace

Level_5_RadioMG::Level_5_RadioMG()
    : LevelPuzzle({.logs = kLogFinishAndSkip, .winEndsOwnMinigame = true}) {}

void Level_5_RadioMG::Describe(Type<Level_5_RadioMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(slider), FIELD(tempObject), FIELD(winPosX), FIELD(maxDistance),
              FIELD(pickupPosition), FIELD(startMousePos), FIELD(finished))
      .Operations(OPERATION(CheckIfFinished))
      .Expects([](const Level_5_RadioMG&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::M5RadioWhiteNoise, SoundItem::C2LockButton});
      });
}

void Level_5_RadioMG::OnEnable() {
  LevelPuzzle::OnEnable();
  if (!finished && SoundManager::instance) {
    SoundManager::instance->PlaySound(SoundItem::M5RadioWhiteNoise, true, kNoiseVolume);
  }
}

void Level_5_RadioMG::OnDisable() {
  LevelPuzzle::OnDisable();
  tempObject = nullptr;
  StopNoise();
}

void Level_5_RadioMG::Pressed(Vec3 position, const Hit& hit) {
  if (finished || !slider || !hit || hit.GetNode() != slider) return;
  tempObject = slider;
  pickupPosition = slider->Position();
  startMousePos = position;
  PlaySound(SoundItem::C2LockButton);
}

void Level_5_RadioMG::Holding(Vec3 position) {
  if (!tempObject || finished) return;
  // The slider follows the finger's movement, not its position, so gripping it off centre does not
  // make it jump: a slider at world x 1 goes to 1.5 when the finger has moved 0.5.
  const Vec3 world = pickupPosition + core::FingerAt(position) - core::FingerAt(startMousePos);
  const Ref<Node> parent = slider->Parent();
  Vec3 local = slider->LocalPosition();
  // std::clamp needs maxDistance.x to be no greater than maxDistance.y.
  local.x = std::clamp(parent ? parent->ToLocal(world).x : world.x, maxDistance.x, maxDistance.y);
  slider->SetLocalPosition(local);
  CheckIfFinished();
}

void Level_5_RadioMG::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  tempObject = nullptr;
}

void Level_5_RadioMG::CheckIfFinished() {
  if (finished || !slider) return;
  if (T_3_MazeHelper::IsWithin(slider->LocalPosition().x, winPosX.x, winPosX.y)) Win();
}

void Level_5_RadioMG::OnWon() {
  finished = true;
  tempObject = nullptr;
  StopNoise();
}

void Level_5_RadioMG::OnSkipped() { StopNoise(); }

}  // namespace game::world_m
