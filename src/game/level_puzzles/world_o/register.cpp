#include "game/register.h"

namespace game::world_o {

// The puzzles written for the rooms of world O.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_o
