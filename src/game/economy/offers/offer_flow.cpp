/*
 * Reads and resets the place an offer was opened from, which the offer controller holds, and moves
 * on from a finished level once offers are declined.
 */
#include "game/economy/offers/offer_flow.h"

#include "game/economy/ads/ads_manager.h"
#include "game/economy/navigation.h"
#include "game/level/progress/level_order.h"

namespace game::economy {
namespace {

// The index counts from 0: index 3 is the fourth level and gets no ad.
constexpr int kFirstLevelIndexWithAds = 4;

void ShowLevelCompleteAd(AdsManager& ads) {
  constexpr auto location = AdsManager::Location::LevelComplete;
  // A rewarded interstitial is preferred when one is ready; otherwise the plain one is requested.
  if (ads.IsRewardedInterstitialReady(location)) return ads.ShowRewardedInterstitial(location);
  ads.ShowInterstitial(location);
}

}  // namespace

Origin OfferOrigin() {
  const auto& offers = SpecialOfferController::instance;
  return offers ? offers->specialOfferOrigin : Origin::Default;
}

void ForgetOfferOrigin() {
  if (const auto& offers = SpecialOfferController::instance) {
    offers->specialOfferOrigin = Origin::Default;
  }
}

void ContinueAfterDeclinedOffers() {
  const auto& order = level::LevelOrder::instance;
  if (AdsManager::instance && order && order->GetCurrentLevelIndex() >= kFirstLevelIndexWithAds) {
    ShowLevelCompleteAd(*AdsManager::instance);
  }
  // Runs with or without an ad, so the level sequence goes on either way.
  ContinueAfterLevel();
}

}  // namespace game::economy
