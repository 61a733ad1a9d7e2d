#pragma once

#include "game/level/tasks/single_task.h"

namespace game::level {

class TaskCollection;

// A collection that another one makes needless by finishing.
struct AutoFinishTasks {
  static void Describe(Type<AutoFinishTasks>& type);

  Ref<TaskCollection> autoFinishTask;
  bool stayActive = false;  // it stays playable, and is only hidden from hints
};

// Tasks that become playable together, once the collections that they depend on are finished.
class TaskCollection : public Asset {
 public:
  static void Describe(Type<TaskCollection>& type);

  bool IsInPlay() const { return isActive && !isFinished; }
  // Another collection has finished it as needless.
  bool IsEnded() const;
  bool AreTasksCompleted() const;
  bool AreDependantTasksFinished() const;
  // Those of the tasks, then the non-flow ones.
  List<TaskCondition*> AllConditions();

  // Finishes, reopens or activates this collection, as its tasks and dependencies now stand.
  void CheckTasks();
  // Raises this collection's reaction, whichever collection it finishes.
  void FinishTask(Ref<TaskCollection> taskCollection);
  void FinishAutoTasks();
  void FinishTaskForce(Ref<TaskCollection> tc);
  void SkipHintForce(Ref<TaskCollection> /*tc*/) { skipHint = true; }
  // Makes it unfinished, with every condition as it was authored.
  void ResetProgress();

  // Hooks for authors' tools. The game makes, deletes and stores no collections.
  static Ref<TaskCollection> CreateNew(const auto& /*world*/, const auto& /*level*/) { return {}; }
  static Ref<TaskCollection> CopyToNew(const auto& /*world*/, const auto& /*level*/,
                                       Ref<TaskCollection> /*tcFrom*/) {
    return {};
  }
  void DeleteCollection() {}
  void SaveData(std::string_view /*path*/) {}
  void LoadData(std::string_view /*path*/) {}

  std::string taskCollectionName;
  std::string reactionID;
  List<SingleTask> tasks;
  bool isActive = false;
  bool isFinished = false;
  List<TaskCondition> nonFlowConditions;  // their reactions play, but they complete no task
  bool taskDependencyIsAnd = true;
  List<Ref<TaskCollection>> dependentTasks;
  List<AutoFinishTasks> autoFinishTasks;
  int hintGroup = 0;  // one paid hint unlocks a whole group
  bool skipHint = false;
  bool cameraZoomOnHint = true;

 private:
  void OnLoaded() override;
  void ClearTasks();

  List<Ref<TaskCollection>> supersededBy;  // those that have finished this one as an auto entry
};

}  // namespace game::level
