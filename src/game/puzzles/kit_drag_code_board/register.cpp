/*
 * Adds this kit's component types to the registry that the caller passes in. The types are
 * template arguments, so the list is fixed at compile time, and the function keeps no state: its
 * whole effect is on `registry`. The includes above supply the declarations that the list needs.
 */
#include "game/register.h"

#include "game/puzzles/kit_drag_code_board/board/hanoi.h"
#include "game/puzzles/kit_drag_code_board/board/picross.h"
#include "game/puzzles/kit_drag_code_board/board/sokoban.h"
#include "game/puzzles/kit_drag_code_board/board/sudoku.h"
#include "game/puzzles/kit_drag_code_board/board/tubes_minigame.h"
#include "game/puzzles/kit_drag_code_board/board/tubes_puzzle.h"
#include "game/puzzles/kit_drag_code_board/code/addition_pairs.h"
#include "game/puzzles/kit_drag_code_board/code/box_numbers.h"
#include "game/puzzles/kit_drag_code_board/code/click_counts.h"
#include "game/puzzles/kit_drag_code_board/code/dials.h"
#include "game/puzzles/kit_drag_code_board/code/endless_numbers.h"
#include "game/puzzles/kit_drag_code_board/code/energy_bars.h"
#include "game/puzzles/kit_drag_code_board/code/joystick_code.h"
#include "game/puzzles/kit_drag_code_board/code/light_state.h"
#include "game/puzzles/kit_drag_code_board/code/multi_state.h"
#include "game/puzzles/kit_drag_code_board/code/numbers_display.h"
#include "game/puzzles/kit_drag_code_board/code/numbers_password.h"
#include "game/puzzles/kit_drag_code_board/code/positions.h"
#include "game/puzzles/kit_drag_code_board/code/sequence.h"
#include "game/puzzles/kit_drag_code_board/code/sequence_connection.h"
#include "game/puzzles/kit_drag_code_board/code/tap_sequence.h"
#include "game/puzzles/kit_drag_code_board/code/tap_state.h"
#include "game/puzzles/kit_drag_code_board/code/toggle_objects.h"
#include "game/puzzles/kit_drag_code_board/drag/box_rotation.h"
#include "game/puzzles/kit_drag_code_board/drag/cocktail.h"
#include "game/puzzles/kit_drag_code_board/drag/cog_gears.h"
#include "game/puzzles/kit_drag_code_board/drag/drag_to_spot.h"
#include "game/puzzles/kit_drag_code_board/drag/hooks.h"
#include "game/puzzles/kit_drag_code_board/drag/move_rotate.h"
#include "game/puzzles/kit_drag_code_board/drag/sliders.h"
#include "game/puzzles/kit_drag_code_board/match3/match3.h"
#include "game/puzzles/kit_drag_code_board/path/connect_neighbors.h"
#include "game/puzzles/kit_drag_code_board/path/visit_once.h"
#include "game/puzzles/kit_drag_code_board/path/world_directions.h"
#include "game/puzzles/kit_drag_code_board/timing/darts_click.h"
#include "game/puzzles/kit_drag_code_board/timing/flipper_click.h"
#include "game/puzzles/kit_drag_code_board/timing/magnet_ball.h"
#include "game/puzzles/kit_drag_code_board/timing/power_bar.h"
#include "game/puzzles/kit_drag_code_board/timing/press_counts.h"
#include "game/puzzles/kit_drag_code_board/timing/random_clicks.h"
#include "game/puzzles/kit_drag_code_board/timing/stopwatch.h"
#include "game/puzzles/kit_drag_code_board/timing/whac_mole.h"

namespace game::kit_drag_code_board {

// Another kit defines a Register with the same signature; the namespace alone keeps the two apart,
// so a caller has to qualify the name. A new type needs both its header above and an entry here,
// because including a header adds nothing to the registry.
void Register(Registry& registry) {
  // One call can take several types, and one header can supply several: the list holds more types
  // than there are puzzle headers above. Removing an include can therefore break more than one
  // entry.
  registry.Add<PzHanoiMinigame, PzHanoiInputController>();
  registry.Add<PzPicrossMinigame>();
  // PzSokoban has a nested Field with a Describe of its own. That type is not listed here; it is
  // the element type of the puzzle's `field` list, not an entry beside it.
  registry.Add<PzSokoban, PzSudoku>();
  registry.Add<PzTubesMinigame, PzTubesPuzzle>();
  registry.Add<PzMatch3>();
  registry.Add<PzConnectNeighbors, PzDragOnDropSpot, PzDragPuzzleOffset, PzWorldDirections>();
  registry.Add<PzSliderCode, PzSliderMg, PzVisitOnce>();
  registry.Add<PzBoxRotation, PzCocktail, PzCogGear, PzCogGearController, PzHookMg,
               PzMoveRotateObjectPuzzle>();
  registry.Add<PzDartsClick, PzExtinguisherSlider, PzFlipperClick, PzHoldTap, PzPowerBar>();
  registry.Add<PzMagnetBall, PzRandomClicks, PzStopwatch, PzWhacMole>();
  // Names must be spelled as they are declared, including the capital Z of PZDialsMultySolution,
  // which differs from its neighbours here.
  registry.Add<PzNumbersDisplay, PZDialsMultySolution, PzEndlessNumberCombination, PzTapMultiState,
               PzLightState>();
  // Types with similar names are separate entries; listing PzSequence does not list
  // PzSequence_Extended, and the same goes for the tap sequences.
  registry.Add<PzSequence, PzSequence_Extended, PzSequenceConnection, PzTapSequence,
               PzTapSequenceSimple, PzTapSequenceExtended>();
  registry.Add<PzJoystickCode, PzTapStateWN, PzToggleObjects, PzMoveSubmit, PzTapPosition,
               PzClickSequence, PzLampLetterSequence>();
  registry.Add<PzNumbersPassword, PzBoxNumbersMg, PzAdditionPairs, PzEnergyBarDivision>();
}

}  // namespace game::kit_drag_code_board
