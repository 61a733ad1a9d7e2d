#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Pieces on holders that turn together; a piece is taken only while its holder stands within a
// degree of its angle. Two paired slots may both be taken at their alternative angles instead,
// but never one at each.
class SlotTurnRules {
 public:
  struct Slot {
    float correct = 0;  // degrees
    bool hasAlternative = false;
    float alternative = 0;
    int pair = 0;  // the slot of the paired holder
  };
  enum class Taken { No, AtCorrect, AtAlternative };

  SlotTurnRules() = default;
  explicit SlotTurnRules(List<Slot> slots)
      : slots(std::move(slots)), taken(this->slots.Count(), Taken::No) {}

  static bool Matches(float holderAngle, float angle);
  // Whether the slot's pair leaves its correct angle open: it has no alternative, or its pair was
  // not taken at the alternative angle.
  bool AlternativeAllows(int slot) const;
  // Takes the slot's piece if its holder, at `holderAngle`, allows, and says how.
  Taken Drop(int slot, float holderAngle);
  Taken TakenAt(int slot) const { return taken[slot]; }
  bool AllTaken() const;

 private:
  List<Slot> slots;
  List<Taken> taken;
};

}  // namespace game::kit
