#include "game/economy/items/rewardable_item.h"

namespace game::economy {

void RewardableItem::OneReward::Describe(Type<OneReward>& type) {
  type.Fields(FIELD(itemType), FIELD(amount));
}

void RewardableItem::Describe(Type<RewardableItem>& type) {
  type.Base<TunableAsset>().Fields(FIELD(probability), FIELD(rewards));
}

}  // namespace game::economy
