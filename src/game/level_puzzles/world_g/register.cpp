/*
 * Adds the component types of this world's fishing, picture tile and block slot puzzles to the
 * registry, one call per puzzle.
 */
#include "game/register.h"

#include "game/level_puzzles/world_g/block_slots.h"
#include "game/level_puzzles/world_g/fishing.h"
#include "game/level_puzzles/world_g/picture_board.h"

namespace game::world_g {

void Register(Registry& registry) {
  registry.Add<FishMGController, MovableObject>();
  registry.Add<PuzzleController_G_4, Scroller_G_4>();
  registry.Add<PuzzleController_G_5, PuzzlePart_G_5>();
}

}  // namespace game::world_g
