/*
 * Registers the fields of the in-game ad settings and looks up the entry for one placement.
 */
#include "game/economy/ads/in_game/in_game_ads_settings.h"

namespace game::economy {

void InGameAdsSettings::InGameAdsPlacementSettings::Describe(
    Type<InGameAdsPlacementSettings>& type) {
  type.Fields(FIELD(PlacementName), FIELD(PlacementLevel), FIELD(PlacementID), FIELD(Description),
              FIELD(PlacementEnabled), FIELD(inGameAdsType), FIELD(PlacementDefaultNetworks));
}

void InGameAdsSettings::Describe(Type<InGameAdsSettings>& type) {
  type.Fields(FIELD(EnabledAll), FIELD(EnabledSayollo), FIELD(EnabledAdInMo), FIELD(EnabledGadsMe),
              FIELD(Placements));
}

// The first entry with the id wins, so a later duplicate is never reached. An empty or unknown id
// gives nullopt. The result is a copy and doesn't follow later changes to Placements.
std::optional<InGameAdsSettings::InGameAdsPlacementSettings>
InGameAdsSettings::GetInGameAdsPlacementSettings(std::string_view placementID) const {
  if (placementID.empty()) return std::nullopt;
  for (const InGameAdsPlacementSettings& placement : Placements) {
    if (placement.PlacementID == placementID) return placement;
  }
  return std::nullopt;
}

}  // namespace game::economy
