#pragma once

#include "engine/host/ads.h"
#include "game/economy/items/tunable_asset.h"

namespace game::economy {

class AdPlacementSettings;
class CustomAdInstance;

// One ad of the ad service: its kind, its identifier there, and whether it is ready to be shown.
class AdUnitId : public TunableAsset {
 public:
  NESTED_ENUM(AdType, Interstitial, NativeInterstitial, RewardedInterstitial, RewardedVideo, Banner,
              NativeBanner, AppOpen, InGameAdd);
  NESTED_ENUM(AdProvider, AdMob, Anzu, Adverty, AdInMo, AdMix);

  static void Describe(Type<AdUnitId>& type);

  // Creates the wrapper for this unit's format and starts the first load.
  void InitializeAd();
  void LoadAd();
  void ShowAd(const Ref<AdPlacementSettings>& placement);
  void HideAd();
  bool HasAdReady() const { return isEnabled && isReady; }

  // Reports from the wrapper.
  void AdShown() { isReady = false; }
  void AdClosed();
  void AdClicked() {}
  void AdRewarded();
  void AdRewardedInterstitial();
  void RewardedReady();
  void RewardedShown();
  void DidNotFinishVideo();

  std::string uniqueId;
  bool isEnabled = false;
  bool isReady = false;
  bool isNative = false;
  AdProvider adProvider = AdProvider::AdMob;
  AdType adType = AdType::Interstitial;
  std::string adUnitIdAndroid;  // the identifier that every request uses
  std::string adUnitIdIos;
  BannerPosition bannerPosition = BannerPosition::Top;

 private:
  Ref<CustomAdInstance> customAdInstance;
  Ref<AdPlacementSettings> currentPlacementSettings;
};

}  // namespace game::economy
