/*
 * Derives a step's completion from its conditions and reports only the change from open to done.
 * Repeated checks of a done step raise nothing, while a step whose condition was undone reopens
 * silently and reacts again when it is next completed.
 */
#include "game/level/tasks/single_task.h"

#include "game/economy/hints/hint_manager.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::level {

void SingleTask::Describe(Type<SingleTask>& type) {
  type.Fields(FIELD(taskName), FIELD(zoomZone), FIELD(reactionID), FIELD(foldTask),
              FIELD(isCompleted), FIELD(conditionLinkIsAnd), FIELD(conditions))
      .Expects([](const SingleTask& self, Expectations& expect) {
        expect.Offers(kReactionIds, self.reactionID);
      });
}

bool SingleTask::AreAllConditionFinished() const {
  const auto isMet = [](const TaskCondition& condition) { return condition.completed; };
  return conditionLinkIsAnd ? conditions.All(isMet) : conditions.Any(isMet);
}

void SingleTask::CheckConditions() {
  // Set first, since a listener may cause another refresh.
  const bool wasCompleted = std::exchange(isCompleted, AreAllConditionFinished());
  if (wasCompleted || !isCompleted) return;
  // Where there is no controller to raise a reaction, the hints are told directly that the tasks
  // have changed.
  if (ReactionController::instance) {
    RaiseReaction(reactionID);
  } else if (economy::HintManager::instance) {
    economy::HintManager::instance->TasksChanged();
  }
}

}  // namespace game::level
