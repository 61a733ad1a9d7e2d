/*
 * Decides whether the wheel button offers a free spin, a spin for a video or nothing yet, and acts
 * on a click. CheckSpinState picks the state and signals listeners; start-up, the countdown and a
 * used spin all lead back to it. A click hands its choice to the dialog through static flags,
 * which must be set before the dialog is shown.
 */
#include "game/economy/wheel/spin_the_wheel_controller.h"

#include "game/economy/navigation.h"
#include "game/economy/storage/stored_values.h"
#include "game/economy/wheel/spin_the_wheel_dialog.h"

namespace game::economy {
namespace {

constexpr char kLastFreeSpinKey[] = "timeOfLastFreeSpin";
constexpr float kFirstCheckDelay = 3;  // seconds, for a video to load

}  // namespace

void SpinTheWheelController::Describe(Type<SpinTheWheelController>& type) {
  type.Fields(FIELD(wheelState), FIELD(secondsBetweenFreeSpins))
      .Operations(OPERATION(MainSpinButtonClicked), OPERATION(CheckSpinState));
}

void SpinTheWheelController::OnStart() {
  // With no saved date, ten days ago stands in, well over the default 12 hours, so a first spin is
  // free.
  timeOfLastFreeSpin = ReadDate(kLastFreeSpinKey).value_or(Now() - std::chrono::days(10));
  After(kFirstCheckDelay, &SpinTheWheelController::CheckSpinState);
}

Instant SpinTheWheelController::GetTimeOfNextAvailableFreeSpin() const {
  return timeOfLastFreeSpin + std::chrono::seconds(secondsBetweenFreeSpins);
}

void SpinTheWheelController::CheckSpinState() {
  // Drops a countdown that is still running, so that repeated checks do not leave two of them
  // ticking.
  Cancel(&SpinTheWheelController::TimerTick);
  if (Now() > GetTimeOfNextAvailableFreeSpin()) {
    wheelState = WheelState::FreeSpinAvailable;
  } else if (SpinTheWheelDialog::IsVideoReady()) {
    wheelState = WheelState::VideoAvailable;
  } else {
    wheelState = WheelState::TimeLocked;
    Every(0, 1, &SpinTheWheelController::TimerTick);
  }
  wheelStateChanged();
}

void SpinTheWheelController::TimerTick() {
  secondsToNewSpin = ToSeconds(GetTimeOfNextAvailableFreeSpin() - Now());
  wheelTimeChanged();
  if (secondsToNewSpin <= 0) CheckSpinState();
}

void SpinTheWheelController::MainSpinButtonClicked() {
  if (wheelState == WheelState::FreeSpinAvailable) {
    // The free spin is spent and saved before the dialog opens; the flag below then makes the
    // wheel start by itself.
    FreeSpinUsed();
    SpinTheWheelDialog::autoStartWheelOnEnable = true;
  } else if (wheelState == WheelState::VideoAvailable) {
    SpinTheWheelDialog::videoReadyForSpin = true;
  } else {
    return;
  }
  CloseDialog(DialogIDs::MainMenu);
  ShowDialog(DialogIDs::SpinTheWheelDialog);
}

void SpinTheWheelController::FreeSpinUsed() {
  timeOfLastFreeSpin = Now();
  WriteDate(kLastFreeSpinKey, timeOfLastFreeSpin);
  CheckSpinState();
}

}  // namespace game::economy
