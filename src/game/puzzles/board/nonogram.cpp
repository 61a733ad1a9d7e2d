#include "game/puzzles/board/nonogram.h"

#include <numeric>

namespace game::kit {
namespace {

int Sum(const List<int>& blocks) { return std::accumulate(blocks.begin(), blocks.end(), 0); }

// The state of the shifting search, as the puzzle keeps it: each movable row's block starts, the
// row the next step works on, and the block that it shifts (-1 for the row's last).
class ShiftingSearch {
 public:
  explicit ShiftingSearch(const NonogramClues& clues)
      : clues(clues),
        rows(clues.Rows()),
        cols(clues.Cols()),
        filled(rows * cols),
        keep(rows * cols),
        start(rows) {
    for (int row = 0; row < rows; ++row) {
      start[row].assign(clues.rows[row].Count(), 0);
      if (!IsExact(row)) movable.Insert(0, row);
    }
    LayOutExactRows();
  }

  List<bool> Run(int stepLimit, int* steps) {
    int taken = 0;
    std::optional<Conflict> latest;
    for (Outcome outcome = LayOut(); outcome != Outcome::Done; outcome = LayOut()) {
      if (outcome == Outcome::Conflict) latest = conflict;
      while (!Step(taken, stepLimit)) {
        if (taken >= stepLimit || !latest) return Stop(taken, steps, false);
        // The search goes on from the latest conflict, whose row is movable.
        rowToCheck = movable.IndexOf(latest->row);
        startIndex = latest->block;
        latest.reset();
      }
      if (taken >= stepLimit) return Stop(taken, steps, false);
    }
    return Stop(taken, steps, true);
  }

 private:
  enum class Outcome { Done, Conflict, NoRoom };
  struct Conflict {
    int row = 0, block = 0;
  };

  int MinimalLength(int row) const {
    const List<int>& blocks = clues.rows[row];
    return Sum(blocks) + blocks.Count() - 1;
  }
  bool IsExact(int row) const { return MinimalLength(row) == cols; }
  bool Filled(int row, int col) const { return filled[row * cols + col]; }

  List<bool> Stop(int taken, int* steps, bool found) const {
    if (steps) *steps = taken;
    return found ? List<bool>(filled.begin(), filled.end()) : List<bool>{};
  }

  void LayOutExactRows() {
    for (int row = 0; row < rows; ++row) {
      if (!IsExact(row)) continue;
      for (int block = 0, col = 0; block < clues.rows[row].Count(); ++block) {
        start[row][block] = col;
        for (int end = col + clues.rows[row][block]; col < end; ++col) {
          filled[row * cols + col] = keep[row * cols + col] = true;
        }
        ++col;
      }
    }
  }

  // Rows from the top, blocks from the left; blocks are pushed right, never pulled left.
  Outcome LayOut() {
    for (int row = 0; row < rows; ++row) {
      if (IsExact(row)) continue;
      const List<int>& blocks = clues.rows[row];
      for (int block = 0; block < blocks.Count(); ++block) {
        const int end = start[row][block] + blocks[block];
        if (end > cols) {
          rowToCheck = movable.IndexOf(row) - 1;  // the nearest movable row below
          startIndex = -1;
          return Outcome::NoRoom;
        }
        if (block + 1 < blocks.Count() && start[row][block + 1] <= end) {
          start[row][block + 1] = end + 1;
        }
        for (int col = start[row][block]; col < end; ++col) {
          filled[row * cols + col] = true;
          if (ColumnAllows(row, col)) continue;
          rowToCheck = movable.IndexOf(row);
          startIndex = block;
          conflict = {row, block};
          return Outcome::Conflict;
        }
      }
    }
    return Outcome::Done;
  }

  // Shifts one block a column right, carrying into the rows above when a row's first block has
  // run off its end; then clears the picture for a new layout. False when there is no row to move.
  bool Step(int& taken, int stepLimit) {
    for (;;) {
      if (!movable.HasIndex(rowToCheck) || taken >= stepLimit) return false;
      ++taken;
      const int row = movable[rowToCheck];
      const List<int>& blocks = clues.rows[row];
      if (startIndex < 0) startIndex = blocks.Count() - 1;
      int& shifted = start[row][startIndex];
      if (++shifted + blocks[startIndex] <= cols) break;
      shifted = -1;
      if (startIndex != 0) break;
      shifted = 0;
      while (rowToCheck + 1 < movable.Count()) {
        const int above = movable[++rowToCheck];
        if (start[above][0] + clues.rows[above][0] <= cols) break;
      }
      startIndex = -1;
    }
    for (int cell = 0; cell < rows * cols; ++cell) filled[cell] = filled[cell] && keep[cell];
    rowToCheck = 0;
    startIndex = -1;
    return true;
  }

  // Only as strict as the puzzle has always been: a run shorter than its block, or too few runs,
  // passes.
  bool ColumnAllows(int row, int col) const {
    const List<int>& blocks = clues.cols[col];
    const int count = blocks.Count();
    int completed = 0;
    for (int r = 0; r + 1 < rows; ++r) completed += Filled(r, col) && !Filled(r + 1, col);
    if (completed > count) return false;
    int run = 0, block = 0;
    for (int r = 0; r < rows; ++r) {
      if (Filled(r, col)) {
        ++run;
      } else if (r >= row) {
        return block < count && run <= blocks[block];
      } else if (run > 0) {
        if (block >= count || run > blocks[block]) return false;
        run = 0;
        ++block;
      }
    }
    return block == count - 1 && run == blocks[block];
  }

