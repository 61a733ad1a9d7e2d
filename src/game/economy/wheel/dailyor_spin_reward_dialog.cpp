/*
 * Shows the prize held in rewardableItemStatic, closes itself if there is none, and on collecting
 * leads back to the wheel or to the main menu.
 */
#include "game/economy/wheel/dailyor_spin_reward_dialog.h"

#include "game/economy/wheel/spin_the_wheel_controller.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"

namespace game::economy {

void DailyorSpinRewardDialog::OnEnable() {
  isEnabled = true;
  BackKeyDialog::OnEnable();
  if (const auto& prize = shell::Constants::rewardableItemStatic) return SetUpReward(prize);
  CloseDialog(DialogIDs::SpinCollectRewardDialog);
}

void DailyorSpinRewardDialog::OnDisable() {
  isEnabled = false;
  BackKeyDialog::OnDisable();
}

void DailyorSpinRewardDialog::CollectButton() {
  CloseDialog(DialogIDs::SpinCollectRewardDialog);
  const bool isLocked = SpinTheWheelController::instance->wheelState ==
                        SpinTheWheelController::WheelState::TimeLocked;
  // The wheel stays only if it is open and not time-locked. Otherwise it is closed and the main
  // menu shown, so the player is not left without a screen.
  if (!isLocked && shell::UIManager::instance->IsOpen(DialogIDs::SpinTheWheelDialog)) return;
  CloseDialog(DialogIDs::SpinTheWheelDialog);
  ShowDialog(DialogIDs::MainMenu);
}

}  // namespace game::economy
