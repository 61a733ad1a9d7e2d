#include "game/register.h"

#include "game/level_puzzles/world_n/mouse_path.h"

namespace game::world_n {

// The puzzles written for the rooms of world N.
void Register(Registry& registry) { registry.Add<Cell_N_PathMG>(); }

}  // namespace game::world_n
