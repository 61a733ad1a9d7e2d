/*
 * Adds the puzzle types and their helper types to the registry that the caller passes in, all from
 * one function.
 */
#include "game/register.h"

#include "game/puzzles/board/hanoi.h"
#include "game/puzzles/board/picross.h"
#include "game/puzzles/board/sokoban.h"
#include "game/puzzles/board/sudoku.h"
#include "game/puzzles/board/tubes_minigame.h"
#include "game/puzzles/board/tubes_puzzle.h"
#include "game/puzzles/code/addition_pairs.h"
#include "game/puzzles/code/box_numbers.h"
#include "game/puzzles/code/click_counts.h"
#include "game/puzzles/code/dials.h"
#include "game/puzzles/code/endless_numbers.h"
#include "game/puzzles/code/energy_bars.h"
#include "game/puzzles/code/joystick_code.h"
#include "game/puzzles/code/light_state.h"
#include "game/puzzles/code/multi_state.h"
#include "game/puzzles/code/numbers_display.h"
#include "game/puzzles/code/numbers_password.h"
#include "game/puzzles/code/positions.h"
#include "game/puzzles/code/sequence.h"
#include "game/puzzles/code/sequence_connection.h"
#include "game/puzzles/code/tap_sequence.h"
#include "game/puzzles/code/tap_state.h"
#include "game/puzzles/code/toggle_objects.h"
#include "game/puzzles/drag/box_rotation.h"
#include "game/puzzles/drag/cocktail.h"
#include "game/puzzles/drag/cog_gears.h"
#include "game/puzzles/drag/drag_to_spot.h"
#include "game/puzzles/drag/fuse_box.h"
#include "game/puzzles/drag/hooks.h"
#include "game/puzzles/drag/move_rotate.h"
#include "game/puzzles/drag/sliders.h"
#include "game/puzzles/helpers/animator_helpers.h"
#include "game/puzzles/helpers/board_likeness.h"
#include "game/puzzles/helpers/sprite_fader.h"
#include "game/puzzles/helpers/transform_helper.h"
#include "game/puzzles/helpers/waver.h"
#include "game/puzzles/match3/match3.h"
#include "game/puzzles/path/connect_neighbors.h"
#include "game/puzzles/path/pairs.h"
#include "game/puzzles/path/triangle_paths.h"
#include "game/puzzles/path/visit_once.h"
#include "game/puzzles/path/wheels_and_ropes.h"
#include "game/puzzles/path/wire_dots.h"
#include "game/puzzles/path/world_directions.h"
#include "game/puzzles/rings/circle_switch_place.h"
#include "game/puzzles/rings/circle_tap_rotation.h"
#include "game/puzzles/rings/tiles_swap.h"
#include "game/puzzles/rotate/drag_rotation.h"
#include "game/puzzles/rotate/drag_rotation_lock.h"
#include "game/puzzles/rotate/light_reflection.h"
#include "game/puzzles/rotate/puzzle_lock.h"
#include "game/puzzles/rotate/segment_rotation.h"
#include "game/puzzles/rotate/slot_rotation.h"
#include "game/puzzles/slide/empty_slot.h"
#include "game/puzzles/slide/matrix_slide.h"
#include "game/puzzles/slide/slide_puzzle.h"
#include "game/puzzles/slide/switcher.h"
#include "game/puzzles/swap/gem_swap.h"
#include "game/puzzles/swap/grid_neighbour_swap.h"
#include "game/puzzles/swap/jigsaw_swap.h"
#include "game/puzzles/swap/math_swap.h"
#include "game/puzzles/swap/swap_figures.h"
#include "game/puzzles/swap/swap_minigame.h"
#include "game/puzzles/swap/swap_neighbors.h"
#include "game/puzzles/timing/darts_click.h"
#include "game/puzzles/timing/flipper_click.h"
#include "game/puzzles/timing/magnet_ball.h"
#include "game/puzzles/timing/power_bar.h"
#include "game/puzzles/timing/press_counts.h"
#include "game/puzzles/timing/random_clicks.h"
#include "game/puzzles/timing/stopwatch.h"
#include "game/puzzles/timing/whac_mole.h"
#include "game/puzzles/tokens/swap_tokens.h"
#include "game/puzzles/tokens/token_swap.h"
#include "game/puzzles/tokens/token_table_mover.h"
#include "game/puzzles/tokens/tokens_order.h"

