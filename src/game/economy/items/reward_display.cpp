/*
 * Shows rewards in a dialog by switching the currency icons, writing one amount and then
 * rebuilding the layout.
 */
#include "game/economy/items/reward_display.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace game::economy {

void ShowCurrenciesOf(const List<RewardableItem::OneReward>& rewards,
                      const List<Ref<Node>>& icons) {
  for (int i = 0; i < icons.Count(); ++i) {
    // An icon's place in the list is its currency's number: icon 1 shows if some reward is Hints.
    // An empty reward list hides them all.
    icons[i]->SetActive(rewards.Any([i](const auto& reward) { return int(reward.itemType) == i; }));
  }
}

void RewardDisplay::Describe(Type<RewardDisplay>& type) {
  type.Fields(FIELD(rewardCoinsIco), FIELD(rewardHintsIco), FIELD(rewardSkipsIco),
              FIELD(moneyEffectIco), FIELD(hintEffectIco), FIELD(skipEffectIco),
              FIELD(rewardAmountText))
      .Operations(OPERATION(CollectButton), OPERATION(SetUpReward), OPERATION(RefreshCanvas));
}

void RewardDisplay::Show(const List<RewardableItem::OneReward>& rewards) {
  ShowCurrenciesOf(rewards, {rewardCoinsIco, rewardHintsIco, rewardSkipsIco});
  ShowCurrenciesOf(rewards, {moneyEffectIco, hintEffectIco, skipEffectIco});
  // An empty list has no last entry to read, so the label keeps its former text.
  if (!rewards.empty()) rewardAmountText->SetText(std::to_string(rewards.back().amount));
  // Comes last so that the layout takes in the icons and text just set.
  RefreshCanvas();
}

void RewardDisplay::RefreshCanvas() { RebuildLayout(*rewardCoinsIco->Parent()); }

}  // namespace game::economy
