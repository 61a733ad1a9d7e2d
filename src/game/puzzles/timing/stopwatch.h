#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Stopwatches that show a time to stop on: a tap starts one counting in tenths of a second, and a
// second tap stops it. Each must be stopped exactly on its time.
class PzStopwatch : public KitPuzzle {
 public:
  struct Stopwatch {
    static void Describe(Type<Stopwatch>& type);
    void Show(int s, int t) const;
    bool IsOnTarget() const {
      return currentSeconds == correctSeconds && currentTenths == correctTenths;
    }

    List<Ref<Node>> seconds;  // object n shows n
    List<Ref<Node>> tenths;
    int correctSeconds = 0;
    int correctTenths = 0;
    int currentSeconds = 0;
    int currentTenths = 0;
    Ref<Node> startStopButton;
    PzEventSystem onCorrect, onIncorrect, onStart, onButtonClick, onCountFinishNoClick;
    bool isCounting = false;
    bool isDone = false;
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
  // Back to showing its time, with the count at 0.0.
  void Reset(Stopwatch& watch) const;
  void CheckWin();

  List<Stopwatch> stopwatch;
  bool canClick = true;
  float incorrectWait = 1;         // seconds
  float finishedCountWait = 0.5f;  // seconds
  PzEventSystem allCompleted;
};

}  // namespace game::kit
