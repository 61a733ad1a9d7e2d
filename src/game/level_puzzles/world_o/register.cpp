/*
 * Adds the component types of world O's puzzles to the game's registry, in groups of types that
 * belong together. A type added to one of these headers is registered by naming it in a call here.
 */
#include "game/register.h"

#include "game/level_puzzles/world_o/cup_shuffle.h"
#include "game/level_puzzles/world_o/disc_throw.h"
#include "game/level_puzzles/world_o/lamp_panel.h"
#include "game/level_puzzles/world_o/picture_swap.h"
#include "game/level_puzzles/world_o/switch_panel.h"
#include "game/level_puzzles/world_o/timing_slider.h"
#include "game/level_puzzles/world_o/vases.h"

namespace game::world_o {

// The puzzles written for the rooms of world O.
void Register(Registry& registry) {
  // The marker type for the restart button is listed too, since the controller looks for it on the
  // pressed node.
  registry.Add<O_1_MG_PuzzleController, O_1_MG_Button, O_1_MG_RestartButton>();
  registry.Add<O_1_ZZ_CupController, O_1_ZZ_Cup, O_1_ZZ_Button>();
  registry.Add<O_2_MG_PuzzleController, O_2_MG_Piece, O_2_MG_Slot, O_2_MG_MelodyPlayer,
               O_2_PuzzleOpener>();
  registry.Add<O_2_ZZ_SliderController, O_2_ZZ_Pointer, O_2_ZZ_GreenArea>();
  registry.Add<O_3_MG_Controller, O_3_MG_Disc, O_3_MG_Pole>();
  // The clock shares a header with the disc game but works without its controller.
  registry.Add<O_3_ClockTimeLooper, O_3_ClockNumber>();
  registry.Add<O_4_MG_PuzzleController, O_4_MG_Vase, O_4_MG_ResetButton,
               O_4_Flowers_Scene_Controller>();
  registry.Add<O_5_MG_PanelController, O_5_MG_Swtich>();
}

}  // namespace game::world_o
