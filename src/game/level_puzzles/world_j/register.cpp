#include "game/register.h"

#include "game/level_puzzles/world_j/lacing.h"
#include "game/level_puzzles/world_j/line_puzzle.h"

namespace game::world_j {

// The puzzles written for the rooms of world J.
void Register(Registry& registry) {
  registry.Add<PuzzleMGController_J_1, PuzzlePoints_J_1>();
  registry.Add<SlippersMGController_J_2, SlippersPoints_J_2>();
}

}  // namespace game::world_j
