#pragma once

#include "engine/core/list.h"

namespace game::rules {

using engine::List;

// The rules of a board of loose pieces, each with a spot of its own. A piece that is dropped near
// enough to its spot settles there for good, and the board is solved when all have.
class TargetRules {
 public:
  TargetRules() = default;
  explicit TargetRules(int pieces, float snapDistance = 1)
      : settled(pieces, false), snap(snapDistance) {}

  bool IsSettled(int piece) const { return settled[piece]; }
  bool IsSolved() const { return !settled.Contains(false); }

  // `distance` is from where it was dropped to its spot. Says whether it settled there.
  bool Drop(int piece, float distance) {
    if (distance < snap) settled[piece] = true;
    return settled[piece];
  }

 private:
  List<bool> settled;  // by piece
  float snap = 1;
};

}  // namespace game::rules
