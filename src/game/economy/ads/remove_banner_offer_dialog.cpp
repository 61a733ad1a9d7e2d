/*
 * Runs the offer that trades a watched video for hours without the banner, and the button that
 * leads to it. The dialog writes the hours into its localized text and starts the purchase of the
 * controller's removeAdsForXItem; the button is shown or hidden again as the inventory changes.
 * Both rely on RemoveBannerForXController.
 */
#include "game/economy/ads/remove_banner_offer_dialog.h"

#include "engine/ui/label.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/remove_banner_for_x_controller.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/sound/sound_manager.h"

namespace game::economy {
namespace {

constexpr float kDefaultHours = 24;

float OfferedHours() {
  const auto& removal = RemoveBannerForXController::instance;
  return removal && removal->removeAdsForXItem ? removal->removeAdsForXItem->durationOfTurnOff
                                               : kDefaultHours;
}

}  // namespace

void RemoveBannerOfferDialog::Describe(Type<RemoveBannerOfferDialog>& type) {
  type.Fields(FIELD(dialog_text))
      .Operations(OPERATION(WatchVideoButtonClicked), OPERATION(BackButton),
                  OPERATION(LocalizedText));
}

void RemoveBannerOfferDialog::WatchVideoButtonClicked() {
  shell::PlaySound(shell::SoundItem::ButtonRegular);
  EconomyManager::instance->PurchaseItem(RemoveBannerForXController::instance->removeAdsForXItem);
}

void RemoveBannerOfferDialog::LocalizedText() {
  constexpr std::string_view kOpening = "[x]", kClosing = "[y]";
  // Not the label's own text: shaping for right to left takes the markers apart.
  std::string text = dialog_text->node->Get<shell::LocalizeMe>()->textContainer->textData;
  // If the opening marker is missing, the second search starts at npos and fails too, so one check
  // covers both.
  const std::size_t opening = text.find(kOpening), closing = text.find(kClosing, opening);
  if (closing == std::string::npos) return;
  // The markers go along with what lies between them. With 1.5 hours, "No banner for [x]2[y]
  // hours" has its markers at 14 and 18, so 7 characters give way to "1.5". The g format prints 24
  // without a fraction.
  text.replace(opening, closing + kClosing.size() - opening, fmt::format("{:g}", OfferedHours()));
  shell::ShowText(*dialog_text, text);
}

void RemoveBannerOfferButton::Describe(Type<RemoveBannerOfferButton>& type) {
  type.Fields(FIELD(button));
}

void RemoveBannerOfferButton::OnEnable() {
  EconomyManager::refreshInventory.Add(this, &RemoveBannerOfferButton::Refresh);
  // Catches up with changes made while the component was disabled and not subscribed.
  Refresh();
}

void RemoveBannerOfferButton::OnDisable() { EconomyManager::refreshInventory.RemoveAll(this); }

void RemoveBannerOfferButton::Refresh() {
  const auto& removal = RemoveBannerForXController::instance;
  button->SetActive(AdsManager::instance && AdsManager::instance->IsBannerReadyForLevel() &&
                    removal && removal->ShouldShowOffer());
}

}  // namespace game::economy
