/*
 * Adds the three puzzles of world_c to the registry, each controller together with its part type.
 */
#include "game/register.h"

#include "game/level_puzzles/world_c/animal_jigsaw.h"
#include "game/level_puzzles/world_c/sliding_tiles.h"
#include "game/level_puzzles/world_c/torn_picture.h"

namespace game::world_c {

void Register(Registry& registry) {
  registry.Add<JigsawMGController_C_1, JigsawPart_C_1>();
  registry.Add<PuzzleMGController_C_1, PuzzlePart_C_1>();
  // SorterClass is nested in the controller but registered as a type of its own.
  registry.Add<PuzzleMGController_C_5, PuzzlePart_C_5, PuzzleMGController_C_5::SorterClass>();
}

}  // namespace game::world_c