  const NonogramClues clues;
  const int rows, cols;
  std::vector<bool> filled, keep;
  List<List<int>> start;
  List<int> movable;  // rows that are not exact, the bottom-most first
  int rowToCheck = 0;
  int startIndex = -1;
  Conflict conflict;
};

// Every placement of a line's blocks as a bit mask, the leftmost first.
void Placements(const List<int>& blocks, int length, int block, int from, std::uint32_t mask,
                List<std::uint32_t>& out) {
  if (block == blocks.Count()) return out.Add(mask);
  int rest = 0;
  for (int later = block; later < blocks.Count(); ++later) rest += blocks[later] + 1;
  for (int at = from; at + rest - 1 <= length; ++at) {
    const std::uint32_t run = ((1u << blocks[block]) - 1) << at;
    Placements(blocks, length, block + 1, at + blocks[block] + 1, mask | run, out);
  }
}

List<int> WithoutZeros(List<int> blocks) {
  blocks.Remove(0);
  return blocks;
}

// How far each column has got through its clue: the block it is in or waits for, and the length
// of the run it is in.
struct ColumnState {
  int block = 0, run = 0;
};

class CompleteSearch {
 public:
  explicit CompleteSearch(const NonogramClues& clues)
      : rows(clues.Rows()), cols(clues.Cols()), placements(rows) {
    for (int col = 0; col < cols; ++col) {
      colBlocks.Add(WithoutZeros(clues.cols[col]));
      List<int> need(colBlocks[col].Count() + 1, 0);
      for (int block = colBlocks[col].Count() - 1; block >= 0; --block) {
        need[block] = need[block + 1] + colBlocks[col][block] + (block + 1 < need.Count() - 1);
      }
      colNeed.Add(need);
    }
    for (int row = 0; row < rows; ++row) {
      Placements(WithoutZeros(clues.rows[row]), cols, 0, 0, 0, placements[row]);
    }
  }

  List<bool> Run() {
    List<ColumnState> columns(cols);
    List<std::uint32_t> chosen(rows);
    if (!Place(0, columns, chosen)) return {};
    List<bool> picture;
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) picture.Add(chosen[row] >> col & 1u);
    }
    return picture;
  }

 private:
  bool Place(int row, const List<ColumnState>& columns, List<std::uint32_t>& chosen) {
    if (row == rows) return true;
    List<ColumnState> next(cols);
    for (const std::uint32_t mask : placements[row]) {
      if (!Advance(row, mask, columns, next)) continue;
      chosen[row] = mask;
      if (Place(row + 1, next, chosen)) return true;
    }
    return false;
  }

  // Whether every column can still meet its clue with this row added below the others.
  bool Advance(int row, std::uint32_t mask, const List<ColumnState>& columns,
               List<ColumnState>& next) const {
    const int rowsLeft = rows - 1 - row;
    for (int col = 0; col < cols; ++col) {
      const List<int>& blocks = colBlocks[col];
      ColumnState state = columns[col];
      if (mask >> col & 1u) {
        if (state.block >= blocks.Count() || ++state.run > blocks[state.block]) return false;
      } else if (state.run > 0) {
        if (state.run != blocks[state.block]) return false;
        ++state.block;
        state.run = 0;
      }
      const int need = colNeed[col][state.block] - state.run;
      if (need > rowsLeft) return false;
      next[col] = state;
    }
    return true;
  }

  const int rows, cols;
  List<List<int>> colBlocks;
  List<List<int>> colNeed;  // by block: the rows that it and the blocks after it take up
  List<List<std::uint32_t>> placements;
};

}  // namespace

List<int> NonogramClues::LineClue(const List<bool>& line) {
  List<int> runs;
  int run = 0;
  for (const bool cell : line) {
    if (cell) {
      ++run;
    } else if (run > 0) {
      runs.Add(std::exchange(run, 0));
    }
  }
  if (run > 0 || runs.empty()) runs.Add(run);
  return runs;
}

NonogramClues NonogramClues::Of(const List<bool>& picture, int rows, int cols) {
  NonogramClues clues;
  for (int row = 0; row < rows; ++row) {
    clues.rows.Add(
        LineClue(List<bool>(picture.begin() + row * cols, picture.begin() + (row + 1) * cols)));
  }
  for (int col = 0; col < cols; ++col) {
    List<bool> line;
    for (int row = 0; row < rows; ++row) line.Add(picture[row * cols + col]);
    clues.cols.Add(LineClue(line));
  }
  return clues;
}

NonogramClues NonogramClues::Normalized() const {
  NonogramClues normal = *this;
  for (List<List<int>>* lines : {&normal.rows, &normal.cols}) {
    for (List<int>& line : *lines) {
      if (line.empty()) line.Add(0);
    }
  }
  return normal;
}

bool NonogramClues::Fit(const List<bool>& picture) const {
  if (picture.Count() != Rows() * Cols()) return false;
  return Normalized() == Of(picture, Rows(), Cols());
}

NonogramSolver::Answer NonogramSolver::Solve(NonogramClues clues, int stepLimit) {
  Answer answer;
  answer.picture = Shift(clues, stepLimit, &answer.steps);
  answer.way = Way::Shifting;
  if (clues.Fit(answer.picture)) return answer;
  answer.picture = Complete(clues);
  answer.way = answer.picture.empty() ? Way::NoPicture : Way::Complete;
  return answer;
}

List<bool> NonogramSolver::Shift(const NonogramClues& clues, int stepLimit, int* steps) {
  return ShiftingSearch(clues.Normalized()).Run(stepLimit, steps);
}

List<bool> NonogramSolver::Complete(const NonogramClues& clues) {
  if (clues.Cols() > 31) return {};
  return CompleteSearch(clues.Normalized()).Run();
}

}  // namespace game::kit
