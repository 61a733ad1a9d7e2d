/*
 * Switches each fuse to its correct or wrong node according to the board, before the base swap
 * puzzle tests for the end.
 */
#include "game/level_puzzles/world_f/fuses.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::world_f {

void FuseSingleState::Describe(Type<FuseSingleState>& type) {
  type.Base<SwapPart>().Fields(FIELD(correctState), FIELD(wrongState));
}

void FuseSingleState::SetSpriteRenderer() { node->Get<Sprite>()->order = IsMoving() ? 2 : 1; }

void FuseSingleState::ShowState(bool correct) {
  correctState->SetActive(correct);
  wrongState->SetActive(!correct);
  SetTouchable(*node, !correct);
}

void FuseMiniGameController::CheckGameFinished() {
  ShowRules();
  SwapPuzzle::CheckGameFinished();
}

void FuseMiniGameController::ShowRules() {
  for (int fuse = 0; fuse < allBlocks.Count(); ++fuse) {
    // Fuse indexes in allBlocks and on the board must agree, and each block must be a
    // FuseSingleState.
    allBlocks[fuse].As<FuseSingleState>()->ShowState(board.IsInPlace(fuse));
  }
}

}  // namespace game::world_f
