/*
 * Keeps the player's revenue in US dollars, the number of sessions and the time spent, with the
 * lasting values in the stored settings. Revenue comes in through the events subscribed to at
 * start; the price of an in-app product has to be announced before its purchase, which looks it up
 * by id. Each earning updates the stored total, then the user property, then the floor events.
 * Focus drives the sessions: losing it stores the end and the time spent, and gaining it decides
 * by the length of the break whether the session goes on.
 */
#include "game/services/analytics/user_earnings_controller.h"

#include "engine/host/configuration.h"
#include "engine/host/stored_settings.h"
#include "engine/host/web.h"
#include "game/economy/storage/stored_values.h"
#include "game/services/analytics/event_logging_controller.h"

namespace game::services {
namespace {

using economy::ReadDate;
using economy::WriteDate;

constexpr const char* USER_TOTAL_EARNINGS_PREFS_KEY = "USER_TOTAL_EARNINGS_PREFS_KEY";
constexpr const char* USER_ADS_EARNINGS_PREFS_KEY = "USER_ADS_EARNINGS_PREFS_KEY";
constexpr const char* currency_fetch_success_time_prefs_key =
    "currency_fetch_success_time_prefs_key";
constexpr const char* rev_property_name = "total_rev_property";
constexpr double min_time_diff_between_requests = 1440;  // minutes

constexpr const char* kSessionsKey = "SessionsCount";
constexpr const char* kSessionStartKey = "StartSessionTimestamp";
constexpr const char* kSessionEndKey = "EndSessionTimestamp";
constexpr const char* kTimeSpentKey = "TimeSpentInApplication";
constexpr double kLongestBreak = 30;  // seconds away that still belong to the same session

// A lifetime revenue whose passing is reported once.
struct UserEarningsFloors {
  void LogAppropriateEventIfNeeded() const {
    const std::string marker = std::string("logFloorPrefsKeyPrefix_") + event_name;
    if (Stored().Has(marker)) return;
    if (const auto logger = EventLoggingController::instance) {
      logger->LogEventForUserEarningsFloors(event_name);
    }
    // Set with or without a logger, so a floor is handled once, however often the total is checked
    // again.
    Stored().SetInt(marker, 1);
  }

  float user_floor_value;
  const char* event_name;
};

// The names give the floor in cents, padded to four digits: 0.05 dollars is ltv_0005 and 10
// dollars is ltv_1000.
constexpr UserEarningsFloors kFloors[] = {{0.05f, "ltv_0005"}, {0.1f, "ltv_0010"},
                                          {0.5f, "ltv_0050"},  {1, "ltv_0100"},
                                          {5, "ltv_0500"},     {10, "ltv_1000"}};

void AddTo(const char* key, float dollars) {
  Stored().SetFloat(key, Stored().GetFloat(key) + dollars);
}

// Stores the running total under the key plus this level's index and returns what was added since
// the previous level's snapshot. With 0.30 stored for level 4 and a total of 0.45 now, level 5
// gives 0.15. Level 0 has no predecessor and gives the whole total. Completing a level again
// overwrites its snapshot.
float SnapshotLevel(const std::string& key, int levelIndex) {
  const float total = Stored().GetFloat(key);
  Stored().SetFloat(key + std::to_string(levelIndex), total);
  return total - (levelIndex == 0 ? 0 : Stored().GetFloat(key + std::to_string(levelIndex - 1)));
}

double StoredTimeSpent() {
  // The time is stored as text; what does not parse counts as 0, and a negative value is raised to
  // 0.
  return std::max(0.0, ParseDouble(Stored().GetString(kTimeSpentKey)).value_or(0));
}

}  // namespace

void UserEarningsController::Describe(Type<UserEarningsController>& type) {
  type.Operations(OPERATION(AddNewUserEarningsHandler), OPERATION(AddNewInAppToEarningsHandler));
}

void UserEarningsController::OnCreate() {
  // A duplicate leaves before the session check, or one start of the game could be counted as two
  // sessions.
  if (instance) return node->DestroyNow();
  instance = this;
  // The game starts with the focus.
  CheckIfNewSession();
}

void UserEarningsController::OnStart() {
  addNewUserEarningsEvent.Add(this, &UserEarningsController::AddNewUserEarningsHandler);
  addNewInAppPriceEvent.Add(this, &UserEarningsController::AddNewInAppPriceHandler);
  addNewInappToEarnings.Add(this, &UserEarningsController::AddNewInAppToEarningsHandler);
  if (CheckIfCurrencyRefreshIsRequired()) Start(RefreshCurrencyRates());
}

float UserEarningsController::UserTotalEarningsInUsDollars() const {
  return Stored().GetFloat(USER_TOTAL_EARNINGS_PREFS_KEY);
}

float UserEarningsController::UserAdsEarningsInUsDollars() const {
  return Stored().GetFloat(USER_ADS_EARNINGS_PREFS_KEY);
}

float UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex) {
  return SnapshotLevel(USER_TOTAL_EARNINGS_PREFS_KEY, levelIndex);
}

float UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex) {
  return SnapshotLevel(USER_ADS_EARNINGS_PREFS_KEY, levelIndex);
}

void UserEarningsController::AddNewUserEarningsHandler(float newEarnings, bool isAd) {
  // The total must be stored first, because the user property and the floor check both read it
  // back from the settings.
  AddTo(USER_TOTAL_EARNINGS_PREFS_KEY, newEarnings);
  currentSessionRevenue += newEarnings;
  SetUserTotalRevProperty();
  FireAppropriateFBEvents();
  if (!isAd) return;
  currentSessionRevenueForAds += newEarnings;
  AddTo(USER_ADS_EARNINGS_PREFS_KEY, newEarnings);
}

