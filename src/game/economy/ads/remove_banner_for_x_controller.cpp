/*
 * Keeps a window without a banner as two stored times and judges by the end time whether it is
 * still running. StartTimeLimit writes both, isTimeLimitOver compares the end with the clock, and
 * ShouldShowOffer builds on that, so the offer stays away while a window runs.
 */
#include "game/economy/ads/remove_banner_for_x_controller.h"

#include "game/economy/ads/ads_manager.h"
#include "game/economy/navigation.h"
#include "game/economy/storage/stored_values.h"

namespace game::economy {
namespace {

constexpr char kStartKey[] = "disableBannerTimeStart";
constexpr char kEndKey[] = "disableBannerTimeEnd";

}  // namespace

void RemoveBannerForXController::Describe(Type<RemoveBannerForXController>& type) {
  type.Fields(FIELD(removeAdsForXItem))
      .Operations(OPERATION(RemoveBanner), OPERATION(ActivateRemoveBannerForXOffer));
}

void RemoveBannerForXController::StartTimeLimit() {
  using namespace std::chrono;
  // Without an item there is no length to read, and a window already stored stays as it is.
  if (!removeAdsForXItem) return;
  // Rounded first, or 0.7 hours, as a float, would fall a second short.
  const auto length =
      round<milliseconds>(FromSeconds(removeAdsForXItem->durationOfTurnOff * 3600.0));
  const std::int64_t start = EpochSeconds(Now());
  WriteLong(kStartKey, start);
  // For 24 hours and a start of 1,000,000 this stores 1,086,400.
  WriteLong(kEndKey, start + duration_cast<seconds>(length).count());
}

bool RemoveBannerForXController::isTimeLimitOver() const {
  // Strictly less, so the window still counts as running in the second when both are equal.
  return GetEndTime() < EpochSeconds(Now());
}

std::int64_t RemoveBannerForXController::GetEndTime() const { return ReadLong(kEndKey); }

bool RemoveBannerForXController::IsVideoAvailable() const {
  const auto& ads = AdsManager::instance;
  return ads && ads->IsRewardedVideoReady(AdsManager::Location::RemoveAdsForXHours);
}

bool RemoveBannerForXController::ShouldShowOffer() const {
  return isTimeLimitOver() && IsOfferEnabled() && IsVideoAvailable();
}

void RemoveBannerForXController::ActivateRemoveBannerForXOffer() {
  ShowDialog(DialogIDs::OfferRemoveBanner);
}

}  // namespace game::economy
