/*
 * Keeps a house ad's loaded flag and posts what happens to it as reports on the inbox:
 * FinishLoading sets the flag and Show acts on it. For in-scene ads, Start opens the gate that
 * Fill checks, then fills the surfaces already in the world.
 */
#include "platform/services/house_ads.h"

#include "engine/scene/world.h"

namespace platform {

using namespace engine;

// A banner keeps its flag and stays silent when not loaded. Other formats spend the flag before
// presenting, so a second Show without a new load reports FailedToShow.
void HouseAd::Show() {
  if (format == AdFormat::Banner) {
    if (loaded) Present();
  } else if (std::exchange(loaded, false)) {
    Present();
  } else {
    Report({AdEvent::FailedToShow, "the ad is not loaded"});
  }
}

void HouseAd::FinishLoading(const Result<>& outcome) {
  loaded = bool(outcome);
  Report({outcome ? AdEvent::Loaded : AdEvent::FailedToLoad, outcome.Error()});
}

void HouseAd::Report(AdReport report, float delay) {
  // The captured pointer keeps the ad alive until its report is delivered; the ad must therefore
  // be owned by a shared_ptr.
  inbox->Post([self = shared_from_this(), report] { self->reported(report); }, delay);
}

void HouseAd::ReportPaid(std::int64_t micros) {
  Report({AdEvent::Paid, "", micros, "USD", AdPrecision::Precise});
}

bool HouseAd::GivesReward() const {
  return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

Request<List<Ads::Adapter>> HouseAds::Start() {
  return Answered<List<Adapter>>(host.inbox, List<Adapter>{{HouseAd::kNetwork, true}});
}

void HouseSceneAds::Start(const Ref<Component>&) {
  // Set before the loop, since Fill ignores surfaces until then.
  started = true;
  for (const auto& surface : World::Current().Root().GetAllBelow<AdSurface>()) Fill(*surface);
}

void HouseSceneAds::Fill(AdSurface& surface) {
  if (started) Dress(surface);
}

void HouseSceneAds::Report(InSceneAdEvent event, const std::string& placementId) {
  CurrentHost().inbox->Post([=, this] { reported(event, placementId); });
}

}  // namespace platform
