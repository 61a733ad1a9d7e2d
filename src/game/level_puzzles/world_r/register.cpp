/*
 * Adds the component types of this world's puzzles to the registry, one call for each group that
 * works together.
 */
#include "game/register.h"

#include "game/level_puzzles/world_r/ball_moves.h"
#include "game/level_puzzles/world_r/binoculars.h"
#include "game/level_puzzles/world_r/lockpick.h"
#include "game/level_puzzles/world_r/slider_board.h"
#include "game/level_puzzles/world_r/turn_buttons.h"
#include "game/level_puzzles/world_r/vault_puzzles.h"

namespace game::world_r {

// The puzzles written for the rooms of world R.
void Register(Registry& registry) {
  registry.Add<R_1_MG_Puzzle_Controller, R_1_MG_Element, R_1_MG_Tile, R_1_MG_Bound,
               R_1_MG_ElementsEnabler>();
  registry.Add<R_1_ZZ_Controller, R_1_ZZ_Button>();
  // The lock controller holds no reference to R_2_WaterSound, which runs from its own start and
  // destruction.
  registry.Add<R_2_MG_Lock_Controller, R_2_MG_Pawl, R_2_ZZ_LockPick, R_2_WaterSound>();
  registry.Add<R_3_MG_Password_Controller, R_3_MG_Button>();
  registry.Add<R_3_Sphere_Controller, R_3_MG_Sphere, R_3_SpherePartGroup, R_3_SpherePart>();
  registry.Add<R_3_ZZ_Krar_Controller, R_3_ZZ_String>();
  registry.Add<R_4_MG_Ball_Controller, R_4_Ball, R_4_Taster>();
  // R_5_Wall has no fields, but the binoculars look for it on the node that was hit to tell a wall
  // from anything else.
  registry.Add<R_5_MG_Binoculars, R_5_Wall>();
}

}  // namespace game::world_r
