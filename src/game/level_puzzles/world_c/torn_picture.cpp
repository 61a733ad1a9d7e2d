/*
 * Keeps the torn picture shut to touches while canStartMG is false; CanStartMiniGame, which
 * content can call as an operation, raises the flag and plays a sound.
 */
#include "game/level_puzzles/world_c/torn_picture.h"

#include "engine/graphics/sprite.h"

namespace game::world_c {

void PuzzleMGController_C_1::Describe(Type<PuzzleMGController_C_1>& type) {
  type.Base<DragToTargetPuzzle>()
      .Fields(FIELD(canStartMG))
      .Operations(OPERATION(CanStartMiniGame))
      .Expects([](const PuzzleMGController_C_1&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void PuzzleMGController_C_1::CanStartMiniGame() {
  canStartMG = true;
  PlaySound(SoundItem::C2LockButton);
}

}  // namespace game::world_c
