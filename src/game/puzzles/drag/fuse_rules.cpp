/*
 * Judges pairs by stored sums, so a changed value counts only once the sums are taken again.
 */
#include "game/puzzles/drag/fuse_rules.h"

namespace game::kit {

List<FuseRules::Turn> FuseRules::Update() {
  List<Turn> turns;
  for (Pair& pair : pairs) {
    // Read before the sum is overwritten: going from 5 to 7 where 7 is wanted gives Right.
    const bool wasRight = pair.currentSum == pair.correctSum;
    pair.currentSum = ValueIn(pair.first) + ValueIn(pair.second);
    const bool isRight = pair.currentSum == pair.correctSum;
    turns.Add(isRight == wasRight ? Turn::Same : isRight ? Turn::Right : Turn::Wrong);
  }
  return turns;
}

bool FuseRules::IsSolved() const {
  return pairs.All([](const Pair& pair) { return pair.currentSum == pair.correctSum; });
}

}  // namespace game::kit
