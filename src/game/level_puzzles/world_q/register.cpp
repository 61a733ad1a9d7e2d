/*
 * Registers world Q's component types, with each puzzle's controller and its parts in one call. A
 * new type for these rooms must be listed here for this function to register it.
 */
#include "game/register.h"

#include "game/level_puzzles/world_q/ball_slots.h"
#include "game/level_puzzles/world_q/differences.h"
#include "game/level_puzzles/world_q/lamp_letters.h"
#include "game/level_puzzles/world_q/scratchcards.h"
#include "game/level_puzzles/world_q/tally_marks.h"

namespace game::world_q {

// The puzzles written for the rooms of world Q.
void Register(Registry& registry) {
  registry.Add<Q_1_MG_Scratchcard_Controller, Q_1_MG_Scratchcard>();
  registry.Add<Q_2_MG_TallyMark_Controller, Q_2_MG_TallyMark, Q_2_MG_Drawer>();
  registry.Add<Q_3_Puzzle_Controller, Q_3_CorrectSpot, Q_3_WrongArea>();
  registry.Add<Q_3_TicTacToe_Controller, Q_3_TicTacToeSpot>();
  registry.Add<Q_4_MG_BallPuzzle_Controller, Q_4_MG_Ball, Q_4_MG_Slot, Q_4_MG_Reset>();
  // Added by itself, since it reports to no puzzle controller.
  registry.Add<Q_4_LightSwitch>();
  registry.Add<Q_5_MG_Lamp_Controller, Q_5_LampGroup, Q_5_LampSingleField>();
}

}  // namespace game::world_q
