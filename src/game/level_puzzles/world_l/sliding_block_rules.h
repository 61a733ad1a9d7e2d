#pragma once

#include <optional>

#include "engine/core/enums.h"
#include "engine/core/list.h"

namespace game::world_l {

using engine::List;

// Blocks of one to four cells on a board of columns and rows, row 0 at the bottom. A block steps
// one cell at a time into free cells beside it, towards a target cell; the big block wins on the
// middle two columns of the bottom row. Plain data: the scene only shows it.
class SlidingBlockRules {
 public:
  // Two by one lies across; one by two stands up.
  NESTED_ENUM(Size, None, _1x1, _2x1, _1x2, _2x2);
  struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
  };
  // How a step that is allowed goes.
  struct Step {
    bool sideways = false;
    bool right = false, down = false;  // towards higher columns; towards lower rows
  };
  struct Block {
    Size size = Size::None;
    List<Cell> cells;  // row by row from the bottom, each row from the left
  };

  SlidingBlockRules() = default;
  SlidingBlockRules(int columns, int rows, List<Block> blocks, int exitBlock);

  // The step of `block` towards `target`, if the block may take it.
  std::optional<Step> StepTowards(int block, Cell target) const;
  // Takes the step; StepTowards must have allowed it.
  void Take(int block, Step step);
  void Restart() { blocks = start; }

  bool IsEmpty(Cell cell) const;
  bool IsSolved() const;
  const Block& BlockAt(int index) const { return blocks[index]; }

 private:
  bool Inside(Cell cell) const;
  bool Free(Cell cell) const { return Inside(cell) && IsEmpty(cell); }
  bool HasColumn(const Block& block, int x) const;
  bool HasRow(const Block& block, int y) const;

  int columns = 0, rows = 0;
  int exitBlock = 0;
  List<Block> blocks, start;
};

}  // namespace game::world_l
