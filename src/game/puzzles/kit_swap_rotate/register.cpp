/*
 * Adds this kit's component types to the caller's registry, through template arguments that are
 * fixed at compile time. The order of the calls carries no data from one to the next, and nothing
 * is stored here.
 */
#include "game/register.h"

#include "game/puzzles/kit_swap_rotate/animator_helpers.h"
#include "game/puzzles/kit_swap_rotate/circle_switch_place.h"
#include "game/puzzles/kit_swap_rotate/circle_tap_rotation.h"
#include "game/puzzles/kit_swap_rotate/drag_rotation.h"
#include "game/puzzles/kit_swap_rotate/drag_rotation_lock.h"
#include "game/puzzles/kit_swap_rotate/empty_slot.h"
#include "game/puzzles/kit_swap_rotate/grid_neighbour_swap.h"
#include "game/puzzles/kit_swap_rotate/jigsaw_swap.h"
#include "game/puzzles/kit_swap_rotate/math_swap.h"
#include "game/puzzles/kit_swap_rotate/matrix_slide.h"
#include "game/puzzles/kit_swap_rotate/puzzle_lock.h"
#include "game/puzzles/kit_swap_rotate/slide_puzzle.h"
#include "game/puzzles/kit_swap_rotate/sprite_fader.h"
#include "game/puzzles/kit_swap_rotate/swap_figures.h"
#include "game/puzzles/kit_swap_rotate/swap_minigame.h"
#include "game/puzzles/kit_swap_rotate/swap_neighbors.h"
#include "game/puzzles/kit_swap_rotate/swap_tokens.h"
#include "game/puzzles/kit_swap_rotate/switcher.h"
#include "game/puzzles/kit_swap_rotate/tiles_swap.h"
#include "game/puzzles/kit_swap_rotate/token_swap.h"
#include "game/puzzles/kit_swap_rotate/token_table_mover.h"
#include "game/puzzles/kit_swap_rotate/tokens_order.h"
#include "game/puzzles/kit_swap_rotate/transform_helper.h"
#include "game/puzzles/kit_swap_rotate/waver.h"
#include "game/puzzles/kit_swap_rotate/wheels_and_ropes.h"

namespace game::kit_swap_rotate {

// KitPuzzle is not listed although it has a Describe; puzzles such as PzSwapFigures name it there
// as their base. A new puzzle needs an entry of its own even when its base or a sibling is
// present.
void Register(Registry& registry) {
  registry.Add<PzAnimatorParameters, PzAnimationEditor, Pz_AnimatorStateSave, PzDadarSyncAnim>();
  registry.Add<PzCircleSwitchPlace, PzCircleTapRotationWN>();
  registry.Add<PzDragRotation, PzDragRotationSequence>();
  registry.Add<PzDragRotationWN, PzDragRotationWithLock>();
  registry.Add<PzEmptySlotPuzzle, PzEmptySlotPuzzleGridGenerator>();
  registry.Add<PzPitcherEditor>();
  registry.Add<PzGridNeighbourSwap, PzMathSwap, PzMatrixSlide, PzSlidePuzzle>();
  registry.Add<PzPuzzle, PzPuzzleLock>();
  registry.Add<PzSpriteFader>();
  // PzSwapFigures stands here without its nested Figure and Bezier, which are the element types of
  // its lists.
  registry.Add<PzSwapFigures, PzSwapMinigame, PzSwapNeighbors>();
  registry.Add<PzSwapTokens, PzSwapTokensT5, PzTokenSwap, PzTokenTableMover>();
  registry.Add<PzSwitcher, PzTapRotateSubmit>();
  registry.Add<PzTilesSwapMinigame>();
  registry.Add<PzTokenBehaviour, PzTokensOrderMinigame>();
  registry.Add<PzTransform, PzTransition>();
  // The unqualified name is looked up in kit_swap_rotate and then in the namespaces around it. The
  // PZWaver of game::kit is thus meant only if a declaration brings it into one of those.
  registry.Add<PZWaver>();
  registry.Add<PzWheelsAndRopes, PzWheelsAndRopesWheel>();
}

}  // namespace game::kit_swap_rotate
