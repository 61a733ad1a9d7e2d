#pragma once

#include "game/prelude.h"

namespace game::economy {
class AdPlacementSettings;
class AdUnitId;
class PurchasableItem;
class RewardableItem;
class TunableAsset;
}  // namespace game::economy

namespace game::services {

class CrossPromoItem;

// Fetches the remote settings once per start and applies them. Whether that works or not, it then
// starts what waits for them: the wallet, the ads, the offers and the cross promotion.
class FirebaseCustomController : public Component {
 public:
  static void Describe(Type<FirebaseCustomController>& type);

  // The failure road: everything starts with its built-in values.
  void RemoteConfigFetchFailed();

  static inline Ref<FirebaseCustomController> instance;
  bool remoteDataFetched = false;
  std::string userInventoryDefaultsJson;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  Routine InitializeFirebase();
  Routine InitializeFirebaseRemoteConfig();
  Routine FetchDataAsync();
  void FetchRemoteConfigData();
  void ApplyFlags();
  void ApplyLevelOrder();
  List<Ref<economy::TunableAsset>> Tunables() const;

  std::string levelsOrderVersion;  // the remote key of the level order
  bool disableFirebase = false;
  List<Ref<economy::PurchasableItem>> purchasableItems;
  List<Ref<economy::RewardableItem>> rewardableItems;
  List<Ref<economy::AdUnitId>> adUnits;
  List<Ref<economy::AdPlacementSettings>> adPlacementSettings;
  Ref<CrossPromoItem> crossPromoItem;
};

}  // namespace game::services
