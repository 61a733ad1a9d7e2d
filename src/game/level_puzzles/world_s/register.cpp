/*
 * Adds the component types of the world S puzzles to the registry it is handed, one Add for each
 * type, and keeps no state of its own.
 */
#include "game/register.h"

#include "game/level_puzzles/world_s/circuit.h"
#include "game/level_puzzles/world_s/drawing.h"
#include "game/level_puzzles/world_s/drums.h"
#include "game/level_puzzles/world_s/marbles.h"
#include "game/level_puzzles/world_s/mixing.h"

namespace game::world_s {

// The puzzles written for the rooms of world S.
void Register(Registry& registry) {
  registry.Add<Circuit_MG_Ball>();
  registry.Add<Circuit_MG_Main>();
  registry.Add<Cell_S_Drawing>();
  registry.Add<Cell_S_Drums>();
  registry.Add<Cell_S_Marble>();
  registry.Add<Cell_S_Marbles>();
  registry.Add<Cell_S_MixingMG>();
}

}  // namespace game::world_s
