#pragma once

#include <optional>
#include <string>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// A grid of coloured dots on which straight wires are laid, along a row, a column or a diagonal.
// A wire takes the free dots between its ends and passes over the used ones, whatever their
// colour; it is good with two free dots or more, all of its first dot's colour. Solved when every
// dot is used.
struct WireRules {
  struct Cell {
    int row = -1;
    int column = -1;
    bool operator==(const Cell&) const = default;
  };

  // The free cells from one end to the other, both included; none when they are not in line.
  std::optional<List<Cell>> Wire(Cell from, Cell to) const;
  bool IsGood(const List<Cell>& wire, const std::string& colour) const;
  void SetUsed(const List<Cell>& wire, bool value);
  bool IsSolved() const;

  bool Has(Cell cell) const {
    return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
  }
  int IndexOf(Cell cell) const { return cell.row * columns + cell.column; }

  int rows = 0;
  int columns = 0;
  List<std::string> colours;  // row by row
  List<bool> used;
};

}  // namespace game::kit
