#pragma once

#include "game/level/progress/single_level.h"
#include "game/level/reactions/reaction_controller.h"

namespace engine {
class Label;
}

namespace game::level {

class LevelManager;

using LevelsReordable = List<Ref<SingleLevel>>;

// Decides which level is played. The active level is the furthest one unlocked and the started
// level is the one on the screen; they differ while an older level is replayed.
class LevelOrder : public Component {
 public:
  // The order as it is stored, and as remote configuration sends it.
  struct LevelsOrderList {
    static void Describe(Type<LevelsOrderList>& type);

    std::optional<List<std::string>> levelNames;
  };

  static constexpr const char* kOrderKey = "DefaultLevelOrder";
  static constexpr const char* kNoRooms = "has no rooms: its list of levels is empty";

  static void Describe(Type<LevelOrder>& type);

  // The play list.
  void SortLevelsByOrder(bool loadLevelAfterGenerate);
  std::string GetDefaultLevelOrder() const;
  void FetchLevelOrderCompleted() { SortLevelsByOrder(false); }
  void FetchLevelOrderFailed() { SortLevelsByOrder(false); }
  bool AreAllLevelsCompleted() const;
  int GetActiveLevelIndex() const { return activeLevelIndex; }
  int GetCurrentLevelIndex() const { return startedLevelIndex; }
  // Neighbours in `defaultLevels`, round the ends; none for a level that is not in it.
  Ref<SingleLevel> GetNextDefaultSingleLevel(Ref<SingleLevel> level) const;
  Ref<SingleLevel> GetPreviousDefaultSingleLevel(Ref<SingleLevel> level) const;

  // Entering and leaving levels.
  void ActiveLevelStarted();
  void SpawnLevelByIndex(int index, bool forceLoad = false);
  void RestartLevel();
  void LevelCompletedDialogClosed();
  void ExitNotFinishedLevel();
  void LoadLevelFromScene();
  // Whether there is a level to finish or skip: it has loaded, and has not ended yet.
  bool IsLevelInProgress() const;

  // Starting over is SetLevelsActive, then ResetProgress.
  void SetLevelsActive();
  void ResetProgress();

  // Downloads.
  void LevelLoaded();
  void StartCheckAllLevelsDownloadState();
  // Whether the player is about to run out of levels that are on the device.
  bool IsWallHit() const;

  // For trying levels out; none of these stores a state.
  void UnLockAllLevels();
  void UnLockAllLevelsFromAS(std::string_view arg);
  void LockAllLevelsAfterFirst();
  void SetLevelsActiveFrom35Level();

  static inline Ref<LevelOrder> instance;
  static inline PerWorld<bool> allLevelsFinished{false};

  Ref<LevelManager> levelManager;
  LevelsReordable defaultLevels;
  List<Ref<SingleLevel>> finalLevels;  // the play list: passed, active, final, locked
  int activeLevelIndex = 0;
  int startedLevelIndex = 0;
  bool unlockAllLevels = false;
  Ref<Label> levelText;
  bool isActiveLevelPlaying = false;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  void ApplyOrder(const List<std::string>& levelNames);
  void GenerateLevels();
  void LoadStates();
  void MendScore();
  void AppendLevels(const List<LevelState>& states);
  void AppendActiveLevel();
  void AppendFinalLevels();
  void MakeLastAppendedActive();
  void ContinueLoading();
  void ActivateFirstLockedLevel();

  void LevelFinishedReaction(const std::string& reactionId, CompletionType completionType);
  void UnlockNextLevel();
  void StopPlaying();
  bool IsActiveLevelReady() const;
  bool IsLast(int index) const { return index == finalLevels.Count() - 1; }
  void SpawnLevel(int index);
  void Load(Ref<SingleLevel> level);

  Ref<SingleLevel> Neighbour(const Ref<SingleLevel>& level, int step) const;
  void MakeActiveInMemory(int position);
  void StartOverAt(int position);
  Routine CheckAllLevelsDownloadState();

  bool foundActive = false;
  bool loadedLevelIsOver = false;  // finished or skipped, and not loaded anew since
  bool downloadsChecked = false;
  RoutineHandle downloadCheck;
};

}  // namespace game::level
