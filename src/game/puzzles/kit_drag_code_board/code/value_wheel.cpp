/*
 * Joins the values of several wheels into one decimal text and parses that text back into a single
 * number.
 */
#include "game/puzzles/kit_drag_code_board/code/value_wheel.h"

#include <charconv>

namespace game::kit_drag_code_board {

std::string Reading(const List<int>& values) {
  std::string reading;
  for (const int value : values) reading += std::to_string(value);
  return reading;
}

std::optional<int> ReadingNumber(const List<int>& values) {
  const std::string reading = Reading(values);
  int number = 0;
  const auto [end, error] =
      std::from_chars(reading.data(), reading.data() + reading.size(), number);
  // An empty list or an overflow sets `error`. The end test rejects text parsed in part: values 1
  // and -2 read "1-2", where parsing stops at the minus sign.
  if (error != std::errc() || end != reading.data() + reading.size()) return std::nullopt;
  return number;
}

}  // namespace game::kit_drag_code_board
