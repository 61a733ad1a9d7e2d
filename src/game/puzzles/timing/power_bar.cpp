#include "game/puzzles/timing/power_bar.h"

#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

void PzPowerBar::Describe(Type<PzPowerBar>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canClick), FIELD(clickObject), FIELD(barObjectsParent), FIELD(correctActiveBar),
              FIELD(loadFullBarTime), FIELD(barCounter), FIELD(CorrectWait), FIELD(IncorrectWait),
              FIELD(correct), FIELD(incorrect))
      .Operations(OPERATION(StartMove));
}

void PzPowerBar::OnStart() { CountLamps(); }

void PzPowerBar::CountLamps() {
  barObjectsAmount = barObjectsParent->ChildCount();
  barAppearTime = barObjectsAmount > 0 ? loadFullBarTime / barObjectsAmount : 0;
}

void PzPowerBar::SetLamp(int index, bool lit) const {
  if (index >= 0 && index < barObjectsParent->ChildCount()) {
    barObjectsParent->Child(index)->SetActive(lit);
  }
}

void PzPowerBar::StartMove() {
  // Content may start the bar as it is switched on, before this component has started.
  if (barObjectsAmount == 0) CountLamps();
  if (cycle.IsRunning() || barObjectsAmount == 0) return;
  cycle = Start(Cycle(true));
}

// One routine for the rise and the fall, so that the endless bar never nests a routine in another.
Routine PzPowerBar::Cycle(bool rising) {
  for (;;) {
    SetLamp(barCounter, rising);
    co_await Seconds(barAppearTime);
    if (rising && barCounter + 1 == barObjectsAmount) {
      rising = false;
    } else if (!rising && barCounter == 0) {
      rising = true;
    } else {
      barCounter += rising ? 1 : -1;
    }
  }
}

void PzPowerBar::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || IsOver() || !hit || hit.GetNode() != clickObject) return;
  const bool lit = correctActiveBar && correctActiveBar->IsActiveInHierarchy();
  for (int lamp = 0; lamp < barObjectsParent->ChildCount(); ++lamp) SetLamp(lamp, false);
  cycle.Stop();
  barCounter = 0;
  if (lit) {
    correct.InvokeEvents();
    canPlay = false;
    Win();
    BlockInputForSeconds(CorrectWait);
    return;
  }
  incorrect.InvokeEvents();
  BlockInputForSeconds(IncorrectWait);
  StartMove();
}

// Not a routine: the block must end even if the close-up shuts meanwhile.
void PzPowerBar::BlockInputForSeconds(float seconds) {
  canClick = false;
  InputManager::instance->DisableInputsForDuration(seconds);
  After(seconds, [this] { canClick = true; });
}

}  // namespace game::kit
