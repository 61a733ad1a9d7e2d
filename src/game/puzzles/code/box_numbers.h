#pragma once

#include "game/puzzles/code/number_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A row of number boxes that two buttons shift together, up or down by their steps, and a drop
// button that lets the digit of one of them fall, box by box, into the lowest free box of a
// column. The full column must spell the combination; a wrong one stays until the reset button.
class PzBoxNumbersMg : public KitPuzzle {
 public:
  // A box, whose children show the digits 0, 1, 2 ...
  struct Number {
    static void Describe(Type<Number>& type);

    Ref<Node> numberContainer;
    int currentNumber = -1;  // -1 for a blank box
    int startNumber = -1;
  };

  static void Describe(Type<PzBoxNumbersMg>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  void FreeTaps();
  void Shift(bool up);
  void ResetBoxes();
  void MoveToVertical();
  void ShowFall(const List<int>& before, int from, int digit, float share);
  void WinCheck() override;
  void Mirror();
  void ShowAll();

  List<Number> horizontalNumber, verticalNumber;
  int horizontalIdToMoveToVertical = 0;
  float stepDuration = 0.3f;  // seconds a falling digit stays in each box
  int combination = 0;
  int increaseAmount = 0, decreaseAmount = 0;
  Ref<Node> increaseNumbers, decreaseNumbers, setVerticalNumber, reset;
  PzEventSystem onClick, onMoveVertical, onMoveHorizontal, onFinish, onWrong;
  int currentVerticalNumber = 0;
  bool canClick = false;

  BoxNumberRules rules;
};

}  // namespace game::kit
