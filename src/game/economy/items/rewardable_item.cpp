#include "game/economy/items/rewardable_item.h"

namespace game::economy {

void RewardableItem::OneReward::Describe(Type<OneReward>& type) {
  type.Fields(FIELD(itemType), FIELD(amount));
}

void RewardableItem::Describe(Type<RewardableItem>& type) {
  type.Base<TunableAsset>().Fields(FIELD(probability), FIELD(rewards));
}

void RewardableItem::LoadFromJson(std::string_view json) {
  const std::string before = GetJson();
  if (!MergeInto(*this, json) || !rewards.empty()) return;
  LogError("{} keeps its values, as its JSON holds no reward", Where());
  MergeInto(*this, before);
}

}  // namespace game::economy
