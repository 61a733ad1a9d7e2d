#include "game/register.h"

#include "game/level_puzzles/world_p/spiders.h"

namespace game::world_p {

// The puzzles written for the rooms of world P.
void Register(Registry& registry) { registry.Add<P_1_MG_Spider, P_1_MG_Spider_Controller>(); }

}  // namespace game::world_p
