/*
 * Starts one routine for each event, so that their delays run side by side rather than one after
 * another.
 */
#include "game/puzzles/code/order_puzzle.h"

namespace game::kit {

namespace {

// The event is taken by value because the routine may outlive the list it came from.
Routine CallsAfterDelay(PzEvent event) {
  if (event.delayTime > 0) co_await Seconds(event.delayTime);
  event.eventToInvoke();
}

}  // namespace

void OrderPuzzle::PlayCalls(const List<PzEvent>& events) {
  for (const PzEvent& event : events) Start(CallsAfterDelay(event));
}

}  // namespace game::kit
