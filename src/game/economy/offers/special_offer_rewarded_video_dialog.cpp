/*
 * Offers a pack for watching a video and finds the way on when the player declines. Open stores
 * the offer's type in a static, and that value then selects both the pack on show and the exit
 * taken on cancel. Enabling fills the reward holders from the pack, and watching hands the same
 * pack to the economy manager.
 */
#include "game/economy/offers/special_offer_rewarded_video_dialog.h"

#include "engine/ui/label.h"
#include "game/economy/items/reward_display.h"
#include "game/economy/offers/offer_flow.h"
#include "game/economy/wallet/economy_manager.h"

namespace game::economy {

void SpecialOfferRewardedVideoDialog::Describe(Type<SpecialOfferRewardedVideoDialog>& type) {
  type.Fields(FIELD(rewardText), FIELD(coinsRewardHolder), FIELD(hintsRewardHolder),
              FIELD(skipsRewardHolder), FIELD(coinsRewardHolder_2), FIELD(hintsRewardHolder_2),
              FIELD(skipsRewardHolder_2))
      .Operations(OPERATION(WatchButtonClicked), OPERATION(CancelButtonClicked),
                  OPERATION(LocalizedDescriptionText),
                  OPERATION(LocalizedDescriptionTextMultipleRewards));
}

void SpecialOfferRewardedVideoDialog::Open(SpecialOfferRewardedVideoType type) {
  // Must be stored before the dialog is shown, because OnEnable picks its pack by this value.
  rewardedVideoType = type;
  ShowDialog(DialogIDs::SpecialOfferRewardedVideo);
}

Ref<SpecialOfferItem> SpecialOfferRewardedVideoDialog::CurrentOffer() {
  const auto& offers = SpecialOfferController::instance;
  if (!offers) return nullptr;
  return *rewardedVideoType == SpecialOfferRewardedVideoType::Non_watchers
             ? offers->s_offer_rv_non_watchers
             : offers->bckup_rv_offer;
}

void SpecialOfferRewardedVideoDialog::OnEnable() {
  BackKeyDialog::OnEnable();
  const Ref<SpecialOfferItem> offer = CurrentOffer();
  ShowRewards(offer ? offer->rewards : List<RewardableItem::OneReward>());
}

void SpecialOfferRewardedVideoDialog::OnDisable() {
  // Runs however the dialog closes, so an offer is used up by one showing, whether it was watched
  // or cancelled.
  if (const auto offer = CurrentOffer()) offer->active = false;
  BackKeyDialog::OnDisable();
}

void SpecialOfferRewardedVideoDialog::ShowRewards(const List<RewardableItem::OneReward>& rewards) {
  ShowCurrenciesOf(rewards, {coinsRewardHolder, hintsRewardHolder, skipsRewardHolder});
  ShowCurrenciesOf(rewards, {coinsRewardHolder_2, hintsRewardHolder_2, skipsRewardHolder_2});
  // The text takes the last entry only: amounts of 50 and then 3 show "3". An empty list leaves
  // the label as it was.
  if (!rewards.empty()) rewardText->SetText(std::to_string(rewards.back().amount));
}

void SpecialOfferRewardedVideoDialog::WatchButtonClicked() {
  EconomyManager::instance->PurchaseItem(CurrentOffer());
}

void SpecialOfferRewardedVideoDialog::CancelButtonClicked() {
  switch (*rewardedVideoType) {
    case SpecialOfferRewardedVideoType::Non_watchers:
      // Cancelling, and so the back key, has an effect for this type only when the offer came from
      // the end of a level.
      if (OfferOrigin() != Origin::LevelDone) return;
      ForgetOfferOrigin();
      CloseDialog(DialogIDs::SpecialOfferRewardedVideo);
      return ContinueAfterLevel();
    case SpecialOfferRewardedVideoType::Backup_offer_Level_Done:
      CloseDialog(DialogIDs::SpecialOfferRewardedVideo);
      return ContinueAfterDeclinedOffers();
    case SpecialOfferRewardedVideoType::Backup_offer_GamePlay:
      HideBlur();
      return CloseDialog(DialogIDs::SpecialOfferRewardedVideo);
  }
}

}  // namespace game::economy
