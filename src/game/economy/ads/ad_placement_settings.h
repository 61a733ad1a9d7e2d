#pragma once

#include "engine/host/calendar.h"
#include "game/economy/items/tunable_asset.h"

namespace game::economy {

class AdUnitId;

// Ties a moment of the game to its ad units, and spaces their shows out in time or in levels.
class AdPlacementSettings : public TunableAsset {
 public:
  NESTED_ENUM(Location, Start, LevelComplete, LevelEnd, GameScreen, MainMenu, Resume, SpinAgain,
              ShopItemCoins, ShopItemHints, GamePlayScreenSkipMini, ShopItemSkips,
              RemoveAdsForXHours, NonWatchers, BckupRVOffer);
  NESTED_ENUM(LimitType, MaxNumberInTimeFrame, MaxNumberInLevelFrame);

  struct AdLimit {
    static void Describe(Type<AdLimit>& type);

    LimitType limitType = LimitType::MaxNumberInTimeFrame;
    int numOfImpressions = 0;  // at most this many shows within `timeLimit`
    int timeLimit = 0;         // seconds
    int levelNumberLimit = 0;  // checks needed since the last show
  };

  static void Describe(Type<AdPlacementSettings>& type);

  // Fields that the text leaves out go back to their defaults; the units stay.
  void LoadFromJson(std::string_view json) override;

  // Every call counts as a level for the level rule, so never ask just to know.
  bool CanShowAd();
  bool CheckLimit(const AdLimit& limit);
  void DidShowAd();
  Instant GetNextAvailableTime() const;
  void LoadTimes();
  void SaveTimes() const;

  bool IsInterstitial() const;
  bool IsBanner() const;
  bool IsRewarded() const;
  bool IsRewardedInterstitial() const;
  bool IsAppOpen() const;
  bool IsFirstUnitReady() const;
  bool IsBannerLoaded() const { return IsFirstUnitReady(); }

  // False when it was the native unit that was shown.
  bool TryAndShowInterstitial();
  void TryAndShowBanner();
  void HideBanner();
  bool TryAndShowRewarded() { return ShowFirstUnit(); }
  bool TryAndShowRewardedInterstitial() { return ShowFirstUnit(); }
  void TryAndShowAppOpen() { ShowFirstUnit(); }

  std::string uniqueId;
  bool isEnabled = true;
  List<Ref<AdUnitId>> adUnitIds;  // one unit, or a regular one and then a native one
  bool nativeIsFirst = false;
  Location location = Location::Start;
  List<AdLimit> limitConditions;
  bool allLimitsMustBeOk = true;
  List<Instant> timesWhenShown;  // oldest first

 private:
  void OnLoaded() override { LoadTimes(); }

  bool CheckLevelLimit(const AdLimit& limit);
  bool CheckTimeLimit(const AdLimit& limit) const;
  std::optional<Instant> BlockedUntil(const AdLimit& limit) const;
  std::string TimesKey() const { return uniqueId + "_times"; }
  bool HasUnits() const;
  bool ShowIfReady(int unit);
  bool ShowFirstUnit();
  bool ShowOneOfPair(std::string_view format, std::string_view nativeKind);

  int numOfLevelsShown = 0;
};

}  // namespace game::economy
