#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

// The hexagons, a select-and-swap puzzle.
namespace game::world_e {

using namespace level_puzzles;

// Its `flagID` is its group. Its last child is the highlight.
class HexagonPart_1_4 : public SwapPart {
 public:
  void SetSpriteRenderer() override;

 private:
  void ShowSelected(bool selected) override;
};

// Hexagons, dealt at random, that have to be sorted into three zones.
class HexagonPuzzleController_1_4 : public SwapPuzzle {
 public:
  HexagonPuzzleController_1_4();
  static void Describe(Type<HexagonPuzzleController_1_4>& type);

  void SolvePuzzle() {}

 private:
  void Deal() override;
  List<List<int>> AcceptedSlots() const override;
};

}  // namespace game::world_e
