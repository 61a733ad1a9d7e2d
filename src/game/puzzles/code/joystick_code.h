#pragma once

#include "game/puzzles/code/joystick_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A code entered with a four-way joystick. Each code object takes two directions, which light its
// marks; after the last, the right marks lit win, and otherwise every mark goes out and the entry
// starts again at the first object once the wrong code's animation is over. No tap is taken
// until then.
class PzJoystickCode : public KitPuzzle {
 public:
  static void Describe(Type<PzJoystickCode>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }

  void WaitTime(float waitSeconds);
  void DisableAllCodes();
  void IsWon();
  void Mirror();

  Ref<Node> leftButton, rightButton, upButton, downButton;
  Ref<Node> lastClicked;
  int activeCodeObject = 0;
  List<Ref<Node>> codeObjects;
  List<bool> checks;
  int clickAmount = 0;
  bool canClick = true;
  bool isWon = false;
  List<Ref<Node>> correctActiveOnes;
  PzEventSystem completed, upClicked, downClicked, leftClicked, rightClicked, wrongCode;
  float joypadAnimationDuration = 0;
  float wrongCodeAnimationDuration = 0;

  JoystickRules rules{0, {}};
  bool wrongCodeShowing = false;
};

}  // namespace game::kit
