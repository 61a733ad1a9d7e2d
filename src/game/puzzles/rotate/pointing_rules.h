#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Pointers that each face one of their targets in turn, and may depend on others: a pointer's
// dependants are right when each of them faces its own correct target.
class PointingRules {
 public:
  struct Pointer {
    int targets = 0;
    int correct = -1;      // the index of the correct target; -1 if it is none of them
    List<int> dependants;  // other pointers; -1 for one that is no pointer, never right
  };

  PointingRules() = default;
  explicit PointingRules(List<Pointer> pointers)
      : pointers(std::move(pointers)), current(this->pointers.Count(), 0) {}

  // On to the next target, and from the last back to the first.
  void Advance(int pointer);
  int Current(int pointer) const { return current[pointer]; }
  bool FacesCorrect(int pointer) const;
  int CorrectDependants(int pointer) const;
  // Facing its target, with `correctDependants` of its dependants right, as last counted.
  bool IsPlaced(int pointer, int correctDependants) const;
  // Every pointer faces its target; dependencies are not consulted.
  bool IsSolved() const;

 private:
  List<Pointer> pointers;
  List<int> current;
};

}  // namespace game::kit
