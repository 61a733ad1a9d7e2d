/*
 * Deals the books by list order: book i of allBlocks goes onto marker i.
 */
#include "game/level_puzzles/world_d/bookshelf.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::world_d {

void BookShelfController_D_1::Deal() {
  for (int i = 0; i < allBlocks.Count(); ++i) PutOnMarker(*allBlocks[i], i);
}

}  // namespace game::world_d
