/*
 * Decides whether a piece dropped on a turned holder stays there and records how, slot by slot; a
 * slot once taken is not set back to No here.
 */
#include "game/puzzles/rotate/slot_turn_rules.h"

#include "engine/core/maths.h"

namespace game::kit {

bool SlotTurnRules::Matches(float holderAngle, float angle) {
  return std::abs(engine::DeltaAngle(holderAngle, angle)) < 1;
}

bool SlotTurnRules::AlternativeAllows(int slot) const {
  return !slots[slot].hasAlternative || !slots.HasIndex(slots[slot].pair) ||
         taken[slots[slot].pair] != Taken::AtAlternative;
}

SlotTurnRules::Taken SlotTurnRules::Drop(int slot, float holderAngle) {
  const Slot& each = slots[slot];
  const bool pairAtCorrect = slots.HasIndex(each.pair) && taken[each.pair] == Taken::AtCorrect;
  // The correct angle is tried first, and each branch asks the pair, so the second of two paired
  // slots can only follow the first.
  if (Matches(holderAngle, each.correct) && AlternativeAllows(slot)) {
    taken[slot] = Taken::AtCorrect;
  } else if (each.hasAlternative && Matches(holderAngle, each.alternative) && !pairAtCorrect) {
    taken[slot] = Taken::AtAlternative;
  } else {
    return Taken::No;
  }
  return taken[slot];
}

bool SlotTurnRules::AllTaken() const { return !taken.Contains(Taken::No); }

}  // namespace game::kit
