/*
 * Drives the shop's window: which part is on show, which video cards are available and how far one
 * press scrolls. An opened dialog's ID reaches ShopTabsShow, which activates the matching part and
 * then has ShopDialog work out its scroll step again. That step depends on the active part and the
 * width of its content, so it must be renewed after either changes. The tabs' animators run for
 * the opening only and are switched on again when the window closes.
 */
#include "game/economy/shop/shop_dialog.h"

#include "engine/animation/animator.h"
#include "engine/ui/slider.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::economy {
namespace {

constexpr float kCardPitch = 395;  // canvas pixels from one card to the next
constexpr float kScrollSeconds = 0.5f;
// The step is measured only after this delay, because cards that appear or vanish change the
// content's width.
constexpr float kLayoutDelay = 0.05f;  // seconds in which the cards show or hide themselves

void ShowIfVideoIsReady(Node& card, AdsManager::Location location) {
  const bool isReady = AdsManager::instance->IsRewardedVideoReady(location);
  card.SetActive(isReady);
  // A hidden card comes back only when CheckForVideo runs again and finds the video ready.
  if (!isReady) AdsManager::instance->RequestVideo(location);
}

// What a scroll bar's whole range stands for.
float WidthOutOfView(const Box& content) {
  // Content 2580 wide in a parent 1000 wide gives 1580. The result is negative when the content is
  // narrower than its parent, and the caller must allow for that.
  return content.Size().x - content.node->Parent()->Get<Box>()->Size().x;
}

}  // namespace

void ShopDialog::Describe(Type<ShopDialog>& type) {
  type.Fields(FIELD(tabsAnimator), FIELD(anyPurchaseRemoveAdsText), FIELD(dimPanel),
              FIELD(Target_Coins), FIELD(Target_Hints), FIELD(Target_Skips), FIELD(coinsPart),
              FIELD(hintsPart), FIELD(skipsPart), FIELD(coinsContent), FIELD(hintContent),
              FIELD(skipContent), FIELD(Target), FIELD(Step), FIELD(videoCardCoins),
              FIELD(videoCardHints), FIELD(specialOfferCard))
      .Operations(OPERATION(CloseShop), OPERATION(CheckForVideo), OPERATION(DisableTabsAnimator),
                  OPERATION(SetActiveTab), OPERATION(Increment), OPERATION(Decrement));
}

void ShopDialog::OnEnable() {
  videoCardCoins->SetActive(false);
  videoCardHints->SetActive(false);
  // A pack's card switches its own node off when the pack is inactive, so it is switched on at
  // each opening to check again.
  specialOfferCard->SetActive(true);
  BackKeyDialog::OnEnable();
  After(kLayoutDelay, &ShopDialog::CalculateStepForScroll);
  AdsManager::OnceStarted(*this, &ShopDialog::CheckForVideo);
  if (anyPurchaseRemoveAdsText && EconomyManager::instance->inventory->adsAreRemoved) {
    anyPurchaseRemoveAdsText->SetActive(false);
  }
}

void ShopDialog::OnDisable() {
  BackKeyDialog::OnDisable();
  // ShopTabsAnimator stops the animators after the opening animation, and they would stay off at
  // the next opening without this.
  EnableTabsAnimator(true);
}

void ShopDialog::CloseShop() {
  const auto& tutorial = shell::TutorialController::instance;
  if (tutorial && tutorial->IsTutorialActive()) {
    shell::Constants::showDisableTutorialButtonAfterClosingDialog = true;
  }
  shell::UIManager::instance->CloseShop();
}

// The argument isn't used, since ActivePart finds the part from the nodes themselves.
void ShopDialog::SetActiveTab(int) {
  if (IsRunning()) After(kLayoutDelay, &ShopDialog::CalculateStepForScroll);
}

void ShopDialog::CheckForVideo() {
  ShowIfVideoIsReady(*videoCardCoins, AdsManager::Location::ShopItemCoins);
  ShowIfVideoIsReady(*videoCardHints, AdsManager::Location::ShopItemHints);
}

void ShopDialog::EnableTabsAnimator(bool enable) {
  for (const Ref<Node>& tab : tabsAnimator) tab->Get<Animator>()->SetEnabled(enable);
}

std::optional<ShopDialog::Part> ShopDialog::ActivePart() const {
  const Part parts[] = {{coinsPart, coinsContent, Target_Coins},
                        {hintsPart, hintContent, Target_Hints},
                        {skipsPart, skipContent, Target_Skips}};
  for (const Part& part : parts) {
    if (part.node->IsActive()) return part;
  }
  return std::nullopt;
}

void ShopDialog::CalculateStepForScroll() {
  const std::optional<Part> part = ActivePart();
  // With 1580 out of view the step is 395 / 1580 = 0.25, so four presses cover the bar. The lower
  // bound of 1 prevents a division by zero or a negative step when everything fits or no part is
  // active.
  Step = kCardPitch / std::max(part ? WidthOutOfView(*part->content) : 0.0f, 1.0f);
}

void ShopDialog::Scroll(float distance) {
  if (const std::optional<Part> part = ActivePart()) Target = part->bar;
  // Clamping keeps the goal on the bar: from 0.9, a step of 0.25 leads to 1 and not to 1.15.
  if (Target) Start(LerpScroll(Clamp01(Target->Value() + distance), kScrollSeconds));
}

Routine ShopDialog::LerpScroll(float endValue, float time) {
  // Holds on to its own bar, so a change of Target during the scroll doesn't move the routine to
  // another part's bar.
  const Ref<ScrollBar> bar = Target;
  for (float elapsed = 0; elapsed < time; elapsed += DeltaTime()) {
    // Starts from the bar's current value each frame, so the fraction applies to the distance
    // still left: halfway through the time, a frame covers half of the remainder.
    bar->SetValue(Lerp(bar->Value(), endValue, elapsed / time));
    co_await EndOfFrame();
  }
}

void ShopTabsShow::Describe(Type<ShopTabsShow>& type) {
  type.Fields(FIELD(shopDialog), FIELD(coinsShop), FIELD(hintsShop), FIELD(skipsShop))
      .Operations(OPERATION(ShowDialog));
}

void ShopTabsShow::OnStart() {
  if (!shell::UIManager::instance) return LogError("UIManager null");
  shell::UIManager::instance->showDialog.Add(this, &ShopTabsShow::ShowDialog);
}

void ShopTabsShow::ShowDialog(DialogIDs id) {
  using enum DialogIDs;
  // Other dialogs leave the parts as they are, though the step is still worked out again below.
  if (id == CoinsShopDialog || id == HintsShopDialog || id == SkipsShopDialog) {
    coinsShop->SetActive(id == CoinsShopDialog);
    hintsShop->SetActive(id == HintsShopDialog);
    skipsShop->SetActive(id == SkipsShopDialog);
  }
  shopDialog->SetActiveTab(static_cast<int>(id));
}

void ShopTabsAnimator::Describe(Type<ShopTabsAnimator>& type) {
  type.Fields(FIELD(shopDialog)).Operations(OPERATION(AnimationFinished));
}

}  // namespace game::economy
