#pragma once

#include "game/puzzles/board/nonogram.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game::kit {

using kit::KitPuzzle;
using level::PzEventSystem;

// A nonogram: the player fills the cells of a grid until it shows the picture that the runs of
// each row and column describe. The picture is worked out from those clues alone.
class PzPicrossMinigame : public KitPuzzle {
 public:
  struct CellNumber {
    static void Describe(engine::Type<CellNumber>& type);

    List<int> number;  // the lengths of the runs, in order
    PzEventSystem onSumOver, onSumUnder;
    List<int> start;
    int sum = 0;
    bool isOverSum = false;  // more cells are filled than the runs add up to
  };
  struct Cell {
    Ref<Sprite> renderer;
    bool correctState = false;  // filled in the picture
    bool currentState = false;  // filled by the player
    bool skipCell = false;
    bool skipReset = false;
    bool locked = false;  // empty in a completed line: a tap only blinks
  };

  static void Describe(engine::Type<PzPicrossMinigame>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ResetGame();

 private:
  void OnStart() override;

  void MakeCells();
  void DerivePicture();
  void ChangeSprite(const Ref<Sprite>& renderer, const Ref<Image>& sprite) const;
  bool IsHitObjCell(const Ref<Node>& object, int& row, int& col) const;
  void OnCellClick(int row, int col);
  void CheckRowCol(int row, int col);
  void Complete(Cell& cell);
  void CheckSum(CellNumber& clue, int filled);
  void WrongAnimation(Ref<Sprite> renderer);

  Ref<Node> startPosition;
  float cellDistanceHorizontal = 0;
  float cellDistanceVertical = 0;
  float cellSize = 1;
  List<CellNumber> rowNumbers, colNumbers;
  Ref<Node> resetButton;
  int layerOrder = 0;
  std::string sortingLayer = "Default";
  bool setDefaultStart = false;
  Ref<Image> defaultStart, select, locked, correct, wrong;
  float wrongAnimDuration = 1.5f;  // seconds
  int wrongAnimBlink = 3;
  PzEventSystem onFinish, onClick, onReset;

  List<List<Cell>> cell, cellCopy;
  int remainingCorrectCell = 0;
  int remainingCorrectCellCopy = 0;
  bool canClick = true;
  bool canReset = true;
  bool hasPicture = false;
};

}  // namespace game::kit
