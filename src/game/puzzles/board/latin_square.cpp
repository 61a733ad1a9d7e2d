/*
 * Builds a full square, deals a board from it and judges the lines. DealGivens resets `shown` and
 * fills in the given cells, and ShuffleRest fills what is left, so they must run in that order,
 * with `n` and `solution` set first. RowSolved and ColSolved compare with the solution, whereas
 * RowClean and ColClean accept any line without a repeat, such as 1 0 2 where the solution has 0 1
 * 2.
 */
#include "game/puzzles/board/latin_square.h"

namespace game::kit {
namespace {

const LatinSquare::Fixed* FixedAt(const List<LatinSquare::Fixed>& fixed, int row, int col) {
  for (const auto& cell : fixed) {
    if (cell.row == row && cell.col == col) return &cell;
  }
  return nullptr;
}

// The numbers that `cell` may take beside those already in its row and column.
List<int> Candidates(const List<int>& square, int n, int cell, List<int> from) {
  const int row = cell / n, col = cell % n;
  for (int i = 0; i < n; ++i) {
    from.Remove(square[row * n + i]);
    from.Remove(square[i * n + col]);
  }
  return from;
}

}  // namespace

List<int> LatinSquare::Generate(int n, const List<Fixed>& fixed, RandomSource& random) {
  List<int> all, square(n * n, -1), freeCells;
  for (int k = 0; k < n; ++k) all.Add(k);
  for (int cell = 0; cell < n * n; ++cell) {
    const Fixed* given = FixedAt(fixed, cell / n, cell % n);
    if (given) {
      square[cell] = given->number;
    } else {
      freeCells.Add(cell);
    }
  }
  // tried[i] holds the numbers that free cell i has had since an earlier cell last changed.
  List<List<int>> tried(freeCells.Count());
  List<int> prepared;
  bool backTrack = false;
  for (int i = 0; i < freeCells.Count();) {
    // Only the first try after stepping back leaves out the numbers in `tried`; a fresh cell
    // starts from all.
    List<int> candidates =
        Candidates(square, n, freeCells[i], std::exchange(backTrack, false) ? prepared : all);
    if (!candidates.empty()) {
      square[freeCells[i++]] = random.Pick(candidates);
      continue;
    }
    // Stepping back past the first free cell means that every choice has failed.
    if (--i < 0) return {};
    // With n = 4 and only 2 tried here, the cell picks next from 0, 1 and 3, less those in its row
    // and column.
    tried[i].Add(square[freeCells[i]]);
    prepared = all;
    for (const int number : tried[i]) prepared.Remove(number);
    // The later cells' records and numbers belonged to the old choice; left in place, they would
    // rule out numbers that are possible again.
    for (int later = i + 1; later < freeCells.Count(); ++later) {
      tried[later].clear();
      square[freeCells[later]] = -1;
    }
    backTrack = true;
  }
  return square;
}

List<int> LatinSquare::DealGivens(const List<Fixed>& fixed, int count, RandomSource& random) {
  shown.assign(n * n, -1);
  for (const Fixed& cell : fixed) shown[cell.row * n + cell.col] = cell.number;
  List<int> givens;
  while (givens.Count() < count && shown.Contains(-1)) {
    for (int cell = 0; cell < n * n && givens.Count() < count; ++cell) {
      if (shown[cell] != -1 || random.Below(2) != 1) continue;
      shown[cell] = solution[cell];
      givens.Add(cell);
    }
  }
  return givens;
}

List<int> LatinSquare::ShuffleRest(RandomSource& random) {
  List<int> cells, numbers;
  for (int cell = 0; cell < n * n; ++cell) {
    if (shown[cell] != -1) continue;
    cells.Add(cell);
    numbers.Add(solution[cell]);
  }
  for (const int cell : cells) {
    // Drawing without putting back uses each left-over number of the solution exactly once, so
    // swaps can solve the board.
    const int pick = random.Below(numbers.Count());
    shown[cell] = numbers[pick];
    numbers.RemoveAt(pick);
  }
  return cells;
}

bool LatinSquare::RowSolved(int row) const {
  for (int col = 0; col < n; ++col) {
    if (shown[row * n + col] != solution[row * n + col]) return false;
  }
  return true;
}

bool LatinSquare::ColSolved(int col) const {
  for (int row = 0; row < n; ++row) {
    if (shown[row * n + col] != solution[row * n + col]) return false;
  }
  return true;
}

bool LatinSquare::RowClean(int row) const {
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      if (At(row, a) == At(row, b)) return false;
    }
  }
  return true;
}

bool LatinSquare::ColClean(int col) const {
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      if (At(a, col) == At(b, col)) return false;
    }
  }
  return true;
}

}  // namespace game::kit
