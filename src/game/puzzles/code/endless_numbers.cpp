/*
 * Turns digit wheels by their two colliders and raises reactions as the reading enters or leaves a
 * listed combination. A tap shuts input in Pressed, turns one wheel, and CheckCombination judges
 * the reading and opens input again, all within the same call. The wheel values and isCorrect
 * flags are kept in the fields, while the rule objects are built for one step and copied back.
 */
#include "game/puzzles/code/endless_numbers.h"

#include "engine/graphics/sprite.h"
#include "game/level/input/input_manager.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::kit {

using level::InputManager;

void PzEndlessNumberCombination::Number::Describe(Type<Number>& type) {
  type.Fields(FIELD(increase), FIELD(decrease), FIELD(numberObject), FIELD(numberContainer),
              FIELD(currentNumber));
}

void PzEndlessNumberCombination::NumberCombination::Describe(Type<NumberCombination>& type) {
  type.Fields(FIELD(combination), FIELD(onCombination), FIELD(onCombinationExit), FIELD(isCorrect));
}

void PzEndlessNumberCombination::Describe(Type<PzEndlessNumberCombination>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(number), FIELD(combination), FIELD(onClick), FIELD(canClick))
      .Operations(OPERATION(EnableInputs))
      .Expects([](const PzEndlessNumberCombination& self, Expectations& expect) {
        for (const NumberCombination& each : self.combination) {
          for (const std::string* id : {&each.onCombination, &each.onCombinationExit}) {
            // An empty id stands for no reaction, as it does in CheckCombination.
            if (!id->empty()) expect.Offers(level::kReactionIds, *id);
          }
        }
      });
}

void PzEndlessNumberCombination::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || IsOver()) return;
  // From here each path has to reach EnableInputs(true), or the wheels stay shut: a hit wheel gets
  // there through CheckCombination, other taps through the last line.
  canClick = false;
  InputManager::instance->DisableInputs();
  for (Number& wheel : number) {
    if (!hit || (hit.collider != wheel.increase && hit.collider != wheel.decrease)) continue;
    onClick.InvokeEvents();
    Turn(wheel, hit.collider == wheel.increase ? 1 : -1);
    return CheckCombination();
  }
  EnableInputs(true);
}

void PzEndlessNumberCombination::EnableInputs(bool enable) {
  canClick = enable;
  if (enable) {
    InputManager::instance->EnableInputs();
  } else {
    InputManager::instance->DisableInputs();
  }
}

// The container's child count is the number of values on the wheel, and the child at the new value
// lends its image to numberObject. Without a container the count is 0 and the picture is left as
// it was.
void PzEndlessNumberCombination::Turn(Number& wheel, int step) const {
  ValueWheel turned{.value = wheel.currentNumber,
                    .count = wheel.numberContainer ? wheel.numberContainer->ChildCount() : 0};
  turned.Turn(step);
  wheel.currentNumber = turned.value;
  if (!wheel.numberObject || !wheel.numberContainer ||
      wheel.currentNumber >= wheel.numberContainer->ChildCount()) {
    return;
  }
  const Ref<Sprite> digit = wheel.numberContainer->Child(wheel.currentNumber)->Get<Sprite>();
  if (digit) wheel.numberObject->image = digit->image;
}

void PzEndlessNumberCombination::CheckCombination() {
  List<int> values;
  for (const Number& wheel : number) values.Add(wheel.currentNumber);
  CombinationRules rules;
  for (const NumberCombination& each : combination) {
    rules.combinations.Add(each.combination);
    rules.isCorrect.Add(each.isCorrect);
  }
  const CombinationRules::Change change = rules.Check(Reading(values));
  for (int index = 0; index < combination.Count(); ++index) {
    combination[index].isCorrect = rules.isCorrect[index];
  }
  const auto raise = [](const std::string& id) {
    if (!id.empty()) level::RaiseReaction(id);
  };
  // When one turn leaves a combination and lands on another, the exit reaction goes first. A
  // negative index means there is none. The flags are stored before this, so they are already up
  // to date when a reaction runs.
  if (change.left >= 0) raise(combination[change.left].onCombinationExit);
  if (change.found >= 0) raise(combination[change.found].onCombination);
  EnableInputs(true);
}

}  // namespace game::kit
