#include "game/register.h"

#include "game/level_puzzles/world_l/pestle.h"
#include "game/level_puzzles/world_l/sliding_blocks.h"
#include "game/level_puzzles/world_l/vase.h"

namespace game::world_l {

// The puzzles written for the rooms of world L.
void Register(Registry& registry) {
  registry.Add<PastleController_L_1, PastlePart_L_1>();
  registry.Add<VaseMGController_L_4, VasePart_L_4>();
  registry.Add<L_5_MG_PuzzleController_2, L_5_MG_Grid, L_5_MG_Block_2>();
}

}  // namespace game::world_l
