/*
 * Takes a code as taps on four direction buttons, lights a mark for each, and wins or starts over
 * after the last object. Pressed filters the tap and passes its side to rules, which names the
 * mark to light and decides when to check. After a wrong code two delayed calls overlap, one from
 * WaitTime and one from DisableAllCodes, and wrongCodeShowing keeps the first from reopening taps
 * too early.
 */
#include "game/puzzles/code/joystick_code.h"

#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

void PzJoystickCode::Describe(Type<PzJoystickCode>& type) {
  type.Base<KitPuzzle>().Fields(
      FIELD(leftButton), FIELD(rightButton), FIELD(upButton), FIELD(downButton), FIELD(lastClicked),
      FIELD(activeCodeObject), FIELD(codeObjects), FIELD(checks), FIELD(clickAmount),
      FIELD(canClick), FIELD(isWon), FIELD(correctActiveOnes), FIELD(completed), FIELD(upClicked),
      FIELD(downClicked), FIELD(leftClicked), FIELD(rightClicked), FIELD(wrongCode),
      FIELD(joypadAnimationDuration), FIELD(wrongCodeAnimationDuration));
}

// The right marks as places on the code objects; one that is no mark of theirs can never be lit.
void PzJoystickCode::OnStart() {
  List<JoystickRules::Mark> marks;
  for (const Ref<Node>& mark : correctActiveOnes) {
    JoystickRules::Mark place;
    for (int object = 0; object < codeObjects.Count(); ++object) {
      for (int side = 0; codeObjects[object] && side < 4; ++side) {
        // The child's place is the side number, so each object's marks must stand in the order
        // left, right, up, down.
        if (side < codeObjects[object]->ChildCount() && codeObjects[object]->Child(side) == mark) {
          place = {object, side};
        }
      }
    }
    marks.Add(place);
  }
  rules = JoystickRules(codeObjects.Count(), marks);
}

void PzJoystickCode::Mirror() {
  activeCodeObject = rules.activeCodeObject;
  clickAmount = rules.clickAmount;
}

void PzJoystickCode::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || isWon || IsOver() || !hit) return;
  Log("It's clicked!");
  canClick = false;
  // The order is the side numbering of JoystickRules, and clicked has to follow it, since side
  // indexes both.
  const Ref<Node> buttons[] = {leftButton, rightButton, upButton, downButton};
  const PzEventSystem* clicked[] = {&leftClicked, &rightClicked, &upClicked, &downClicked};
  int side = 0;
  while (side < 4 && buttons[side] != hit.GetNode()) ++side;
  // No delayed call has been started yet, so canClick has to be set back here.
  if (side == 4 || buttons[side] == lastClicked) {
    canClick = true;
    return;
  }
  lastClicked = buttons[side];
  clicked[side]->InvokeEvents();
  WaitTime(joypadAnimationDuration);

  const JoystickRules::Tap tap = rules.Press(side);
  if (codeObjects.HasIndex(tap.object) && codeObjects[tap.object] &&
      side < codeObjects[tap.object]->ChildCount()) {
    codeObjects[tap.object]->Child(side)->SetActive(true);
  }
  Log("Promenio je cod!");
  // After a press that counted, 0 means the object has had both its directions, so the next one
  // may begin with the same button.
  if (rules.clickAmount == 0) lastClicked = nullptr;
  Mirror();
  if (!tap.checked) return;
  // Only logs which right marks are lit; the verdict is already in tap.won.
  for (int index = 0; index < correctActiveOnes.Count(); ++index) {
    if (correctActiveOnes[index] && correctActiveOnes[index]->IsActiveInHierarchy()) {
      Log("Correct at {}", index);
    }
  }
  if (tap.won) return IsWon();
  DisableAllCodes();
}

// Delayed calls rather than routines, so that taps come back even if the close-up shuts.
void PzJoystickCode::WaitTime(float waitSeconds) {
  Log("It has started waiting");
  InputManager::instance->DisableInputs();
  After(waitSeconds, [this] {
    Log("It has ended waiting");
    // A wrong code reopens taps itself, once it has gone out.
    if (!wrongCodeShowing) canClick = true;
    InputManager::instance->EnableInputs();
  });
}

void PzJoystickCode::DisableAllCodes() {
  wrongCodeShowing = true;
  wrongCode.InvokeEvents();
  for (const Ref<Node>& object : codeObjects) {
    for (int side = 0; object && side < 4 && side < object->ChildCount(); ++side) {
      object->Child(side)->SetActive(false);
    }
  }
  After(wrongCodeAnimationDuration, [this] {
    wrongCodeShowing = false;
    lastClicked = nullptr;
    // Until this runs, rules stands past the last object, at 3 if there are three, and would take
    // no press.
    rules.Restart();
    Mirror();
    canClick = true;
  });
}

void PzJoystickCode::IsWon() {
  // Gives input back without waiting for WaitTime. Its delayed call still sets canClick later, but
  // isWon keeps Pressed shut.
  InputManager::instance->EnableInputs();
  isWon = true;
  Log("won!");
  Win(&completed);
}

}  // namespace game::kit
