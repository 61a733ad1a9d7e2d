#pragma once

#include "game/economy/offers/special_offer_controller.h"

// Where the player goes once an offer is over.
namespace game::economy {

using Origin = SpecialOfferController::SpecialOfferOrigin;

// Default where there are no offers.
Origin OfferOrigin();
void ForgetOfferOrigin();

// Goes on to the next level; from the fifth level on, with an ad first.
void ContinueAfterDeclinedOffers();

}  // namespace game::economy
