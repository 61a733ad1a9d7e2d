/*
 * Requests ads for one unit and turns the service's reports into changes of that unit, log lines
 * and revenue events. Load subscribes to a fresh ad with a callback that merely stores each report
 * by its event; OnFrame later hands the stored ones to Handle. A closed ad leads back to Load
 * after a delay, so the unit is filled again.
 */
#include "game/economy/ads/custom_ad_instance.h"

#include "game/services/analytics/event_logging_controller.h"
#include "game/services/analytics/user_earnings_controller.h"

namespace game::economy {

void CustomAdInstance::Load(const Ref<AdUnitId>& unit) {
  unit->isReady = false;
  adUnit = unit;
}

void CustomAdInstance::AdLoaded() {
  Log("ad loaded {}", adUnit->remoteConfigId);
  adUnit->isReady = true;
}

void RequestingAdInstance::Load(const Ref<AdUnitId>& unit) {
  CustomAdInstance::Load(unit);
  ad = Outside<Ads>().Load(format, unit->adUnitIdAndroid, unit->bannerPosition);
  ad->reported.Add(this, [this](const AdReport& report) { unhandled[report.event] = report; });
}

void RequestingAdInstance::Show() {
  if (!ad || !ad->IsLoaded()) return;
  // Held apart from `ad`, which Reload replaces after the close, so the ad that was shown stays
  // alive and can still name its network.
  shownAd = ad;
  ad->Show();
}

void RequestingAdInstance::OnFrame() {
  // Emptied before the loop, so a report that comes in during handling waits for the next frame.
  for (const auto& entry : std::exchange(unhandled, {})) {
    const AdReport& report = entry.second;
    const std::string_view line = LogLineFor(report.event);
    if (!line.empty()) Log("{}", line);
    Guarded(this, [&] { Handle(report); });
  }
}

void RequestingAdInstance::Handle(const AdReport& report) {
  switch (report.event) {
    case AdEvent::Loaded:
      return AdLoaded();
    case AdEvent::Opened:
      return AdShown();
    case AdEvent::Closed:
      AdClosed();
      return After(kReloadDelay, &RequestingAdInstance::Reload);
    case AdEvent::Paid:
      return ReportRevenue(report);
    default:
      return;
  }
}

void RequestingAdInstance::ReportRevenue(const AdReport& paid) const {
  constexpr float kMicrosPerUnit = 1'000'000;
  // Micros are millionths of the currency unit: 2,500,000 becomes 2.5.
  services::UserEarningsController::addNewUserEarningsEvent(
      static_cast<float>(paid.micros) / kMicrosPerUnit, true);
  if (const auto& logger = services::EventLoggingController::instance) {
    logger->LogEventWithParametersForFirebaseNeededForCampaigns(
        std::to_string(paid.micros), paid.currency, NameOf(paid.precision), adUnit->adUnitIdAndroid,
        (shownAd ? shownAd : ad)->Network());
  }
}

}  // namespace game::economy
