#pragma once

#include "game/economy/items/rewardable_item.h"

namespace game::economy {

// Something that the shop or an offer sells, for coins or for watching a video.
class PurchasableItem : public TunableAsset {
 public:
  // Remote data holds these by number.
  NESTED_ENUM(ItemType, Coins, Hints, Skips, SpecialOffer, Reserved, RemoveAdsForXTime,
              RVNonWatchers, BckupOffer);
  NESTED_ENUM(PurchaseType, Consumable, ForCoins, ForVideo, NonConsumable);

  static void Describe(Type<PurchasableItem>& type);

  void SetPriceText(std::string text) { priceText = std::move(text); }
  // What a card shows: `priceText`, or without one the price in coins.
  std::string DisplayPrice() const;

  ItemType itemType = ItemType::Coins;
  PurchaseType purchaseType = PurchaseType::Consumable;
  std::string inAppPurchaseKey;
  int amount = 0;
  int priceInCoins = 0;
  std::string priceText;
  bool removeAds = false;
  bool mostPopular = false;
  bool bestValue = false;
  bool specialOffer = false;
  bool free = false;
  bool enabled = true;
  float durationOfTurnOff = 0;  // hours without the banner

 protected:
  std::string Refusal() const override;
};

// None for a kind that is not one of the three currencies.
std::optional<Currency> CurrencyOf(PurchasableItem::ItemType kind);

}  // namespace game::economy
