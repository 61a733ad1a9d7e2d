/*
 * Deals the parts in list order, part 0 to marker 0 and so on, and derives a part's draw order
 * from its slot.
 */
#include "game/level_puzzles/common/car_toy.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::level_puzzles {

void CarToyPart_1_5::SetSpriteRenderer() { node->Get<Sprite>()->order = OrderBySlot(3, 4); }

void CarToyController_1_5::Deal() {
  for (int slot = 0; slot < allBlocks.Count(); ++slot) {
    allBlocks[slot]->currentPosition = slot;
    PutOnMarker(*allBlocks[slot], slot);
  }
}

}  // namespace game::level_puzzles
