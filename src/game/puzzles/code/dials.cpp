/*
 * Turns dials, fires a solution's own event when the reading hits its number, and ends the
 * minigame once all are solved. The lasting state is in the fields: Rules builds a fresh DialRules
 * from them for each turn and each check, and the results are copied back. Resetting puts dials to
 * 0 without a check.
 */
#include "game/puzzles/code/dials.h"

#include "game/level/input/input_manager.h"

namespace game::kit {

void PZDialsMultySolution::Solution::Describe(Type<Solution>& type) {
  type.Fields(FIELD(isSolved), FIELD(solution), FIELD(localFinishEvent));
}

// ResetSelected is registered twice: the form with an index resets one dial, the form without
// resets them all.
void PZDialsMultySolution::Describe(Type<PZDialsMultySolution>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(numberOfSteps), FIELD(combination), FIELD(solutions), FIELD(globalFinishEvent))
      .Operations(
          OPERATION(IncreseSelected), OPERATION(DecreseSelected), OPERATION(ResetSelected),
          OPERATION_AS("ResetSelected", [](PZDialsMultySolution& dials) { dials.ResetAll(); }));
}

DialRules PZDialsMultySolution::Rules() const {
  List<int> numbers;
  for (const Solution& each : solutions) numbers.Add(each.solution);
  DialRules rules(numberOfSteps, combination, numbers);
  // The constructor gets only the numbers, so what earlier checks solved is carried over here.
  for (int index = 0; index < solutions.Count(); ++index) {
    rules.solved[index] = solutions[index].isSolved;
  }
  return rules;
}

void PZDialsMultySolution::Turn(int elementID, int step) {
  DialRules rules = Rules();
  if (rules.Turn(elementID, step)) combination = rules.dials;
  WinCheck();
}

void PZDialsMultySolution::IncreseSelected(int elementID) { Turn(elementID, 1); }
void PZDialsMultySolution::DecreseSelected(int elementID) { Turn(elementID, -1); }

void PZDialsMultySolution::ResetSelected(int elementID) {
  if (combination.HasIndex(elementID)) combination[elementID] = 0;
}

void PZDialsMultySolution::ResetAll() {
  for (int& dial : combination) dial = 0;
}

void PZDialsMultySolution::WinCheck() {
  if (IsOver()) return;
  DialRules rules = Rules();
  // Rules adds the numbers in the order of solutions, so a hit is also an index into solutions.
  for (const int hit : rules.Check()) {
    solutions[hit].isSolved = true;
    solutions[hit].localFinishEvent.InvokeEvents();
  }
  if (!rules.AllSolved()) return;
  level::InputManager::instance->EnableInputs();
  Win(&globalFinishEvent);
}

}  // namespace game::kit
