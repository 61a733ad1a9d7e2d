/*
 * Leads through the level's tasks by finding the first unfinished condition and watching it until
 * it is met. ShowHint gathers the current hint group and descends from collection to task to
 * condition; a step that finds nothing left calls the one above it to pick the next. OnFrame waits
 * for the condition, updates the finished flags and resumes at FollowCondition. When no collection
 * is in play, the group index moves on and following stops until the next ShowHint.
 */
#include "game/economy/hints/hint_controller.h"

#include "game/level/progress/level_manager.h"

namespace game::economy {
namespace {

using namespace level;

// The loader's level: content starts before the level controller is handed it.
const List<Ref<TaskCollection>>& Collections() {
  return LevelManager::instance->singleLevel->Steps();
}

// The result points into the list itself. currentTask and currentCondition are kept between
// frames, so the lists they come from must not be resized meanwhile.
template <class T, class Test>
T* FirstOf(List<T>& items, Test test) {
  const auto found = std::find_if(items.begin(), items.end(), test);
  return found == items.end() ? nullptr : &*found;
}

void LogHintKind(ConditionEvent kind) {
  switch (kind) {
    case ConditionEvent::DroppedOn:
      return Log("HINT ShowDropHint");
    case ConditionEvent::StayInTime:
      return Log("HINT ShowStayInTimeHint");
    case ConditionEvent::StayOnMove:
      return Log("HINT ShowStayOnMoveHint");
    case ConditionEvent::Clicked:
    case ConditionEvent::Collected:
    case ConditionEvent::Selected:
    case ConditionEvent::Deselected:
      return Log("HINT ShowClickHint");
    default:
      return;
  }
}

}  // namespace

void HintController::Describe(Type<HintController>& type) {
  type.Fields(FIELD(currentTaskGroupIndex), FIELD(currentTaskGroupNames))
      .Operations(OPERATION(ShowHint), OPERATION(SetHintGroupDone));
}

void HintController::OnStart() {
  for (const Ref<TaskCollection>& collection : Collections()) {
    lastTaskGropIndex = std::max(lastTaskGropIndex, collection->hintGroup);
  }
}

void HintController::SetHintGroupDone(int group) {
  // Never steps back: with 4 current, 2 changes nothing, while 6 makes group 6 current.
  currentTaskGroupIndex = std::max(currentTaskGroupIndex, group);
  Log("HINT SetHintGroupDone:{}", group);
}

void HintController::ShowHint() {
  Log("HINT ShowHint");
  if (currentTaskGroupIndex > lastTaskGropIndex)
    return Log("HINT <color=blue>AllTasksDone</color>");
  BuildGroup();
  if (currentTaskGroup.empty())
    return LogError("No HintGroup with index {}", currentTaskGroupIndex);
  FollowCollection();
}

void HintController::BuildGroup() {
  Log("HINT GetTaskGroupWithIndex {}", currentTaskGroupIndex);
  currentTaskGroup.clear();
  for (const Ref<TaskCollection>& collection : Collections()) {
    if (collection->hintGroup != currentTaskGroupIndex) continue;
    // Unfinished collections from other groups go in front of the one that needs them, since
    // FollowCollection takes the first in play. If Gate needs an unfinished Key from another
    // group, the names read Key-->Gate. Only direct needs are looked at.
    for (const Ref<TaskCollection>& needed : collection->dependentTasks) {
      if (needed->hintGroup != currentTaskGroupIndex && !needed->isFinished)
        currentTaskGroup.Add(needed);
    }
    currentTaskGroup.Add(collection);
  }
  List<std::string> names;
  for (const Ref<TaskCollection>& each : currentTaskGroup) names.Add(each->taskCollectionName);
  currentTaskGroupNames = Join(names, "-->");
}

void HintController::FollowCollection() {
  Log("HINT GetFirstUncompletedTaskCollection");
  const auto* next = FirstOf(currentTaskGroup, [](const auto& each) { return each->IsInPlay(); });
  Log("HINT vracam {}", next ? (*next)->taskCollectionName : "null");
  // These methods call each other, so following the same collection again could go round without
  // end. FollowTask has a like guard.
  if (next && *next == currentTaskCollection) return LogError("UZEO ISTI TASK COLLECTION");
  currentTaskCollection = next ? *next : nullptr;
  if (next) return FollowTask();
  Log("<color=red>CurrentTaskCollection null</color>");
  ++currentTaskGroupIndex;
  Log("HINT <color=green>HintFinished</color>");
}

void HintController::FollowTask() {
  Log("HINT GetFirstUncompletedTask");
  SingleTask* next = FirstOf(currentTaskCollection->tasks, [this](const SingleTask& task) {
    // A finished collection offers no task, whatever the tasks' own flags say, which sends the
    // search back up.
    return !currentTaskCollection->isFinished && !task.isCompleted;
  });
  Log("HINT vracam {}", next ? next->taskName : "null");
  if (next && next == currentTask) return LogError("UZEO ISTI TASK");
  currentTask = next;
  if (next) return FollowCondition();
  Log("<color=red>CurrentTask null</color>");
  FollowCollection();
}

void HintController::FollowCondition() {
  Log("HINT GetFirstUncompletedCondition");
  Log("HINT {} conditionLinkIs {}", currentTask->taskName,
      currentTask->conditionLinkIsAnd ? "AND" : "OR");
  // The task is judged as a whole first: once it counts as met, conditions still open are passed
  // over.
  const bool isMet = currentTask->AreAllConditionFinished();
  const TaskCondition* next = FirstOf(currentTask->conditions, [&](const TaskCondition& each) {
    return !isMet && !each.completed;
  });
  if (next && next == currentCondition) return LogError("UZEO ISTI CONDITION");
  currentCondition = next;
  lisenConditionCompleted = next != nullptr;
  if (next) return LogHintKind(next->conditionEvent);
  Log("<color=red>CurrentCondition null</color>");
  FollowTask();
}

void HintController::OnFrame() {
  // FollowCondition raises the flag only along with a condition, so testing it first guards the
  // dereference.
  if (!lisenConditionCompleted || !currentCondition->completed) return;
  lisenConditionCompleted = false;
  Log("HINT Condition completed");
  // Has to come before FollowCondition: the search in FollowTask reads isCompleted, and with a
  // stale flag it would pick the same task and stop.
  RefreshComleted();
  FollowCondition();
}

void HintController::RefreshComleted() {
  if (!currentTask || !currentTaskCollection) return;
  currentTask->isCompleted = currentTask->AreAllConditionFinished();
  if (currentTaskCollection->AreTasksCompleted()) {
    currentTaskCollection->FinishTask(currentTaskCollection);
  } else {
    currentTaskCollection->isFinished = false;
  }
}

}  // namespace game::economy
