#include "game/puzzles/timing/stopwatch.h"

#include "game/puzzles/common/digit_display.h"

namespace game::kit {

void PzStopwatch::Stopwatch::Describe(Type<Stopwatch>& type) {
  type.Fields(FIELD(seconds), FIELD(tenths), FIELD(correctSeconds), FIELD(correctTenths),
              FIELD(startStopButton), FIELD(onCorrect), FIELD(onIncorrect), FIELD(onStart),
              FIELD(onButtonClick), FIELD(onCountFinishNoClick));
}

void PzStopwatch::Stopwatch::Show(StopwatchRules::Time time) const {
  ShowDigit(seconds, time.seconds);
  ShowDigit(tenths, time.tenths);
}

void PzStopwatch::Describe(Type<PzStopwatch>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(stopwatch), FIELD(canClick), FIELD(incorrectWait),
                                FIELD(finishedCountWait), FIELD(showsTarget), FIELD(allCompleted));
}

void PzStopwatch::OnStart() {
  List<StopwatchRules::Time> targets;
  for (const Stopwatch& watch : stopwatch) targets.Add({watch.correctSeconds, watch.correctTenths});
  rules = StopwatchRules(targets);
  for (int index = 0; index < stopwatch.Count(); ++index) Reset(index);
}

void PzStopwatch::Reset(int index) {
  rules.Reset(index);
  stopwatch[index].Show(showsTarget ? rules.Target(index) : StopwatchRules::Time{});
}

// A count cannot go on while the close-up is shut, so a running stopwatch goes back to rest.
void PzStopwatch::OnDisable() {
  KitPuzzle::OnDisable();
  for (int index = 0; index < stopwatch.Count(); ++index) {
    if (!rules.IsCounting(index)) continue;
    stopwatch[index].countRoutine.Stop();
    Reset(index);
  }
}

void PzStopwatch::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  const int index = core::IndexOfHit(stopwatch, hit,
                                     [](const Stopwatch& watch) { return watch.startStopButton; });
  if (index < 0 || rules.IsDone(index)) return;
  Stopwatch& watch = stopwatch[index];
  watch.onButtonClick.InvokeEvents();
  if (rules.IsCounting(index)) return CheckIfDone(index);
  rules.Start(index);
  watch.countRoutine = Start(StopwatchCount(index));
  watch.onStart.InvokeEvents();
}

// A count that runs out is shown a while before the watch goes back to its time; a tap meanwhile
// stops it there, which is wrong.
Routine PzStopwatch::StopwatchCount(int index) {
  Stopwatch& watch = stopwatch[index];
  watch.Show(rules.Count(index));
  co_await Seconds(0.1f);
  for (;;) {
    const bool ranOut = rules.Tick(index);
    watch.Show(rules.Count(index));
    if (ranOut) {
      co_await Seconds(finishedCountWait);
      watch.onCountFinishNoClick.InvokeEvents();
      Reset(index);
      co_return;
    }
    co_await Seconds(0.1f);
  }
}

void PzStopwatch::CheckIfDone(int index) {
  Stopwatch& watch = stopwatch[index];
  watch.countRoutine.Stop();
  if (rules.Stop(index)) {
    watch.onCorrect.InvokeEvents();
    return CheckWin();
  }
  WaitAfterIncorrect(index);
}

// A delayed call rather than a routine, so that taps come back even if the close-up shuts.
void PzStopwatch::WaitAfterIncorrect(int index) {
  canClick = false;
  After(incorrectWait, [this, index] {
    Reset(index);
    canClick = true;
    stopwatch[index].onIncorrect.InvokeEvents();
  });
}

void PzStopwatch::CheckWin() {
  if (!rules.IsSolved()) return;
  canClick = false;
  Win(&allCompleted);
  Log("All Finished");
}

}  // namespace game::kit
