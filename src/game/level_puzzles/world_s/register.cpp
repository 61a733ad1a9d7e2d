#include "game/register.h"

#include "game/level_puzzles/world_s/drawing.h"
#include "game/level_puzzles/world_s/drums.h"

namespace game::world_s {

// The puzzles written for the rooms of world S.
void Register(Registry& registry) {
  registry.Add<Cell_S_Drawing>();
  registry.Add<Cell_S_Drums>();
}

}  // namespace game::world_s
