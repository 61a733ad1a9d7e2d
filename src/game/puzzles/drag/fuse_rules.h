#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Fuses with values in holders that stand in pairs, each pair wanting its two fuses to add up to
// its own sum. A holder that is empty, or holds a fuse of no value, counts 0.
struct FuseRules {
  struct Pair {
    int first = -1;  // holders
    int second = -1;
    int correctSum = 0;
    int currentSum = 0;  // as last summed
  };
  // How a pair's sum changed at a new count.
  enum class Turn { Same, Right, Wrong };

  // Sums every pair again, and tells for each whether it has just come right or gone wrong.
  List<Turn> Update();
  bool IsSolved() const;

  List<int> valueIn;  // by holder
  List<Pair> pairs;

 private:
  int ValueIn(int holder) const { return valueIn.HasIndex(holder) ? valueIn[holder] : 0; }
};

}  // namespace game::kit
