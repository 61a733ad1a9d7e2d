/*
 * Fills the code objects two directions at a time and judges the lit marks after the last one.
 */
#include "game/puzzles/code/joystick_rules.h"

namespace game::kit {

JoystickRules::Tap JoystickRules::Press(int side) {
  Tap tap;
  if (side < 0 || side > 3 || side == lastSide || !lit.HasIndex(activeCodeObject)) return tap;
  tap.taken = true;
  lastSide = side;
  lit[activeCodeObject][side] = true;
  tap.object = activeCodeObject;
  ++clickAmount;
  if (clickAmount == 2 && activeCodeObject == lit.Count() - 1) {
    tap.checked = true;
    int count = 0;
    for (const Mark& mark : correct) count += IsLit(mark);
    // An empty list of right marks never wins.
    tap.won = count != 0 && count == correct.Count();
    if (!tap.won) {
      for (auto& marks : lit) marks.fill(false);
    }
  }
  if (clickAmount == 2) {
    // Forgetting the side lets the next object begin with the direction that ended this one. After
    // the last object the index equals lit.Count(), and Press takes nothing until Restart.
    lastSide = -1;
    clickAmount = 0;
    ++activeCodeObject;
  }
  return tap;
}

void JoystickRules::Restart() {
  lastSide = -1;
  activeCodeObject = 0;
  clickAmount = 0;
}

}  // namespace game::kit
