/*
 * Fills the ad formats with panels built from templates. Load picks the banner or the full-screen
 * class and finishes loading at once; Present builds the panel, and a component on it does the
 * rest. A card's component owns its ad, whereas a strip only watches its own, so the ad outlives
 * its card but the strip goes after its ad.
 */
#include "platform/panels/placeholder_ads.h"

#include "engine/ui/label.h"
#include "platform/panels/panels.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kRewardSeconds = 5;

// Runs a full-screen card: the countdown to its reward, and the report when it is closed.
class AdCard : public Component {
 public:
  // Has to follow Add directly, because OnDestroy reports through `ad` without a check.
  void Play(std::shared_ptr<HouseAd> shown) {
    ad = std::move(shown);
    ad->Report({AdEvent::Opened});
    ad->ReportPaid(0);
    if (ad->GivesReward()) Start(CountDown());
  }

 private:
  void OnDestroy() override { ad->Report({AdEvent::Closed}); }

  Routine CountDown() {
    const Ref<Label> countdown = node->Find("@Countdown")->Get<Label>();
    // Shows 5, 4, 3, 2, 1 for a real second each, and only then is the reward reported.
    for (int left = kRewardSeconds; left > 0; --left) {
      countdown->SetText(std::to_string(left));
      co_await RealSeconds(1);
    }
    node->Find("@Waiting")->SetActive(false);
    node->Find("@Earned")->SetActive(true);
    ad->Report({AdEvent::Rewarded});
  }

  std::shared_ptr<HouseAd> ad;
};

class FullScreenAd : public HouseAd {
 public:
  using HouseAd::HouseAd;

 private:
  void Present() override {
    BuildPanel("ads.json:card", {{"rewarded", GivesReward()}})
        ->Add<AdCard>()
        ->Play(shared_from_this());
  }
};

// Takes a banner off the screen once the game has let go of its ad.
class BannerStrip : public Component {
 public:
  // Weak, because a shared pointer here would keep the ad alive and expired() would never come
  // true.
  std::weak_ptr<Ad> ad;

 private:
  void OnLateFrame() override {
    if (ad.expired()) node->Destroy();
  }
};

class BannerAd : public HouseAd {
 public:
  BannerAd(std::shared_ptr<Inbox> inbox, BannerPosition position)
      : HouseAd(std::move(inbox), AdFormat::Banner), position(position) {}

  void Hide() override {
    // The exchange empties `strip`, so a second Hide does nothing and a later Present builds a new
    // strip.
    if (strip) std::exchange(strip, nullptr)->Destroy();
  }

 private:
  void Present() override {
    if (strip) return;
    const std::string anchor = position == BannerPosition::Center ? "Centre" : NameOf(position);
    strip = BuildPanel("ads.json:banner", {{"anchor", anchor}});
    strip->Add<BannerStrip>()->ad = shared_from_this();
  }

  BannerPosition position;
  Ref<Node> strip;
};

}  // namespace

std::shared_ptr<Ad> PlaceholderAds::Load(AdFormat format, const std::string&,
                                         BannerPosition position) {
  std::shared_ptr<HouseAd> ad;
  if (format == AdFormat::Banner) {
    ad = std::make_shared<BannerAd>(host.inbox, position);
  } else {
    ad = std::make_shared<FullScreenAd>(host.inbox, format);
  }
  ad->FinishLoading(Done());
  return ad;
}

void PlaceholderSceneAds::Dress(AdSurface& surface) {
  // A surface that has its poster keeps it and is only reported again. The test relies on the
  // poster being found under this name.
  if (!surface.node->Find("AdPoster")) {
    const Json size = Json::Array({surface.size.x, surface.size.y});
    BuildPanel("ads.json:poster", {{"size", size}, {"order", surface.order}}, surface.node);
  }
  Report(InSceneAdEvent::Loaded, surface.placementId);
}

}  // namespace platform
