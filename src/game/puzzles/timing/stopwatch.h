#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/timing/stopwatch_rules.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Stopwatches that show a time to stop on: a tap starts one counting in tenths of a second, and a
// second tap stops it. Each must be stopped exactly on its time.
class PzStopwatch : public KitPuzzle {
 public:
  // What the scene shows of one watch, and what it tells; the counts are in the rules.
  struct Stopwatch {
    static void Describe(Type<Stopwatch>& type);
    void Show(StopwatchRules::Time time) const;

    List<Ref<Node>> seconds;  // object n shows n
    List<Ref<Node>> tenths;
    int correctSeconds = 0;
    int correctTenths = 0;
    Ref<Node> startStopButton;
    PzEventSystem onCorrect, onIncorrect, onStart, onButtonClick, onCountFinishNoClick;
    RoutineHandle countRoutine;
  };

  PzStopwatch() { canPlay = false; }
  static void Describe(Type<PzStopwatch>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &allCompleted; }

  Routine StopwatchCount(int index);
  void CheckIfDone(int index);
  void WaitAfterIncorrect(int index);
  // Back to rest, with the count at 0.0.
  void Reset(int index);
  void CheckWin();

  List<Stopwatch> stopwatch;
  StopwatchRules rules{{}};
  bool canClick = true;
  float incorrectWait = 1;         // seconds
  float finishedCountWait = 0.5f;  // seconds
  // Unset, a watch at rest reads 0.0, for a room whose clues give its time.
  bool showsTarget = true;
  PzEventSystem allCompleted;
};

}  // namespace game::kit
