/*
 * Lets the scene raise the door_open reaction by calling one operation.
 */
#include "game/level_puzzles/world_b/invoke_event.h"

#include "game/level_puzzles/keypads/tap_keypads.h"

namespace game::world_b {

void B_5_InvokeEvent::Describe(Type<B_5_InvokeEvent>& type) {
  type.Operations(OPERATION(InvokeEvent)).Expects([](const B_5_InvokeEvent&, Expectations& expect) {
    // Must stay the same name as the one InvokeEvent raises.
    expect.Offers(level::kReactionIds, "door_open");
  });
}

void B_5_InvokeEvent::InvokeEvent() {
  Log("okinut event");
  level::RaiseReaction("door_open");
}

}  // namespace game::world_b
