/*
 * Switches digit objects so that at most one shows, and reads a display back by its first active
 * child.
 */
#include "game/puzzles/common/digit_display.h"

namespace game::kit {

void ShowDigit(const List<Ref<Node>>& digits, int value) {
  for (const Ref<Node>& digit : digits) {
    if (digit) digit->SetActive(false);
  }
  if (digits.HasIndex(value) && digits[value]) digits[value]->SetActive(true);
}

int ShownDigit(const Ref<Node>& display) {
  // A null display skips the loop and gives -1.
  for (int digit = 0; display && digit < display->ChildCount(); ++digit) {
    if (display->Child(digit)->IsActive()) return digit;
  }
  return -1;
}

}  // namespace game::kit
