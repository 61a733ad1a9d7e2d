/*
 * Runs the standard pack's dialog from opening to purchase or decline. Enabling it fills in the
 * texts and starts a repeating tick, which renews the countdown and takes the decline route once
 * the pack has stopped running. A refused purchase takes that route too. EscapeButton then picks
 * the next screen from the stored offer origin, and a backup video offer may come in between when
 * the player returns to play or to the end of a level.
 */
#include "game/economy/offers/special_offer_dialog.h"

#include "engine/ui/label.h"
#include "game/economy/offers/offer_flow.h"
#include "game/economy/offers/special_offer_rewarded_video_dialog.h"
#include "game/economy/offers/special_offer_timer.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/shell/constants.h"

namespace game::economy {
namespace {

using VideoOffer = SpecialOfferRewardedVideoDialog;

// Null stands for a missing controller, a missing pack and an inactive pack alike, so callers need
// just one check.
Ref<SpecialOfferItem> RunningPack() {
  const auto& offers = SpecialOfferController::instance;
  return offers && offers->standard_pack && offers->standard_pack->active ? offers->standard_pack
                                                                          : nullptr;
}

bool TryToActivateBackupOffer() {
  SpecialOfferController::instance->ActivateBckupOffer();
  return SpecialOfferController::instance->bckup_rv_offer->active;
}

void ReturnToPlay() {
  // The activation is tried even when the flag is set; the flag only decides whether the dialog
  // opens here. The blur stays on behind the video dialog, which hides it itself when this type is
  // cancelled.
  if (TryToActivateBackupOffer() && !shell::Constants::show_backup_dialog_only_on_level_done) {
    return VideoOffer::Open(VideoOffer::SpecialOfferRewardedVideoType::Backup_offer_GamePlay);
  }
  HideBlur();
}

void ReturnToLevelEnd() {
  if (TryToActivateBackupOffer()) {
    return VideoOffer::Open(VideoOffer::SpecialOfferRewardedVideoType::Backup_offer_Level_Done);
  }
  ContinueAfterDeclinedOffers();
}

}  // namespace

void SpecialOfferDialog::Describe(Type<SpecialOfferDialog>& type) {
  type.Fields(FIELD(rewardAmountSpecialText), FIELD(endsInText), FIELD(priceText),
              FIELD(oldpriceText), FIELD(dimPanel))
      .Operations(OPERATION(BuyBtnClicked), OPERATION(EscapeButton));
}

void SpecialOfferDialog::OnEnable() {
  SetUp();
  SpecialOfferController::CountDialogShown();
  BackKeyDialog::OnEnable();
}

void SpecialOfferDialog::OnDisable() {
  Cancel(&SpecialOfferDialog::Tick);
  BackKeyDialog::OnDisable();
}

void SpecialOfferDialog::SetUp() {
  // For the main menu, OfferBackdrop switches on its own backdrop instead.
  dimPanel->SetActive(OfferOrigin() != Origin::MainMenu);
  const Ref<SpecialOfferItem> pack = RunningPack();
  if (!pack) return;
  if (!pack->rewards.empty()) {
    rewardAmountSpecialText->SetText(std::to_string(pack->rewards.back().amount));
  }
  oldpriceText->SetText(pack->oldPrice);
  priceText->SetText(pack->DisplayPrice());
  Every(0, 1, &SpecialOfferDialog::Tick);
}

void SpecialOfferDialog::Tick() {
  if (!RunningPack()) return EscapeButton();
  ShowOfferCountdown(*endsInText, SpecialOfferController::SpecialOfferType::StandardPack);
}

void SpecialOfferDialog::BuyBtnClicked() {
  const Ref<SpecialOfferItem> pack = RunningPack();
  if (!pack) return;
  CloseDialog(DialogIDs::SpecialOfferDialog);
  // Only a refusal goes on to the decline route. Otherwise the origin stays stored, because the
  // reward and failure dialogs read it later to find the way back.
  if (EconomyManager::instance->Buy(pack) == EconomyManager::Purchase::Refused) EscapeButton();
}

void SpecialOfferDialog::EscapeButton() {
  // Read before it is forgotten, since the tests below still need it.
  const Origin origin = OfferOrigin();
  if (origin != Origin::Shop) ForgetOfferOrigin();
  if (origin == Origin::MainMenu) ShowDialog(DialogIDs::MainMenu);
  CloseDialog(DialogIDs::SpecialOfferDialog);
  if (origin == Origin::GamePlay) ReturnToPlay();
  if (origin == Origin::LevelDone) ReturnToLevelEnd();
}

void OfferBackdrop::Describe(Type<OfferBackdrop>& type) { type.Fields(FIELD(backdrop)); }

void OfferBackdrop::OnEnable() { backdrop->SetActive(OfferOrigin() == Origin::MainMenu); }

}  // namespace game::economy
