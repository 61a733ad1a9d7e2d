#include "game/register.h"

namespace game::world_r {

// The puzzles written for the rooms of world R.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_r
