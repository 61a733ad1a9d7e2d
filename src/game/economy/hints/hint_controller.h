#pragma once

#include "game/level/tasks/task_collection.h"

namespace game::economy {

// A tool for room authors: follows the level's hint groups as they are played, and writes to the
// log which condition would be hinted at next. It shows nothing.
class HintController : public Component {
 public:
  static void Describe(Type<HintController>& type);

  void ShowHint();
  void SetHintGroupDone(int group);
  // Brings the followed task and its collection up to date with their conditions.
  void RefreshComleted();

 private:
  void OnStart() override;
  void OnFrame() override;

  void BuildGroup();
  // Each follows the first open one, or else asks the level above it for the next.
  void FollowCollection();
  void FollowTask();
  void FollowCondition();

  int lastTaskGropIndex = 0;
  int currentTaskGroupIndex = 0;
  std::string currentTaskGroupNames;
  List<Ref<level::TaskCollection>> currentTaskGroup;
  Ref<level::TaskCollection> currentTaskCollection;
  // Into the level's assets, which outlive its scene.
  level::SingleTask* currentTask = nullptr;
  const level::TaskCondition* currentCondition = nullptr;
  bool lisenConditionCompleted = false;
};

}  // namespace game::economy
