#pragma once

#include "game/prelude.h"

namespace game::kit {

// Shows `value` on a display of one object for each digit: that object alone is switched on. -1,
// or a value that the display has no object for, blanks it.
void ShowDigit(const List<Ref<Node>>& digits, int value);
// The digit that a display of one child for each digit shows: its first child that is switched on,
// or -1.
int ShownDigit(const Ref<Node>& display);

}  // namespace game::kit
