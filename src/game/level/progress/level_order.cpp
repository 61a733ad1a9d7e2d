// Entering, finishing and leaving levels. The play list is in level_order_list.cpp.
#include "game/level/progress/level_order.h"

#include "engine/ui/label.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/progress/level_manager.h"
#include "game/services/download/asset_management_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/tutorial/tutorial_controller.h"
#include "game/shell/visual/blur_renderer.h"

namespace game::level {
namespace {

using services::AssetManagementController;
using shell::DialogIDs;
using shell::UIManager;

// Called just before SpawnLevel, so that the exchange of rooms happens behind the blur.
void BlurThroughNextLoad() {
  if (const auto blur = shell::BlurRenderer::instance) blur->ShowBlurAndDisableNextHideBlur();
}

}  // namespace

void LevelOrder::Describe(Type<LevelOrder>& type) {
  type.Fields(FIELD(levelManager), FIELD(defaultLevels), FIELD(activeLevelIndex),
              FIELD(startedLevelIndex), FIELD(unlockAllLevels), FIELD(levelText))
      .Expects([](const LevelOrder& self, Expectations& expect) {
        // The play list is indexed by activeLevelIndex throughout, which needs at least one level.
        if (self.defaultLevels.empty()) expect.Mistake(kNoRooms);
        for (const char* id : {kFinishLevel, kLevelSkipped}) expect.Uses(kReactionIds, id);
      })
      .Operations(OPERATION(ActiveLevelStarted), OPERATION(SpawnLevelByIndex),
                  OPERATION(RestartLevel), OPERATION(LevelCompletedDialogClosed),
                  OPERATION(ExitNotFinishedLevel), OPERATION(LoadLevelFromScene),
                  OPERATION(SetLevelsActive), OPERATION(ResetProgress),
                  OPERATION(FetchLevelOrderCompleted), OPERATION(FetchLevelOrderFailed),
                  OPERATION(UnLockAllLevels), OPERATION(UnLockAllLevelsFromAS),
                  OPERATION(LockAllLevelsAfterFirst), OPERATION(SetLevelsActiveFrom35Level),
                  OPERATION_AS("SteamAfterLoad", [](LevelOrder&) {}));
}

void LevelOrder::OnStart() {
  ReactionController::instance->hint.Add(this, &LevelOrder::LevelFinishedReaction);
  SortLevelsByOrder(true);
}

// Enters the active level, loading it only if it is not already in place. After a replay,
// LevelCompletedDialogClosed has usually loaded it, and then just the flag and the index change.
void LevelOrder::ActiveLevelStarted() {
  StartCheckAllLevelsDownloadState();
  const auto downloads = AssetManagementController::instance;
  // Leaves before any index or flag changes, so the order still describes the level that is
  // loaded.
  if (downloads && downloads->DidHitTheWall()) return downloads->LevelsLoaded(false);

  const Ref<SingleLevel> loaded = levelManager->singleLevel;
  // With level 3 loaded and started and level 5 active, both comparisons differ and level 5 is
  // loaded. If startedLevelIndex is already 5, this is false and IsActiveLevelReady decides.
  const bool comesFromElsewhere =
      loaded && loaded->levelIndex != activeLevelIndex && startedLevelIndex != activeLevelIndex;
  if (comesFromElsewhere || !IsActiveLevelReady()) {
    finalLevels[activeLevelIndex]->levelIndex = activeLevelIndex;
    BlurThroughNextLoad();
    SpawnLevel(activeLevelIndex);
  }
  isActiveLevelPlaying = true;
  startedLevelIndex = activeLevelIndex;
  Log("<color=cyan>ACTIVE LEVEL STARTED 1 startedLevelIndex : {} activelevelIndex : {}</color>",
      startedLevelIndex, activeLevelIndex);
}

void LevelOrder::SpawnLevelByIndex(int index, bool forceLoad) {
  const Ref<SingleLevel> level = finalLevels[index];
  startedLevelIndex = index;
  isActiveLevelPlaying = index == activeLevelIndex;
  // The indexes are updated before this return, so they are right even when the loaded level is
  // kept.
  if (isActiveLevelPlaying && !forceLoad && IsActiveLevelReady()) return;
  level->levelIndex = index;
  SpawnLevel(index);
}

// Also true while the level is still loading, since Load sets singleLevel at the start. That keeps
// a load under way from being started afresh.
bool LevelOrder::IsActiveLevelReady() const {
  return !loadedLevelIsOver && levelManager->singleLevel == finalLevels[activeLevelIndex];
}

bool LevelOrder::IsLevelInProgress() const {
  // Load clears loadedLevelIsOver before any content arrives, so the loading test is needed too.
  return !loadedLevelIsOver && !levelManager->IsLoading();
}

void LevelOrder::RestartLevel() {
  StopPlaying();
  // Forced, because an active level that is already loaded would otherwise be kept with its
  // progress. The started index makes a replay restart the replayed level.
  SpawnLevelByIndex(startedLevelIndex, true);
}

void LevelOrder::ExitNotFinishedLevel() {
  StopPlaying();
  CameraMoveController::instance->ReturnToDefault();
  // An unfinished active level stays loaded as it was left. Leaving a replay brings the active
  // level back, while startedLevelIndex keeps naming the replayed one until a level is entered
  // again.
  if (isActiveLevelPlaying) return;
  BlurThroughNextLoad();
  SpawnLevel(activeLevelIndex);
}

void LevelOrder::StopPlaying() {
  InputManager::instance->ForceRelease();
  AssetBar::instance->Deselect(false);
  // Lets LevelManager welcome the player again at the next start.
  levelManager->levelFinalyStartedCallOncePerLevel = true;
}

void LevelOrder::LevelFinishedReaction(const std::string& reactionId,
                                       CompletionType completionType) {
  const bool finished = reactionId == kFinishLevel;
  if (completionType != CompletionType::Normal) return;
  if (!finished && reactionId != kLevelSkipped) return;
  // A collection may raise its id twice, and a delayed event may outlive its level.
  if (!IsLevelInProgress()) return;
  // Set before the signal and the calls below, so that a finish or skip raised by one of them is
  // stopped by the check above.
  loadedLevelIsOver = true;

  StopPlaying();
  LevelManager::levelFinished();
  SingleLevel& level = *finalLevels[startedLevelIndex];
  finished ? level.LevelCompleted() : level.LevelSkipped();
  UIManager::instance->SwitchDialog(DialogIDs::GamePlayMenu, DialogIDs::LevelDone);
  const auto tutorial = shell::TutorialController::instance;
  if (finished && tutorial) tutorial->LevelFinished();
  // Runs for a skipped level as well, so skipping also opens the next one.
  UnlockNextLevel();
}

// Finishing active level 4 opens 5 and makes it active, while startedLevelIndex stays 4. Replaying
// level 2 with 5 active touches level 3 only if it was not passed, and 5 stays active.
void LevelOrder::UnlockNextLevel() {
  const int ended = isActiveLevelPlaying ? activeLevelIndex : startedLevelIndex;
  if (!IsLast(ended)) {
    finalLevels[ended + 1]->SetLevelActiveIfNotPassed();
    if (isActiveLevelPlaying) ++activeLevelIndex;
  } else if (isActiveLevelPlaying) {
    Log("all levels finished what now?");
    allLevelsFinished = true;
  }
}

void LevelOrder::LevelCompletedDialogClosed() {
  // A second call, as from a double tap on Continue, would jump the level that the first loaded.
  if (!loadedLevelIsOver) return;
  if (const auto downloads = AssetManagementController::instance) {
    downloads->LevelFinishedReaction();
  }
  UIManager& hub = *UIManager::instance;
  hub.closeDialog(DialogIDs::LevelDone);
  CameraMoveController::instance->ReturnToDefault();
  // UnlockNextLevel has normally moved the active index on, so the two differ here. They are equal
  // after the last level, where nothing is loaded and the final dialog opens, or when the level
  // was played without isActiveLevelPlaying set, in which case the index moves on now.
  if (activeLevelIndex == startedLevelIndex) {
    if (IsLast(startedLevelIndex)) {
      return hub.SwitchDialog(DialogIDs::GamePlayMenu, DialogIDs::AllLevelsCompletedDialog);
    }
    ++activeLevelIndex;
  }
  startedLevelIndex = activeLevelIndex;
  // Loading clears loadedLevelIsOver, which is what makes a second call return at the top.
  SpawnLevel(activeLevelIndex);
  shell::SoundManager::playMusicForLevel_OnLoad = true;
  // Still true if the active level was just played, so play goes straight on. After a replay the
  // player returns to the level chooser, with the active level loading behind it.
  if (isActiveLevelPlaying) {
    hub.showDialog(DialogIDs::GamePlayMenu);
  } else {
    hub.SwitchDialog(DialogIDs::GamePlayMenu, DialogIDs::ChooseLevel);
  }
}

// Reloads the level already set on the manager, without changing either index or the label.
void LevelOrder::LoadLevelFromScene() {
  if (levelManager->singleLevel) Load(levelManager->singleLevel);
}

// Leaves both indexes to the caller. The label counts from 1, so index 0 reads "Level 1".
void LevelOrder::SpawnLevel(int index) {
  Load(finalLevels[index]);
  if (levelText) levelText->SetText(fmt::format("Level {}", index + 1));
}

void LevelOrder::Load(Ref<SingleLevel> level) {
  if (levelManager->singleLevel) levelManager->DestroyCurrent();
  CameraMoveController::instance->ReturnToDefault();
  loadedLevelIsOver = false;
  // LoadLevel reads singleLevel, so it is set first; the old content is removed before that.
  levelManager->singleLevel = level;
  levelManager->LoadLevel();
}

void LevelOrder::LevelLoaded() {
  // The first loaded level starts the check, and later loads do not repeat it. ActiveLevelStarted
  // starts one regardless of this flag.
  if (!std::exchange(downloadsChecked, true)) StartCheckAllLevelsDownloadState();
}

void LevelOrder::StartCheckAllLevelsDownloadState() {
  // Stopping the previous pass keeps two from running at once, and a stopped pass never reports
  // LevelsLoaded.
  downloadCheck.Stop();
  if (AssetManagementController::instance) downloadCheck = Start(CheckAllLevelsDownloadState());
}

Routine LevelOrder::CheckAllLevelsDownloadState() {
  const auto downloads = AssetManagementController::instance;
  const LevelsReordable levels = defaultLevels;  // a remote order may re-sort them meanwhile
  for (const Ref<SingleLevel>& level : levels) {
    co_await downloads->CheckLevelDownloadState(level, MergeMode::Union);
  }
  downloads->LevelsLoaded(true);
}

bool LevelOrder::IsWallHit() const {
  int locked = 0, present = 0;
  for (const Ref<SingleLevel>& level : finalLevels) {
    if (level->levelState != LevelState::Locked) continue;
    ++locked;
    present += level->downloadState == DownloadState::Downloaded ||
               level->downloadState == DownloadState::InBuild;
  }
  if (locked == 0) Log("no more locked levels");
  // With 5 locked levels and 1 on the device, 1 <= 1 and 1 < 5 give true; with 2 on the device it
  // is false. If every locked level is present, or none is locked, the second test fails, as there
  // is nothing left to download.
  return present <= 1 && present < locked;
}

}  // namespace game::level
