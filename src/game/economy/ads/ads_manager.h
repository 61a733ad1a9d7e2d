#pragma once

#include "game/economy/ads/ad_placement_settings.h"

namespace game::economy {

class PurchasableItem;

// Shows ads by location under their placements' rules, keeps the banner to the moments when play
// alone is on screen, and pays out what a rewarded video was watched for.
//
// A question about availability counts towards a placement's level rule, just as a show does.
class AdsManager : public Component {
 public:
  using Location = AdPlacementSettings::Location;

  static void Describe(Type<AdsManager>& type);

  // Unless forced, this waits for a call made after the remote configuration has arrived.
  void InitializeAds(bool forceInit);
  // For a dialog that offers a video: calls `check` now, or starts the ads and calls it shortly.
  template <class Dialog>
  static void OnceStarted(Dialog& dialog, void (Dialog::*check)()) {
    if (!instance) return;
    if (instance->adsIntialized) return (dialog.*check)();
    instance->InitializeAds(false);
    dialog.After(kStartDelay, check);
  }
  void TestAdsSet(std::string_view text);

  bool IsInterstitialAvailable(Location location);
  void ShowInterstitial(Location location);
  void ShowInterstitial(AdPlacementSettings& placement);
  void InterstitialClicked() {}

  bool IsRewardedVideoReady(Location location);
  // Says whether a video started. `item` is what it pays for, and may be none.
  bool PlayVideoForItem(const Ref<PurchasableItem>& item, Location location);
  bool ShowVideo(AdPlacementSettings& placement);
  void RequestVideo(Location location);
  Instant GetNextAvailableTime(Location location) const;
  void RewardVideoWatched();

  bool IsRewardedInterstitialReady(Location location);
  void ShowRewardedInterstitial(Location location);
  void ShowRewardedInterstitial(AdPlacementSettings& placement);
  void RewardedInterstitialWatched();

  // Decides whether the banner shows, now or after a second.
  void CheckBanner(bool immediately);
  void BannerCheckMethod();
  bool IsPlayAloneOnScreen() const;
  void ShowBanner(Location location);
  void ShowBanner(AdPlacementSettings& placement);
  void HideBanner(Location location);
  void HideBanner(AdPlacementSettings& placement) { placement.HideBanner(); }
  bool IsBannerAllowOnLevel() const;
  bool IsBannerReadyForLevel() const;

  void ShowAppOpen(Location location);

  static inline Ref<AdsManager> instance;

  bool adsIntialized = false;
  bool loadingActive = false;

 private:
  using Placements = List<Ref<AdPlacementSettings>>;
  using KindTest = bool (AdPlacementSettings::*)() const;

  static constexpr float kStartDelay = 0.3f;  // seconds before the first unit starts

  void OnCreate() override { instance = this; }

  void InitMobileAds();
  Routine StartUnits();
  Routine CheckBannerLater();
  Placements PlacementsAt(Location location, KindTest isOfKind = nullptr) const;
  Ref<AdPlacementSettings> FirstAllowed(Location location, KindTest isOfKind);
  List<std::string_view> BannerObstacles(Location location) const;

  Placements adPlacements;  // in order of priority
  List<Ref<AdUnitId>> adUnits;
  List<std::string> disableBannerForLevelsList;
  List<std::string> testDeviceIds;

  Ref<PurchasableItem> tempItem;
  Location currentLocation = Location::Start;
  RoutineHandle startUnitsCoroutine;
  RoutineHandle checkBannerCoroutine;
};

// False while there is no level.
bool IsCurrentLevelAmong(const List<std::string>& levelNames);

}  // namespace game::economy
