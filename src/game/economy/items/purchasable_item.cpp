/*
 * Lists the fields of an item for sale, picks the price its card shows and refuses negative
 * numbers.
 */
#include "game/economy/items/purchasable_item.h"

namespace game::economy {

void PurchasableItem::Describe(Type<PurchasableItem>& type) {
  type.Base<TunableAsset>()
      .Fields(FIELD(itemType), FIELD(purchaseType), FIELD(inAppPurchaseKey), FIELD(amount),
              FIELD(priceInCoins), FIELD(priceText), FIELD(removeAds), FIELD(mostPopular),
              FIELD(bestValue), FIELD(specialOffer), FIELD(free), FIELD(enabled),
              FIELD(durationOfTurnOff))
      .Operations(OPERATION(SetPriceText));
}

std::string PurchasableItem::DisplayPrice() const {
  // An item that is not sold for coins and has no text gets an empty price, not "0".
  const bool showsCoins = priceText.empty() && purchaseType == PurchaseType::ForCoins;
  return showsCoins ? std::to_string(priceInCoins) : priceText;
}

std::string PurchasableItem::Refusal() const {
  return amount < 0 || priceInCoins < 0 ? "holds a negative price or amount" : "";
}

// Matches by name: Hints gives Hints, while SpecialOffer has no namesake and gives none. Renaming
// a currency in one enum alone would break its match.
std::optional<Currency> CurrencyOf(PurchasableItem::ItemType kind) {
  return ParseEnum<Currency>(NameOf(kind));
}

}  // namespace game::economy
