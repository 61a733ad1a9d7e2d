#pragma once

#include "game/economy/navigation.h"

namespace engine {
class Label;
}

namespace game::economy {

// Offers the standard pack, and however it is declined leads on to where the player came from.
class SpecialOfferDialog : public BackKeyDialog {
 public:
  static void Describe(Type<SpecialOfferDialog>& type);

  void BuyBtnClicked();
  // For the exit and miss-out buttons too.
  void EscapeButton();
  void BackButton() override { EscapeButton(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetUp();
  void Tick();

  Ref<Label> rewardAmountSpecialText;
  Ref<Label> endsInText;
  Ref<Label> priceText;
  Ref<Label> oldpriceText;
  Ref<Node> dimPanel;
};

// Keeps the main menu's backdrop behind an offer that was opened from there, and behind its reward.
class OfferBackdrop : public Component {
 public:
  static void Describe(Type<OfferBackdrop>& type);

 private:
  void OnEnable() override;

  Ref<Node> backdrop;
};

}  // namespace game::economy