namespace game::kit {

// Each type is a template argument, so its declaration has to come in through the includes above.
// A new type needs both its header there and a place in one of the Add calls. No type is listed
// twice, so search for the name before adding it.
void Register(Registry& registry) {
  // One call can take several types, and the names count exactly as spelled: some carry an
  // underscore or a capital Z, such as Pz_AnimatorStateSave and PZWaver.
  registry.Add<PzAnimatorParameters, PzAnimationEditor, Pz_AnimatorStateSave, PzDadarSyncAnim>();
  registry.Add<PzBoardLikeness>();
  registry.Add<PzCircleSwitchPlace, PzCircleTapRotationWN>();
  registry.Add<PzDragRotation, PzDragRotationSequence>();
  registry.Add<PzDragRotationWN, PzDragRotationWithLock>();
  registry.Add<PzEmptySlotPuzzle, PzEmptySlotPuzzleGridGenerator>();
  registry.Add<PzLightReflection>();
  registry.Add<PzPitcherEditor>();
  registry.Add<PzGemSwap>();
  // The calls do not follow the folders or the order of the includes, so look a type up by its
  // name, not by its header's position.
  registry.Add<PzGridNeighbourSwap, PzMathSwap, PzMatrixSlide, PzSlidePuzzle>();
  registry.Add<PzPuzzle, PzPuzzleLock>();
  registry.Add<PzPuzzleRotate, PzRotateMinigame>();
  registry.Add<PzSimpleRotate, PzSlotRotationPuzzle>();
  // The slots of PzWorldDirections refer to this type for their glow. Their header only declares
  // it ahead, so the include of the fader's own header is needed as well.
  registry.Add<PzSpriteFader>();
  registry.Add<PzSwapFigures, PzSwapMinigame, PzSwapNeighbors>();
  registry.Add<PzSwapTokens, PzSwapTokensT5, PzTokenSwap, PzTokenTableMover>();
  registry.Add<PzSwitcher, PzTapRotateSubmit>();
  registry.Add<PzTilesSwapMinigame>();
  registry.Add<PzTokenBehaviour, PzTokensOrderMinigame>();
  registry.Add<PzTransform, PzTransition>();
  registry.Add<PZWaver>();
  // The grid and its wheel are separate types that refer to each other, and both are added. The
  // nested SpecialWheel and Padding have a Describe of their own but no entry here.
  registry.Add<PzWheelsAndRopes, PzWheelsAndRopesWheel>();
  registry.Add<PzHanoiMinigame, PzHanoiInputController>();
  registry.Add<PzPicrossMinigame>();
  registry.Add<PzSokoban, PzSudoku>();
  registry.Add<PzTubesMinigame, PzTubesPuzzle>();
  registry.Add<PzMatch3>();
  // Slot and Slots, nested in PzWorldDirections, are likewise not listed. Nor is KitPuzzle, which
  // PzWorldDirections and PzWireDots name as their base in Describe.
  registry.Add<PzConnectNeighbors, PzDragOnDropSpot, PzDragPuzzleOffset, PzWorldDirections>();
  registry.Add<PzSliderCode, PzSliderMg, PzVisitOnce>();
  // PzWireDots keeps its grid state in a WireRules, a plain struct with no Describe, which
  // therefore has no entry. A field moved into it would no longer be among those that PzWireDots
  // describes.
  registry.Add<PzVisitOnceTriangleColor, PzWireDots, PzFuseBoxConnection>();
  registry.Add<PzMinigamePairs, PzPairConnect>();
  registry.Add<PzBoxRotation, PzCocktail, PzCogGear, PzCogGearController, PzHookMg,
               PzMoveRotateObjectPuzzle>();
  registry.Add<PzDartsClick, PzExtinguisherSlider, PzFlipperClick, PzHoldTap, PzPowerBar>();
  registry.Add<PzMagnetBall, PzRandomClicks, PzStopwatch, PzWhacMole>();
  registry.Add<PzNumbersDisplay, PZDialsMultySolution, PzEndlessNumberCombination, PzTapMultiState,
               PzLightState>();
  registry.Add<PzSequence, PzSequence_Extended, PzSequenceConnection, PzTapSequence,
               PzTapSequenceSimple, PzTapSequenceExtended>();
  registry.Add<PzJoystickCode, PzTapStateWN, PzToggleObjects, PzMoveSubmit, PzTapPosition,
               PzClickSequence, PzLampLetterSequence>();
  registry.Add<PzNumbersPassword, PzBoxNumbersMg, PzAdditionPairs, PzEnergyBarDivision>();
}

}  // namespace game::kit
