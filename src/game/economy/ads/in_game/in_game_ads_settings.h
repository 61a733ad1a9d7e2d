/*
 * Holds the switches and the entries for single surfaces that InGameAdsPlacement consults before
 * it shows an ad.
 */
#pragma once

#include "game/economy/items/tunable_asset.h"

namespace game::economy {

ENUM(InGameAdsType, VideoAd, StaticAd);
ENUM(InGameAdsNetworks, Sayollo, AdInMo, GadsMe);

// Which of the ad surfaces inside the rooms may show ads, and from which network.
class InGameAdsSettings : public JsonAsset {
 public:
  struct InGameAdsPlacementSettings {
    static void Describe(Type<InGameAdsPlacementSettings>& type);

    std::string PlacementName;
    std::string PlacementLevel;
    // Compared exactly with a surface's InGameAdsPlacementID.
    std::string PlacementID;
    std::string Description;
    // Off unless the data turns it on, whereas the global switches below start on.
    bool PlacementEnabled = false;
    // Decides which of a surface's objects is activated; one of the other kind stays inactive.
    InGameAdsType inGameAdsType = InGameAdsType::VideoAd;
    List<InGameAdsNetworks> PlacementDefaultNetworks;
  };

  static void Describe(Type<InGameAdsSettings>& type);

  std::optional<InGameAdsPlacementSettings> GetInGameAdsPlacementSettings(
      std::string_view placementID) const;

  bool EnabledAll = true;
  bool EnabledSayollo = true;
  bool EnabledAdInMo = true;
  bool EnabledGadsMe = true;
  List<InGameAdsPlacementSettings> Placements;
};

}  // namespace game::economy
