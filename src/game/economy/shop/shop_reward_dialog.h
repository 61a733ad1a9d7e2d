#pragma once

#include "game/economy/items/purchasable_item.h"
#include "game/economy/items/reward_display.h"

namespace game::economy {

// Shows a reward that is already granted, or a purchase, which it grants however it closes.
class ShopRewardDialog : public RewardDisplay {
 public:
  static void Describe(Type<ShopRewardDialog>& type);

  void SetUpPurchase(const Ref<PurchasableItem>& item);
  void CollectButton() override;
  void BackButton() override;

  static inline PerWorld<bool> isEnabled;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> dimPanel;
  Ref<PurchasableItem> shownPurchase;
};

// Says that a purchase failed, and on closing leads back to where the offer was opened.
class PurchaseFailedDialog : public Component {
 private:
  void OnDisable() override;
};

}  // namespace game::economy
