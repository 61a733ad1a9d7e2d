#pragma once

#include <optional>
#include <string>

#include "engine/core/list.h"

namespace game::kit_drag_code_board {

using engine::List;

// A wheel of the values 0 to count - 1, which turns on past either end to the other: the digit
// wheels of locks, dials and the states of a lamp or a mirror. The puzzles differ in how they show
// a value and in what they make of the wheels' reading.
struct ValueWheel {
  // By `step` places, up or down.
  void Turn(int step) {
    if (count <= 0) return;
    value = ((value + step) % count + count) % count;
  }

  int value = 0;
  int count = 10;
};

// The values written one after another in decimal, so that wheels of 0, 1 and 12 read "0112".
std::string Reading(const List<int>& values);
// That reading as a number, whose leading zeros are lost; none when it does not fit in 32 bits.
std::optional<int> ReadingNumber(const List<int>& values);

}  // namespace game::kit_drag_code_board
