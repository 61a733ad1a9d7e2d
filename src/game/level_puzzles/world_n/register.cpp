#include "game/register.h"

namespace game::world_n {

// The puzzles written for the rooms of world N.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_n
