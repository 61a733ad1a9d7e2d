#pragma once

#include "game/economy/items/reward_display.h"

namespace game::economy {

// Shows the prize that the wheel has granted.
class DailyorSpinRewardDialog : public RewardDisplay {
 public:
  void CollectButton() override;
  void BackButton() override { CollectButton(); }

  static inline PerWorld<bool> isEnabled;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game::economy
