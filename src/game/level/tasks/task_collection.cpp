/*
 * Moves a collection between waiting, in play and finished. CheckTasks works the state out afresh
 * from the tasks and the dependencies, so it can be called repeatedly. Finishing raises the
 * reaction and also finishes the auto entries, each of which records in supersededBy who ended it;
 * that record keeps CheckTasks from reopening it although its tasks are not done.
 */
#include "game/level/tasks/task_collection.h"

#include "game/economy/hints/hint_hand_controller.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::level {
namespace {

bool IsFinished(const Ref<TaskCollection>& collection) { return collection->isFinished; }

}  // namespace

void AutoFinishTasks::Describe(Type<AutoFinishTasks>& type) {
  type.Fields(FIELD(autoFinishTask), FIELD(stayActive)).Shorthand("autoFinishTask");
}

void TaskCollection::Describe(Type<TaskCollection>& type) {
  type.Fields(FIELD(taskCollectionName), FIELD(reactionID), FIELD(tasks), FIELD(isActive),
              FIELD(isFinished), FIELD(nonFlowConditions), FIELD(taskDependencyIsAnd),
              FIELD(dependentTasks), FIELD(autoFinishTasks), FIELD(hintGroup), FIELD(skipHint),
              FIELD(cameraZoomOnHint))
      .Expects([](const TaskCollection& self, Expectations& expect) {
        expect.Offers(kReactionIds, self.reactionID);
      })
      .Operations(OPERATION(FinishTask), OPERATION(FinishAutoTasks), OPERATION(FinishTaskForce),
                  OPERATION(SkipHintForce), OPERATION(DeleteCollection), OPERATION(SaveData),
                  OPERATION(LoadData));
}

void TaskCollection::OnLoaded() {
  if (taskCollectionName.empty()) taskCollectionName = AssetName();
  for (SingleTask& task : tasks) {
    if (task.zoomZone.empty()) task.zoomZone = kNoZoomZone;
  }
  // Kept before play counts the amounts down, so that ResetProgress can restore them: an amount of
  // 3 that has dropped to 1 goes back to 3.
  for (TaskCondition* condition : AllConditions()) condition->authoredAmount = condition->amount;
}

bool TaskCollection::AreTasksCompleted() const {
  return tasks.All([](const SingleTask& task) { return task.isCompleted; });
}

bool TaskCollection::AreDependantTasksFinished() const {
  return taskDependencyIsAnd ? dependentTasks.All(IsFinished) : dependentTasks.Any(IsFinished);
}

List<TaskCondition*> TaskCollection::AllConditions() {
  List<TaskCondition*> all;
  // The pointers lead into this collection's own lists, so they are for use at once and must not
  // be kept across a change to those lists.
  for (SingleTask& task : tasks) {
    for (TaskCondition& condition : task.conditions) all.Add(&condition);
  }
  for (TaskCondition& condition : nonFlowConditions) all.Add(&condition);
  return all;
}

void TaskCollection::CheckTasks() {
  if (tasks.empty()) {
    // A collection without tasks joins its dependencies.
    if (!AreDependantTasksFinished()) return;
    FinishAutoTasks();
    FinishTask(this);
  } else if (AreTasksCompleted()) {
    FinishTask(this);
    FinishAutoTasks();
    isActive = false;
  } else if (!IsEnded()) {
    // An undone condition brings a finished collection here and reopens it. If the collection that
    // superseded this one is itself reopened, IsEnded turns false and this one can come back too.
    isFinished = false;
    isActive = AreDependantTasksFinished();
  }
}

bool TaskCollection::IsEnded() const { return supersededBy.Any(IsFinished); }

void TaskCollection::FinishTask(Ref<TaskCollection> taskCollection) {
  // CheckTasks calls this on each check of a completed collection; the old flag lets only the
  // first call raise the reaction.
  if (std::exchange(taskCollection->isFinished, true)) return;
  RaiseReaction(reactionID);
  if (const auto hand = economy::HintHandController::instance) hand->ResetHintRepeatCounter();
}

void TaskCollection::FinishAutoTasks() {
  for (const auto& [entry, stayActive] : autoFinishTasks) {
    if (!entry) continue;
    if (stayActive) {
      entry->skipHint = true;
      continue;
    }
    // This runs again on later checks while the collection stays completed, so without the test
    // the list would keep growing.
    if (!entry->supersededBy.Contains(this)) entry->supersededBy.Add(this);
    FinishTask(entry);
    entry->isActive = false;
    entry->ClearTasks();
  }
}

void TaskCollection::FinishTaskForce(Ref<TaskCollection> tc) {
  if (std::exchange(tc->isFinished, true)) return;
  isActive = false;
  RaiseReaction(reactionID);
}

void TaskCollection::ResetProgress() {
  isFinished = false;
  supersededBy.clear();
  ClearTasks();
  // ClearTasks leaves the amounts and the non-flow conditions alone, so this loop has to reach
  // both.
  for (TaskCondition* condition : AllConditions()) {
    condition->completed = false;
    condition->amount = condition->authoredAmount;
  }
}

void TaskCollection::ClearTasks() {
  for (SingleTask& task : tasks) {
    task.isCompleted = false;
    for (TaskCondition& condition : task.conditions) condition.completed = false;
  }
}

}  // namespace game::level
