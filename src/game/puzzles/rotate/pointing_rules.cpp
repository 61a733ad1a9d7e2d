/*
 * Keeps the index of the target that each pointer faces, and derives from those indexes whether
 * pointers, their dependants and the whole set are right.
 */
#include "game/puzzles/rotate/pointing_rules.h"

namespace game::kit {

void PointingRules::Advance(int pointer) {
  const int targets = pointers[pointer].targets;
  // With three targets the index runs 0, 1, 2, 0; with none it stays 0.
  current[pointer] = current[pointer] < targets - 1 ? current[pointer] + 1 : 0;
}

bool PointingRules::FacesCorrect(int pointer) const {
  // A correct of -1 matches no index, so such a pointer keeps IsSolved false.
  return pointers[pointer].correct == current[pointer];
}

int PointingRules::CorrectDependants(int pointer) const {
  int correct = 0;
  for (const int dependant : pointers[pointer].dependants) {
    correct += dependant >= 0 && FacesCorrect(dependant) ? 1 : 0;
  }
  return correct;
}

bool PointingRules::IsPlaced(int pointer, int correctDependants) const {
  return FacesCorrect(pointer) && correctDependants == pointers[pointer].dependants.Count();
}

bool PointingRules::IsSolved() const {
  for (int pointer = 0; pointer < pointers.Count(); ++pointer) {
    if (!FacesCorrect(pointer)) return false;
  }
  return true;
}

}  // namespace game::kit
