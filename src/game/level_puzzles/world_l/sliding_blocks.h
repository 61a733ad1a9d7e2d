#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/world_l/sliding_block_rules.h"

namespace game::world_l {

using namespace level_puzzles;

// One cell of the sliding-block board, named "<column>.<row>".
class L_5_MG_Grid : public Component {
 public:
  static void Describe(Type<L_5_MG_Grid>& type);

  int gridPos_x = 0, gridPos_y = 0;
  bool emptyField = false;  // no block covers it, as the board last looked
  int layerMask_2 = 0;
};

// A block of one, two or four cells. Its lists give the cells that it covers at the start, row by
// row from the bottom; they then follow its moves.
class L_5_MG_Block_2 : public Component {
 public:
  static void Describe(Type<L_5_MG_Block_2>& type);

  void ResetGameState();

  SlidingBlockRules::Size blockSize = SlidingBlockRules::Size::None;
  List<int> gridPos_x, gridPos_y;
  bool call_1 = true, call_2 = true, call_3 = true, call_4 = true;
  List<int> reset_gridPos_x, reset_gridPos_y;
  Vec3 startPosition;

 private:
  void OnStart() override;
};

// Blocks that the finger drags a cell at a time into free cells beside them, until the big block
// is let go on the middle of the bottom row and leaves by the exit. The restart button puts every
// block back. Blocks and cells share a parent, in whose space the blocks are placed.
class L_5_MG_PuzzleController_2 : public LevelPuzzle {
 public:
  L_5_MG_PuzzleController_2() : LevelPuzzle({.id = "Cell_L5_symbols", .logs = kLogSkipByName}) {}
  static void Describe(Type<L_5_MG_PuzzleController_2>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void RestartMG();
  void EnableCallMoveSound() { callMoveSound = true; }

  static constexpr int kExitBlock = 9;

 private:
  void SetUp() override;
  void OnDisable() override;
  bool Halted() const { return mgPartlyFinished || IsOver(); }

  Ref<L_5_MG_Grid> ReturnCurrentGrid(int posX, int posY) const;
  Ref<L_5_MG_Grid> GridUnder(Vec3 screenPosition) const;
  // Where the block stands after the step, in its parent's space.
  Vec3 PlaceAfter(int block, SlidingBlockRules::Step step, const L_5_MG_Grid& target) const;
  void SetUpEmptyFields();
  void ChechFinishGame();

  SlidingBlockRules board;
  Ref<L_5_MG_Block_2> currentBlock;
  Ref<L_5_MG_Grid> currentGrid;
  List<Ref<L_5_MG_Grid>> gridList;
  List<Ref<L_5_MG_Block_2>> allBlocks;
  Ref<Node> finishedGamePosition;
  int layerMask = 0;
  bool restartClicked = false;
  Ref<Node> shrunkButton;  // pressed, and shrunk until the finger leaves it
  bool released = false;   // the scan of a release plays no move sound
  bool callMoveSound = true;
  bool mgPartlyFinished = false;
};

}  // namespace game::world_l
