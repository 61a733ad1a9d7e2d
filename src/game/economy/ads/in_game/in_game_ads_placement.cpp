/*
 * Picks which of a surface's network objects are active, and whether they stand in view or at the
 * parking spot. Enabling the component registers it with InGameAdsManager and parks its objects;
 * the manager later calls Refresh, which either switches everything off or brings the GadsMe
 * object into view. That choice needs both the manager's shared state and this placement's own
 * settings entry, cached in defaultSettings.
 */
#include "game/economy/ads/in_game/in_game_ads_placement.h"

#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_manager.h"

namespace game::economy {
namespace {

constexpr float kParkedX = 1000;

}  // namespace

void InGameAdsPlacement::Describe(Type<InGameAdsPlacement>& type) {
  type.Fields(FIELD(SayoloPlacement_Video), FIELD(GadsMePlacement_Video),
              FIELD(AdInMoPlacement_Static), FIELD(GadsMePlacement_Static), FIELD(GeneralExtras),
              FIELD(disabledForCurrentLevel), FIELD(disabledForLevelsList),
              FIELD(InGameAdsPlacementID))
      .Operations(OPERATION(Refresh), OPERATION(DisableForLevel), OPERATION(EnablePlacements));
}

void InGameAdsPlacement::OnEnable() {
  // Registration comes first because it fills defaultSettings, which Place needs to choose between
  // video and still. The level check must also precede EnablePlacements, which reads its flag.
  RegisterToManager();
  if (IsCurrentLevelAmong(disabledForLevelsList)) DisableForLevel();
  EnablePlacements(true);
}

void InGameAdsPlacement::RegisterToManager() {
  const auto& manager = InGameAdsManager::instance;
  if (!manager) return;
  manager->RegisterPlacement(node);
  if (const auto& settings = manager->inGameAdsSettings) {
    defaultSettings = settings->GetInGameAdsPlacementSettings(InGameAdsPlacementID);
  }
}

void InGameAdsPlacement::Refresh() {
  if (disabledForCurrentLevel) return;
  Log("<color=yellow>INGAMEADS, REFRESH IN GAME ADS</color>");
  GetConfig();
}

void InGameAdsPlacement::GetConfig() {
  const auto& manager = InGameAdsManager::instance;
  const Ref<InGameAdsSettings> settings = manager ? manager->inGameAdsSettings : nullptr;
  if (!settings || !settings->EnabledAll || !manager->inGameAdsEnabled) {
    return EnablePlacements(false);
  }
  defaultSettings = settings->GetInGameAdsPlacementSettings(InGameAdsPlacementID);
  if (!defaultSettings || !defaultSettings->PlacementEnabled || !CanShowGadsMe(*defaultSettings)) {
    return EnablePlacements(false);
  }
  // GadsMe has to go last: each EnableNetwork call also sets the shared GeneralExtras, so the last
  // call decides, and a disabling one after it would hide them again.
  EnableSayollo(false, false);
  EnableAdInMo(false, false);
  EnableGadsME(true, true);
}

bool InGameAdsPlacement::CanShowGadsMe(const Settings& settings) const {
  if (disabledForCurrentLevel) return false;
  // Relies on a manager with settings, which GetConfig has checked before it calls.
  const InGameAdsManager& manager = *InGameAdsManager::instance;
  // The answers are all gathered before judging, so the log shows each of them, in this order,
  // when one is false.
  const List<bool> needs{settings.PlacementDefaultNetworks.Contains(InGameAdsNetworks::GadsMe),
                         manager.gadsMeInitialized, manager.inGameAdsSettings->EnabledGadsMe,
                         Outside<InSceneAds>().IsStarted(), manager.gadsMeLoaded};
  if (!needs.Contains(false)) return true;
  std::string answers;
  for (const bool isMet : needs) answers += BoolText(isMet);
  Log("INGAMEADS, CanShowGadsMe FALSE : {}", answers);
  return false;
}

void InGameAdsPlacement::EnablePlacements(bool enable) {
  enable = enable && !disabledForCurrentLevel;
  if (!enable) Log("INGAMEADS, GASI SVE !!!");
  EnableSayollo(enable, false);
  EnableAdInMo(enable, false);
  EnableGadsME(enable, false);
}

void InGameAdsPlacement::EnableSayollo(bool enable, bool showAd) {
  EnableNetwork("Sayollo", SayoloPlacement_Video, nullptr, enable, showAd);
}

void InGameAdsPlacement::EnableAdInMo(bool enable, bool showAd) {
  EnableNetwork("Adinmo", nullptr, AdInMoPlacement_Static, enable, showAd);
}

void InGameAdsPlacement::EnableGadsME(bool enable, bool showAd) {
  EnableNetwork("GadsME", GadsMePlacement_Video, GadsMePlacement_Static, enable, showAd);
}

void InGameAdsPlacement::EnableNetwork(std::string_view name, const Ref<Node>& video,
                                       const Ref<Node>& still, bool enable, bool showAd) {
  Log("INGAMEADS, Enable{} : {} : {}", name, BoolText(enable), BoolText(showAd));
  Place(video, InGameAdsType::VideoAd, enable, showAd);
  Place(still, InGameAdsType::StaticAd, enable, showAd);
  for (const Ref<Node>& extra : GeneralExtras) {
    if (extra) extra->SetActive(enable && showAd);
  }
}

void InGameAdsPlacement::Place(const Ref<Node>& object, InGameAdsType kind, bool enable,
                               bool showAd) {
  if (!object) return;
  // Disabling works without settings, since the && stops before reading them. Enabling without
  // settings leaves the active state alone and just moves the object. With a VideoAd entry,
  // enabling turns the video object on and the still one off.
  if (!enable || defaultSettings)
    object->SetActive(enable && defaultSettings->inGameAdsType == kind);
  // Enabled with showAd false gives x = 1000; only both together give 0.
  object->SetLocalPosition({enable && showAd ? 0 : kParkedX, 0, 0});
}

}  // namespace game::economy
