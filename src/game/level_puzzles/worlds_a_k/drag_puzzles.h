#pragma once

#include "game/level_puzzles/common/drag_to_target.h"

// The rooms' drag-to-target puzzles, each with its kind of piece.
namespace game::worlds_a_k {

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

class GlassPart_E_4 : public TargetPiece {
 public:
  void ShowLifted(bool lifted) override;
};

// The shards of a mirror. The last shard's own chime is the only sound of the win.
class MirrorGlassMGController_E_4 : public DragToTargetPuzzle {
 public:
  MirrorGlassMGController_E_4() { rules.winSound = SoundItem::None; }

 private:
  bool TakesTouches() const override { return !IsOver(); }
};

}  // namespace game::worlds_a_k
