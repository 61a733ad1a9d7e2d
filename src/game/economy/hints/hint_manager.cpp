/*
 * Finds the level's first open condition and directs the hand, the camera and the hint spending
 * from it. Buttons and automatic repeats share FindNextCondition; only a search that allows a new
 * group can change the active one, and outside the tutorial that change spends a hint. ShowStep
 * then either leads to the task's zoom zone or demonstrates the condition. Progress is read from
 * the level at each search, so between calls only the active group has to be remembered.
 */
#include "game/economy/hints/hint_manager.h"

#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/progress/level_order.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::economy {
namespace {

using namespace level;

// Shared by OpenSteps and IsFinishLevelNext, so both pass over the same collections.
bool IsEligible(const TaskCollection& collection) {
  return collection.IsInPlay() && !collection.skipHint;
}

// The hand's OnCreate must have run before this is used.
HintHandController& Hand() { return *HintHandController::instance; }

}  // namespace

void HintManager::Describe(Type<HintManager>& type) {
  type.Fields(FIELD(currentLevel), FIELD(activeHintGroup), FIELD(hintEnabled))
      .Operations(OPERATION(HintButtonClicked), OPERATION(TutorialHintButtonClicked),
                  OPERATION(TasksChanged), OPERATION(RepeatHint), OPERATION(ShowHintForZoomZone),
                  OPERATION(SkipButtonClicked), OPERATION(SkipMiniGameClicked),
                  OPERATION(StopShowingHints), OPERATION(StopAndHoldHint), OPERATION(AllowHint))
      .Expects([](const HintManager&, Expectations& expect) {
        for (const char* id : {kLevelSkipped, kMiniGameSkipped}) expect.Offers(kReactionIds, id);
      });
}

void HintManager::OnStart() { currentLevel = SingleLevelController::instance->level; }

void HintManager::Setup() {
  disableHint = false;
  activeHintGroup = -1;
  currentLevel = SingleLevelController::instance->level;
  Log("<color=white>HH - HINMANAGER SETUP {}</color>", BoolText(disableHint));
}

void HintManager::HintButtonClicked() {
  Hand().RemoveMask();
  FindNextCondition(true, false);
}

void HintManager::TutorialHintButtonClicked() {
  Hand().RemoveMask();
  FindNextCondition(true, true);
}

// The steps point into the level's own data, so use them at once and do not keep them. An
// uncompleted task whose conditions are all done adds nothing.
List<HintManager::Step> HintManager::OpenSteps() const {
  List<Step> steps;
  if (!currentLevel) return steps;
  for (const Ref<TaskCollection>& collection : currentLevel->Steps()) {
    for (const SingleTask& task : collection->tasks) {
      if (!IsEligible(*collection) || task.isCompleted) continue;
      for (const TaskCondition& condition : task.conditions) {
        if (!condition.completed) steps.Add({collection.Get(), &task, &condition});
      }
    }
  }
  return steps;
}

void HintManager::FindNextCondition(bool checkForNewGroup, bool tutorialActive) {
  const List<Step> steps = OpenSteps();
  // With nothing left to hint at, a button press costs nothing.
  if (steps.empty()) return;
  const Step& next = steps.front();
  const bool isNewGroup = next.collection->hintGroup != activeHintGroup;
  if (isNewGroup && !checkForNewGroup) {
    return Log(
        "ovo znaci da je dosao do kraja trenutne hint grupe i da treba da potrosi novi hint da bi "
        "isao dalje");
  }
  // Example: group 2 is active and the next step is in group 3. A button makes 3 active and spends
  // one hint, and further presses within 3 are free; TasksChanged would have stopped above.
  activeHintGroup = next.collection->hintGroup;
  ShowStep(next, isNewGroup);
  if (isNewGroup && !tutorialActive) EconomyManager::instance->SpendHint();
}

void HintManager::ShowStep(const Step& step, bool isNewGroup) {
  const std::string& zone = step.task->zoomZone;
  const std::string activeZone = GetActiveZone();
  // In the wrong zone only the way to the right one is shown. The condition itself has to wait for
  // a later search, made once the zones match.
  if (zone != activeZone) {
    ShowHintForZoomZone(zone);
    LogError("nije dobra zoom zona pokazi hint za {}{}", isNewGroup ? activeZone + " : " : "",
             zone);
    return;
  }
  Log("Prikazi condition: {}/{}/{}", step.collection->taskCollectionName, step.task->taskName,
      NameOf(step.condition->conditionEvent));
  ShowStandardHintForCondition(*step.condition);
}

void HintManager::ShowHintForZoomZone(const std::string& zoomZone) {
  ZoomZoneController::instance->GoToZoomZone(zoomZone);
  CheckIfVisible({}, zoomZone, false, false);
}

