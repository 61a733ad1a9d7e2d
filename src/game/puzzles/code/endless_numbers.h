#pragma once

#include "game/puzzles/code/value_wheel.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Digit wheels whose reading raises a reaction whenever it matches one of its combinations, and
// another when it leaves it. It never ends the minigame itself.
class PzEndlessNumberCombination : public KitPuzzle {
 public:
  struct Number {
    static void Describe(Type<Number>& type);

    Ref<Collider> increase, decrease;
    Ref<Sprite> numberObject;
    Ref<Node> numberContainer;
    int currentNumber = 0;
  };
  struct NumberCombination {
    static void Describe(Type<NumberCombination>& type);

    std::string combination;
    std::string onCombination;
    std::string onCombinationExit;
    bool isCorrect = false;
  };

  static void Describe(Type<PzEndlessNumberCombination>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void EnableInputs(bool enable);

 private:
  void Turn(Number& wheel, int step) const;
  void CheckCombination();

  List<Number> number;
  List<NumberCombination> combination;
  PzEventSystem onClick;
  bool canClick = true;
};

}  // namespace game::kit
