#pragma once

#include "game/economy/items/purchasable_item.h"

namespace game::economy {

// Shows one currency's balance on its node's label, and counts towards a new one in steps.
class TrackInventoryBalance : public Component {
 public:
  static void Describe(Type<TrackInventoryBalance>& type);

  void BalanceChanged();
  void SetText(std::string_view text);

 private:
  static constexpr int kNothingShown = -1;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void SetListener();
  void Show(int value);

  PurchasableItem::ItemType itemType = PurchasableItem::ItemType::Coins;
  bool trackInstant = false;
  bool onEnableRefreshBalance = true;
  float refreshTime = 0.01f;  // seconds between steps
  std::string prefix;
  std::string sufix;

  int balance = kNothingShown;
  int newBalance = kNothingShown;
  float timeOfLastRefresh = 0;
};

}  // namespace game::economy
