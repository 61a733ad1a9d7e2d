#pragma once

#include "engine/core/enums.h"
#include "platform/headless/switchboard.h"
#include "platform/services/house_ads.h"

namespace platform {

// Ads that load at once and, when shown, open, pay, reward and close after a moment.
class ScriptedAds : public HouseAds {
 public:
  NESTED_ENUM(Viewing, Watched, ClosedEarly, RewardedAfterClosing);

  using HouseAds::HouseAds;

  std::shared_ptr<engine::Ad> Load(engine::AdFormat format, const std::string& unitId,
                                   engine::BannerPosition position) override;
  bool IsBannerShown() const { return !shownBanner.expired(); }

  Viewing viewing = Viewing::Watched;
  float seconds = 0.5f;  // from opening to closing
  std::int64_t paidMicros = 10'000;

 private:
  class ScriptedAd;

  std::weak_ptr<engine::Ad> shownBanner;
};

// In-scene ads that show nothing, but report as the switchboard says.
class ScriptedSceneAds : public HouseSceneAds {
 public:
  explicit ScriptedSceneAds(engine::Host& host) : switchboard(host.Get<Switchboard>()) {}

 private:
  void Dress(engine::AdSurface& surface) override;

  Switchboard& switchboard;
};

}  // namespace platform
