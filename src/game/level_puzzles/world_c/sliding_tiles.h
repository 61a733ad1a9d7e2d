#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/puzzles/slide/slide_rules.h"

namespace game::world_c {

using namespace level_puzzles;

// A tile of the sliding picture; one of them stands for the empty cell.
class PuzzlePart_C_5 : public Component {
 public:
  static void Describe(Type<PuzzlePart_C_5>& type);

  // Puts it at once on its cell.
  void MoveToPositionFinal();

  int row = 0, column = 0;
  float startPosX = 0, startPosY = 0, offsetX = 0, offsetY = 0;
  bool emptyPiece = true;
  int currentPosIndex = 0;  // column + 3 x row
  int finalLocationID = 0;  // the index of its own cell
};

// Tiles on a grid with one empty cell. A tap slides a tile beside the empty cell into it; the
// picture is whole when every tile, the empty one too, stands on its own cell. The tiles stand in
// their solved layout in the scene, and `startingPositions` deals them.
class PuzzleMGController_C_5 : public LevelPuzzle {
 public:
  struct SorterClass {
    static void Describe(Type<SorterClass>& type);
    int row = 0, column = 0;
  };

  PuzzleMGController_C_5();
  static void Describe(Type<PuzzleMGController_C_5>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void MiniGameFinished() { miniGameFinished = true; }
  void UnblockClick() { EnableExitZZ(); }
  void CheckGameFinished();

  List<Ref<PuzzlePart_C_5>> allBlocks;
  List<SorterClass> startingPositions;
  int rows = 3, columns = 3;

 private:
  void SetUp() override;
  void OnExitFreed() override { blockClick = false; }
  void WinCheck() override { CheckGameFinished(); }

  void MovePuzzle(PuzzlePart_C_5& tile);
  void SwapFields(PuzzlePart_C_5& tile, PuzzlePart_C_5& empty);
  int FindNextElement(int row, int column) const;

  rules::SlideRules board;
  Ref<PuzzlePart_C_5> tempBlock;
  float startPosX = 0, startPosY = 0, offset_X = 0, offset_Y = 0;
  bool blockClick = false;
  bool miniGameFinished = false;
};

}  // namespace game::world_c
