#include "game/register.h"

#include "game/level_puzzles/world_i/painting.h"
#include "game/level_puzzles/world_i/rings.h"

namespace game::world_i {

// The puzzles written for the rooms of world I.
void Register(Registry& registry) {
  registry.Add<PaintMGController>();
  registry.Add<Rod_MG_Controller_I_1, Rod_Holder_I_1, CircleState_I_1>();
}

}  // namespace game::world_i
