#pragma once

#include "game/economy/navigation.h"

namespace engine {
class Box;
class ScrollBar;
}  // namespace engine

namespace game::economy {

// The shop's window: three parts (coins, hints, skips), each a scrolling row of cards.
class ShopDialog : public BackKeyDialog {
 public:
  static void Describe(Type<ShopDialog>& type);

  void CloseShop();
  void BackButton() override { CloseShop(); }
  void CheckForVideo();
  void DisableTabsAnimator() { EnableTabsAnimator(false); }
  void SetActiveTab(int);

  // One card to the left, or to the right.
  void Increment() { Scroll(-Step); }
  void Decrement() { Scroll(Step); }
  void CalculateStepForScroll();

 private:
  struct Part {
    Ref<Node> node;
    Ref<Box> content;
    Ref<ScrollBar> bar;
  };

  void OnEnable() override;
  void OnDisable() override;

  std::optional<Part> ActivePart() const;
  void EnableTabsAnimator(bool enable);
  void Scroll(float distance);
  Routine LerpScroll(float endValue, float time);

  List<Ref<Node>> tabsAnimator;
  Ref<Node> anyPurchaseRemoveAdsText;
  Ref<Node> dimPanel;
  Ref<Node> coinsPart, hintsPart, skipsPart;
  Ref<Box> coinsContent, hintContent, skipContent;
  Ref<ScrollBar> Target_Coins, Target_Hints, Target_Skips;
  Ref<ScrollBar> Target;  // the one being moved
  float Step = 0.1f;      // as a fraction of the bar
  Ref<Node> videoCardCoins, videoCardHints, specialOfferCard;
};

// Shows the part of the shop whose dialog was opened.
class ShopTabsShow : public Component {
 public:
  static void Describe(Type<ShopTabsShow>& type);

  void ShowDialog(DialogIDs id);

 private:
  void OnStart() override;

  Ref<ShopDialog> shopDialog;
  Ref<Node> coinsShop, hintsShop, skipsShop;
};

// Stops the tabs' animators when their opening animation has ended.
class ShopTabsAnimator : public Component {
 public:
  static void Describe(Type<ShopTabsAnimator>& type);

  void AnimationFinished() { shopDialog->DisableTabsAnimator(); }

 private:
  Ref<ShopDialog> shopDialog;
};

}  // namespace game::economy
