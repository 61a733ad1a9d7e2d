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

}  // namespace game::economy
