#pragma once

#include "game/economy/items/tunable_asset.h"

namespace game::economy {

// A gift of one or more currencies. It has at least one entry, and dialogs show only the first.
class RewardableItem : public TunableAsset {
 public:
  struct OneReward {
    NESTED_ENUM(ItemType, Coins, Hints, Skips);

    static void Describe(Type<OneReward>& type);

    ItemType itemType = ItemType::Coins;
    int amount = 0;
  };

  static void Describe(Type<RewardableItem>& type);

  float probability = 0;  // its weight on the prize wheel
  List<OneReward> rewards;

 protected:
  std::string Refusal() const override;
};

// Whether any of them gives a negative amount.
bool TakesAway(const List<RewardableItem::OneReward>& rewards);

using Currency = RewardableItem::OneReward::ItemType;

}  // namespace game::economy
