#pragma once

#include "engine/host/calendar.h"
#include "game/prelude.h"
#include "game/services/analytics/currency_conversation_helper.h"

namespace game::services {

struct InAppPrice {
  float inappValue = 0;
  std::string isoCurrencyCode;
};

// Keeps the revenue that the player has brought in, in US dollars, and counts play sessions.
class UserEarningsController : public Component {
 public:
  static void Describe(Type<UserEarningsController>& type);

  float UserTotalEarningsInUsDollars() const;
  float UserAdsEarningsInUsDollars() const;
  // What was earned since the previous level was completed. `levelIndex` counts from 0.
  float getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex);
  float getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex);

  int GetSessionsCount() const;
  // In seconds.
  double GetTimeSpentInApplication() const { return totalTimeSpan + GetCurrentSessionTimeSpan(); }
  double GetCurrentSessionTimeSpan() const;
  bool CheckIfCurrencyRefreshIsRequired() const;

  static inline Ref<UserEarningsController> instance;
  // The amount in US dollars, and whether it came from an ad.
  static inline PerWorld<Signal<float, bool>> addNewUserEarningsEvent;
  static inline PerWorld<Signal<const std::string&, const InAppPrice&>> addNewInAppPriceEvent;
  // A sale of the product with this id.
  static inline PerWorld<Signal<const std::string&>> addNewInappToEarnings;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  void AddNewUserEarningsHandler(float newEarnings, bool isAd);
  void AddNewInAppPriceHandler(const std::string& inappId, const InAppPrice& inappPrice);
  void AddNewInAppToEarningsHandler(const std::string& inappID);
  void SetUserTotalRevProperty();
  void FireAppropriateFBEvents();
  void ResetRevenueForCurrentSession();
  Routine RefreshCurrencyRates();

  void CheckIfNewSession();
  void NewSession();
  void ContinueSession();
  void SetSessionEnd();
  void SetSessionCount();

  Table<InAppPrice> inappPricesDictionary;
  float currentSessionRevenue = 0;  // since the last pause
  float currentSessionRevenueForAds = 0;
  double totalTimeSpan = 0;  // seconds, before the current session
  Instant currentSessionStartTime;
};

}  // namespace game::services
