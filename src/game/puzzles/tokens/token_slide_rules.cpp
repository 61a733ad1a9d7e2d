/*
 * Holds the board as plain numbers: TargetOf picks a move without making it, Slide makes it, and
 * IsSolved compares the result with the wish.
 */
#include "game/puzzles/tokens/token_slide_rules.h"

namespace game::rules {

int TokenSlideRules::TargetOf(int slot) const {
  if (!kindIn.HasIndex(slot) || kindIn[slot] < 0) return -1;
  for (const int neighbour : neighbours[slot]) {
    if (kindIn.HasIndex(neighbour) && kindIn[neighbour] < 0) return neighbour;
  }
  return -1;
}

int TokenSlideRules::Slide(int slot) {
  const int target = TargetOf(slot);
  // The kind moves over and leaves -1 behind; without a target nothing changes.
  if (target >= 0) kindIn[target] = std::exchange(kindIn[slot], -1);
  return target;
}

bool TokenSlideRules::IsSolved() const {
  for (int slot = 0; slot < kindIn.Count(); ++slot) {
    if (kindIn[slot] != (wanted.HasIndex(slot) ? wanted[slot] : -1)) return false;
  }
  return true;
}

}  // namespace game::rules
