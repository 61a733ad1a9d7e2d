#include "game/register.h"

namespace game::world_i {

// The puzzles written for the rooms of world I.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_i