// The reaction comes first and completed is read after it, so a condition that the reaction
// completes gets no hand. The camera part runs with or without a hand.
void HintManager::ShowStandardHintForCondition(const TaskCondition& condition) {
  RaiseReaction(condition.reactionID, CompletionType::BeforeHint);
  if (condition.showPointerHint && !condition.completed) {
    Hand().ShowHint(condition.conditionEvent, condition.interactableNames);
  }
  if (condition.cameraZoomOnHint) {
    const bool isDrag = condition.conditionEvent == ConditionEvent::DroppedOn;
    CheckIfVisible(condition.interactableNames, "", isDrag, condition.forceZoom);
  } else {
    CameraMoveController::instance->ResetCameraPostionAndZoomWithEvent();
  }
}

// Needs a zone or at least one name. While a zone is open the camera is left where it is.
void HintManager::CheckIfVisible(const List<std::string>& interactableNames,
                                 const std::string& zoomZone, bool isDrag, bool forceZoom) {
  const std::string activeZone = GetActiveZone();
  if (!activeZone.empty() && activeZone != kNoZoomZone) return;
  if (zoomZone.empty()) {
    // For a drop the names are the dragged item and then its target, so the camera goes to the
    // target.
    moveCameraString = interactableNames.back();
  } else if (Hand().canShowHintOnIt(zoomZone)) {
    moveCameraString = zoomZone;
  } else {
    moveCameraString = ZoomZoneController::instance->GetParentName(zoomZone);
  }
  const Vec3 position = Hand().FindInteractablePosition(moveCameraString);
  const bool zoomIn = forceZoom || Hand().isZoomable(moveCameraString, isDrag);
  CameraMoveController::instance->MoveCameraToPosition(position, zoomIn);
}

std::string HintManager::GetActiveZone() const {
  return ZoomZoneController::instance->GetOpenedZoomZoneId();
}

// Looks at exactly the next group number: with none unlocked (-1) that is group 0, and after group
// 3 a mini-game in group 5 is not seen.
bool HintManager::IsMiniGameNext() const {
  return OpenSteps().Any([this](const Step& step) {
    return step.condition->conditionEvent == ConditionEvent::CompleteMiniGame &&
           step.collection->hintGroup == activeHintGroup + 1;
  });
}

bool HintManager::IsFinishLevelNext() const {
  if (!currentLevel) return false;
  for (const Ref<TaskCollection>& collection : currentLevel->Steps()) {
    for (const SingleTask& task : collection->tasks) {
      if (!IsEligible(*collection) || task.isCompleted) continue;
      if (task.reactionID == kFinishLevel) return true;
      // The first task that has conditions settles the answer, by its first condition alone. Tasks
      // without conditions are passed over unless their own reaction finishes the level.
      if (!task.conditions.empty()) return task.conditions[0].reactionID == kFinishLevel;
    }
  }
  return false;
}

// Only the first open step counts: open steps of the active group that come after one of another
// group give false.
bool HintManager::HasUnfinishedTasksInActiveGroup() const {
  const List<Step> steps = OpenSteps();
  return !steps.empty() && steps.front().collection->hintGroup == activeHintGroup;
}

void HintManager::SkipButtonClicked() {
  if (!LevelOrder::instance->IsLevelInProgress()) return;
  RaiseReaction(kLevelSkipped);
  EconomyManager::instance->SpendSkip();
  EconomyManager::instance->SkipLevelUsed();
}

void HintManager::SkipMiniGameClicked() {
  const auto minigames = MinigameController::instance;
  // Read before the reaction and Skip, either of which may close the mini-game. Both run even when
  // none is open; only the report and the spending below depend on it.
  const bool hadMinigame = minigames && minigames->IsMiniGameOpened();
  RaiseReaction(kMiniGameSkipped);
  if (minigames) minigames->Skip();
  if (!hadMinigame) return;
  if (InputManager::instance && minigames->currentMinigame) {
    InputManager::instance->MiniGameSkipped(minigames->currentMinigame->GetInteractableName());
  }
  if (EconomyManager::instance && !shell::IsTutorialTeaching()) {
    EconomyManager::instance->SpendSkip();
    EconomyManager::instance->SkipMiniGameUsed();
  }
}

void HintManager::StopShowingHints() {
  // Set before the hand is stopped, so ShowHint refuses new hints from here on. Setup clears it.
  disableHint = true;
  Start(KeepHandStopped());
}

// Also stops what the last frames had already set in motion.
Routine HintManager::KeepHandStopped() {
  // Stops the hand three times: at once, after 0.1 s and after 0.2 s.
  Hand().StopHint();
  for (int repeat = 0; repeat < 2; ++repeat) {
    co_await Seconds(0.1f);
    Hand().StopHint();
  }
}

// This flag does not block FindNextCondition; it is the hand's own flag that keeps a new hint
// waiting during the hold.
void HintManager::StopAndHoldHint() {
  hintEnabled = false;
  Hand().StopAndHoldHint();
}

void HintManager::AllowHint() {
  hintEnabled = true;
  Hand().AllowHint();
}

}  // namespace game::economy
