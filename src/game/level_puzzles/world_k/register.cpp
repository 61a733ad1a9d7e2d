#include "game/register.h"

#include "game/level_puzzles/world_k/tangram.h"

namespace game::world_k {

// The puzzles written for the rooms of world K.
void Register(Registry& registry) {
  registry.Add<Puzzle_Part_K_1, Puzzle_MG_Controller_K_1, Puzzle_MG_Controller_K_1_Figure3>();
}

}  // namespace game::world_k
