/*
 * Adds the lamp letter board, group and field to the registry.
 */
#include "game/register.h"

#include "game/level_puzzles/world_a/lamp_letters.h"

namespace game::world_a {

void Register(Registry& registry) { registry.Add<HosController, HosGroup, HosSingleField>(); }

}  // namespace game::world_a
