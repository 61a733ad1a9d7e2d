/*
 * Matches an interaction to a condition by its kind and exact names, and turns a match into a
 * countdown, a completion or an undo. Completing and undoing raise the same reaction, told apart
 * by the completion type.
 */
#include "game/level/tasks/task_condition.h"

#include "game/level/reactions/reaction_controller.h"

namespace game::level {

void TaskCondition::Describe(Type<TaskCondition>& type) {
  type.Fields(FIELD(completed), FIELD(conditionEvent), FIELD(interactableNames), FIELD(reactionID),
              FIELD(amount), FIELD(canBeUnfinished), FIELD(showPointerHint),
              FIELD(cameraZoomOnHint), FIELD(forceZoom), FIELD(repeatHint))
      .Expects([](const TaskCondition& self, Expectations& expect) {
        expect.Offers(kReactionIds, self.reactionID);
      });
}

bool TaskCondition::CheckCondition(const Interaction& interaction) const {
  const auto names = [this](int index, const std::string& name) {
    // A condition with a single name cannot match an interaction that has a target, as index 1 is
    // missing.
    return interactableNames.HasIndex(index) && interactableNames[index] == name;
  };
  return interaction.kind == conditionEvent && names(0, interaction.name) &&
         (!interaction.target || names(1, *interaction.target));
}

bool TaskCondition::CheckAndExecuteCondition(const Interaction& interaction) {
  if (!CheckCondition(interaction)) return false;
  // With an amount of 3, two matches are taken without completing anything and the third completes
  // the condition.
  if (--amount <= 0) ExecuteNormalActions();
  return true;
}

bool TaskCondition::CheckAndUndoneCondition(const Interaction& interaction) {
  if (!CheckCondition(interaction)) return false;
  ExecuteUndoneActions();
  return true;
}

void TaskCondition::ExecuteNormalActions() {
  completed = true;
  RaiseReaction(reactionID);
}

void TaskCondition::ExecuteUndoneActions() {
  completed = false;
  // One match is enough to redo an undone condition, whatever amount was authored.
  amount = 1;
  RaiseReaction(reactionID, CompletionType::Undone);
}

}  // namespace game::level
