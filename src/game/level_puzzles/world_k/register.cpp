#include "game/register.h"

namespace game::world_k {

// The puzzles written for the rooms of world K.
void Register(Registry& /*registry*/) {}

}  // namespace game::world_k
