/*
 * Raises reactions and then makes the scene's calls; whoever calls Fire has to wait out delayTime,
 * which Fire does not read.
 */
#include "game/level/actions/event_to_invoke.h"

#include "game/level/reactions/reaction_controller.h"

namespace game::level {

void EventToInvoke::Describe(Type<EventToInvoke>& type) {
  type.Fields(FIELD(delayTime), FIELD(eventToTrigger), FIELD(reactionId))
      .Expects([](const EventToInvoke& self, Expectations& expect) {
        for (const std::string& id : self.reactionId) expect.Offers(kReactionIds, id);
      });
}

void EventToInvoke::Fire() const {
  // An empty list raises nothing, and the scene calls still follow.
  for (const std::string& id : reactionId) RaiseReaction(id);
  eventToTrigger();
}

}  // namespace game::level
