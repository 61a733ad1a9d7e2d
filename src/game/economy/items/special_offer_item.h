#pragma once

#include "game/economy/items/purchasable_item.h"
#include "game/economy/items/rewardable_item.h"

namespace game::economy {

// A pack of currencies that is on sale only for a while, or only once.
class SpecialOfferItem : public PurchasableItem {
 public:
  static void Describe(Type<SpecialOfferItem>& type);

  List<RewardableItem::OneReward> rewards;
  float duration = 0;       // seconds
  int activateOnLevel = 0;  // counted from 1
  bool active = false;
  double offerNorAvailableForXHours = 0;
  int maxActivationCount = 0;  // in the player's lifetime
  std::string oldPrice;

 protected:
  std::string Refusal() const override;
};

}  // namespace game::economy
