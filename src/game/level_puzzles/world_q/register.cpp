#include "game/register.h"

namespace game::world_q {

// The puzzles written for the rooms of world Q.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_q
