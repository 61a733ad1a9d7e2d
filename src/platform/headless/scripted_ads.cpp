/*
 * Plays out the life of an ad without showing one. Load and Present each ask the switchboard for
 * an outcome, so either can fail or stall, while a banner is shown without asking. Once shown, a
 * full-screen ad reports its events on a timetable set by the public fields of ScriptedAds.
 */
#include "platform/headless/scripted_ads.h"

namespace platform {

using namespace engine;

class ScriptedAds::ScriptedAd : public HouseAd {
 public:
  ScriptedAd(ScriptedAds& ads, AdFormat format)
      : HouseAd(ads.host.inbox, format), ads(ads), switchboard(ads.host.Get<Switchboard>()) {}

  void Hide() override {
    // An older banner that hides must not clear a newer one.
    if (ads.shownBanner.lock().get() == this) ads.shownBanner.reset();
  }

 private:
  void Present() override {
    if (format == AdFormat::Banner) return ShowBanner();
    // Holding `alive` keeps the ad in being while a stalled answer waits.
    switchboard.Route(Service::AdShow, [this, alive = shared_from_this()](const Result<>& outcome) {
      outcome ? Play() : Report({AdEvent::FailedToShow, outcome.Error()});
    });
  }

  void ShowBanner() {
    ads.shownBanner = shared_from_this();
    // A banner that is shown again is not paid for twice.
    if (!std::exchange(seen, true)) CountImpression();
  }

  void Play() {
    constexpr float kLateness = 0.2f;  // seconds
    Report({AdEvent::Opened});
    CountImpression();
    if (GivesReward() && ads.viewing != Viewing::ClosedEarly) {
      // With the default 0.5 seconds, a watched ad rewards at 0.5, and one rewarded after closing
      // at 0.7, when it has closed at 0.5.
      Report({AdEvent::Rewarded}, ads.seconds + (ads.viewing == Viewing::Watched ? 0 : kLateness));
    }
    Report({AdEvent::Closed}, ads.seconds);
  }

  void CountImpression() {
    switchboard.happened("ad", NameOf(format));
    ReportPaid(ads.paidMicros);
  }

  ScriptedAds& ads;
  Switchboard& switchboard;
  bool seen = false;
};

std::shared_ptr<Ad> ScriptedAds::Load(AdFormat format, const std::string&, BannerPosition) {
  const auto ad = std::make_shared<ScriptedAd>(*this, format);
  host.Get<Switchboard>().Route(Service::AdLoad,
                                [ad](const Result<>& outcome) { ad->FinishLoading(outcome); });
  return ad;
}

void ScriptedSceneAds::Dress(AdSurface& surface) {
  // The id is copied, so a late answer does not need the surface.
  switchboard.Route(Service::SceneAds, [this, id = surface.placementId](const Result<>& outcome) {
    Report(outcome ? InSceneAdEvent::Loaded : InSceneAdEvent::Failed, id);
  });
}

}  // namespace platform
