/*
 * Gives each ad format its log lines and its reactions to ad events. Banners show, hide and log
 * only while they have an ad. Rewarded ads keep two flags between Show, the reward and a delayed
 * check after the close, so that a view ends in a payment or in word that the video was not
 * finished. Rewarded interstitials keep no such flags and pass rewards straight on.
 */
#include "game/economy/ads/ad_formats.h"

namespace game::economy {

// The views point at string literals, so they stay valid after the call. Events without a line
// give an empty view.
std::string_view CustomAdMobInterstitialInstance::LogLineFor(AdEvent event) const {
  switch (event) {
    case AdEvent::Loaded:
      return "Interstitial, HandleAdLoaded event received";
    case AdEvent::FailedToLoad:
      return "Interstitial, HandleFailedToReceiveAd event received  ";
    case AdEvent::Opened:
      return "Interstitial, HandleAdOpened event received";
    case AdEvent::Closed:
      return "Interstitial, HandleAdClosed event received";
    case AdEvent::Paid:
      return "Interstitial, HandleOnPaidEvent";
    default:
      return {};
  }
}

void CustomAdMobBannerInstance::Show() {
  // Without an ad, nothing is logged either, so the line below stands for a real call.
  if (!ad) return;
  ad->Show();
  Log("<color=white>Banner, Dialog ADS MANAGER - BANNER SHOW LOCATION 3 : </color>");
}

void CustomAdMobBannerInstance::Hide() {
  if (!ad) return;
  Log("<color=white>Banner, Dialog ADS MANAGER - HIDE BANNER LOCATION 3 : </color>");
  ad->Hide();
}

std::string_view CustomAdMobBannerInstance::LogLineFor(AdEvent event) const {
  switch (event) {
    case AdEvent::Loaded:
      return "Banner, HandleAdLoaded event received";
    case AdEvent::FailedToLoad:
      return "Banner, HandleFailedToReceiveAd event received  ";
    case AdEvent::Opened:
      return "Banner, HandleAdOpened event received";
    case AdEvent::Closed:
      return "Banner, HandleAdClosed event received";
    case AdEvent::Paid:
      return "Banner, HandleOnPaid event  received";
    default:
      return {};
  }
}

void CustomAdMobRewardedInstance::Show() {
  // Set before the base call, so that a reward reported while that call is still running would
  // already find it set.
  isRewardOwed = true;
  RequestingAdInstance::Show();
}

void CustomAdMobRewardedInstance::Handle(const AdReport& report) {
  RequestingAdInstance::Handle(report);
  switch (report.event) {
    case AdEvent::Loaded:
      return adUnit->RewardedReady();
    case AdEvent::Opened:
      return adUnit->RewardedShown();
    case AdEvent::Rewarded:
      return PayReward();
    // The reward may be reported after the close.
    case AdEvent::Closed:
      // Waiting lets a reward that arrives shortly after the close set didEarnReward before the
      // check reads it.
      return After(kReloadDelay, &CustomAdMobRewardedInstance::CheckIfEarnedReward);
    default:
      return;
  }
}

void CustomAdMobRewardedInstance::PayReward() {
  // Clearing the flag while testing it pays once for each Show: a second Rewarded report finds
  // false and returns.
  if (!std::exchange(isRewardOwed, false)) return;
  didEarnReward = true;
  adUnit->AdRewarded();
}

void CustomAdMobRewardedInstance::CheckIfEarnedReward() {
  // The exchange also resets the flag, so a reward that this check has counted does not count for
  // the next ad.
  if (!std::exchange(didEarnReward, false)) adUnit->DidNotFinishVideo();
}

std::string_view CustomAdMobRewardedInstance::LogLineFor(AdEvent event) const {
  switch (event) {
    case AdEvent::Loaded:
      return "HandleRewardedAdLoaded event received";
    case AdEvent::FailedToLoad:
      return "HandleRewardedAdFailedToLoad event received";
    case AdEvent::Opened:
      return "HandleRewardedAdOpening event received";
    case AdEvent::FailedToShow:
      return "HandleRewardedAdFailedToShow event received";
    case AdEvent::Rewarded:
      return "HandleRewardedAdRewarded event received";
    case AdEvent::Closed:
      return "HandleRewardedAdClosed event received";
    case AdEvent::Paid:
      return "HandleOnPaidEvent";
  }
  // Reached only by a value that no case above names.
  return {};
}

void CustomAdMobRewardedInterstitialInstance::Handle(const AdReport& report) {
  switch (report.event) {
    case AdEvent::Loaded:
      return AdLoaded();
    case AdEvent::FailedToLoad:
      // Logged here because the message needs the error text, which LogLineFor is not given.
      return Log("adLoadCallback error: {}", report.error);
    case AdEvent::Opened:
      return AdShown();
    case AdEvent::Rewarded:
      // Each report is passed on as it comes, so two reports mean two calls to the ad unit.
      return adUnit->AdRewardedInterstitial();
    case AdEvent::Closed:
      return AdClosed();
    default:
      return;
  }
}

// FailedToLoad has no line because Handle logs it with its error; Rewarded also gives an empty
// view.
std::string_view CustomAdMobRewardedInterstitialInstance::LogLineFor(AdEvent event) const {
  switch (event) {
    case AdEvent::Loaded:
      return "adLoadCallback ";
    case AdEvent::Opened:
      return "Rewarded interstitial ad has presented.";
    case AdEvent::FailedToShow:
      return "Rewarded interstitial ad has failed to present.";
    case AdEvent::Closed:
      return "Rewarded interstitial ad has dismissed presentation.";
    case AdEvent::Paid:
      return "Rewarded interstitial ad has received a paid event.";
    default:
      return {};
  }
}

void CustomAdMobAppOpenInstance::Describe(Type<CustomAdMobAppOpenInstance>& type) {
  type.Operations(OPERATION(AdDidLoad), OPERATION(AdWasShown), OPERATION(AdWasClosed));
}

}  // namespace game::economy
