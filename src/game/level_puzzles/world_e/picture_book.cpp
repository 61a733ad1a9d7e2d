/*
 * Takes a book strip's sprite order from its slot through OrderBySlot.
 */
#include "game/level_puzzles/world_e/picture_book.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::world_e {

void BookPart_E_5::SetSpriteRenderer() { node->Get<Sprite>()->order = OrderBySlot(2, 6); }

}  // namespace game::world_e
