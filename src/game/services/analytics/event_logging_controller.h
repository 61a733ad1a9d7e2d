#pragma once

#include "game/prelude.h"

namespace game::economy {
class AdUnitId;
}

namespace game::services {

// The one door to the analytics and attribution services. Event names and parameter keys are what
// the dashboards are built on. What a gate blocks is dropped, never queued.
class EventLoggingController : public Component {
 public:
  using TextPairs = List<std::pair<std::string, std::string>>;

  // How a level was completed or skipped.
  struct LevelCompletion {
    std::string levelName;
    int levelIndex = 0;  // the level's number, from 1
    int coinsbalans = 0, hintsbalans = 0, skipsbalans = 0;
    float timespent = 0;  // seconds
    int hintsused = 0, skipsused = 0, skipMGUsed = 0;
    bool isFistTimeCompleted = false;
    float ltv_total = 0, ltv_adrevenue = 0;  // US dollars earned during the level
    std::string completed_without_help, completed_using_hints, completed_using_skip,
        completed_using_any_help, completed_using_hint_and_skip;
  };

  static void Describe(Type<EventLoggingController>& type);

  // False for the one version of the game that remote settings have silenced.
  bool CanLogEvents() const;
  static std::string GetLevelIndexInFormat(std::string_view prefix, int current_level_index,
                                           std::string_view suffix);

  // Events by name.
  void LogujFirebase(const std::string& log);
  void LogujFirebaseParam(const std::string& eventName, const std::string& step);
  void LogFlurryLevelCompleted(const std::string& eventName);
  void LogFlurrySteps(const std::string& eventName, const std::string& step);
  void LogAppsFlyer(const std::string& eventName) { LogAppsFlyerParam(eventName, {}); }
  void LogAppsFlyerParam(const std::string& eventName, const TextPairs& dict);
  void LogFBEvent(const std::string& eventName);
  void LogFGEventParam(const std::string& eventName, const TextPairs& dict);
  // LogujFirebase, LogAppsFlyer and LogFBEvent.
  void LogEverywhere(const std::string& eventName);
  void SetUserProperty(const std::string& propertyName, const std::string& prop_value);

  // Play.
  void LogMiniGameState(const std::string& miniGame, const std::string& state);
  // `levelIndex` counts from 0.
  void LogujFirebaseLevelStarted(const std::string& levelName, int levelIndex);
  void LogujFirebaseLevelCompleted(const LevelCompletion& level);
  void Log000FirstTime();
  void LogTutorialCompleted();
  void LogAchievementCompleted(const std::string& achievementName);

  // The economy.
  void CoinsEarned(int amount, int previous_balance, const std::string& source,
                   const std::string& placement);
  void CoinsSpent(const std::string& item, int amount, int previousbalance);
  void LogZeroEvent(const std::string& zeroEventName);

  // Ads and revenue.
  void LogRewardLoaded(const economy::AdUnitId& adUnitId);
  void LogRewardShown(const economy::AdUnitId& adUnitId);
  void LogRewardWatched(const economy::AdUnitId& adUnitId);
  void LogRewardFailed(const economy::AdUnitId& adUnitId);
  void LogRewardedVideoWatchedFirstTime(const std::string& location, int current_level_index,
                                        int sessions_count, std::int64_t total_time_spent,
                                        int coins_balance, int hints_balance, int skips_balance);
  void LogEventWithParametersForFirebaseNeededForCampaigns(const std::string& valuemicros,
                                                           const std::string& currency,
                                                           const std::string& precision,
                                                           const std::string& adunitid,
                                                           const std::string& adapterClassName);
  void LogEventForCurrentSessionEarnings(float currentSessionRevenue);
  void LogEventForCurrentSessionEarningsForAds(float currentSessionRevenueForAds);
  void LogEventForUserEarningsFloors(const std::string& eventName);

  // These reach no service; the last writes to the diagnostic log.
  void LogSteamEvent(const std::string&) {}
  void LogEvent(const std::string&) {}
  void LogEvent(const std::string&, const Table<int>&) {}
  void LogEvent(const std::string& eventName, const TextPairs& values);

  static inline Ref<EventLoggingController> instance;
  // The source that coins from the prize wheel are reported with.
  std::string daily_reward_free_or_video = "free";
  int rewarded_videos_watched = 0;

 private:
  void OnCreate() override { instance = this; }
  bool BothGatesOpen() const;
  void LogRewardStep(const std::string& eventName, const economy::AdUnitId& adUnitId);
};

}  // namespace game::services
