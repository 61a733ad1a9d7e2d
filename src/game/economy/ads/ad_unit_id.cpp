/*
 * Links an ad unit to the wrapper that handles its format. Load, show and hide requests go down to
 * the wrapper, and its reports come back up to the placement, the ads manager and the event
 * logger. InitializeAd creates the wrapper, so until it has run the requests reach nothing. A
 * disabled unit ignores them as well.
 */
#include "game/economy/ads/ad_unit_id.h"

#include "game/economy/ads/ad_formats.h"
#include "game/economy/ads/ad_placement_settings.h"
#include "game/economy/ads/ads_manager.h"
#include "game/services/analytics/event_logging_controller.h"

namespace game::economy {
namespace {

using services::EventLoggingController;

// Returns null for a type that has no wrapper; the unit then stays without one, and its load, show
// and hide calls do nothing.
Ref<CustomAdInstance> AddWrapper(Node& node, AdUnitId::AdType type) {
  using enum AdUnitId::AdType;
  switch (type) {
    case Interstitial:
      return node.Add<CustomAdMobInterstitialInstance>();
    case RewardedInterstitial:
      return node.Add<CustomAdMobRewardedInterstitialInstance>();
    case RewardedVideo:
      return node.Add<CustomAdMobRewardedInstance>();
    case Banner:
      return node.Add<CustomAdMobBannerInstance>();
    case AppOpen:
      return node.Add<CustomAdMobAppOpenInstance>();
    case NativeInterstitial:
    case NativeBanner:
      LogError("Ad units of the type {} are not supported", NameOf(type));
      break;
    case InGameAdd:
      break;
  }
  return nullptr;
}

}  // namespace

void AdUnitId::Describe(Type<AdUnitId>& type) {
  type.Base<TunableAsset>().Fields(
      FIELD(uniqueId), FIELD(isEnabled), FIELD(isReady), FIELD(isNative), FIELD(adProvider),
      FIELD(adType), FIELD(adUnitIdAndroid), FIELD(adUnitIdIos), FIELD(bannerPosition));
}

void AdUnitId::InitializeAd() {
  // isReady is a described field and may arrive set, but no ad has been loaded for this run yet.
  isReady = false;
  if (!isEnabled) return Log("ad unit inactive");
  const Ref<Node> holder = World::Current().Root().AddChild("adInstanceObject" + NameOf(adType));
  customAdInstance = AddWrapper(*holder, adType);
  LoadAd();
}

void AdUnitId::LoadAd() {
  if (isEnabled && customAdInstance) customAdInstance->Load(this);
}

void AdUnitId::ShowAd(const Ref<AdPlacementSettings>& placement) {
  if (!isEnabled) return;
  // Kept before the show, since AdClosed needs to know which placement to credit.
  currentPlacementSettings = placement;
  if (customAdInstance) customAdInstance->Show();
}

void AdUnitId::HideAd() {
  if (isEnabled && customAdInstance) customAdInstance->Hide();
}

void AdUnitId::AdClosed() {
  // The show is counted at the close, so a placement's time window starts when the player leaves
  // the ad.
  if (currentPlacementSettings) currentPlacementSettings->DidShowAd();
}

void AdUnitId::AdRewarded() {
  // The manager pays for the item and location it remembered when the video was requested; the
  // logger is optional and does not affect the payment.
  AdsManager::instance->RewardVideoWatched();
  if (const auto& logger = EventLoggingController::instance) logger->LogRewardWatched(*this);
}

// This goes to a separate method that reports an event and leaves the manager's remembered video
// item alone.
void AdUnitId::AdRewardedInterstitial() { AdsManager::instance->RewardedInterstitialWatched(); }

void AdUnitId::RewardedReady() {
  if (const auto& logger = EventLoggingController::instance) logger->LogRewardLoaded(*this);
}

void AdUnitId::RewardedShown() {
  if (const auto& logger = EventLoggingController::instance) logger->LogRewardShown(*this);
}

void AdUnitId::DidNotFinishVideo() {
  // An unfinished video is logged and pays nothing here.
  if (const auto& logger = EventLoggingController::instance) logger->LogRewardFailed(*this);
}

}  // namespace game::economy
