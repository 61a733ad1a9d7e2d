/*
 * Adds the world's components to the registry, each controller beside its parts; ReactionListener
 * and RefreshGoods are not listed, as neither can be created by itself.
 */
#include "game/register.h"

#include "game/level_puzzles/world_d/bookshelf.h"
#include "game/level_puzzles/world_d/memory.h"
#include "game/level_puzzles/world_d/relays.h"
#include "game/level_puzzles/world_d/television.h"

namespace game::world_d {

void Register(Registry& registry) {
  registry.Add<BookShelfController_D_1, Book_D_1>();
  registry.Add<Cell_D_2_Controller, RefreshCoffe, RefreshBananas, RefreshChocolate>();
  registry.Add<MemoryController_D_3, MemoryBlock_D_3>();
  registry.Add<TV_MG_Controller_D_1, CustomClickController_D_1, CustomSpineClickController_D_1>();
}

}  // namespace game::world_d
