/*
 * Adds the fields of a timed pack to those of a purchasable item and extends the check to its
 * rewards.
 */
#include "game/economy/items/special_offer_item.h"

namespace game::economy {

void SpecialOfferItem::Describe(Type<SpecialOfferItem>& type) {
  type.Base<PurchasableItem>().Fields(FIELD(rewards), FIELD(duration), FIELD(activateOnLevel),
                                      FIELD(active), FIELD(offerNorAvailableForXHours),
                                      FIELD(maxActivationCount), FIELD(oldPrice));
}

std::string SpecialOfferItem::Refusal() const {
  const std::string own = PurchasableItem::Refusal();
  // The base class's complaint comes first; the rewards are looked at when it has none. An empty
  // reward list passes.
  return own.empty() && TakesAway(rewards) ? "holds a negative amount" : own;
}

}  // namespace game::economy
