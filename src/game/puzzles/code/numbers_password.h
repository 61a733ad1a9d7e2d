#pragma once

#include "game/puzzles/code/number_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A keypad whose digit buttons write into the places of a display from the left. The entry is
// judged once every place is written, or at the confirm button, against each code still to be
// found; a code found or a wrong one shows a moment before the display goes back to its first
// digits, and the last code found ends the minigame.
class PzNumbersPassword : public KitPuzzle {
 public:
  // One place of the display, whose children show the digits 0, 1, 2 ...
  struct Numbers {
    static void Describe(Type<Numbers>& type);

    Ref<Node> numberContainer;
    PzEventSystem onReset, onCorrect;
    int correctNumber = -1;
    int currentNumber = -1;  // -1 for a blank place
    int startNumberId = -1;
  };

  static void Describe(Type<PzNumbersPassword>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ClearAll();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  void Show(int place);
  void FreeTaps();
  void Judge();
  void RestartNumbers();
  void CorrectRestartNumbers();
  void StartAgainAfterDelay();
  void Mirror();

  bool fillAllNumbers = true;
  Ref<Node> confirmInput, clearInput;
  List<Ref<Node>> button;
  List<Numbers> numbers;
  int combination = 0;
  List<int> additionalCombinations;
  float restartDelay = 1;  // seconds
  PzEventSystem onClick, onRestart, onFinish, onClear, onConfirm;
  bool canClick = true;
  int numberDisplayPosition = 0;

  PasswordRules rules;
};

}  // namespace game::kit
