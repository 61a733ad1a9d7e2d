#pragma once

#include "game/level/tasks/task_collection.h"

namespace game::level {
class SingleLevel;
}

namespace game::economy {

// Chooses the next hint and charges for it, and carries out the two skips. One paid hint unlocks
// a whole hint group, whose steps are then shown for free, each as the one before is done.
class HintManager : public Component {
 public:
  static void Describe(Type<HintManager>& type);

  void Setup();

  void HintButtonClicked();
  void TutorialHintButtonClicked();
  // These three never leave the unlocked group.
  void TasksChanged() { FindNextCondition(false, false); }
  void RepeatHint() { FindNextCondition(false, false); }
  void FindNextConditionFromBlockedHint() { FindNextCondition(false, false); }
  void FindNextCondition(bool checkForNewGroup, bool tutorialActive);

  void ShowHintForZoomZone(const std::string& zoomZone);
  void ShowStandardHintForCondition(const level::TaskCondition& condition);
  // Moves the camera to the zone's opener or, without a zone, to the last of the names.
  void CheckIfVisible(const List<std::string>& interactableNames, const std::string& zoomZone,
                      bool isDrag, bool forceZoom);
  std::string GetActiveZone() const;

  bool IsMiniGameNext() const;
  bool IsFinishLevelNext() const;
  bool HasUnfinishedTasksInActiveGroup() const;

  void SkipButtonClicked();
  void SkipMiniGameClicked();

  // For the rest of the level.
  void StopShowingHints();
  // While a finger is down.
  void StopAndHoldHint();
  void AllowHint();
  bool IsHintEnabled() const { return hintEnabled; }

  static inline Ref<HintManager> instance;
  static inline PerWorld<bool> disableHint{false};

  Ref<level::SingleLevel> currentLevel;
  int activeHintGroup = -1;  // -1: none is unlocked
  bool hintEnabled = true;
  std::string moveCameraString;

  // A condition that is still open, and where it belongs.
  struct Step {
    const level::TaskCollection* collection;
    const level::SingleTask* task;
    const level::TaskCondition* condition;
  };
  // In the order of the search: the first is the one that the next hint is about.
  List<Step> OpenSteps() const;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void ShowStep(const Step& step, bool isNewGroup);
  Routine KeepHandStopped();
};

}  // namespace game::economy
