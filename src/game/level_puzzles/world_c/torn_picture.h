#pragma once

#include "game/level_puzzles/common/drag_to_target.h"

// The torn picture, a drag-to-target puzzle.
namespace game::world_c {

using namespace level_puzzles;

class PuzzlePart_C_1 : public TargetPiece {};

// A torn picture, which waits until the room says that all its pieces are there.
class PuzzleMGController_C_1 : public DragToTargetPuzzle {
 public:
  static void Describe(Type<PuzzleMGController_C_1>& type);

  void CanStartMiniGame();

 private:
  bool TakesTouches() const override { return canStartMG; }

  bool canStartMG = false;
};

}  // namespace game::world_c
