/*
 * Holds the arithmetic of wheel puzzles: wheels turn, and their values are compared one by one, as
 * joined text or as a number. Callers turn first and check afterwards, and several results are
 * list places that tell them what changed.
 */
#include "game/puzzles/code/value_wheel.h"

#include <algorithm>
#include <charconv>

namespace game::kit {

std::string Reading(const List<int>& values) {
  std::string reading;
  for (const int value : values) reading += std::to_string(value);
  return reading;
}

std::optional<int> ReadingNumber(const List<int>& values) {
  const std::string reading = Reading(values);
  int number = 0;
  const auto [end, error] =
      std::from_chars(reading.data(), reading.data() + reading.size(), number);
  // An empty reading or one too large gives an error. Text that is not a number throughout stops
  // early: 1 and -2 read "1-2", which parses only up to the minus sign.
  if (error != std::errc() || end != reading.data() + reading.size()) return std::nullopt;
  return number;
}

bool StateWheels::Turn(int wheel) {
  if (!wheels.HasIndex(wheel)) return false;
  wheels[wheel].Turn(1);
  return correct.HasIndex(wheel) && wheels[wheel].value == correct[wheel];
}

bool StateWheels::AllRight() const {
  for (int wheel = 0; wheel < wheels.Count(); ++wheel) {
    // A wheel without an entry in `correct` counts as wrong.
    if (!correct.HasIndex(wheel) || wheels[wheel].value != correct[wheel]) return false;
  }
  return true;
}

CombinationRules::Change CombinationRules::Check(const std::string& reading) {
  Change change;
  isCorrect.resize(combinations.Count(), false);
  // At most one match is marked per call, so the search can stop at the first. If the reading
  // still matches the same combination, `left` and `found` are both its index.
  for (int index = 0; index < combinations.Count(); ++index) {
    if (!isCorrect[index]) continue;
    isCorrect[index] = false;
    change.left = index;
    break;
  }
  for (int index = 0; index < combinations.Count(); ++index) {
    if (combinations[index] != reading) continue;
    isCorrect[index] = true;
    change.found = index;
    break;
  }
  return change;
}

List<int> LightChain::Turn(int mirror) {
  List<int> relit;
  if (!mirrors.HasIndex(mirror)) return relit;
  // Everything from the turned mirror on goes dark first, so that the loop below sees no stale
  // light. With three mirrors lit and right, turning mirror 1 off its value relights 1, fed by 0,
  // but not 2, and gives {1}.
  for (int after = mirror; after < mirrors.Count(); ++after) mirrors[after].lit = false;
  mirrors[mirror].state.Turn(1);
  for (int each = mirror; each < mirrors.Count(); ++each) {
    const bool fed = each == 0 || (mirrors[each - 1].lit && mirrors[each - 1].IsRight());
    if (!fed) break;
    mirrors[each].lit = true;
    relit.Add(each);
  }
  return relit;
}

DialRules::DialRules(int steps, List<int> dials, List<int> solutions)
    : steps(steps),
      dials(std::move(dials)),
      solutions(std::move(solutions)),
      solved(this->solutions.Count(), false) {}

bool DialRules::Turn(int dial, int step) {
  if (!dials.HasIndex(dial)) return false;
  // With `steps` at 9 the wheel has 10 values, so 9 turned by 1 gives 0.
  ValueWheel wheel{.value = dials[dial], .count = steps + 1};
  wheel.Turn(step);
  dials[dial] = wheel.value;
  return true;
}

List<int> DialRules::Check() {
  List<int> hit;
  const std::optional<int> reading = ReadingNumber(dials);
  for (int solution = 0; reading && solution < solutions.Count(); ++solution) {
    // Equal solutions are hit together by one reading, and solved ones are not reported again.
    if (solved[solution] || solutions[solution] != *reading) continue;
    solved[solution] = true;
    hit.Add(solution);
  }
  return hit;
}

bool DialRules::AllSolved() const {
  return std::all_of(solved.begin(), solved.end(), [](bool each) { return each; });
}

}  // namespace game::kit