void UserEarningsController::AddNewInAppPriceHandler(const std::string& inappId,
                                                     const InAppPrice& inappPrice) {
  inappPricesDictionary.emplace(inappId, inappPrice);
}

void UserEarningsController::AddNewInAppToEarningsHandler(const std::string& inappID) {
  // Stays 0 for a product whose price was not announced. The handler still runs then, leaving the
  // totals unchanged but sending the property and checking the floors again.
  float dollars = 0;
  if (const auto price = inappPricesDictionary.find(inappID);
      price != inappPricesDictionary.end()) {
    dollars = CurrencyConversationHelper::ReturnPriceInUSDollars(price->second.isoCurrencyCode,
                                                                 price->second.inappValue);
  }
  AddNewUserEarningsHandler(dollars, false);
}

void UserEarningsController::SetUserTotalRevProperty() {
  if (const auto logger = EventLoggingController::instance) {
    logger->SetUserProperty(rev_property_name, fmt::format("{}", UserTotalEarningsInUsDollars()));
  }
}

void UserEarningsController::FireAppropriateFBEvents() {
  for (const UserEarningsFloors& floor : kFloors) {
    // A floor has to be exceeded, so a total of exactly 1 does not yet report ltv_0100. One
    // earning can pass several: going from 0 to 0.7 reports the first three.
    if (UserTotalEarningsInUsDollars() > floor.user_floor_value)
      floor.LogAppropriateEventIfNeeded();
  }
}

void UserEarningsController::OnPause(bool paused) {
  if (!paused) return;
  if (const auto logger = EventLoggingController::instance) {
    logger->LogEventForCurrentSessionEarnings(currentSessionRevenue);
    logger->LogEventForCurrentSessionEarningsForAds(currentSessionRevenueForAds);
  }
  // Zeroed after sending, so each pause reports just what was earned since the one before. These
  // sums follow pauses and not the sessions counted below.
  ResetRevenueForCurrentSession();
}

void UserEarningsController::ResetRevenueForCurrentSession() {
  currentSessionRevenue = currentSessionRevenueForAds = 0;
}

bool UserEarningsController::CheckIfCurrencyRefreshIsRequired() const {
  const std::optional<Instant> fetched = ReadDate(currency_fetch_success_time_prefs_key);
  if (!fetched) return true;
  const double minutes = SecondsSince(*fetched) / 60;
  LogWarning("difference.Minutes: {}", minutes);
  // 1440 minutes are one day, so rates fetched 23 hours ago are kept and those fetched 25 hours
  // ago are replaced.
  return minutes > min_time_diff_between_requests;
}

Routine UserEarningsController::RefreshCurrencyRates() {
  const std::string jsonCurrencyLink = Outside<Configuration>().exchangeRates;
  if (jsonCurrencyLink.empty()) co_return;
  const Result<std::string> document = BodyOf(co_await Outside<Web>().Get(jsonCurrencyLink));
  // The date is written after the document has been accepted, so a failed download or one without
  // rates does not put off the next attempt by a day.
  if (document && CurrencyConversationHelper::StoreJsonInMemory(*document)) {
    WriteDate(currency_fetch_success_time_prefs_key, Now());
  }
}

// Reads as 1 until a count is stored, whereas SetSessionCount starts from 0 so that the first
// session is stored as 1.
int UserEarningsController::GetSessionsCount() const { return Stored().GetInt(kSessionsKey, 1); }

double UserEarningsController::GetCurrentSessionTimeSpan() const {
  // A clock that was set back would give a negative span.
  return std::max(0.0, SecondsSince(currentSessionStartTime));
}

void UserEarningsController::OnFocus(bool focused) {
  focused ? CheckIfNewSession() : SetSessionEnd();
}

void UserEarningsController::CheckIfNewSession() {
  // With no end stored, one is placed 31 seconds in the past: the next line then finds a date, and
  // the break exceeds 30 seconds, so a first run begins a new session. A break of exactly 30
  // seconds would continue the old one.
  if (!ReadDate(kSessionEndKey)) WriteDate(kSessionEndKey, Now() - FromSeconds(kLongestBreak + 1));
  SecondsSince(*ReadDate(kSessionEndKey)) > kLongestBreak ? NewSession() : ContinueSession();
}

void UserEarningsController::NewSession() {
  currentSessionStartTime = Now();
  totalTimeSpan = Stored().Has(kSessionStartKey) ? StoredTimeSpent() : 0;
  WriteDate(kSessionStartKey, currentSessionStartTime);
  SetSessionCount();
}

// The stored total already holds this session up to its last break, also after a restart.
void UserEarningsController::ContinueSession() {
  currentSessionStartTime = ReadDate(kSessionStartKey).value_or(Now());
  // The session's span is measured from its original start again, so the part already in the
  // stored total is taken off, or it would count twice. For a start at second 100, an end at 160
  // and a stored total of 260, 60 is removed and 200 remains.
  const double counted =
      std::max(0.0, ToSeconds(*ReadDate(kSessionEndKey) - currentSessionStartTime));
  totalTimeSpan = std::max(0.0, StoredTimeSpent() - counted);
}

void UserEarningsController::SetSessionEnd() {
  // Takes the larger value, so the stored time does not shrink when the clock was set back.
  const double total = std::max(GetTimeSpentInApplication(), StoredTimeSpent());
  Stored().SetString(kTimeSpentKey, fmt::format("{}", total));
  WriteDate(kSessionEndKey, Now());
}

void UserEarningsController::SetSessionCount() {
  Stored().SetInt(kSessionsKey, TruncateToInt(Stored().GetInt(kSessionsKey, 0) + 1.0));
}

}  // namespace game::services
