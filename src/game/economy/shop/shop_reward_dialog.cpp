/*
 * Shows a reward or a purchase in one dialog and grants the purchase when the dialog closes.
 * Enabling looks at two shared slots, the reward's before the purchase's, and closes the dialog
 * again if both are empty. The buttons only close it; granting belongs to OnDisable, so it doesn't
 * depend on how the dialog was closed. After a special offer, bought or failed, the stored origin
 * decides which screen follows.
 */
#include "game/economy/shop/shop_reward_dialog.h"

#include "game/economy/offers/offer_flow.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wheel/dailyor_spin_reward_dialog.h"
#include "game/level/progress/level_done_dialog.h"
#include "game/shell/constants.h"

namespace game::economy {
namespace {

using shell::Constants;

void GrantPurchase(const Ref<PurchasableItem>& item) {
  EconomyManager::instance->AddToInventoryFromDialog(item);
  if (item->itemType != PurchasableItem::ItemType::SpecialOffer) return;
  SpecialOfferController::instance->DeactivateSpecialOffer(item);
  // Quitting also disables the dialog. The purchase has been granted by now, and only the
  // navigation is left out.
  if (World::Current().IsQuitting()) return;

  const Origin origin = OfferOrigin();
  if (origin != Origin::MainMenu && origin != Origin::LevelDone) return HideBlur();
  ForgetOfferOrigin();
  origin == Origin::MainMenu ? ShowDialog(DialogIDs::MainMenu) : ContinueAfterLevel();
}

}  // namespace

void ShopRewardDialog::Describe(Type<ShopRewardDialog>& type) {
  type.Base<RewardDisplay>().Fields(FIELD(dimPanel));
}

void ShopRewardDialog::OnEnable() {
  isEnabled = true;
  BackKeyDialog::OnEnable();
  if (Constants::rewardableItemStatic) {
    dimPanel->SetActive(true);
    SetUpReward(Constants::rewardableItemStatic);
  } else if (Constants::purchasableItemStatic) {
    SetUpPurchase(Constants::purchasableItemStatic);
  } else {
    CloseDialog(DialogIDs::RewardDialog);
  }
}

void ShopRewardDialog::OnDisable() {
  // A notification's reward may have emptied the slot while a purchase was on show.
  Ref<PurchasableItem> purchase = std::exchange(shownPurchase, nullptr);
  // Both references are emptied as they are read, so one purchase isn't granted twice. The shared
  // slot takes precedence over the purchase remembered at opening.
  if (Constants::purchasableItemStatic) {
    purchase = std::exchange(Constants::purchasableItemStatic, nullptr);
  }
  // Cleared before the grant, which may open other screens, and read by CollectButton once the
  // close has returned.
  isEnabled = false;
  BackKeyDialog::OnDisable();
  if (purchase) GrantPurchase(purchase);
}

void ShopRewardDialog::SetUpPurchase(const Ref<PurchasableItem>& item) {
  shownPurchase = item;
  const bool isPack = item->itemType == PurchasableItem::ItemType::SpecialOffer;
  dimPanel->SetActive(!isPack);
  if (isPack) {
    Show(item.As<SpecialOfferItem>()->rewards);
    CloseDialog(DialogIDs::LevelDone);
  } else if (const std::optional<Currency> currency = CurrencyOf(item->itemType)) {
    Show({{*currency, item->amount}});
  } else {
    // Reached by a type that is neither a pack nor a currency, for which there is no amount to
    // show.
    throw Fault("a purchase's itemType is out of range: " + NameOf(item->itemType));
  }
}

void ShopRewardDialog::BackButton() {
  // The back key does nothing while the daily spin's reward dialog is enabled.
  if (!DailyorSpinRewardDialog::isEnabled) CollectButton();
}

void ShopRewardDialog::CollectButton() {
  Log("SHOP REWARD DIALOG COLLECT BUTTON : {}", BoolText(Constants::notificationRewards));
  CloseDialog(DialogIDs::RewardDialog);
  // Closing may have opened the dialog again, with a notification's next reward.
  if (!isEnabled && std::exchange(*Constants::notificationRewards, false)) HideBlur();
  // The flag is reset as it is read, so the level is continued only once for each time it was set.
  if (std::exchange(*level::LevelDoneDialog::finishLevelAfterHintReward, false)) {
    ContinueAfterLevel();
  }
}

void PurchaseFailedDialog::OnDisable() {
  // Being disabled by quitting isn't the player closing the dialog, so no screen is opened.
  if (World::Current().IsQuitting()) return;
  if (OfferOrigin() == Origin::MainMenu) return ShowDialog(DialogIDs::MainMenu);
  if (OfferOrigin() != Origin::LevelDone) return;
  ForgetOfferOrigin();
  ContinueAfterLevel();
}

}  // namespace game::economy
