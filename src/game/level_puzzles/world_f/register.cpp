/*
 * Adds the types of this world's puzzles to the registry, each controller in one call with the
 * types that go with it.
 */
#include "game/register.h"

#include "game/level_puzzles/world_f/ant_shooting.h"
#include "game/level_puzzles/world_f/crossbar.h"
#include "game/level_puzzles/world_f/fuses.h"
#include "game/level_puzzles/world_f/math_box.h"
#include "game/level_puzzles/world_f/turning_cards.h"
#include "game/level_puzzles/world_f/vinyls.h"

namespace game::world_f {

void Register(Registry& registry) {
  registry.Add<AntMGController, WayPoint_F_2>();
  // CardSlot::ObjData is nested data rather than a component, but has its own Describe and is
  // added too.
  registry.Add<CardsController, CardSlot, CardSlot::ObjData, CardState>();
  registry.Add<Cell_F_4_CrossBar_Controller, Cell_F_4_Crosbar_SingleElement,
               Cell_F_4_CrossBar_TasElement>();
  registry.Add<FuseMiniGameController, FuseSingleState>();
  registry.Add<MathBoxMGController_F_3, MathBox_SingleField_F_3>();
  registry.Add<VinylsPlayMG, VinylsPlayMG::VinylObject>();
}

}  // namespace game::world_f
