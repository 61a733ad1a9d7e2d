#pragma once

#include <memory>

#include "engine/core/per_world.h"
#include "engine/host/ads.h"

namespace platform {

// An ad that comes from no network: its states and its reports. A subclass presents it.
class HouseAd : public engine::Ad, public std::enable_shared_from_this<HouseAd> {
 public:
  static constexpr const char* kNetwork = "House";

  HouseAd(std::shared_ptr<engine::Inbox> inbox, engine::AdFormat format)
      : format(format), inbox(std::move(inbox)) {}

  bool IsLoaded() const override { return loaded; }
  void Show() override;
  void Hide() override {}
  std::string Network() const override { return kNetwork; }

  void FinishLoading(const engine::Result<>& outcome);
  void Report(engine::AdReport report, float delay = 0);
  void ReportPaid(std::int64_t micros);
  bool GivesReward() const;

  const engine::AdFormat format;

 protected:
  virtual void Present() = 0;

 private:
  std::shared_ptr<engine::Inbox> inbox;
  bool loaded = false;
};

// What the services that hand out house ads have in common.
class HouseAds : public engine::Ads {
 public:
  explicit HouseAds(engine::Host& host) : host(host) {}

  engine::Request<engine::List<Adapter>> Start() override;

 protected:
  engine::Host& host;
};

// Fills the rooms' ad surfaces once it is started. A subclass says with what.
class HouseSceneAds : public engine::InSceneAds {
 public:
  void Start(const engine::Ref<engine::Component>& camera) override;
  bool IsStarted() const override { return started; }
  void Fill(engine::AdSurface& surface) override;

 protected:
  virtual void Dress(engine::AdSurface& surface) = 0;
  void Report(engine::InSceneAdEvent event, const std::string& placementId);

 private:
  static inline engine::PerWorld<bool> started{false};
};

}  // namespace platform
