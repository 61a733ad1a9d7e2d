/*
 * Counts steps and entries for the two puzzles without touching the scene. SliderRules turns one
 * shared direction at the ends of a track; SymbolEntryRules gathers symbols until Submit gives
 * Complete, which is when Judge is to be called.
 */
#include "game/puzzles/slide/switcher_rules.h"

namespace game::kit {

int SliderRules::Tap(int index) {
  Slider& slider = sliders[index];
  // With 3 segments, a tap at step 2 turns the direction down and gives step 1; at step 0 on the
  // way down it turns up again first.
  if (slider.current == slider.segments - 1) up = false;
  if (slider.current == 0 && !up) up = true;
  const int step = up ? 1 : -1;
  slider.current += step;
  return step;
}

bool SliderRules::IsSolved() const {
  return sliders.All([](const Slider& each) { return each.current == each.finalSegment; });
}

int SymbolEntryRules::Turn() {
  if (symbols.empty()) return -1;
  position = (position + 1) % symbols.Count();
  return position;
}

SymbolEntryRules::Outcome SymbolEntryRules::Submit() {
  if (position >= 0 && position < symbols.Count()) entered += symbols[position];
  // A code of no length is never compared.
  if (codeLength <= 0 || ++submitted < codeLength) return Outcome::Entered;
  submitted = 0;
  return Outcome::Complete;
}

SymbolEntryRules::Outcome SymbolEntryRules::Judge() {
  if (entered == code) return Outcome::Right;
  entered.clear();
  return Outcome::Wrong;
}

}  // namespace game::kit
