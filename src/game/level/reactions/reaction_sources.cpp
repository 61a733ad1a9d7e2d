/*
 * Raises reactions from two sources: a component that does so on being enabled, and a timed loop
 * that goes through its sessions in turn.
 */
#include "game/level/reactions/reaction_sources.h"

#include "game/level/reactions/reaction_controller.h"

namespace game::level {

void CustomReaction::Describe(Type<CustomReaction>& type) {
  type.Fields(FIELD(reactionID)).Expects([](const CustomReaction& self, Expectations& expect) {
    expect.Offers(kReactionIds, self.reactionID);
  });
}

void CustomReaction::OnEnable() {
  if (!reactionID.empty()) ReactionController::instance->hint(reactionID, CompletionType::Normal);
}

void ReactionSimulator::ReactionSession::Describe(Type<ReactionSession>& type) {
  type.Fields(FIELD(reactionId), FIELD(minPause), FIELD(maxPause))
      .Expects([](const ReactionSession& self, Expectations& expect) {
        expect.Offers(kReactionIds, self.reactionId);
      });
}

void ReactionSimulator::Describe(Type<ReactionSimulator>& type) {
  type.Fields(FIELD(initialDelay), FIELD(sessions));
}

Routine ReactionSimulator::Simulate() {
  co_await Seconds(initialDelay);
  // The list is tested before each turn, so emptying it ends the loop and the modulo never divides
  // by zero. With 3 sessions, i = 4 picks 4 % 3 = 1.
  for (int i = 0; !sessions.empty(); ++i) {
    // A copy, so that the pause still has its bounds if the list changes meanwhile.
    const ReactionSession session = sessions[i % sessions.Count()];
    RaiseReaction(session.reactionId);
    co_await Seconds(Random().Float(session.minPause, session.maxPause));
  }
}

}  // namespace game::level
