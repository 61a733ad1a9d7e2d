#include "game/register.h"

#include "game/level_puzzles/world_o/cup_shuffle.h"
#include "game/level_puzzles/world_o/lamp_panel.h"

namespace game::world_o {

// The puzzles written for the rooms of world O.
void Register(Registry& registry) {
  registry.Add<O_1_MG_PuzzleController, O_1_MG_Button, O_1_MG_RestartButton>();
  registry.Add<O_1_ZZ_CupController, O_1_ZZ_Cup, O_1_ZZ_Button>();
}

}  // namespace game::world_o
