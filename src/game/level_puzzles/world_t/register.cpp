#include "game/register.h"

namespace game::world_t {

// The puzzles written for the rooms of world T.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_t
