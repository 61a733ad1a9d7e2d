#include "game/register.h"

namespace game::world_s {

// The puzzles written for the rooms of world S.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_s
