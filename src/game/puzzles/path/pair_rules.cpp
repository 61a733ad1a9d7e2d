/*
 * Marks a pair as connected once two different halves of the same known pair are given, in either
 * order.
 */
#include "game/puzzles/path/pair_rules.h"

namespace game::kit {

bool PairLinks::Join(Half chosen, Half second) {
  if (chosen.pair != second.pair || chosen == second || !connected.HasIndex(chosen.pair)) {
    return false;
  }
  connected[chosen.pair] = true;
  return true;
}

bool PairLinks::AllConnected() const {
  return connected.All([](bool each) { return each; });
}

}  // namespace game::kit
