#pragma once

#include "game/economy/ads/in_game/in_game_ads_settings.h"

namespace game::economy {

// A poster or screen in a room that can carry an ad, with one object for each network and kind.
// An object that is enabled but not shown is parked out of sight, where it can load its ad.
class InGameAdsPlacement : public Component {
 public:
  using Settings = InGameAdsSettings::InGameAdsPlacementSettings;

  static void Describe(Type<InGameAdsPlacement>& type);

  void Refresh();
  void GetConfig();
  void RegisterToManager();
  void DisableForLevel() { disabledForCurrentLevel = true; }

  void EnablePlacements(bool enable);
  void EnableSayollo(bool enable, bool showAd);
  void EnableAdInMo(bool enable, bool showAd);
  void EnableGadsME(bool enable, bool showAd);

  bool CanShowSayollo(const Settings&) const { return false; }
  bool CanShowAdinmo(const Settings&) const { return false; }
  bool CanShowGadsMe(const Settings& settings) const;

 private:
  void OnEnable() override;

  void EnableNetwork(std::string_view name, const Ref<Node>& video, const Ref<Node>& still,
                     bool enable, bool showAd);
  void Place(const Ref<Node>& object, InGameAdsType kind, bool enable, bool showAd);

  Ref<Node> SayoloPlacement_Video;
  Ref<Node> GadsMePlacement_Video;
  Ref<Node> AdInMoPlacement_Static;
  Ref<Node> GadsMePlacement_Static;
  List<Ref<Node>> GeneralExtras;  // shown only together with an ad
  bool disabledForCurrentLevel = false;
  List<std::string> disabledForLevelsList;
  std::string InGameAdsPlacementID;

  std::optional<Settings> defaultSettings;
};

}  // namespace game::economy
