#pragma once

#include "game/economy/ads/ad_placement_settings.h"
#include "game/economy/items/purchasable_item.h"
#include "game/economy/items/rewardable_item.h"
#include "game/economy/wallet/user_inventory.h"

namespace game::economy {

class SpecialOfferItem;

// The one road by which coins, hints and skips are bought, granted and spent.
class EconomyManager : public Component {
 public:
  enum class Purchase { Refused, Granted, VideoStarted };

  static void Describe(Type<EconomyManager>& type);

  // Whether the item was bought and granted now. One priced with a video is granted after it.
  bool PurchaseItem(const Ref<PurchasableItem>& item) { return Buy(item) == Purchase::Granted; }
  Purchase Buy(const Ref<PurchasableItem>& item);
  // Grants an item that is paid for, or hands it to the reward dialog, which grants it on closing.
  void ItemPurchased(const Ref<PurchasableItem>& item);
  void AddToInventoryFromDialog(const Ref<PurchasableItem>& item);
  void RewardItem(const Ref<RewardableItem>& item);

  void SpendHint();
  void SpendSkip();
  void CheckInventoryForZeroLogs();

  // Starts a level's counts of the help used.
  void Setup();
  void SkipMiniGameUsed() { ++numberOfSkipsMGOnLevel; }
  void SkipLevelUsed() { ++numberOfSkipsOnLevel; }
  int GetNumberOfHintsOnLevel() const { return numberOfHintsOnLevel; }
  int GetNumberOfSkipsOnLevel() const { return numberOfSkipsOnLevel; }
  int GetNumberOfMGSkipsOnLevel() const { return numberOfSkipsMGOnLevel; }

  // 0 for a kind that is no currency.
  int GetBalance(PurchasableItem::ItemType type) const;
  bool HasBalance(PurchasableItem::ItemType type, int amount) const;
  bool DidUserRemoveAds(AdPlacementSettings::Location location) const;

  static inline Ref<EconomyManager> instance;
  // Raised after purchases, grants and rewards, but not after a hint or a skip is spent.
  static inline PerWorld<Signal<>> refreshInventory;

  Ref<UserInventory> inventory;

 private:
  void OnCreate() override;
  void OnStart() override { refreshInventory(); }
  void OnDisable() override { inventory->Close(); }

  Purchase BuyWithCoins(const Ref<PurchasableItem>& item);
  void Deliver(const Ref<PurchasableItem>& item);
  void AddToInventory(const Ref<PurchasableItem>& item);
  void AddRewards(const SpecialOfferItem& pack);
  void DeliverVideoOffer(PurchasableItem::ItemType kind);

  void LogEarnVirtualCurrencyPurchase(const PurchasableItem& item) const;
  void LogEarnVirtualCurrencyReward(const RewardableItem& item, int amount) const;
  void LogEarnVirtualCurrency(int amount, const std::string& source,
                              const std::string& placement) const;

  List<AdPlacementSettings::Location> removedLocations;
  int numberOfHintsOnLevel = 0;
  int numberOfSkipsOnLevel = 0;
  int numberOfSkipsMGOnLevel = 0;
};

}  // namespace game::economy
