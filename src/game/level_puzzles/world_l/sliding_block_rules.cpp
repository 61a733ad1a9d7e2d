/*
 * Keeps the state of a sliding block board and decides which steps are legal. A caller asks
 * StepTowards for a step to a target cell, hands the result to Take, and tests IsSolved when it
 * wants the verdict. Occupancy is not stored but read from the blocks' cells, so moving a block's
 * cells is all that a step has to do.
 */
#include "game/level_puzzles/world_l/sliding_block_rules.h"

#include <algorithm>

namespace game::world_l {

// Take changes `blocks` alone; `start` keeps the opening layout for Restart.
SlidingBlockRules::SlidingBlockRules(int columns, int rows, List<Block> blocks, int exitBlock)
    : columns(columns), rows(rows), exitBlock(exitBlock), blocks(blocks), start(blocks) {}

bool SlidingBlockRules::Inside(Cell cell) const {
  return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
}

// A cell off the board counts as empty too, which is why Free also asks Inside.
bool SlidingBlockRules::IsEmpty(Cell cell) const {
  return std::none_of(blocks.begin(), blocks.end(), [&](const Block& block) {
    return std::find(block.cells.begin(), block.cells.end(), cell) != block.cells.end();
  });
}

bool SlidingBlockRules::HasColumn(const Block& block, int x) const {
  return std::any_of(block.cells.begin(), block.cells.end(), [&](Cell c) { return c.x == x; });
}

bool SlidingBlockRules::HasRow(const Block& block, int y) const {
  return std::any_of(block.cells.begin(), block.cells.end(), [&](Cell c) { return c.y == y; });
}

// The direction comes from the block's first cell; the cell behind the target, towards the block,
// must lie in one of its columns or rows, so that a finger two cells away moves nothing.
std::optional<SlidingBlockRules::Step> SlidingBlockRules::StepTowards(int index, Cell t) const {
  const Block& block = blocks[index];
  if (block.cells.empty() || !Inside(t)) return std::nullopt;
  const Cell first = block.cells[0];
  const Step step{.right = first.x < t.x, .down = t.y < first.y};
  // For a block on columns 1 and 2, target column 3 gives back column 2, which it covers; column 4
  // gives 3, which it does not, so no step follows.
  const int backColumn = step.right ? t.x - 1 : t.x + 1;
  const int backRow = step.down ? t.y + 1 : t.y - 1;
  const bool inColumn = HasColumn(block, t.x), inRow = HasRow(block, t.y);
  const int top = block.cells[block.cells.Count() - 1].y;
  const int left = block.cells[0].x, right = block.cells[block.cells.Count() - 1].x;

  // Both copies carry both directions, but Take reads just the one that belongs to the chosen
  // axis.
  Step sideways = step, vertical = step;
  sideways.sideways = true;
  switch (block.size) {
    case Size::_1x1:
      if (std::abs(t.x - first.x) > 1 || std::abs(t.y - first.y) > 1) return std::nullopt;
      if (t.x != first.x && t.y != first.y) return std::nullopt;
      // This also refuses the block's own cell, which it fills itself.
      if (!Free(t)) return std::nullopt;
      if (t.x != first.x) return sideways;
      return vertical;
    case Size::_2x1:
      // Sideways one free cell is enough, as the rear half moves into the place of the front one;
      // up or down both columns must be free.
      if (!inColumn && inRow && Free(t) && HasColumn(block, backColumn)) return sideways;
      if (!inRow && inColumn && Free({left, t.y}) && Free({right, t.y}) && HasRow(block, backRow))
        return vertical;
      return std::nullopt;
    case Size::_1x2:
      if (!inColumn && inRow && Free({t.x, first.y}) && Free({t.x, top}) &&
          HasColumn(block, backColumn))
        return sideways;
      if (!inRow && inColumn && Free(t) && HasRow(block, backRow)) return vertical;
      return std::nullopt;
    case Size::_2x2:
      if (!inColumn && inRow && Free({t.x, first.y}) && Free({t.x, top}) &&
          HasColumn(block, backColumn))
        return sideways;
      if (!inRow && inColumn && Free({left, t.y}) && Free({right, t.y}) && HasRow(block, backRow))
        return vertical;
      return std::nullopt;
    case Size::None:
      return std::nullopt;
  }
  return std::nullopt;
}

void SlidingBlockRules::Take(int index, Step step) {
  const int dx = step.sideways ? (step.right ? 1 : -1) : 0;
  const int dy = step.sideways ? 0 : (step.down ? -1 : 1);
  List<Cell>& cells = blocks[index].cells;
  for (Cell& cell : cells) cell = {cell.x + dx, cell.y + dy};
  // StepTowards reads the first cell as bottom left and the last as top right, so the order has to
  // hold after each step.
  std::sort(cells.begin(), cells.end(),
            [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

// The big block on the middle two columns of the bottom row.
bool SlidingBlockRules::IsSolved() const {
  const List<Cell>& c = blocks[exitBlock].cells;
  if (c.Count() < 4) return false;
  // Cells (1,0), (2,0), (1,1), (2,1) pass by their first pair. The second pair is tried as well,
  // so a list that gives the upper row first also passes.
  return ((c[0].x == 1 && c[1].x == 2) || (c[2].x == 1 && c[3].x == 2)) &&
         ((c[0].y == 0 && c[1].y == 0) || (c[2].y == 0 && c[3].y == 0));
}

}  // namespace game::world_l
