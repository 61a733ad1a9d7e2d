#pragma once

#include "game/economy/navigation.h"
#include "game/economy/offers/special_offer_controller.h"
#include "game/shell/localization/scriptable_text.h"

namespace engine {
class Label;
}

namespace game::economy {

// A card of the shop, which sells one item through the first button on or below it.
class ShopCard : public Component {
 public:
  static void Describe(Type<ShopCard>& type);

  virtual void CardClicked() = 0;

 protected:
  void OnStart() override;
  // Shows the title, or without an item hides the card and says no.
  bool ShowTitle();
  bool IsPricedWithVideo() const;

  Ref<PurchasableItem> purchasableItem;
  Ref<Label> rewardText;
  Ref<Label> priceText;
  Ref<Node> videoParts;

 private:
  Ref<shell::ScriptableText> cardTitle;
  Ref<Label> cardNameText;
};

// Sells hints or skips, and sends a player who cannot pay to the coins.
class HelpShopCard : public ShopCard {
 public:
  static void Describe(Type<HelpShopCard>& type);

  void SetCard();
  void CardClicked() override;

 protected:
  explicit HelpShopCard(DialogIDs shop) : shop(shop) {}

 private:
  void OnEnable() override { SetCard(); }

  DialogIDs shop;
  Ref<Node> coinsParts;
};

class HintsShopCard : public HelpShopCard {
 public:
  HintsShopCard() : HelpShopCard(DialogIDs::HintsShopDialog) {}
};

class SkipsShopCard : public HelpShopCard {
 public:
  SkipsShopCard() : HelpShopCard(DialogIDs::SkipsShopDialog) {}
};

// Sells coins, or the standard pack while it runs.
class CoinsShopCar_ver2 : public ShopCard {
 public:
  static void Describe(Type<CoinsShopCar_ver2>& type);

  void SetUp();
  void SetRibbonActive(int index);
  void CardClicked() override;

 private:
  void OnEnable() override { SetUp(); }
  void OnDisable() override { Cancel(&CoinsShopCar_ver2::TimerTick); }

  Ref<SpecialOfferItem> Pack() const;
  void ShowPack(const SpecialOfferItem& pack);
  void ShowCoins();
  void TimerTick();

  Ref<Label> oldPriceText;
  Ref<Label> endsInText;
  List<Ref<Node>> ribbons;  // best value, special offer, most popular
};

}  // namespace game::economy
