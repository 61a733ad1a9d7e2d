/*
 * Works out the digits, entries and shifts of two number puzzles on plain lists, with no nodes or
 * events. The puzzle calls a rule, then shows whatever state the rule has left behind.
 */
#include "game/puzzles/code/number_rules.h"

#include <algorithm>
#include <string>

namespace game::kit {

// Digits are taken from the right, so a code too long for its places loses its first ones: 1234
// over three places gives 2, 3, 4.
List<int> PaddedDigits(int code, int places) {
  List<int> digits(std::max(places, 0), 0);
  long long rest = code;
  for (int place = places - 1; place >= 0; --place, rest /= 10) {
    digits[place] = static_cast<int>(rest % 10);
  }
  return digits;
}

// Digits are taken from the left, so a code too long for its places loses its last ones: 1234 over
// three places gives 1, 2, 3.
List<int> WrittenDigits(int code, int places) {
  List<int> digits(std::max(places, 0), -1);
  if (code < 0) return digits;
  const std::string written = std::to_string(code);
  for (int place = 0; place < places && place < static_cast<int>(written.size()); ++place) {
    digits[place] = written[place] - '0';
  }
  return digits;
}

bool PasswordRules::Write(int digit) {
  if (IsFull()) return false;
  shown[next++] = digit;
  return true;
}

PasswordRules::Verdict PasswordRules::Judge(bool whole) {
  if (whole && !IsFull()) return Verdict::Incomplete;
  if (!codes.empty()) {
    int found = 0;
    while (found < codes.Count() && WrittenDigits(codes[found], shown.Count()) != shown) ++found;
    if (found == codes.Count()) return Verdict::Wrong;
    // One match is removed at a time, so a code listed twice has to be entered twice.
    codes.RemoveAt(found);
  }
  return codes.empty() ? Verdict::Solved : Verdict::Found;
}

void PasswordRules::StartAgain() {
  next = 0;
  shown = start;
}

bool BoxNumberRules::Increase() {
  // With five boxes and a step of 1, a first box at 3 may move to 4, but at 4 it is refused and
  // the row stays as it was.
  if (row.empty() || row.front() + increaseAmount >= row.Count()) return false;
  Shift(increaseAmount);
  return true;
}

bool BoxNumberRules::Decrease() {
  if (row.empty() || row.back() - decreaseAmount < 0) return false;
  Shift(-decreaseAmount);
  return true;
}

void BoxNumberRules::Shift(int by) {
  for (int& box : row) box += by;
}

std::optional<int> BoxNumberRules::Drop() {
  if (IsFull() || !row.HasIndex(dropFrom)) return std::nullopt;
  const int digit = row[dropFrom];
  if (digit < 0 || digit >= row.Count()) return std::nullopt;
  // It falls from the top past the boxes above the free one, and leaves them blank.
  for (int above = nextFree + 1; above < column.Count(); ++above) column[above] = -1;
  column[nextFree++] = digit;
  return digit;
}

// The first digit dropped is the leading one: for 42 over three boxes the drops must be 0, 4, 2.
bool BoxNumberRules::IsSolved() const {
  return IsFull() && column == PaddedDigits(combination, column.Count());
}

void BoxNumberRules::Reset() {
  row = rowStart;
  column = columnStart;
  nextFree = 0;
}

}  // namespace game::kit
