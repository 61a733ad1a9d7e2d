#pragma once

#include "engine/core/list.h"

namespace game::rules {

using engine::List;

// Tokens in slots that are linked to neighbour slots. A token slides from its slot into the first
// neighbour, in the slot's own order, that is empty. It is solved when every slot holds a token of
// the kind that it wants, or stays empty where it wants none. Kinds and slots are numbers; -1 is
// none.
class TokenSlideRules {
 public:
  TokenSlideRules() = default;
  TokenSlideRules(List<List<int>> neighbours, List<int> kindIn, List<int> wanted)
      : neighbours(std::move(neighbours)), kindIn(std::move(kindIn)), wanted(std::move(wanted)) {}

  int KindIn(int slot) const { return kindIn[slot]; }
  // Where the token of `slot` would go, or -1 for an empty slot or one with no empty neighbour.
  int TargetOf(int slot) const;
  // Gives where the token went, or -1.
  int Slide(int slot);
  bool IsSolved() const;

 private:
  List<List<int>> neighbours;
  List<int> kindIn;
  List<int> wanted;
};

}  // namespace game::rules
