#include "game/register.h"

#include "game/level_puzzles/world_j/line_puzzle.h"

namespace game::world_j {

// The puzzles written for the rooms of world J.
void Register(Registry& registry) { registry.Add<PuzzleMGController_J_1, PuzzlePoints_J_1>(); }

}  // namespace game::world_j
