/*
 * Gives a mirror shard sprite order 5 while lifted, otherwise 4.
 */
#include "game/level_puzzles/world_e/mirror_glass.h"

#include "engine/graphics/sprite.h"

namespace game::world_e {

void GlassPart_E_4::ShowLifted(bool lifted) { node->Get<Sprite>()->order = lifted ? 5 : 4; }

}  // namespace game::world_e
