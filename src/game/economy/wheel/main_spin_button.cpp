/*
 * Keeps the button in step with the wheel's controller by listening to its two signals while
 * enabled. The controller must exist before the button is enabled, though it may be gone by the
 * time it is disabled.
 */
#include "game/economy/wheel/main_spin_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/wheel/spin_the_wheel_controller.h"

namespace game::economy {

void MainSpinButton::Describe(Type<MainSpinButton>& type) {
  type.Fields(FIELD(timeObject), FIELD(timeObject2), FIELD(freeNotif));
}

void MainSpinButton::OnEnable() {
  const auto& wheel = SpinTheWheelController::instance;
  wheel->wheelStateChanged.Add(this, &MainSpinButton::WheelStateChanged);
  wheel->wheelTimeChanged.Add(this, &MainSpinButton::WheelTimeChanged);
  // Run by hand once, since the signals tell only of later changes.
  WheelStateChanged();
  WheelTimeChanged();
}

void MainSpinButton::OnDisable() {
  const auto& wheel = SpinTheWheelController::instance;
  if (!wheel) return;
  wheel->wheelStateChanged.RemoveAll(this);
  wheel->wheelTimeChanged.RemoveAll(this);
}

void MainSpinButton::WheelStateChanged() {
  using enum SpinTheWheelController::WheelState;
  const auto state = SpinTheWheelController::instance->wheelState;
  timeObject->SetActive(state == TimeLocked);
  timeObject2->SetActive(state == TimeLocked);
  freeNotif->SetActive(state == FreeSpinAvailable);
  // A spin paid for with a video can be pressed too, but shows no badge.
  node->Get<Button>()->interactable = state == FreeSpinAvailable || state == VideoAvailable;
}

// Drops the seconds from one hour up: 3725 seconds read "01h:02m", and 125 read "02m:05s".
void MainSpinButton::WheelTimeChanged() {
  const int seconds = TruncateToInt(SpinTheWheelController::instance->secondsToNewSpin);
  const int minutes = seconds / 60 % 60;
  timeObject->Get<Label>()->SetText(seconds >= 3600
                                        ? fmt::format("{:02}h:{:02}m", seconds / 3600, minutes)
                                        : fmt::format("{:02}m:{:02}s", minutes, seconds % 60));
}

}  // namespace game::economy
