/*
 * Declares the front that play calls when something happens. The inline methods tie an event to an
 * achievement type, and either step all achievements of that type or unlock the first one.
 */
#pragma once

#include "game/prelude.h"
#include "game/services/achievements/single_achievement.h"

namespace game::services {

// Turns the events of play into achievement steps, and is the game's front to the leaderboard.
class GameServicesController : public Component {
 public:
  static void Describe(Type<GameServicesController>& type);

  // `forceLog` has no effect.
  void Initialize(bool forceLog = false);

  void HintUsed() { Step(AchievementType::USE_HINT_X_TIMES); }
  void SkipUsed() { Step(AchievementType::USE_SKIP_X_TIMES); }
  void RewardedVideoWatched() { Step(AchievementType::WATCH_VIDEO_X_TIMES); }
  void MiniGameCompleted() { Step(AchievementType::FINISH_X_MINIGAMES); }
  void CollectXItems() { Step(AchievementType::COLLECT_X_ITEMS); }
  void LevelComplete();
  void TutorialCompleted() { UnlockFirst(AchievementType::TUTORIAL_COMPLETED); }
  void AllLevelsCompleted() { UnlockFirst(AchievementType::COMPLETE_ALL_LEVELS); }

  void SendScoreToLeaderboard(int score);
  void ShowAchievements();
  void ShowLeaderboard();
  void UpdateAchivements();
  void ResetAllAchievements();

  // Null until a controller is created; a later one takes the place of the earlier.
  static inline Ref<GameServicesController> instance;
  // The order matters to UnlockFirst, which stops at the first entry of its type.
  List<Ref<SingleAchievement>> achievements;

 private:
  void OnCreate() override { instance = this; }
  void Step(AchievementType type);
  void UnlockFirst(AchievementType type);
};

}  // namespace game::services
