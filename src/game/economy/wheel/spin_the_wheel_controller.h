#pragma once

#include "engine/host/calendar.h"
#include "game/prelude.h"

namespace game::economy {

// Knows when the prize wheel's next free spin is due, and opens the wheel from the main menu.
class SpinTheWheelController : public Component {
 public:
  NESTED_ENUM(WheelState, Disabled, FreeSpinAvailable, VideoAvailable, TimeLocked);

  static void Describe(Type<SpinTheWheelController>& type);

  void CheckSpinState();
  void MainSpinButtonClicked();
  void FreeSpinUsed();
  Instant GetTimeOfNextAvailableFreeSpin() const;

  static inline Ref<SpinTheWheelController> instance;

  WheelState wheelState = WheelState::Disabled;
  double secondsToNewSpin = 0;
  Signal<> wheelStateChanged;
  Signal<> wheelTimeChanged;  // every second while time locked

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  void TimerTick();

  int secondsBetweenFreeSpins = 12 * 60 * 60;
  Instant timeOfLastFreeSpin;
};

}  // namespace game::economy
