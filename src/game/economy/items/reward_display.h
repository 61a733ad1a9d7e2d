#pragma once

#include "game/economy/items/rewardable_item.h"
#include "game/economy/navigation.h"

namespace engine {
class Label;
}

namespace game::economy {

// Of one icon for each currency, in Currency's order, shows those that the rewards hold.
void ShowCurrenciesOf(const List<RewardableItem::OneReward>& rewards, const List<Ref<Node>>& icons);

// A dialog that shows what the player has received, with a button to collect it.
class RewardDisplay : public BackKeyDialog {
 public:
  static void Describe(Type<RewardDisplay>& type);

  virtual void CollectButton() = 0;
  void SetUpReward(const Ref<RewardableItem>& item) { Show({item->rewards.front()}); }
  void RefreshCanvas();

 protected:
  // There is one label, so of several amounts the last is shown.
  void Show(const List<RewardableItem::OneReward>& rewards);

 private:
  Ref<Node> rewardCoinsIco, rewardHintsIco, rewardSkipsIco;
  Ref<Node> moneyEffectIco, hintEffectIco, skipEffectIco;
  Ref<Label> rewardAmountText;
};

}  // namespace game::economy
