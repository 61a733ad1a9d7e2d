#pragma once

#include "game/level/actions/event_to_invoke.h"
#include "game/level/minigames/mini_game_input_controller.h"

namespace game::level {

// What happens when a counter stands at one value.
struct CounterValueTrigger {
  static void Describe(Type<CounterValueTrigger>& type);

  int value = 0;
  float disableInputForTime = 0;  // seconds
  List<EventToInvoke> eventToInvoke;
};

// The values and the events of a PzCounter.
struct CounterObject {
  static void Describe(Type<CounterObject>& type);

  int startingCounterValue = 0;
  int currentCounterValue = 0;
  bool canGoOwer = false;  // it may rise past its start
  List<CounterValueTrigger> OnSpecificValue;
  List<EventToInvoke> OnCounterDecrese;
  List<EventToInvoke> OnCounterIncrese;
  List<EventToInvoke> OnCounterComplete;
  float blockClickOnCounterComplete = 0;  // seconds
};

// Counts scene calls down to zero, and then finishes the minigame on its node.
class PzCounter : public MiniGameInputController {
 public:
  static void Describe(Type<PzCounter>& type);

  void DecreseCounter();
  void IncreseCounter();
  void ResetCounter() { counter.currentCounterValue = counter.startingCounterValue; }
  // Runs that value's trigger, but never completes the counter.
  void SetCounterToSpecificValue(int value);
  void SetCounterStartValue();
  void FinishMinigame(bool includeEvents);

 private:
  void OnCreate() override { SetCounterStartValue(); }
  void OnStart() override { RunValueTrigger(); }
  void CompleteCounter();
  void RunValueTrigger();
  void Run(List<EventToInvoke> events);

  bool onCounterFinishMG = true;
  bool canInteract = true;
  CounterObject counter;
  bool startValSet = false;
};

}  // namespace game::level
