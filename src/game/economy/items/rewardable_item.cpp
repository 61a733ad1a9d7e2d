/*
 * Lists the fields of a gift and refuses one that is empty or takes currency away.
 */
#include "game/economy/items/rewardable_item.h"

namespace game::economy {

void RewardableItem::OneReward::Describe(Type<OneReward>& type) {
  type.Fields(FIELD(itemType), FIELD(amount));
}

void RewardableItem::Describe(Type<RewardableItem>& type) {
  type.Base<TunableAsset>().Fields(FIELD(probability), FIELD(rewards));
}

std::string RewardableItem::Refusal() const {
  // RewardDisplay::SetUpReward reads the first entry without a test, so there must be one.
  if (rewards.empty()) return "holds no reward";
  return TakesAway(rewards) ? "holds a negative amount" : "";
}

// Zero passes, and so does an empty list.
bool TakesAway(const List<RewardableItem::OneReward>& rewards) {
  return rewards.Any([](const RewardableItem::OneReward& reward) { return reward.amount < 0; });
}

}  // namespace game::economy
