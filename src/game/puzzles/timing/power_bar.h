#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A bar of lamps that fills to the top, empties and fills again without end; a press on the button
// wins while the marked lamp is lit.
class PzPowerBar : public KitPuzzle {
 public:
  PzPowerBar() { canPlay = false; }
  static void Describe(Type<PzPowerBar>& type);

  // Starts the filling; a bar that is running already goes on from where it is.
  void StartMove();
  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  void CountLamps();
  // The lamps fill and empty one at a time, each for barAppearTime.
  Routine Cycle(bool rising);
  void BlockInputForSeconds(float seconds);
  void SetLamp(int index, bool lit) const;

  bool canClick = true;
  Ref<Node> clickObject;
  Ref<Node> barObjectsParent;  // its children are the lamps, bottom first
  Ref<Node> correctActiveBar;
  int barObjectsAmount = 0;
  float loadFullBarTime = 2;  // seconds
  float barAppearTime = 0;
  int barCounter = 0;
  float CorrectWait = 1;    // seconds
  float IncorrectWait = 1;  // seconds
  PzEventSystem correct, incorrect;

  RoutineHandle cycle;
};

}  // namespace game::kit
