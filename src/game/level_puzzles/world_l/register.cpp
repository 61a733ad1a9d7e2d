#include "game/register.h"

namespace game::world_l {

// The puzzles written for the rooms of world L.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_l
