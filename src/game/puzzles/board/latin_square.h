#pragma once

#include "game/prelude.h"

namespace game::kit {

// An N x N board on which every row and every column must hold each of 0 to N-1 once, with the
// square it was dealt from. Cells are row-major; -1 is an empty cell.
struct LatinSquare {
  // A designer's cell: its number is part of the solution, and it is dealt shown.
  struct Fixed {
    int row = 0, col = 0, number = 0;
    bool canMove = false;
  };

  // A complete square around the fixed cells, by randomized depth-first search; empty when none
  // completes them.
  static List<int> Generate(int n, const List<Fixed>& fixed, RandomSource& random);
  // Shows the fixed cells, then `count` random givens, each a free cell that a coin toss picks on
  // passes in row-major order, for as long as free cells are left. Gives the random givens.
  List<int> DealGivens(const List<Fixed>& fixed, int count, RandomSource& random);
  // Fills every empty cell with the solution's numbers that are not shown, in shuffled order.
  // Gives the cells so filled.
  List<int> ShuffleRest(RandomSource& random);

  int At(int row, int col) const { return shown[row * n + col]; }
  void Swap(int a, int b) { std::swap(shown[a], shown[b]); }
  bool RowSolved(int row) const;
  bool ColSolved(int col) const;
  bool Solved() const { return shown == solution; }
  // No value, -1 included, stands twice in the line.
  bool RowClean(int row) const;
  bool ColClean(int col) const;

  int n = 0;
  List<int> solution;
  List<int> shown;
};

}  // namespace game::kit
