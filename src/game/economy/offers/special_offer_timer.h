#pragma once

#include "game/economy/offers/special_offer_controller.h"

namespace engine {
class Label;
}

namespace game::economy {

// Shows a localized label's text with the offer's time left in place of its "#".
void ShowOfferCountdown(Label& label, SpecialOfferController::SpecialOfferType type);

// Counts the standard pack down on its node's label, and hides the parent once the pack is over.
class SpecialOfferTimer : public Component {
 private:
  void OnEnable() override { Every(0, 1, &SpecialOfferTimer::Tick); }
  void OnDisable() override { Cancel(&SpecialOfferTimer::Tick); }
  void Tick();
};

}  // namespace game::economy
