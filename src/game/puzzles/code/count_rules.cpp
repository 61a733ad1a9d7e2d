/*
 * Counts taps against each button's target and lit lamps against a list of words, on plain data
 * without scene objects. Both Tap and Submit judge through AllRight, which wants exact counts, so
 * one tap too many is as wrong as one too few.
 */
#include "game/puzzles/code/count_rules.h"

namespace game::kit {

ClickCountRules::Result ClickCountRules::Tap(int button) {
  if (!buttons.HasIndex(button)) return Result::Counted;
  ++buttons[button].current;
  ++total;
  // Tested for equality: with resetAfter at 3 the third tap judges, and unless that resets the
  // total, later taps only count.
  if (total != resetAfter) return Result::Counted;
  if (AllRight()) return Result::Complete;
  if (!resetOnWrong) return Result::Counted;
  total = 0;
  for (Button& each : buttons) each.current = 0;
  return Result::Reset;
}

bool ClickCountRules::Submit() {
  if (AllRight()) return true;
  for (Button& each : buttons) each.current = 0;
  return false;
}

bool ClickCountRules::AllRight() const {
  for (const Button& each : buttons) {
    if (each.current != each.correct) return false;
  }
  return true;
}

bool LampWordRules::Toggle(int lamp) {
  if (!lit.HasIndex(lamp)) return false;
  lit[lamp] = !lit[lamp];
  clickNumber += lit[lamp] ? 1 : -1;
  return lit[lamp];
}

bool LampWordRules::Judge() {
  if (!words.HasIndex(word)) return false;
  const List<int>& wanted = words[word];
  if (clickNumber != wanted.Count()) return false;
  for (const int lamp : wanted) {
    if (!lit.HasIndex(lamp) || !lit[lamp]) return false;
  }
  // PutOut leaves this count alone, so it starts again here for the next word.
  clickNumber = 0;
  ++word;
  return true;
}

void LampWordRules::PutOut() {
  for (auto&& each : lit) each = false;
}

}  // namespace game::kit
