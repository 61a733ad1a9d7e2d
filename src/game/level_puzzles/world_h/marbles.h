#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

// The marbles, a select-and-swap puzzle.
namespace game::world_h {

using namespace level_puzzles;

class MarblePart_H_5 : public SwapPart {
 public:
  MarblePart_H_5() { logsMoves = false; }
  void SetSpriteRenderer() override;
};

// Marbles in a row, which are looked at a moment after every touch.
class MarbleMGController_H_5 : public SwapPuzzle {
 public:
  MarbleMGController_H_5() { traits.id = "Cell_H5_pearls"; }
  static void Describe(Type<MarbleMGController_H_5>& type);

  void MGSolved() { mgFinished = true; }

 private:
  void Deal() override;
  bool TakesTaps() const override { return !mgFinished; }
  void WinCheck() override {}
  void OnExitFreed() override;

  bool mgFinished = false;
};

}  // namespace game::world_h
