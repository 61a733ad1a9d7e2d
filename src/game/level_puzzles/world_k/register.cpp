/*
 * Adds the components of four world K puzzles to the registry, one Add call for each puzzle; both
 * tangram controllers share a call with the piece type that they have in common.
 */
#include "game/register.h"

#include "game/level_puzzles/world_k/cooking.h"
#include "game/level_puzzles/world_k/painting.h"
#include "game/level_puzzles/world_k/tangram.h"
#include "game/level_puzzles/world_k/wiring.h"

namespace game::world_k {

// The puzzles written for the rooms of world K.
void Register(Registry& registry) {
  registry.Add<FoodMGController_K_2, FoodField_K_2, CookingField_K_2>();
  registry.Add<WireMGController_K_3, WireMGField_K_3, Wire_K_3>();
  registry.Add<PaintMGController_K_5, PaintField_K_5>();
  registry.Add<Puzzle_Part_K_1, Puzzle_MG_Controller_K_1, Puzzle_MG_Controller_K_1_Figure3>();
}

}  // namespace game::world_k
