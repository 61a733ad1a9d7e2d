/*
 * Keeps the states of two toggle puzzles as plain numbers and flags, apart from the scene.
 * ToggleRules updates its count with each flip, while SelectRules flips objects by number and
 * judges either the buttons or the objects.
 */
#include "game/puzzles/code/toggle_rules.h"

namespace game::kit {

void ToggleRules::FlipOne(int id) {
  Switch& flipped = switches[id];
  flipped.state = !flipped.state;
  // A flip always crosses between right and wrong, so the count moves by one: at 3, a right switch
  // and a wrong neighbour flipped together give 3 - 1 + 1 = 3.
  correct += flipped.state == flipped.shouldBeActive ? 1 : -1;
}

void ToggleRules::Flip(int id) {
  if (!switches.HasIndex(id)) return;
  FlipOne(id);
  // A neighbour listed twice flips twice and ends as it was.
  for (const int neighbour : switches[id].neighbours) {
    if (switches.HasIndex(neighbour)) FlipOne(neighbour);
  }
}

void ToggleRules::Reset(const List<bool>& states) {
  // A shorter list leaves the remaining switches as they are.
  for (int id = 0; id < switches.Count() && id < states.Count(); ++id) {
    switches[id].state = states[id];
  }
  Recount();
}

void ToggleRules::Recount() {
  correct = 0;
  for (const Switch& each : switches) correct += each.state == each.shouldBeActive;
}

bool ToggleRules::IsSolved() const {
  for (const Switch& each : switches) {
    if (each.state != each.shouldBeActive) return false;
  }
  return true;
}

bool SelectRules::Toggle(int button) {
  if (!buttons.HasIndex(button)) return false;
  Button& toggled = buttons[button];
  toggled.selected = !toggled.selected;
  for (const int object : toggled.objects) {
    if (objects.HasIndex(object)) objects[object] = !objects[object];
  }
  return toggled.selected;
}

void SelectRules::Reset() {
  for (Button& each : buttons) {
    each.selected = false;
    for (const int object : each.objects) {
      if (objects.HasIndex(object)) objects[object] = false;
    }
  }
}

bool SelectRules::IsSolved() const {
  if (byObjects) {
    for (const Wanted& each : wanted) {
      // A wanted object with no valid number keeps the puzzle unsolved.
      if (!objects.HasIndex(each.object) || objects[each.object] != each.active) return false;
    }
    return true;
  }
  for (const Button& each : buttons) {
    // Other buttons that are selected do not prevent the win.
    if (each.isCorrectButton && !each.selected) return false;
  }
  return true;
}

}  // namespace game::kit
