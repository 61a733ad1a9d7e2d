#include "game/register.h"

#include "game/puzzles/kit_swap_rotate/animator_helpers.h"
#include "game/puzzles/kit_swap_rotate/circle_switch_place.h"
#include "game/puzzles/kit_swap_rotate/circle_tap_rotation.h"
#include "game/puzzles/kit_swap_rotate/drag_rotation.h"
#include "game/puzzles/kit_swap_rotate/drag_rotation_lock.h"
#include "game/puzzles/kit_swap_rotate/empty_slot.h"
#include "game/puzzles/kit_swap_rotate/grid_neighbour_swap.h"
#include "game/puzzles/kit_swap_rotate/math_swap.h"
#include "game/puzzles/kit_swap_rotate/matrix_slide.h"
#include "game/puzzles/kit_swap_rotate/puzzle_lock.h"
#include "game/puzzles/kit_swap_rotate/slide_puzzle.h"
#include "game/puzzles/kit_swap_rotate/sprite_fader.h"
#include "game/puzzles/kit_swap_rotate/swap_figures.h"
#include "game/puzzles/kit_swap_rotate/swap_neighbors.h"
#include "game/puzzles/kit_swap_rotate/tiles_swap.h"
#include "game/puzzles/kit_swap_rotate/transform_helper.h"
#include "game/puzzles/kit_swap_rotate/waver.h"

namespace game::kit_swap_rotate {

void Register(Registry& registry) {
  registry.Add<PzAnimatorParameters, PzAnimationEditor, Pz_AnimatorStateSave, PzDadarSyncAnim>();
  registry.Add<PzCircleSwitchPlace, PzCircleTapRotationWN>();
  registry.Add<PzDragRotation, PzDragRotationSequence>();
  registry.Add<PzDragRotationWN, PzDragRotationWithLock>();
  registry.Add<PzEmptySlotPuzzle, PzEmptySlotPuzzleGridGenerator>();
  registry.Add<PzPitcherEditor>();
  registry.Add<PzGridNeighbourSwap, PzMathSwap, PzMatrixSlide, PzSlidePuzzle>();
  registry.Add<PzPuzzleLock>();
  registry.Add<PzSpriteFader>();
  registry.Add<PzSwapFigures, PzSwapNeighbors>();
  registry.Add<PzTilesSwapMinigame>();
  registry.Add<PzTransform, PzTransition>();
  registry.Add<PZWaver>();
}

}  // namespace game::kit_swap_rotate
