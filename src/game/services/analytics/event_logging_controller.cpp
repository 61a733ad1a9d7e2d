/*
 * Builds analytics events from the state of the game and hands them to the Main, Steps,
 * Attribution or Social service. The logging methods check a gate, assemble parameters through the
 * helpers at the top and end in Send. Apart from one event, what goes to Main needs the firebase
 * switch as well as the version gate, while the other services need the version gate alone. Level
 * name and number are read from the level singletons at the moment of sending, so an event
 * describes the level that is current then.
 */
#include "game/services/analytics/event_logging_controller.h"

#include "engine/host/analytics.h"
#include "engine/host/stored_settings.h"
#include "engine/text/unicode.h"
#include "game/economy/ads/ad_unit_id.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "game/level/progress/version_controller.h"
#include "game/shell/constants.h"

namespace game::services {
namespace {

using enum AnalyticsService;
using Parameters = Analytics::Parameters;
using shell::Constants;

constexpr const char* kVideosWatchedKey = "rewarded_videos_watched";
constexpr int kVideoMilestones[] = {1, 3, 5, 10};
// Level numbers, from 1, whose completion is also reported under a name of its own to the
// attribution and social services.
const List<int> kLevelMilestones{1, 2, 3, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100};

void Send(AnalyticsService service, const std::string& event, const Parameters& parameters = {}) {
  Outside<Analytics>().Send(service, event, parameters);
}

// Spaces and colons become underscores while slashes vanish, so "Level 1: a/b" turns into
// "Level_1__ab".
std::string Cleaned(std::string_view name) {
  return ReplaceAll(ReplaceAll(ReplaceAll(name, " ", "_"), ":", "_"), "/", "");
}

// Values stay text here, so a number passed as a text pair is sent as a string, unlike in the
// parameter lists built in place.
Parameters AsParameters(const EventLoggingController::TextPairs& pairs) {
  Parameters parameters;
  for (const auto& [key, value] : pairs) parameters.Add({key, value});
  return parameters;
}

std::string Version() { return level::VersionController::GetCurrentVersionName(); }

// Counts from 0 and falls back to the first level while no level order exists; LevelNumber adds 1
// for events that count from 1.
int StartedIndex() {
  return level::LevelOrder::instance ? level::LevelOrder::instance->startedLevelIndex : 0;
}

int LevelNumber() { return StartedIndex() + 1; }

Ref<level::SingleLevel> CurrentLevel() {
  return level::LevelManager::instance ? level::LevelManager::instance->singleLevel : nullptr;
}

// Lets coin events go out while no level is loaded, under a fixed name.
std::string LevelNameOrPlaceholder() {
  return CurrentLevel() ? CurrentLevel()->levelName : "Office_";
}

// Where in the game coins were earned or spent, followed by `details`.
Parameters CoinParameters(const Parameters& details) {
  Parameters parameters{
      {"location", EventLoggingController::GetLevelIndexInFormat("level_", LevelNumber(), "")},
      {"level_name", LevelNameOrPlaceholder()},
      {"level_index", LevelNumber()},
      {"app_version", Version()}};
  // The caller's details are appended without merging, so their keys should differ from the four
  // above.
  parameters.insert(parameters.end(), details.begin(), details.end());
  return parameters;
}

Parameters StepParameters(const std::string& step) {
  return {{"Step", Cleaned(step)},
          {"Version", Version()},
          {"LevelIndex", std::to_string(LevelNumber())}};
}

// The level's number is not among these parameters; the event name carries it, as in
// level_007_completed.
Parameters CompletionParameters(const EventLoggingController::LevelCompletion& level) {
  return {{"isFirstTimeCompleted", BoolText(level.isFistTimeCompleted)},
          {"level_name", level.levelName},
          {"hints_used", level.hintsused},
          {"minigame_skips_used", level.skipMGUsed},
          {"level_duration", level.timespent},
          {"hints_count", level.hintsbalans},
          {"skips_count", level.skipsbalans},
          {"coins_count", level.coinsbalans},
          {"app_version", Version()},
          {"ltv_total", level.ltv_total},
          {"ltv_adrevenue", level.ltv_adrevenue},
          {"completed_without_help", level.completed_without_help},
          {"completed_using_hints", level.completed_using_hints},
          {"completed_using_skip", level.completed_using_skip},
          {"completed_using_any_help", level.completed_using_any_help},
          {"completed_using_hint_and_skip", level.completed_using_hint_and_skip}};
}

}  // namespace

// LogEvent is registered with its signature because it has three overloads, and the bare name
// would be ambiguous.
void EventLoggingController::Describe(Type<EventLoggingController>& type) {
  type.Fields(FIELD(daily_reward_free_or_video))
      .Operations(OPERATION(LogujFirebase), OPERATION(LogujFirebaseParam),
                  OPERATION(LogFlurrySteps), OPERATION(LogAppsFlyer), OPERATION(LogFBEvent),
                  OPERATION(LogMiniGameState), OPERATION(LogSteamEvent),
                  OVERLOAD(LogEvent, void(const std::string&)));
}

// Compares the running version with the one named in the constants, ignoring letter case, and a
// match closes the gate. It is evaluated anew on each call, so a changed constant takes effect
// with the next event.
bool EventLoggingController::CanLogEvents() const {
  return ToLower(Version()) != ToLower(Constants::VersionWithAppsFlyerVerificationOff);
}

bool EventLoggingController::BothGatesOpen() const {
  return Constants::firebaseLogEnabled && CanLogEvents();
}

std::string EventLoggingController::GetLevelIndexInFormat(std::string_view prefix,
                                                          int current_level_index,
                                                          std::string_view suffix) {
  // Pads to at least three digits, which keeps names in level order when sorted as text: 7 gives
  // 007, 42 gives 042, and 1000 keeps its four digits.
  return fmt::format("{}{:03}{}", prefix, current_level_index, suffix);
}

void EventLoggingController::LogujFirebase(const std::string& log) {
  if (!BothGatesOpen()) return;
  Log("<color=white>LogujFirebase : {}</color>", log);
  Send(Main, Cleaned(log));
}

void EventLoggingController::LogujFirebaseParam(const std::string& eventName,
                                                const std::string& step) {
  if (BothGatesOpen()) Send(Main, Cleaned(eventName), StepParameters(step));
}

void EventLoggingController::LogFlurryLevelCompleted(const std::string& eventName) {
  if (CanLogEvents()) Send(Steps, Cleaned(eventName));
}

void EventLoggingController::LogFlurrySteps(const std::string& eventName, const std::string& step) {
  if (CanLogEvents()) Send(Steps, Cleaned(eventName), StepParameters(step));
}

void EventLoggingController::LogAppsFlyerParam(const std::string& eventName,
                                               const TextPairs& dict) {
  if (CanLogEvents()) Send(Attribution, Cleaned(eventName), AsParameters(dict));
}

// The name is cleaned here because LogFGEventParam sends its event name untouched.
void EventLoggingController::LogFBEvent(const std::string& eventName) {
  LogFGEventParam(Cleaned(eventName), {});
}

void EventLoggingController::LogFGEventParam(const std::string& eventName, const TextPairs& dict) {
  if (CanLogEvents()) Send(Social, eventName, AsParameters(dict));
}

// Each call checks its own gate, so with the firebase switch off the event still goes to the
// attribution and social services.
void EventLoggingController::LogEverywhere(const std::string& eventName) {
  LogujFirebase(eventName);
  LogAppsFlyer(eventName);
  LogFBEvent(eventName);
}

void EventLoggingController::SetUserProperty(const std::string& propertyName,
                                             const std::string& prop_value) {
  if (BothGatesOpen()) Outside<Analytics>().SetUserProperty(propertyName, prop_value);
}

// The one event that passes no gate.
void EventLoggingController::LogMiniGameState(const std::string& miniGame,
                                              const std::string& state) {
  Send(Main, "minigame_progress", {{"minigame_id", miniGame}, {"minigame_state", state}});
  Log("<color=white>LogMiniGameState : {} : {}</color>", miniGame, state);
}

void EventLoggingController::LogujFirebaseLevelStarted(const std::string& levelName,
                                                       int levelIndex) {
  if (!BothGatesOpen()) return;
  // The caller's index counts from 0 and the event's from 1, so index 0 is sent as 1.
  Send(Main, "level_started",
       {{"levelName", levelName}, {"levelIndex", levelIndex + 1}, {"app_version", Version()}});
}

// The index in `level` already counts from 1, so nothing is added to it, unlike at the level's
// start. The version gate stops everything here, while the firebase switch stops just the detailed
// event to Main.
void EventLoggingController::LogujFirebaseLevelCompleted(const LevelCompletion& level) {
  if (!CanLogEvents()) return;
  if (Constants::firebaseLogEnabled) {
    Send(Main, GetLevelIndexInFormat("level_", level.levelIndex, "_completed"),
         CompletionParameters(level));
  }
  Send(Social, "fb_mobile_level_achieved",
       {{"level_name", level.levelName}, {"levelIndex", level.levelIndex}});
  // These names use the unpadded number: level 5 gives level_5_completed here but
  // level_005_completed above. Level 4 is not in the list and sends neither.
  if (kLevelMilestones.Contains(level.levelIndex)) {
    const std::string milestone = fmt::format("level_{}_completed", level.levelIndex);
    LogAppsFlyer(milestone);
    LogFBEvent(milestone);
  }
}

void EventLoggingController::Log000FirstTime() {
  // Name and parameter are fixed and nothing is remembered, so it is up to the caller to call this
  // once.
  if (BothGatesOpen()) Send(Main, "level_000_completed", {{"isFirstTimeCompleted", "true"}});
}

void EventLoggingController::LogTutorialCompleted() { LogFBEvent("fb_mobile_tutorial_completion"); }

void EventLoggingController::LogAchievementCompleted(const std::string& achievementName) {
  LogFGEventParam("fb_mobile_achievement_unlocked", {{"achievementName", achievementName}});
}

void EventLoggingController::CoinsEarned(int amount, int previous_balance,
                                         const std::string& source, const std::string& placement) {
  if (!BothGatesOpen()) return;
  Send(Main, "earn_virtual_currency",
       CoinParameters({{"virtual_currency_name", "coins"},
                       {"source", source},
                       {"placement", placement},
                       {"previous_coins_balance", previous_balance},
                       {"value", amount}}));
}

void EventLoggingController::CoinsSpent(const std::string& item, int amount, int previousbalance) {
  const std::string event = "spend_virtual_currency";
  // The firebase switch affects just this copy; the two calls at the end check the version gate
  // themselves.
  if (BothGatesOpen()) {
    Send(
        Main, event,
        CoinParameters(
            {{"item_name", item}, {"value", amount}, {"previous_coins_balance", previousbalance}}));
  }
  // The same facts as text, for the two services that are fed with text pairs. The location
  // parameter is part of the Main event alone.
  const TextPairs pairs{{"level_name", LevelNameOrPlaceholder()},
                        {"level_index", std::to_string(LevelNumber())},
                        {"app_version", Version()},
                        {"item_name", item},
                        {"value", std::to_string(amount)},
                        {"previous_coins_balance", std::to_string(previousbalance)}};
  LogFGEventParam(event, pairs);
  LogAppsFlyerParam(event, pairs);
}

void EventLoggingController::LogZeroEvent(const std::string& zeroEventName) {
  // Without a loaded level the event is dropped, where coin events would use the placeholder name.
  if (!BothGatesOpen() || !CurrentLevel()) return;
  Send(Main, zeroEventName,
       {{"level_index", LevelNumber()},
        {"app_version", Version()},
        {"level_name", CurrentLevel()->levelName}});
}

void EventLoggingController::LogRewardStep(const std::string& eventName,
                                           const economy::AdUnitId& adUnitId) {
  if (!BothGatesOpen()) return;
  // The level parameter is the started index as it stands, counted from 0: the fifth level is sent
  // as 4, where the coin events send 5.
  Send(Main, eventName, {{"placement", adUnitId.remoteConfigId}, {"level", StartedIndex()}});
}

void EventLoggingController::LogRewardLoaded(const economy::AdUnitId& adUnitId) {
  LogRewardStep("rewarded_available", adUnitId);
}

void EventLoggingController::LogRewardShown(const economy::AdUnitId& adUnitId) {
  LogRewardStep("rewarded_opt_in", adUnitId);
}

void EventLoggingController::LogRewardFailed(const economy::AdUnitId& adUnitId) {
  LogRewardStep("rewarded_failed", adUnitId);
}

void EventLoggingController::LogRewardWatched(const economy::AdUnitId& adUnitId) {
  // Returning here also skips the counting below, so videos watched while a gate is closed do not
  // move the player towards a milestone.
  if (!BothGatesOpen()) return;
  LogRewardStep("rewarded_completed", adUnitId);
  // The sum is made in double, so adding 1 to the largest int does not overflow in int arithmetic.
  rewarded_videos_watched = TruncateToInt(Stored().GetInt(kVideosWatchedKey) + 1.0);
  Stored().SetInt(kVideosWatchedKey, rewarded_videos_watched);
  // Every milestone is tested against the count and its own marker, so one that was passed without
  // being marked is caught at the next video. At the third video, 1 already has its marker, 3 is
  // reported as rw_watched_03, and 5 and 10 are still ahead.
  for (const int milestone : kVideoMilestones) {
    const std::string marker = fmt::format("rw_watched_{:02}", milestone);
    if (rewarded_videos_watched < milestone || Stored().Has(marker)) continue;
    // The marker works by being present; its text is not looked at here.
    Stored().SetString(marker, "asd");
    LogEverywhere(marker);
  }
}

void EventLoggingController::LogRewardedVideoWatchedFirstTime(
    const std::string& location, int current_level_index, int sessions_count,
    std::int64_t total_time_spent, int coins_balance, int hints_balance, int skips_balance) {
  if (!BothGatesOpen()) return;
  Send(Main, "rw_first_time",
       {{"location", location},
        {"level_index", current_level_index},
        {"sessions_count", sessions_count},
        {"total_time", total_time_spent},
        {"coins", coins_balance},
        {"hints", hints_balance},
        {"skips", skips_balance}});
}

void EventLoggingController::LogEventWithParametersForFirebaseNeededForCampaigns(
    const std::string& valuemicros, const std::string& currency, const std::string& precision,
    const std::string& adunitid, const std::string& adapterClassName) {
  if (!BothGatesOpen()) return;
  Send(Main, "paid_ad_impression",
       {{"valuemicros", valuemicros},
        {"currency", currency},
        {"precision", precision},
        {"adunitid", adunitid},
        {"network", adapterClassName}});
}

void EventLoggingController::LogEventForCurrentSessionEarnings(float currentSessionRevenue) {
  if (!BothGatesOpen()) return;
  // The currency is a fixed label, so the amount must already be in dollars when it is passed in.
  Send(Main, "ltv_total", {{"value", currentSessionRevenue}, {"currency", "USD"}});
}

void EventLoggingController::LogEventForCurrentSessionEarningsForAds(
    float currentSessionRevenueForAds) {
  if (!BothGatesOpen()) return;
  Send(Main, "ltv_adrevenue", {{"value", currentSessionRevenueForAds}, {"currency", "USD"}});
}

void EventLoggingController::LogEventForUserEarningsFloors(const std::string& eventName) {
  if (BothGatesOpen()) Send(Main, eventName);
}

void EventLoggingController::LogEvent(const std::string& eventName, const TextPairs& values) {
  Log("===========");
  Log("{}", eventName);
  for (const auto& [key, value] : values) Log("{}: {}", key, value);
  Log("===========");
}

}  // namespace game::services
