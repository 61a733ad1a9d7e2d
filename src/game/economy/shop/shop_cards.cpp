/*
 * Fills the shop's cards and turns a click into a purchase. Enabling a card writes its title,
 * price and amount and picks between the video parts and the price, or hides the card when it has
 * no item. A help card sends the player on to the coins dialog when a purchase for coins doesn't
 * go through. A coins card may hold a special offer instead, and then also runs a countdown and
 * hides itself once the pack is inactive.
 */
#include "game/economy/shop/shop_cards.h"

#include "engine/text/right_to_left.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/offers/offer_flow.h"
#include "game/economy/offers/special_offer_timer.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace game::economy {
namespace {

// The last entry of coins, or in a pack without coins the last of any kind.
int HeadlineAmount(const SpecialOfferItem& pack) {
  // Coins 100, hints 3, coins 250, skips 2 gives 250; hints 3, skips 2 gives 2; an empty pack
  // gives 0.
  auto rewards = pack.rewards;
  rewards.RemoveIf([](const auto& reward) { return reward.itemType != Currency::Coins; });
  if (rewards.empty()) rewards = pack.rewards;
  return rewards.empty() ? 0 : rewards.back().amount;
}

int RibbonOf(const PurchasableItem& item) {
  // The first flag that is set wins, so an item that is both a special offer and most popular gets
  // index 1. The order here must match that of the ribbons list.
  return List<bool>{item.bestValue, item.specialOffer, item.mostPopular}.IndexOf(true);
}

}  // namespace

void ShopCard::Describe(Type<ShopCard>& type) {
  type.Fields(FIELD(purchasableItem), FIELD(cardTitle), FIELD(cardNameText), FIELD(rewardText),
              FIELD(priceText), FIELD(videoParts))
      .Operations(OPERATION(CardClicked));
}

void ShopCard::OnStart() { node->GetBelow<Button>()->onClick.Add(this, &ShopCard::CardClicked); }

// Callers must stop on false, because they go on to dereference purchasableItem.
bool ShopCard::ShowTitle() {
  if (cardTitle) cardNameText->SetText(ShapeRightToLeft(cardTitle->textData));
  if (!purchasableItem) node->SetActive(false);
  return bool(purchasableItem);
}

bool ShopCard::IsPricedWithVideo() const {
  return purchasableItem->purchaseType == PurchasableItem::PurchaseType::ForVideo;
}

void HelpShopCard::Describe(Type<HelpShopCard>& type) {
  type.Base<ShopCard>().Fields(FIELD(coinsParts)).Operations(OPERATION(SetCard));
}

void HelpShopCard::SetCard() {
  if (!ShowTitle()) return;
  videoParts->SetActive(IsPricedWithVideo());
  coinsParts->SetActive(!IsPricedWithVideo());
  priceText->SetText(std::to_string(purchasableItem->priceInCoins));
  rewardText->SetText(fmt::format("x{}", purchasableItem->amount));
}

void HelpShopCard::CardClicked() {
  if (!purchasableItem) return;
  // An item priced with a video ends here even when the purchase fails, since coins wouldn't pay
  // for it.
  if (EconomyManager::instance->PurchaseItem(purchasableItem) || IsPricedWithVideo()) return;
  CloseDialog(shop);
  ShowDialog(DialogIDs::CoinsShopDialog);
  shell::PlaySound(shell::SoundItem::Shop_Click);
}

void CoinsShopCar_ver2::Describe(Type<CoinsShopCar_ver2>& type) {
  type.Base<ShopCard>()
      .Fields(FIELD(oldPriceText), FIELD(endsInText), FIELD(ribbons))
      .Operations(OPERATION(SetUp), OPERATION(SetRibbonActive));
}

Ref<SpecialOfferItem> CoinsShopCar_ver2::Pack() const {
  // The type is checked before the cast, so a plain coins item gives null. The card must have an
  // item.
  const bool isPack = purchasableItem->itemType == PurchasableItem::ItemType::SpecialOffer;
  return isPack ? purchasableItem.As<SpecialOfferItem>() : nullptr;
}

void CoinsShopCar_ver2::SetUp() {
  if (!ShowTitle()) return;
  videoParts->SetActive(IsPricedWithVideo());
  priceText->SetText(purchasableItem->DisplayPrice());
  SetRibbonActive(RibbonOf(*purchasableItem));
  Pack() ? ShowPack(*Pack()) : ShowCoins();
}

void CoinsShopCar_ver2::ShowCoins() {
  priceText->node->SetActive(!IsPricedWithVideo());
  if (rewardText) rewardText->SetText(std::to_string(purchasableItem->amount));
}

void CoinsShopCar_ver2::ShowPack(const SpecialOfferItem& pack) {
  if (!pack.active) return node->SetActive(false);
  oldPriceText->SetText(pack.oldPrice);
  rewardText->SetText(std::to_string(HeadlineAmount(pack)));
  // SetUp is also a registered operation and can run again while the card is enabled. Without the
  // cancel, a second call would start a second tick beside the first.
  Cancel(&CoinsShopCar_ver2::TimerTick);
  Every(0, 1, &CoinsShopCar_ver2::TimerTick);
}

void CoinsShopCar_ver2::SetRibbonActive(int index) {
  // An index that fits no ribbon, such as -1, switches them all off.
  for (int i = 0; i < ribbons.Count(); ++i) ribbons[i]->SetActive(i == index);
}

void CoinsShopCar_ver2::TimerTick() {
  using enum SpecialOfferController::SpecialOfferType;
  if (!Pack()->active) return node->SetActive(false);
  // A pack with any other ID is counted down as the starter pack.
  const bool isStandard = Pack()->remoteConfigId == SpecialOfferController::kStandardPackId;
  ShowOfferCountdown(*endsInText, isStandard ? StandardPack : StarterPack);
}

void CoinsShopCar_ver2::CardClicked() {
  if (!purchasableItem) return;
  if (const auto pack = Pack()) {
    // The card outlasts its pack by up to a tick.
    if (!pack->active) return node->SetActive(false);
    // Set before the purchase starts, so that granting the pack finds Shop as its origin and only
    // hides the blur, opening neither the main menu nor the next step after a level.
    SpecialOfferController::instance->specialOfferOrigin = Origin::Shop;
  }
  EconomyManager::instance->PurchaseItem(purchasableItem);
}

}  // namespace game::economy
