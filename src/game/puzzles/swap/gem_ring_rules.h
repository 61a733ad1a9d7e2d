#pragma once

#include <utility>

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace game::kit {

using engine::List;
using engine::Vec2;

// Slots that hold a gem each, where a turn about one slot moves the six gems of the slots around
// it on by a sixth, anticlockwise, and the centre's gem stays. Gems are told apart by kind alone.
class GemRingRules {
 public:
  GemRingRules() = default;
  // `wanted` and `held` give a kind for each slot.
  GemRingRules(List<Vec2> slots, float neighborDistance, List<int> wanted, List<int> held)
      : slots(std::move(slots)),
        neighborDistance(neighborDistance),
        wanted(std::move(wanted)),
        held(std::move(held)) {}

  // The first six other slots, in slot order, no further from the centre than the distance.
  List<int> Ring(int centre) const;
  // Turns the gems about `centre`, and gives the slot that each gem leaves and the one that it
  // goes to. A ring of fewer than six turns nothing.
  List<std::pair<int, int>> Turn(int centre);
  int HeldAt(int slot) const { return held[slot]; }
  bool IsSolved() const { return held == wanted; }
  // The centre to turn next so as to undo the turns since the deal, or -1 if none is left, and
  // how many turns that takes in all.
  int NextUndo() const { return history.empty() ? -1 : history.back().centre; }
  int TurnsToUndo() const;

 private:
  struct Run {
    int centre;
    int count;  // turns in a row, 1 to 5; six are none
  };

  int TargetOf(int centre, int from, const List<int>& ring) const;

  List<Vec2> slots;
  float neighborDistance = 2;
  List<int> wanted, held;
  List<Run> history;
};

}  // namespace game::kit
