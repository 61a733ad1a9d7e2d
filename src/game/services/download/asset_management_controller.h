#pragma once

#include "engine/content/delivery.h"
#include "game/prelude.h"

namespace game::level {
class SingleLevel;
}

namespace game::services {

class DownloadDialog;

// Knows which levels are not on the device, downloads them ahead of play, and opens the right
// dialog when the player has run out of levels ("the wall").
class AssetManagementController : public Component {
 public:
  static void Describe(Type<AssetManagementController>& type);

  // Lists the level as online unless all its content is here.
  Routine CheckLevelDownloadState(Ref<level::SingleLevel> level, MergeMode mergeMode);
  bool DidHitTheWall() const;
  // Downloads in the background, or at the wall asks the player; never that at the game's start.
  void LevelsLoaded(bool onGameStarted);
  void LevelFinishedReaction() { LevelsLoaded(false); }

  // Closes the no-connection dialog as soon as the connection is back.
  void NoInternetOnLevelLoadShown();
  void StopCheckingOnRepeat() { connectionWatch.Stop(); }

  void DownloadNextLevelsFromDialog(int count, Ref<DownloadDialog> dialog);
  void GetDownloadSizeFromDialog(int count, Ref<DownloadDialog> dialog);
  int GetAvailableSpace() const;  // megabytes
  void CleanCache();

  static inline Ref<AssetManagementController> instance;
  List<Ref<level::SingleLevel>> onlineLevels;

 private:
  using Levels = List<Ref<level::SingleLevel>>;

  void OnCreate() override;
  bool IsOnMobileData() const;
  void LogConnection(bool connected) const;
  Levels NextLevels(int count) const;

  // A routine hands its answer back through a reference into the routine that awaits it.
  Routine checkInternetConnection(bool& connected);
  Routine PreloadAssetsCoroutine(Ref<level::SingleLevel> level, bool& succeeded);
  Routine CheckInternetOnRepeat();
  Routine ChooseRoad(bool onGameStarted);
  void DownloadInBackground(bool connected);
  void ShowWall(bool connected);
  Routine DownloadAllLevels();
  Routine DownloadSingleLevel(Ref<level::SingleLevel> level);
  Routine DownloadNextXLevels(int count, Ref<DownloadDialog> dialog);
  Routine GetSizeNextXLevels(int count, Ref<DownloadDialog> dialog);
  void RefreshLevelsList();

  bool forceWall = false;
  bool forceOffline = false;
  bool forceLowStorage = false;
  bool forceMobileData = false;
  std::string testAdrress;  // empty: the configured connectivity probe
  bool isCurrentlyDownloading = false;
  bool downloadFromDialogStarted = false;
  RoutineHandle connectionWatch;
};

}  // namespace game::services
