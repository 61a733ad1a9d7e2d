#include "game/register.h"

namespace game::world_p {

// The puzzles written for the rooms of world P.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_p
