#pragma once

#include "game/level/tasks/task_condition.h"

namespace game::level {

// One step of a room, done when all of its conditions are, or any.
struct SingleTask {
  static void Describe(Type<SingleTask>& type);

  bool AreAllConditionFinished() const;
  // Brings `isCompleted` up to date, and raises the reaction when it turns true.
  void CheckConditions();

  std::string taskName = "Task Name";
  std::string zoomZone;  // the close-up in which it is done; empty or "default" for the room
  std::string reactionID;
  bool foldTask = false;
  bool isCompleted = false;
  bool conditionLinkIsAnd = true;
  List<TaskCondition> conditions{TaskCondition()};
};

}  // namespace game::level
