#include "game/register.h"

#include "game/level_puzzles/world_q/scratchcards.h"

namespace game::world_q {

// The puzzles written for the rooms of world Q.
void Register(Registry& registry) {
  registry.Add<Q_1_MG_Scratchcard_Controller, Q_1_MG_Scratchcard>();
}

}  // namespace game::world_q
