/*
 * Turns tapped tiles by quarters and compares them with a pattern. A tap gives the tile a new
 * target angle, which the tile approaches by itself in OnFrame, while ReleasePiece holds off
 * further taps, waits, shrinks the tile again and has all of them judged. The flag `use` carries
 * that lock, and `releasing` remembers a judgement still owed if the close-up shuts during the
 * wait.
 */
#include "game/level_puzzles/world_n/tile_rotation.h"

#include <cmath>

#include "engine/graphics/sprite.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_n {

void Cell_N_PuzzleRotate::Describe(Type<Cell_N_PuzzleRotate>& type) {
  type.Fields(FIELD(nextRotation), FIELD(rotSpeed))
      .Operations(OPERATION(SetRotation), OPERATION(SetRenderOrder));
}

void Cell_N_PuzzleRotate::OnFrame() { TurnTowards(*node, nextRotation.z, rotSpeed * DeltaTime()); }

void Cell_N_PuzzleRotate::SetRotation(float zRot, float speed) {
  // An exact whole turn is folded to 0, so that quarter taps from 0 run -90, -180, -270, 0 and the
  // target does not grow without end.
  nextRotation = Vec3(0, 0, zRot == -360 || zRot == 360 ? 0 : std::trunc(zRot));
  rotSpeed = speed;
}

void Cell_N_PuzzleRotate::SetRenderOrder(int order) {
  const auto sprite = node->Get<Sprite>();
  if (!sprite) return;
  sprite->order = order;
  Log("SetRenderOrder: {}", order);
  Log("SetRenderOrder2: {}", sprite->order);
}

void Cell_N_PuzzleRotate::Settle() {
  // A speed of 0 means that no turn was ever asked for, so the tile keeps the angle it was laid
  // at.
  if (rotSpeed > 0) node->SetLocalAngle(nextRotation.z);
  swell.Kill();
  node->SetLocalScale(Vec3(1));
}

void Cell_N_PuzzleRotate::ScaleTo(Vec3 scale, float seconds) {
  // The earlier swell is ended first, or two tweens could set the scale at the same time.
  swell.Kill();
  swell = TweenScale(node, scale, seconds);
}

Cell_N_PuzzleRotateMG::Cell_N_PuzzleRotateMG()
    : LevelPuzzle({.id = "Cell_N2_lines",
                   .becomesCurrentAtStart = true,
                   .logs = kLogFinishAndSkip,
                   .winEndsOwnMinigame = true}) {}

void Cell_N_PuzzleRotateMG::Describe(Type<Cell_N_PuzzleRotateMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(tiles), FIELD(pattern), FIELD(useDelay), FIELD(rotationSpeed), FIELD(scaleTime),
              FIELD(scaleSize), FIELD(renderId), FIELD(finished), FIELD(use))
      .Operations(OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_PuzzleRotateMG&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
      });
}

void Cell_N_PuzzleRotateMG::OnEnable() {
  LevelPuzzle::OnEnable();
  // The tiles were judged when their close-up shut; they are judged now.
  if (std::exchange(releasing, nullptr)) CheckIfFinished();
}

// A close-up that shuts ends the wait after a tap, so the tiles lie where they were going.
void Cell_N_PuzzleRotateMG::OnDisable() {
  LevelPuzzle::OnDisable();
  for (const Ref<Cell_N_PuzzleRotate>& tile : tiles) {
    if (tile) tile->Settle();
  }
  // The wait that was ended does not reach its own `use = true`; without this line no tap would be
  // taken when the close-up opens again.
  use = true;
}

void Cell_N_PuzzleRotateMG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !use) return;
  const int index = core::IndexOfHit(tiles, hit);
  if (index >= 0) {
    const Ref<Cell_N_PuzzleRotate> tile = tiles[index];
    BlockExit();
    tile->SetRenderOrder(++renderId);
    // Counted from the target and not from the angle of the moment, so quarters add up exactly. At
    // the default 36 the speed is 360 degrees a second: a quarter takes 0.25 seconds and is done
    // before the 0.35 of useDelay, when the tiles are judged.
    tile->SetRotation(tile->nextRotation.z - 90, rotationSpeed * 10);
    tile->ScaleTo(Vec3(scaleSize, 1), scaleTime);
    Start(ReleasePiece(tile));
    PlaySound(SoundItem::C2LockButton);
  }
  FreeExitSoon();
}

Routine Cell_N_PuzzleRotateMG::ReleasePiece(Ref<Cell_N_PuzzleRotate> tile) {
  use = false;
  releasing = tile;
  co_await Seconds(useDelay);
  tile->ScaleTo(Vec3(1), scaleTime);
  releasing = nullptr;
  CheckIfFinished();
  // Opened after the judging, so no new tap can set a tile turning while the angles are compared.
  use = true;
}

void Cell_N_PuzzleRotateMG::CheckIfFinished() {
  if (finished) return;
  for (int i = 0; i < tiles.Count(); ++i) {
    // Whole degrees, rounded, so that a tile that has arrived is never a hair short.
    if (RoundAngle(tiles[i]->node->LocalAngle()) != RoundAngle(pattern[i]->LocalAngle())) return;
  }
  Win();
}

}  // namespace game::world_n
