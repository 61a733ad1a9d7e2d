#include "game/register.h"

#include "game/level_puzzles/world_s/drawing.h"

namespace game::world_s {

// The puzzles written for the rooms of world S.
void Register(Registry& registry) { registry.Add<Cell_S_Drawing>(); }

}  // namespace game::world_s
