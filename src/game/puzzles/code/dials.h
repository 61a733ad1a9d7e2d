#pragma once

#include "game/puzzles/code/value_wheel.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Dials that content turns, whose reading, the dials' values written one after another, must hit
// each of several numbers once; then the minigame ends. It shows nothing itself.
class PZDialsMultySolution : public KitPuzzle {
 public:
  struct Solution {
    static void Describe(Type<Solution>& type);

    bool isSolved = false;
    int solution = 0;
    PzEventSystem localFinishEvent;
  };

  static void Describe(Type<PZDialsMultySolution>& type);

  void IncreseSelected(int elementID);
  // Checks as a turn up does, so that a solution reached by turning down is found at once.
  void DecreseSelected(int elementID);
  void ResetSelected(int elementID);
  void ResetAll();

 private:
  const PzEventSystem* FinishEvents() const override { return &globalFinishEvent; }
  DialRules Rules() const;
  void Turn(int elementID, int step);
  void WinCheck();

  int numberOfSteps = 9;
  List<int> combination;
  List<Solution> solutions;
  PzEventSystem globalFinishEvent;
};

}  // namespace game::kit
