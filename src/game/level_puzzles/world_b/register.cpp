/*
 * Adds the component that raises door_open to the registry.
 */
#include "game/register.h"

#include "game/level_puzzles/world_b/invoke_event.h"

namespace game::world_b {

void Register(Registry& registry) { registry.Add<B_5_InvokeEvent>(); }

}  // namespace game::world_b
