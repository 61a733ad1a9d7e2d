#include "game/register.h"

namespace game::world_m {

// The puzzles written for the rooms of world M.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_m
