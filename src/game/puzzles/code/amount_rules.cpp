/*
 * Keeps the arithmetic of two puzzles: numbers summed pair by pair, and amounts poured between
 * bars. Take and Pour change nothing when they refuse a move, and each IsSolved judges the state
 * as it stands, without waiting for a last move.
 */
#include "game/puzzles/code/amount_rules.h"

#include <algorithm>

namespace game::kit {

PairSumRules::PairSumRules(List<float> numbers, int pairs, int target)
    : numbers(std::move(numbers)), target(target) {
  results.assign(std::max(pairs, 0), 0.0f);
  StartAgain();
}

std::optional<int> PairSumRules::Take(int number) {
  if (!numbers.HasIndex(number) || taken[number] || AllMade()) return std::nullopt;
  taken[number] = true;
  // Read before round moves on, so that the second number still reports its own pair.
  const int pair = round;
  results[pair] += numbers[number];
  if (++inPair == 2) {
    ++round;
    inPair = 0;
  }
  return pair;
}

// As numbers: a sum of 4.5 is never a whole target.
bool PairSumRules::IsSolved() const {
  return std::all_of(results.begin(), results.end(),
                     [this](float sum) { return sum == static_cast<float>(target); });
}

void PairSumRules::StartAgain() {
  taken.assign(numbers.Count(), false);
  std::fill(results.begin(), results.end(), 0.0f);
  round = 0;
  inPair = 0;
}

std::optional<int> PourRules::Pour(int from, int to) {
  if (!bars.HasIndex(from) || !bars.HasIndex(to)) return std::nullopt;
  Bar& source = bars[from];
  Bar& target = bars[to];
  const int room = target.capacity - target.current;
  if (room <= 0) return std::nullopt;
  // With 5 in the source and 3 of 4 in the target, room is 1, so 1 is poured and 4 stay.
  const int amount = std::min(source.current, room);
  source.current -= amount;
  target.current += amount;
  return amount;
}

void PourRules::Restart() {
  for (Bar& bar : bars) bar.current = bar.start;
}

bool PourRules::IsSolved() const {
  return std::all_of(goals.begin(), goals.end(), [this](const Goal& goal) {
    return bars.HasIndex(goal.bar) && bars[goal.bar].current == goal.amount;
  });
}

}  // namespace game::kit
