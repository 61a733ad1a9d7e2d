#pragma once

#include <optional>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Numbers taken two by two, in the order in which they are tapped, into pairs that must each add
// up to the target. The pairs are judged together once the last is made.
struct PairSumRules {
  PairSumRules(List<float> numbers, int pairs, int target);

  // The pair that the number joins; none when it is taken already, or every pair is made.
  std::optional<int> Take(int number);
  bool AllMade() const { return round >= results.Count(); }
  bool IsSolved() const;
  // Every number free again and every sum 0.
  void StartAgain();

  List<float> numbers;
  List<bool> taken;
  List<float> results;  // the sum of each pair
  int target = 0;
  int round = 0;   // the pair being made
  int inPair = 0;  // the numbers that it has
};

// Bars of segments, poured one into another as far as the target can take; solved when each bar of
// the goals holds its amount.
struct PourRules {
  struct Bar {
    int capacity = 0;
    int current = 0;
    int start = 0;
  };
  struct Goal {
    int bar = -1;
    int amount = 0;
  };

  // The amount poured, which may be 0 from an empty bar; none when the target is full, or either
  // is no bar, and then nothing is done at all.
  std::optional<int> Pour(int from, int to);
  void Restart();
  bool IsSolved() const;

  List<Bar> bars;
  List<Goal> goals;
};

}  // namespace game::kit
