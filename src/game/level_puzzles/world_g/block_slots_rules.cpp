/*
 * Updates the flags of beds and blocks as blocks are lifted and laid.
 */
#include "game/level_puzzles/world_g/block_slots_rules.h"

namespace game::world_g {

void BlockSlotsRules::Lift(int block, const Beds& under) {
  laid[block] = false;
  for (const int bed : under) {
    // With beds 0 and 1 under the block and only 1 taken, 0 is passed over and 1 is freed.
    if (taken[bed]) {
      taken[bed] = false;
      return;
    }
  }
}

bool BlockSlotsRules::Refuses(bool onBoard, const Beds& under) const {
  return !onBoard || under.Any([this](int bed) { return taken[bed]; });
}

void BlockSlotsRules::Lay(int block, const Beds& under) {
  for (const int bed : under) {
    taken[bed] = true;
    laid[block] = true;
  }
}

bool BlockSlotsRules::IsSolved() const {
  return laid.All([](bool on) { return on; });
}

}  // namespace game::world_g
