#include "game/register.h"

#include "game/level_puzzles/world_r/lockpick.h"
#include "game/level_puzzles/world_r/slider_board.h"
#include "game/level_puzzles/world_r/turn_buttons.h"

namespace game::world_r {

// The puzzles written for the rooms of world R.
void Register(Registry& registry) {
  registry.Add<R_1_MG_Puzzle_Controller, R_1_MG_Element, R_1_MG_Tile, R_1_MG_Bound,
               R_1_MG_ElementsEnabler>();
  registry.Add<R_1_ZZ_Controller, R_1_ZZ_Button>();
  registry.Add<R_2_MG_Lock_Controller, R_2_MG_Pawl, R_2_ZZ_LockPick, R_2_WaterSound>();
}

}  // namespace game::world_r
