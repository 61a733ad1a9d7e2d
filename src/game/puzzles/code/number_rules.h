#pragma once

#include <optional>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// The digits of `code` over `places` places, leftmost first, its leading zeros counted: 42 over
// three places is 0, 4, 2.
List<int> PaddedDigits(int code, int places);

// The digits of `code` as it is written, then blanks (-1) up to `places`: 42 over three places is
// 4, 2 and a blank. A negative code has no digits a keypad could write, so it is all blanks.
List<int> WrittenDigits(int code, int places);

// A keypad that writes digits into its places from the left, and codes that each must be written
// once, in any order. An entry is judged against every code still to be found.
struct PasswordRules {
  enum class Verdict { Incomplete, Wrong, Found, Solved };

  // Says whether there was a place left for it.
  bool Write(int digit);
  bool IsFull() const { return next >= shown.Count(); }
  // With `whole`, an entry that leaves places unwritten is not judged yet. A code found is no
  // longer to be found; the entry is cleared by StartAgain, once it has been seen.
  Verdict Judge(bool whole);
  void StartAgain();

  List<int> codes;  // still to be found
  List<int> shown;  // -1 for a blank place
  List<int> start;
  int next = 0;
};

// A row of number boxes that shift together, and a column that the digit of one of them falls
// into, filling it from the bottom up; the full column must spell the combination.
struct BoxNumberRules {
  // Both refuse a shift that would run the row past its ends: the first box up to the number of
  // boxes, the last below 0.
  bool Increase();
  bool Decrease();
  // The digit sent down into the next free box, or none when the column is full or the box's
  // digit is not one of 0 up to the number of row boxes.
  std::optional<int> Drop();
  bool IsFull() const { return nextFree >= column.Count(); }
  bool IsSolved() const;
  void Reset();

  List<int> row, column;  // -1 for a blank box
  List<int> rowStart, columnStart;
  int increaseAmount = 1;
  int decreaseAmount = 1;
  int dropFrom = 0;
  int combination = 0;
  int nextFree = 0;

 private:
  void Shift(int by);
};

}  // namespace game::kit
