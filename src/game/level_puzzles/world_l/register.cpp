#include "game/register.h"

#include "game/level_puzzles/world_l/pestle.h"

namespace game::world_l {

// The puzzles written for the rooms of world L.
void Register(Registry& registry) { registry.Add<PastleController_L_1, PastlePart_L_1>(); }

}  // namespace game::world_l
