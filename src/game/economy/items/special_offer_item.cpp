#include "game/economy/items/special_offer_item.h"

namespace game::economy {

void SpecialOfferItem::Describe(Type<SpecialOfferItem>& type) {
  type.Base<PurchasableItem>().Fields(FIELD(rewards), FIELD(duration), FIELD(activateOnLevel),
                                      FIELD(active), FIELD(offerNorAvailableForXHours),
                                      FIELD(maxActivationCount), FIELD(oldPrice));
}

}  // namespace game::economy
