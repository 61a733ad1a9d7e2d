#include "game/register.h"

#include "game/level_puzzles/world_i/gems.h"
#include "game/level_puzzles/world_i/painting.h"
#include "game/level_puzzles/world_i/rings.h"
#include "game/level_puzzles/world_i/temple.h"

namespace game::world_i {

// The puzzles written for the rooms of world I.
void Register(Registry& registry) {
  registry.Add<GemsMGController_I_4, Gems_Part_I_4>();
  registry.Add<PaintMGController>();
  registry.Add<Rod_MG_Controller_I_1, Rod_Holder_I_1, CircleState_I_1>();
  registry.Add<TempleMGController_I_4, Piece_I_4, Slot_I_4>();
}

}  // namespace game::world_i
