/*
 * Runs a row of digits that shift together and a column filled by digits dropped from the row.
 * OnStart reads the digits shown in the scene into BoxNumberRules, which then owns them; after a
 * change, Mirror copies them back into the boxes and ShowAll redraws the pictures. Pressed closes
 * input before it picks an action, and FreeTaps or WinCheck opens it again. A drop takes effect in
 * the rules first, and ShowFall only animates it.
 */
#include "game/puzzles/code/box_numbers.h"

#include <cmath>

#include "game/level/input/input_manager.h"
#include "game/puzzles/common/digit_display.h"

namespace game::kit {

using level::InputManager;

void PzBoxNumbersMg::Number::Describe(Type<Number>& type) {
  type.Fields(FIELD(numberContainer), FIELD(currentNumber), FIELD(startNumber));
}

void PzBoxNumbersMg::Describe(Type<PzBoxNumbersMg>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(horizontalNumber), FIELD(verticalNumber), FIELD(horizontalIdToMoveToVertical),
              FIELD(stepDuration), FIELD(combination), FIELD(increaseAmount), FIELD(decreaseAmount),
              FIELD(increaseNumbers), FIELD(decreaseNumbers), FIELD(setVerticalNumber),
              FIELD(reset), FIELD(onClick), FIELD(onMoveVertical), FIELD(onMoveHorizontal),
              FIELD(onFinish), FIELD(onWrong), FIELD(currentVerticalNumber), FIELD(canClick))
      .Expects([](const PzBoxNumbersMg& self, Expectations& expect) {
        if (self.horizontalNumber.empty()) expect.Mistake("a row of no boxes");
        // A column box shows each digit that may fall into it by the child of that index.
        for (const Number& box : self.verticalNumber) {
          expect.Children(box.numberContainer.Get(), self.horizontalNumber.Count());
        }
      });
}

namespace {

void Show(const PzBoxNumbersMg::Number& box, int digit) {
  if (box.numberContainer) ShowDigit(box.numberContainer->Children(), digit);
}

}  // namespace

void PzBoxNumbersMg::OnStart() {
  rules = BoxNumberRules{.increaseAmount = increaseAmount,
                         .decreaseAmount = decreaseAmount,
                         .dropFrom = horizontalIdToMoveToVertical,
                         .combination = combination,
                         .nextFree = currentVerticalNumber};
  for (Number& box : horizontalNumber) {
    box.currentNumber = box.startNumber = ShownDigit(box.numberContainer);
    rules.row.Add(box.currentNumber);
  }
  for (Number& box : verticalNumber) {
    box.currentNumber = box.startNumber = ShownDigit(box.numberContainer);
    rules.column.Add(box.currentNumber);
  }
  // Taken once both lists are full; copied earlier, the starting digits would be incomplete.
  rules.rowStart = rules.row;
  rules.columnStart = rules.column;
  canClick = true;
}

void PzBoxNumbersMg::Mirror() {
  for (int box = 0; box < horizontalNumber.Count(); ++box) {
    horizontalNumber[box].currentNumber = rules.row[box];
  }
  for (int box = 0; box < verticalNumber.Count(); ++box) {
    verticalNumber[box].currentNumber = rules.column[box];
  }
  currentVerticalNumber = rules.nextFree;
}

void PzBoxNumbersMg::ShowAll() {
  for (const Number& box : horizontalNumber) Show(box, box.currentNumber);
  for (const Number& box : verticalNumber) Show(box, box.currentNumber);
}

void PzBoxNumbersMg::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || IsOver()) return;
  // Input is shut before the tap is looked at, so a tap on nothing also has to reach FreeTaps at
  // the end.
  InputManager::instance->DisableInputs();
  canClick = false;
  const Ref<Node> tapped = hit ? hit.GetNode() : nullptr;
  const auto is = [&tapped](const Ref<Node>& button) { return tapped && button == tapped; };
  if (is(setVerticalNumber)) {
    onClick.InvokeEvents();
    onMoveVertical.InvokeEvents();
    return MoveToVertical();
  }
  if (is(reset)) {
    onClick.InvokeEvents();
    return ResetBoxes();
  }
  if (is(increaseNumbers) || is(decreaseNumbers)) {
    onClick.InvokeEvents();
    onMoveHorizontal.InvokeEvents();
    return Shift(is(increaseNumbers));
  }
  FreeTaps();
}

void PzBoxNumbersMg::FreeTaps() {
  canClick = true;
  InputManager::instance->EnableInputs();
}

void PzBoxNumbersMg::Shift(bool up) {
  // The rules may refuse a step; then nothing is redrawn, but the taps are freed all the same.
  if (up ? rules.Increase() : rules.Decrease()) {
    Mirror();
    ShowAll();
  }
  FreeTaps();
}

void PzBoxNumbersMg::ResetBoxes() {
  rules.Reset();
  Mirror();
  ShowAll();
  FreeTaps();
}

// The column takes the digit at once; the picture follows it down from the top box, and lies as
// the column is when the close-up shuts on the fall.
void PzBoxNumbersMg::MoveToVertical() {
  // The old column and its free box are read before Drop changes them, because ShowFall still has
  // to draw the column without the new digit.
  const List<int> before = rules.column;
  const int from = rules.nextFree;
  const std::optional<int> digit = rules.Drop();
  if (!digit) return FreeTaps();
  Mirror();
  const Ref<Node> top = verticalNumber.back().numberContainer;
  if (!top) {
    ShowAll();
    return WinCheck();
  }
  BlockInputForMove();
  // One step for each box from the top to the landing box: with 4 boxes, landing box 1 and a
  // stepDuration of 0.3, the fall takes 0.9 seconds.
  const float seconds = static_cast<float>(verticalNumber.Count() - from) * stepDuration;
  // The node is sent to where it already stands, so only the share of time passed matters, and the
  // pictures do the falling.
  MovePiece(
      top, top->Position(), seconds,
      [this, before, from, digit = *digit](float share, Vec3) {
        ShowFall(before, from, digit, share);
      },
      [this] { ShowAll(); });
}

// Box by box, from the top down to `from`: the digit in one, those above it blank, and those below
// as they were.
void PzBoxNumbersMg::ShowFall(const List<int>& before, int from, int digit, float share) {
  const int boxes = verticalNumber.Count();
  const int steps = boxes - from;
  // With 4 boxes and from at 1 there are 3 steps: a share of 0.5 gives step 1 and box 2, leaving
  // box 3 blank and box 1 as before. At a share of 1 the floor gives 3, so min holds the step at
  // 2, which is box 1, the landing box.
  const int step =
      std::min(static_cast<int>(std::floor(share * static_cast<float>(steps))), steps - 1);
  const int at = boxes - 1 - step;
  for (int box = from; box < boxes; ++box) {
    Show(verticalNumber[box], box == at ? digit : box > at ? -1 : before[box]);
  }
}

void PzBoxNumbersMg::WinCheck() {
  InputManager::instance->EnableInputs();
  if (!rules.IsFull()) {
    canClick = true;
    return;
  }
  // A wrong column opens taps too, as the reset button is needed to clear it.
  if (!rules.IsSolved()) {
    onWrong.InvokeEvents();
    canClick = true;
    return;
  }
  Win(&onFinish);
}

}  // namespace game::kit
