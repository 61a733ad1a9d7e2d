#pragma once

#include "platform/services/house_ads.h"

namespace platform {

// Plainly labelled cards in the places where a phone would show ads. They earn nothing.
class PlaceholderAds : public HouseAds {
 public:
  using HouseAds::HouseAds;

  std::shared_ptr<engine::Ad> Load(engine::AdFormat format, const std::string& unitId,
                                   engine::BannerPosition position) override;
};

class PlaceholderSceneAds : public HouseSceneAds {
 private:
  void Dress(engine::AdSurface& surface) override;
};

}  // namespace platform
