#include "game/register.h"

#include "game/puzzles/kit_swap_rotate/animator_helpers.h"
#include "game/puzzles/kit_swap_rotate/drag_rotation.h"
#include "game/puzzles/kit_swap_rotate/drag_rotation_lock.h"
#include "game/puzzles/kit_swap_rotate/puzzle_lock.h"
#include "game/puzzles/kit_swap_rotate/sprite_fader.h"
#include "game/puzzles/kit_swap_rotate/swap_figures.h"
#include "game/puzzles/kit_swap_rotate/transform_helper.h"
#include "game/puzzles/kit_swap_rotate/waver.h"

namespace game::kit_swap_rotate {

void Register(Registry& registry) {
  registry.Add<PzAnimatorParameters, PzAnimationEditor, Pz_AnimatorStateSave, PzDadarSyncAnim>();
  registry.Add<PzDragRotation, PzDragRotationSequence>();
  registry.Add<PzDragRotationWN, PzDragRotationWithLock>();
  registry.Add<PzPitcherEditor>();
  registry.Add<PzPuzzleLock>();
  registry.Add<PzSpriteFader>();
  registry.Add<PzSwapFigures>();
  registry.Add<PzTransform, PzTransition>();
  registry.Add<PZWaver>();
}

}  // namespace game::kit_swap_rotate
