#pragma once

#include "engine/host/ads.h"
#include "game/economy/ads/in_game/in_game_ads_settings.h"
#include "game/shell/hub/dialog_ids.h"

namespace engine {
class Camera;
}

namespace game::economy {

// Starts the service that fills the ad surfaces inside the rooms, and switches those surfaces on
// while play alone is on screen.
class InGameAdsManager : public Component {
 public:
  static void Describe(Type<InGameAdsManager>& type);

  void InitAll();
  void CheckInGameAdsFromLoading();
  void InGameAdsCheckMethod();
  void EnableInGameAds(bool enable);
  void RegisterPlacement(const Ref<Node>& surface);
  void RefreshPlacements();

  static inline Ref<InGameAdsManager> instance;

  Ref<InGameAdsSettings> inGameAdsSettings;
  bool gadsMeInitialized = false;
  bool gadsMeLoaded = false;  // the latest report about any surface was a loaded ad
  bool inGameAdsEnabled = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void InitGadsMe();
  void OnPlacementReport(InSceneAdEvent event, const std::string& placementId);
  void ShowDialog(shell::DialogIDs id);
  void CheckAfter(float seconds);
  Routine DelayedCheck(float seconds);

  Ref<Camera> mainCamera;
  List<Ref<Node>> placements;
  RoutineHandle checkInGameAdsCoroutine;
};

}  // namespace game::economy
