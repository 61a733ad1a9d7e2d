#pragma once

#include "game/prelude.h"

namespace game::kit {

// The runs of filled cells of each row and column, in order; an empty clue is read as one run of 0.
struct NonogramClues {
  static NonogramClues Of(const List<bool>& picture, int rows, int cols);
  static List<int> LineClue(const List<bool>& line);
  // The same clues, with every empty one as a single 0.
  NonogramClues Normalized() const;

  int Rows() const { return rows.Count(); }
  int Cols() const { return cols.Count(); }
  // Every row and every column of the row-major picture has its clue.
  bool Fit(const List<bool>& picture) const;

  bool operator==(const NonogramClues&) const = default;

  List<List<int>> rows, cols;
};

// Derives the picture of a nonogram from its clues. The first search lays rows out block by block
// and shifts blocks right on column conflicts, in a fixed order that decides between pictures for
// clues with more than one; it stops after `stepLimit` steps. When it gives up, or what it gives
// contradicts a clue, a complete search takes over.
struct NonogramSolver {
  enum class Way { Shifting, Complete, NoPicture };
  struct Answer {
    List<bool> picture;  // row-major; empty when no picture fits the clues
    Way way = Way::NoPicture;
    int steps = 0;  // of the shifting search
  };

  static constexpr int kStepLimit = 3'000;

  static Answer Solve(NonogramClues clues, int stepLimit = kStepLimit);
  // Only the shifting search; its picture may contradict the clues. Empty when it gives up.
  static List<bool> Shift(const NonogramClues& clues, int stepLimit, int* steps = nullptr);
  // Rows from the top, each tried in its placements from the leftmost on.
  static List<bool> Complete(const NonogramClues& clues);
};

}  // namespace game::kit
