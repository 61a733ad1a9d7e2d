/*
 * Decides when the ad surfaces in the rooms may show ads, and tells the registered surfaces to
 * look again. The gameplay menu or a call from loading starts a delayed check, which asks
 * AdsManager whether play is alone on screen and passes the answer through EnableInGameAds to
 * RefreshPlacements. Service reports only set gadsMeLoaded; the surfaces read it at their next
 * refresh.
 */
#include "game/economy/ads/in_game/in_game_ads_manager.h"

#include "engine/graphics/camera.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_placement.h"
#include "game/shell/hub/ui_manager.h"

namespace game::economy {
namespace {

using shell::UIManager;

// Seconds of real time.
constexpr float kCheckDelayAfterOverlay = 1;
constexpr float kCheckDelayAfterLoading = 0.5f;

}  // namespace

void InGameAdsManager::Describe(Type<InGameAdsManager>& type) {
  type.Fields(FIELD(inGameAdsSettings), FIELD(mainCamera))
      .Operations(OPERATION(InitAll), OPERATION(InGameAdsCheckMethod), OPERATION(EnableInGameAds));
}

void InGameAdsManager::OnCreate() {
  // A second manager removes itself, so the first keeps the instance and its list of surfaces.
  if (instance) return node->Destroy();
  instance = this;
}

void InGameAdsManager::OnStart() {
  if (UIManager::instance) UIManager::instance->showDialog.Add(this, &InGameAdsManager::ShowDialog);
}

void InGameAdsManager::OnDisable() {
  if (UIManager::instance) UIManager::instance->showDialog.RemoveAll(this);
}

void InGameAdsManager::InitAll() {
  if (inGameAdsSettings && inGameAdsSettings->EnabledAll && inGameAdsSettings->EnabledGadsMe) {
    InitGadsMe();
  }
}

void InGameAdsManager::InitGadsMe() {
  Log("INGAMEADS, INIT GADSME CALLED !!!");
  // Subscribed before Start, so that a report made while starting is not missed.
  Outside<InSceneAds>().reported.Add(this, &InGameAdsManager::OnPlacementReport);
  Outside<InSceneAds>().Start(mainCamera);
  gadsMeInitialized = true;
}

void InGameAdsManager::OnPlacementReport(InSceneAdEvent event, const std::string& placementId) {
  switch (event) {
    case InSceneAdEvent::Loaded:
      Log("INGAMEADS, Placement Loaded ({})", placementId);
      break;
    case InSceneAdEvent::Failed:
      Log("INGAMEADS, Placement Failed ({})", placementId);
      break;
    case InSceneAdEvent::NoAd:
      Log("INGAMEADS, Placement No Ad ({})", placementId);
      break;
    // Other events leave the flag as it was.
    default:
      return;
  }
  gadsMeLoaded = event == InSceneAdEvent::Loaded;
}

void InGameAdsManager::ShowDialog(shell::DialogIDs id) {
  if (id == shell::DialogIDs::GamePlayMenu) CheckAfter(kCheckDelayAfterOverlay);
}

void InGameAdsManager::CheckInGameAdsFromLoading() { CheckAfter(kCheckDelayAfterLoading); }

void InGameAdsManager::CheckAfter(float seconds) {
  // One check at a time: a new request cancels the pending one and starts the wait afresh.
  checkInGameAdsCoroutine.Stop();
  checkInGameAdsCoroutine = Start(DelayedCheck(seconds));
}

Routine InGameAdsManager::DelayedCheck(float seconds) {
  co_await RealSeconds(seconds);
  InGameAdsCheckMethod();
}

void InGameAdsManager::InGameAdsCheckMethod() {
  // The gameplay state is just logged; the decision below rests on AdsManager, and without one the
  // ads go off.
  Log("<color=white>INGAMEADS - CHECK INGAME METHOD {}</color>",
      BoolText(UIManager::instance && UIManager::instance->IsGameplayOnlyActive()));
  EnableInGameAds(AdsManager::instance && AdsManager::instance->IsPlayAloneOnScreen());
}

void InGameAdsManager::EnableInGameAds(bool enable) {
  Log("<color=white>INGAMEADS - ENABLE IN GAME ADS : {}</color>", BoolText(enable));
  inGameAdsEnabled = enable;
  RefreshPlacements();
}

void InGameAdsManager::RegisterPlacement(const Ref<Node>& surface) {
  if (surface && !placements.Contains(surface)) placements.Add(surface);
  // Cleared even for a surface already listed, so no refresh passes CanShowGadsMe until the next
  // Loaded report.
  gadsMeLoaded = false;
}

void InGameAdsManager::RefreshPlacements() {
  // Surfaces whose node is gone are dropped first, as the loop dereferences each one.
  placements.RemoveIf([](const Ref<Node>& surface) { return !surface; });
  // A copy, since a surface that is switched on may enable another.
  for (const Ref<Node>& surface : List<Ref<Node>>(placements)) {
    if (const auto placement = surface->Get<InGameAdsPlacement>()) placement->Refresh();
  }
}

}  // namespace game::economy
