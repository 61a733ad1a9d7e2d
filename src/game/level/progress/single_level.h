#pragma once

#include "game/level/tasks/task_collection.h"

namespace game::shell {
class ScriptableText;
}

namespace game::level {

// One room: its names, its tasks, and the progress that the player has made on it.
class SingleLevel : public Asset {
 public:
  // Both states are stored by name.
  NESTED_ENUM(LevelState, Locked, Active, Skipped, Completed, FinalFinished, FinalSkipped);
  NESTED_ENUM(DownloadState, InBuild, Downloaded, NotDownloaded, NotButShouldBeDownloaded);
  NESTED_ENUM(Worlds, Cell_A, Cell_B, Cell_C, Cell_D, Cell_E, Cell_F, Cell_G, Cell_H, Cell_I,
              Cell_J, Cell_K, Cell_L, Cell_M, Cell_N, Cell_O, Cell_P, Cell_Q, Cell_R, Cell_S,
              Cell_T);

  static constexpr const char* kScoreKey = "previousScore";
  static constexpr int kLeastPoints = 10;

  // What loading found in the save: the name of a state (or nothing), a number that was taken as
  // its state and written back by name, or a value that is neither.
  enum class Reading { Read, Mended, Unreadable };

  static void Describe(Type<SingleLevel>& type);

  Reading LoadLevelState();
  void SaveLevelState() const;
  void SetLevelState(LevelState state);
  void SetLevelActive();
  void SetLevelActiveIfNotPassed();
  void SetLevelFinalFinished();
  void SetLevelFinalSkipped();
  void ClearLevelsState() const;

  Reading LoadDownloadState();
  void SaveDownloadState() const;
  void SetDownloadState(DownloadState state);
  void ClearDownloadState() const;
  List<std::string> GetLabelsForDownload() const;

  // The level's steps. A level that lists none takes them from its file's assets when first asked,
  // so that the levels behind the menu build none of theirs.
  const List<Ref<TaskCollection>>& Steps() const;
  void SetAllNotCompleted();
  void SetLevelStartTime() { levelStartedTime = RealTime(); }
  float GetTimeSpentOnLevel() const { return RealTime() - levelStartedTime; }
  int GetPoints(float secondsUsed) const;

  void LevelStarted() {}
  void LevelCompleted();
  void LevelSkipped();

  // Hooks for authors' tools.
  void SaveData(std::string_view /*path*/) {}
  void LoadData(std::string_view /*path*/) {}

  std::string levelName;  // "Level_F_2": it labels the level's content and sounds
  std::string levelLocalizedName;
  Ref<shell::ScriptableText> levelLocalizedNameSC;
  int levelIndex = 0;
  Worlds levelWorld = Worlds::Cell_A;
  List<std::string> interactablesNames;
  List<std::string> zoomZoneNames;
  List<std::string> reactionIds;
  std::string levelDescription;
  DownloadState downloadState = DownloadState::InBuild;
  LevelState levelState = LevelState::Locked;
  float levelStartedTime = 0;  // real time
  int maxPoints = 1000;
  float maxPointsTime = 20;    // seconds
  float zeroPointsTime = 600;  // seconds

 private:
  void OnLoaded() override;
  void TakeStepsOfFile() const;
  std::string StateKey() const;
  std::string DownloadStateKey() const;
  void SetFinalState(LevelState state);
  void AddToScore() const;

  mutable List<Ref<TaskCollection>> taskCollection;  // by default, those among the file's "assets"
  mutable bool stepsTaken = false;
};

using LevelState = SingleLevel::LevelState;
using DownloadState = SingleLevel::DownloadState;

}  // namespace game::level
