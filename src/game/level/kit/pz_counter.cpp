/*
 * Keeps a counter that scene calls move up and down, and runs events on each change, at chosen
 * values and on reaching zero. Immediate events run inside the call that caused them and delayed
 * ones in routines, so a decrease runs its own immediate events, then completion, then the value's
 * trigger. Completion can also tell the minigame controller to finish.
 */
#include "game/level/kit/pz_counter.h"

#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::level {
namespace {

void BlockInput(float seconds) {
  if (seconds > 0) InputManager::instance->DisableInputsForDuration(seconds);
}

// Holds its own copy of the event, since the caller's list is gone by the time the delay ends.
Routine FireWhenDue(EventToInvoke event) {
  co_await Seconds(event.delayTime);
  event.Fire();
}

}  // namespace

void CounterValueTrigger::Describe(Type<CounterValueTrigger>& type) {
  type.Fields(FIELD(value), FIELD(disableInputForTime), FIELD(eventToInvoke));
}

void CounterObject::Describe(Type<CounterObject>& type) {
  type.Fields(FIELD(startingCounterValue), FIELD(currentCounterValue), FIELD(canGoOwer),
              FIELD(OnSpecificValue), FIELD(OnCounterDecrese), FIELD(OnCounterIncrese),
              FIELD(OnCounterComplete), FIELD(blockClickOnCounterComplete));
}

void PzCounter::Describe(Type<PzCounter>& type) {
  // The scene can reach canInteract under two names, both bound to the same member.
  type.Base<MiniGameInputController>()
      .Fields(FIELD(onCounterFinishMG), FIELD(canInteract), FIELD_AS("CanInteract", canInteract),
              FIELD(counter), FIELD(startValSet))
      .Operations(OPERATION(DecreseCounter), OPERATION(IncreseCounter), OPERATION(ResetCounter),
                  OPERATION(SetCounterToSpecificValue), OPERATION(SetCounterStartValue),
                  OPERATION(FinishMinigame));
}

void PzCounter::SetCounterStartValue() {
  // Only the first call resets, so a count that comes in before OnCreate still starts from the
  // right value and is not wiped later.
  if (!std::exchange(startValSet, true)) ResetCounter();
}

void PzCounter::DecreseCounter() {
  SetCounterStartValue();
  // A reference, so the zero test below sees any change made by immediate events. From 3, the
  // third call reaches 0 and completes; at 0, canGoOwer lets the trigger run again without going
  // lower.
  int& value = counter.currentCounterValue;
  if (!canInteract || (value == 0 && !counter.canGoOwer)) return;
  if (value > 0) {
    --value;
    Run(counter.OnCounterDecrese);
    if (value == 0) CompleteCounter();
  }
  RunValueTrigger();
}

void PzCounter::IncreseCounter() {
  SetCounterStartValue();
  if (!canInteract) return;
  // At the cap the value and the increase events stay out, but the trigger for that value still
  // runs again.
  if (counter.canGoOwer || counter.currentCounterValue < counter.startingCounterValue) {
    ++counter.currentCounterValue;
    Run(counter.OnCounterIncrese);
  }
  RunValueTrigger();
}

void PzCounter::SetCounterToSpecificValue(int value) {
  counter.currentCounterValue = value;
  RunValueTrigger();
}

void PzCounter::CompleteCounter() {
  BlockInput(counter.blockClickOnCounterComplete);
  Run(counter.OnCounterComplete);
  const auto minigame = node->Get<MinigameObject>();
  if (!minigame) return;
  Log("PZ: Finished counter on {}", node->name);
  if (onCounterFinishMG) MinigameController::instance->SetEndFinish(minigame);
}

void PzCounter::FinishMinigame(bool includeEvents) {
  if (!node->Get<MinigameObject>() || !MinigameController::instance->IsMiniGameActive()) return;
  if (includeEvents) Run(counter.OnCounterComplete);
  MinigameController::instance->Finish();
}

void PzCounter::RunValueTrigger() {
  // The first trigger with this value wins; later ones with the same value are not reached.
  for (const CounterValueTrigger& trigger : counter.OnSpecificValue) {
    if (trigger.value != counter.currentCounterValue) continue;
    BlockInput(trigger.disableInputForTime);
    return Run(trigger.eventToInvoke);
  }
}

void PzCounter::Run(List<EventToInvoke> events) {
  for (const EventToInvoke& event : events) {
    if (event.delayTime == 0) {
      event.Fire();
    } else {
      Start(FireWhenDue(event));
    }
  }
}

}  // namespace game::level
