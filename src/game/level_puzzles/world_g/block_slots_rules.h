#pragma once

#include "engine/core/list.h"

namespace game::world_g {

using engine::List;

// Which beds of the block board are taken and which blocks lie in one. A block is known by the
// beds that hold its pivot, which are two where beds overlap. Plain flags, so that the win can be
// tested without the board.
struct BlockSlotsRules {
  using Beds = List<int>;  // the beds that hold a block's pivot, in their order

  BlockSlotsRules(int beds, int blocks) : taken(beds, false), laid(blocks, false) {}

  // A block taken up is no longer laid, and frees the first taken bed that holds it.
  void Lift(int block, const Beds& under);
  // A drop off the board, or into a bed that holds a block already, is sent back.
  bool Refuses(bool onBoard, const Beds& under) const;
  // Every bed that holds the block is taken, and the block laid. The marks only grow: a lift
  // clears them.
  void Lay(int block, const Beds& under);
  bool IsSolved() const;

  List<bool> taken;
  List<bool> laid;
};

}  // namespace game::world_g
