#include "game/puzzles/timing/stopwatch.h"

#include "game/puzzles/common/digit_display.h"

namespace game::kit {

void PzStopwatch::Stopwatch::Describe(Type<Stopwatch>& type) {
  type.Fields(FIELD(seconds), FIELD(tenths), FIELD(correctSeconds), FIELD(correctTenths),
              FIELD(currentSeconds), FIELD(currentTenths), FIELD(startStopButton), FIELD(onCorrect),
              FIELD(onIncorrect), FIELD(onStart), FIELD(onButtonClick), FIELD(onCountFinishNoClick),
              FIELD(isCounting), FIELD(isDone));
}

void PzStopwatch::Stopwatch::Show(int s, int t) const {
  ShowDigit(seconds, s);
  ShowDigit(tenths, t);
}

void PzStopwatch::Describe(Type<PzStopwatch>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(stopwatch), FIELD(canClick), FIELD(incorrectWait),
                                FIELD(finishedCountWait), FIELD(allCompleted));
}

void PzStopwatch::OnStart() {
  for (Stopwatch& watch : stopwatch) Reset(watch);
}

void PzStopwatch::Reset(Stopwatch& watch) const {
  watch.Show(watch.correctSeconds, watch.correctTenths);
  watch.currentSeconds = watch.currentTenths = 0;
}

// A count cannot go on while the close-up is shut, so a running stopwatch goes back to its time.
void PzStopwatch::OnDisable() {
  KitPuzzle::OnDisable();
  for (Stopwatch& watch : stopwatch) {
    if (!std::exchange(watch.isCounting, false)) continue;
    watch.countRoutine.Stop();
    Reset(watch);
  }
}

void PzStopwatch::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  const int index = core::IndexOfHit(stopwatch, hit,
                                     [](const Stopwatch& watch) { return watch.startStopButton; });
  if (index < 0 || stopwatch[index].isDone) return;
  Stopwatch& watch = stopwatch[index];
  watch.onButtonClick.InvokeEvents();
  if (watch.isCounting) {
    CheckIfDone(index);
    watch.isCounting = false;
    return;
  }
  watch.countRoutine = Start(StopwatchCount(index));
  watch.isCounting = true;
  watch.onStart.InvokeEvents();
}

Routine PzStopwatch::StopwatchCount(int index) {
  Stopwatch& watch = stopwatch[index];
  watch.Show(watch.currentSeconds, watch.currentTenths);
  co_await Seconds(0.1f);
  for (;;) {
    if (watch.currentTenths == 9) {
      watch.currentTenths = 0;
      ++watch.currentSeconds;
    } else {
      ++watch.currentTenths;
    }
    watch.Show(watch.currentSeconds, watch.currentTenths);
    if (watch.currentSeconds == watch.correctSeconds + 1 &&
        watch.currentTenths == watch.correctTenths) {
      co_await Seconds(finishedCountWait);
      watch.onCountFinishNoClick.InvokeEvents();
      Reset(watch);
      watch.isCounting = false;
      co_return;
    }
    co_await Seconds(0.1f);
  }
}

void PzStopwatch::CheckIfDone(int index) {
  Stopwatch& watch = stopwatch[index];
  watch.countRoutine.Stop();
  if (watch.IsOnTarget()) {
    watch.onCorrect.InvokeEvents();
    watch.isDone = true;
    return CheckWin();
  }
  WaitAfterIncorrect(index);
}

// A delayed call rather than a routine, so that taps come back even if the close-up shuts.
void PzStopwatch::WaitAfterIncorrect(int index) {
  canClick = false;
  After(incorrectWait, [this, index] {
    Stopwatch& watch = stopwatch[index];
    Reset(watch);
    canClick = true;
    watch.onIncorrect.InvokeEvents();
  });
}

void PzStopwatch::CheckWin() {
  if (!stopwatch.All([](const Stopwatch& watch) { return watch.isDone; })) return;
  canClick = false;
  Win(&allCompleted);
  Log("All Finished");
}

}  // namespace game::kit
