/*
 * Links keypads with the hint of the current minigame: it finds that minigame while its hint
 * plays, marks single slots as done or open, and reopens them all after a wipe.
 */
#include "game/level_puzzles/keypads/keypad_hint.h"

#include "game/level/minigames/minigame_controller.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::keypads {

using level::MinigameController;
using level::MinigameObject;

Ref<MinigameObject> PlayingHint() {
  const Ref<MinigameObject> current = MinigameController::instance->currentMinigame;
  return current && current->hintPlaying ? current : nullptr;
}

void ReportSlot(int id, bool done) {
  const Ref<MinigameObject> current = MinigameController::instance->currentMinigame;
  if (current && current->keypadSlots.HasIndex(id)) current->SetStepDone(id, done);
}

void ReopenSlots(const Ref<MinigameObject>& minigame) {
  if (!minigame) return;
  for (MinigameObject::KeypadSlot& slot : minigame->keypadSlots) {
    slot.done = false;
    level_puzzles::SetTouchable(*slot.position, true);
  }
  // Comes after the loop, so that the hint is shown with every slot already open.
  if (minigame == PlayingHint()) minigame->ShowHint();
}

}  // namespace game::keypads
