/*
 * Works out which free cells a straight wire takes, judges their colours and records them as used.
 * The indices come from IndexOf, so colours and used must each hold rows times columns entries.
 */
#include "game/puzzles/path/wire_rules.h"

#include <cstdlib>

namespace game::kit {

std::optional<List<WireRules::Cell>> WireRules::Wire(Cell from, Cell to) const {
  const int rowsApart = to.row - from.row, columnsApart = to.column - from.column;
  if (!Has(from) || !Has(to) ||
      (rowsApart != 0 && columnsApart != 0 && std::abs(rowsApart) != std::abs(columnsApart))) {
    return std::nullopt;
  }
  const int rowStep = (rowsApart > 0) - (rowsApart < 0);
  const int columnStep = (columnsApart > 0) - (columnsApart < 0);
  List<Cell> wire;
  // From (3,0) to (1,2) the steps are -1 and 1, giving (3,0), (2,1), (1,2). The line check above
  // guarantees that the walk lands on the end; equal ends give a single cell.
  for (Cell cell = from;; cell = {cell.row + rowStep, cell.column + columnStep}) {
    if (!used[IndexOf(cell)]) wire.Add(cell);
    if (cell == to) break;
  }
  return wire;
}

bool WireRules::IsGood(const List<Cell>& wire, const std::string& colour) const {
  return wire.Count() > 1 &&
         wire.All([&](const Cell& cell) { return colours[IndexOf(cell)] == colour; });
}

void WireRules::SetUsed(const List<Cell>& wire, bool value) {
  for (const Cell& cell : wire) used[IndexOf(cell)] = value;
}

bool WireRules::IsSolved() const {
  return used.All([](bool each) { return each; });
}

}  // namespace game::kit
