/*
 * Describes a torn picture that takes no touches until CanStartMiniGame is run, and draws a mirror
 * shard one step higher while it is lifted.
 */
#include "game/level_puzzles/worlds_a_k/drag_puzzles.h"

#include "engine/graphics/sprite.h"

namespace game::worlds_a_k {

void PuzzleMGController_C_1::Describe(Type<PuzzleMGController_C_1>& type) {
  type.Base<DragToTargetPuzzle>()
      .Fields(FIELD(canStartMG))
      .Operations(OPERATION(CanStartMiniGame))
      .Expects([](const PuzzleMGController_C_1&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void PuzzleMGController_C_1::CanStartMiniGame() {
  // Nothing here sets it back, so a repeated call only plays the sound again.
  canStartMG = true;
  PlaySound(SoundItem::C2LockButton);
}

void GlassPart_E_4::ShowLifted(bool lifted) { node->Get<Sprite>()->order = lifted ? 5 : 4; }

}  // namespace game::worlds_a_k
