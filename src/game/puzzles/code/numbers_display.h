#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A lock of digit wheels, each with a button up and a button down, which opens as soon as every
// wheel shows its digit of the combination. A wheel shows its digit by taking the picture of that
// child of a row of digit pictures; a second, smaller display may mirror the wheels.
class PzNumbersDisplay : public KitPuzzle {
 public:
  struct InputButtons {
    static void Describe(Type<InputButtons>& type);

    Ref<Node> increaseButton;
    Ref<Node> decreaseButton;
    Ref<Node> numberSpriteObject;
    int value = 0;
  };

  static void Describe(Type<PzNumbersDisplay>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completedEvents; }

  void Turn(int wheel, int step);
  void Check(int wheel);
  void Show(int wheel) const;
  void Complete();

  bool useCustomNumbersGraphics = false;
  Ref<Node> numbersGraphics;
  List<Ref<Node>> customNumbersGraphics;
  List<InputButtons> numberButton;
  List<int> correctCombination;
  PzEventSystem completedEvents, onClick;
  Ref<Node> numbersMiniPanel;
  bool useCustomNumbersGraphicsMini = false;
  Ref<Node> numbersGraphicsMiniPanel;
  List<Ref<Node>> customNumbersGraphicsMiniPanel;
  int maxNumber = 0;
  bool canClick = true;
};

}  // namespace game::kit
