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
  void ShowBanner(Location location);
  void ShowBanner(AdPlacementSettings& placement);
  void HideBanner(Location location);
  void HideBanner(AdPlacementSettings& placement) { placement.HideBanner(); }
  bool IsBannerAllowOnLevel() const;
  bool IsBannerReadyForLevel() const;

  void ShowAppOpen(Location location);

  static inline Ref<AdsManager> instance;
  // The stored count of rewarded videos watched to the end.
  static constexpr char kVideosWatchedKey[] = "total_videos_watched";

  bool adsIntialized = false;
  bool loadingActive = false;

 private:
  using Placements = List<Ref<AdPlacementSettings>>;
  using KindTest = bool (AdPlacementSettings::*)() const;

  void OnCreate() override { instance = this; }

  void InitMobileAds();
  Routine StartUnits();
  Routine CheckBannerLater();
  Placements PlacementsAt(Location location, KindTest isOfKind = nullptr) const;
  Ref<AdPlacementSettings> FirstAllowed(Location location, KindTest isOfKind);
  bool HasReadyAd(Location location, KindTest isOfKind);
  List<std::string_view> BannerObstacles(Location location) const;
  void PayVideoReward();

  Placements adPlacements;  // in order of priority
  List<Ref<AdUnitId>> adUnits;
  List<std::string> disableBannerForLevelsList;
  List<std::string> testDeviceIds;

  Ref<PurchasableItem> tempItem;
  Location currentLocation = Location::Start;
  RoutineHandle startUnitsCoroutine;
  RoutineHandle checkBannerCoroutine;
};

}  // namespace game::economy
