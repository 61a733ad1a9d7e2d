#pragma once

#include "engine/host/calendar.h"
#include "game/prelude.h"

namespace game::services {

ENUM(AchievementType, TUTORIAL_COMPLETED, USE_HINT_X_TIMES, USE_SKIP_X_TIMES, WATCH_VIDEO_X_TIMES,
     COMPLETE_X_LEVELS, COMPLETE_ALL_LEVELS, FINISH_X_LEVELS_IN_Y_MINUTES, FINISH_X_MINIGAMES,
     COLLECT_X_ITEMS);

ENUM(AchievementName, USE_HINT_3_TIMES, USE_HINT_6_TIMES, USE_HINT_9_TIMES, USE_SKIP_1_TIME,
     USE_SKIP_3_TIMES, USE_SKIP_5_TIMES, WATCH_5_REWARDED_VIDEOS, WATCH_10_REWARDED_VIDEOS,
     WATCH_20_REWARDED_VIDEOS, WATCH_50_REWARDED_VIDEOS, COMPLETE_10_LEVELS, COMPLETE_30_LEVELS,
     COMPLETE_100_LEVELS, COMPLETE_ALL_LEVELS, TUTORIAL_COMPLETED, FINISH_3_LEVELS_IN_10_MINUTES,
     FINISH_5_LEVELS_IN_10_MINUTES, FINISH_10_MINIGAMES, FINISH_30_MINIGAMES, FINISH_50_MINIGAMES,
     COLLECT_50_ITEMS);

// One achievement with its progress. Its fields, in this order, are also its stored record.
class SingleAchievement : public Asset {
 public:
  static void Describe(Type<SingleAchievement>& type);

  void StepCompleted(int numberOfSteps);
  // Counts towards `steps` completions within `numberOfMinutes`, in this run of the game.
  void TimedStepCompleted(int numberOfSteps);
  void UnlockAchievement();
  // Reports again what was unlocked while nobody was signed in.
  void UpdateAchivment();
  void IncrementAchievement(int numberOfSteps);
  void SetAchievementProgress() {}
  void SaveAchievement();
  void ResetAchievement();

  bool isIncremental = false;
  std::string googleAchId;
  std::string appleAchId;
  std::string steamAchId;
  AchievementName achievementName = AchievementName::USE_HINT_3_TIMES;
  AchievementType achievementType = AchievementType::TUTORIAL_COMPLETED;
  int steps = 0;
  int stepsCompleted = 0;
  bool achievementDone = false;
  int numberOfMinutes = 0;

 private:
  void OnLoaded() override;
  void CheckTimedAchievement();
  std::string StoredKey() const;

  List<Instant> timesOfSteps;
};

}  // namespace game::services
