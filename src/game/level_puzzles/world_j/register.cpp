#include "game/register.h"

namespace game::world_j {

// The puzzles written for the rooms of world J.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_j
