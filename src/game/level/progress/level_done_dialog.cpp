/*
 * Shows the reward for a finished level, may offer a video for more, and leads on to what comes
 * next. Enabling the dialog sets the reward and starts a check for videos that repeats until the
 * layout is settled. A watched video either doubles the reward or gives a hint, and disabling the
 * dialog pays whatever the reward then is. The buttons and the payment are thus separate: the
 * handlers only change the amount or move on, and OnDisable alone grants it.
 */
#include "game/level/progress/level_done_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/hints/help_dialog.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/offers/special_offer_controller.h"
#include "game/economy/offers/special_offer_rewarded_video_dialog.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/progress/level_order.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/localization/scriptable_text.h"
#include "game/shell/screens/gameplay_screen.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::level {
namespace {

using economy::AdsManager;
using economy::EconomyManager;
using economy::SpecialOfferController;
using shell::DialogIDs;
using shell::GameplayScreen;
using shell::IsTutorialActive;
using shell::TutorialController;
using shell::UIManager;
using Location = AdsManager::Location;

constexpr int kRepeatReward = 3;        // coins
constexpr float kCountSeconds = 0.03f;  // for each coin
constexpr float kAdCheckSeconds = 1;

// Heights in the dialog's two layouts, in reference pixels. With a video on offer its button stands
// under "No, thanks" as closely as "No, thanks" stands under the reward.
constexpr float kVideoRewardY = 10, kVideoMissOutY = -127, kVideoButtonY = -257;
constexpr float kPlainRewardY = -105, kPlainButtonY = -326;

// True only while a tutorial is active and is either switched off or on its last named level,
// kSkipLevel.
bool IsTutorialEnding() {
  return IsTutorialActive() &&
         (TutorialController::IsTutorialDisabled() ||
          TutorialController::instance->levelName == TutorialController::kSkipLevel);
}

bool IsVideoReady() {
  return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(Location::LevelEnd);
}

void SetHeight(Node& node, float y) {
  node.SetLocalPosition({node.LocalPosition().x, y, node.LocalPosition().z});
}

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->node->SetActive(shown);
}

void SilenceRoom() {
  shell::Constants::hintOnDoorEvent();
  if (economy::HintManager::instance) economy::HintManager::instance->StopShowingHints();
  const auto help = economy::HelpDialog::instance;
  if (help && help->node->IsActive()) UIManager::instance->closeDialog(DialogIDs::HelpDialog);
}

// Says whether it showed one. Each offer moves on to the next level by itself.
bool ShowDueOffer() {
  using VideoOffer = economy::SpecialOfferRewardedVideoDialog;
  const auto offers = SpecialOfferController::instance;
  if (!offers) return false;
  // The tutorial is tested last, since asking is what activates the non-watchers' offer.
  const auto claim = [&](bool isDue) {
    if (!isDue || IsTutorialActive()) return false;
    offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::LevelDone;
    return true;
  };
  // The first offer that is due wins, and those after it are not even asked. The origin is
  // recorded before the dialog opens.
  if (claim(offers->ShouldShowSpecialOfferDialog())) {
    UIManager::instance->showDialog(DialogIDs::SpecialOfferDialog);
  } else if (claim(offers->ShouldShowSpecialOfferRewardedVideoDialogNonWatchers())) {
    VideoOffer::Open(VideoOffer::SpecialOfferRewardedVideoType::Non_watchers);
  } else if (claim(offers->ShouldShowSpecialOfferRewardedVideoDialogBackupOffer())) {
    VideoOffer::Open(VideoOffer::SpecialOfferRewardedVideoType::Backup_offer_Level_Done);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void LevelDoneDialog::Describe(Type<LevelDoneDialog>& type) {
  type.Fields(FIELD(titleText), FIELD(titleTextSC), FIELD(continueBtn), FIELD(missOutBtn),
              FIELD(doublerewardBtn), FIELD(freeHintBtn), FIELD(rewardHolder), FIELD(rewardText),
              FIELD(rewardItem), FIELD(rewardItemSkipped), FIELD(rewardItemHint), FIELD(hintItem))
      .Operations(OPERATION(PlayNextButtonClicked), OPERATION(ExtraButtonClicked),
                  OPERATION(FreeHintBtnClicked), OPERATION(DoubleReward), OPERATION(FreeHintReward))
      .Expects([](const LevelDoneDialog&, Expectations& expect) {
        expect.Offers(kReactionIds, kWinDialogClosed);
      });
}

void LevelDoneDialog::OnCreate() {
  instance = this;
  continueBtn->onClick.Add(this, &LevelDoneDialog::PlayNextButtonClicked);
  // Turning down the video does the same as continuing, so both buttons share one handler.
  missOutBtn->onClick.Add(this, &LevelDoneDialog::PlayNextButtonClicked);
  if (doublerewardBtn) doublerewardBtn->onClick.Add(this, &LevelDoneDialog::ExtraButtonClicked);
  if (freeHintBtn) freeHintBtn->onClick.Add(this, &LevelDoneDialog::FreeHintBtnClicked);
}

void LevelDoneDialog::OnEnable() {
  BackKeyDialog::OnEnable();
  Log("{}", NameOf(*levelDoneState));
  finishLevelAfterHintReward = false;
  const auto ads = AdsManager::instance;
  if (ads && !ads->adsIntialized && !IsTutorialActive()) ads->InitializeAds(false);
  SilenceRoom();
  if (const auto overlay = GameplayScreen::instance) {
    if (overlay->skipTutButton) overlay->skipTutButton->SetActive(false);
    overlay->ActivateSpecialOfferButton(false);
  }

  // Started before the first check, because CheckAds cancels the timer once things are settled. In
  // the other order, a check that settles at once would leave the timer running.
  Every(kAdCheckSeconds, kAdCheckSeconds, &LevelDoneDialog::CheckAds);
  CheckAds();
  ShowTitle();
  const bool isRepeat = levelDoneState == LevelDoneState::NthTime;
  // A repeat pays a fixed sum; any other state pays the amount authored in the item that
  // LevelReward picks.
  reward = isRepeat ? kRepeatReward : LevelReward()->rewards[0].amount;
  if (rewardText) rewardText->SetText("");
  CountUp(0, reward);
  shell::PlaySound(shell::SoundItem::Win_Screen);
}

void LevelDoneDialog::OnDisable() {
  BackKeyDialog::OnDisable();
  countUpCoroutine.Stop();
  CancelAll();
  // Cleared for the next opening, since the dialog can be enabled again with the same fields.
  rewardDoubled = false;
  GrantReward();
}

void LevelDoneDialog::ShowTitle() {
  if (!titleText) return;
  const std::string pattern = titleTextSC ? titleTextSC->textData : "Level [x] Done!";
  // The index counts from zero, so index 4 is shown as level 5.
  const int number = LevelOrder::instance->startedLevelIndex + 1;
  shell::ShowText(*titleText, ReplaceAll(pattern, "[x]", std::to_string(number)));
}

// Settled means that a tutorial is active, a special offer is due or a video is ready; until then
// the check runs again every second. A due offer rules out the video button, even if a video is
// ready.
void LevelDoneDialog::CheckAds() {
  bool isSettled = IsTutorialActive();
  bool offerVideo = false;
  if (!isSettled) {
    Log("<color=white>CheckAds : {}</color>", BoolText(IsVideoReady()));
    const auto offers = SpecialOfferController::instance;
    const bool isOfferDue = offers && offers->ShouldShowSpecialOfferDialogOnLevelDone();
    offerVideo = !isOfferDue && IsVideoReady();
    isSettled = isOfferDue || offerVideo;
  }
  if (isSettled) Cancel(&LevelDoneDialog::CheckAds);
  ActivateRewardedVideoButton(offerVideo);
}

// With a video on offer, the first completion shows the doubling button and any other state the
// hint button, with "No, thanks" in place of the continue button. The two video buttons may be
// absent from a layout; the holder, continueBtn and missOutBtn must be there.
void LevelDoneDialog::ActivateRewardedVideoButton(bool activate) {
  const bool isFirstTime = levelDoneState == LevelDoneState::FirstTime;
  Show(doublerewardBtn, activate && isFirstTime);
  Show(freeHintBtn, activate && !isFirstTime);
  Show(missOutBtn, activate);
  Show(continueBtn, !activate);

  SetHeight(*rewardHolder, activate ? kVideoRewardY : kPlainRewardY);
  Node& proceed = *continueBtn->node;
  // While a video is on offer this button is hidden but already stands at the video button's
  // height, which is where VideoWatched reveals it.
  proceed.SetLocalPosition({missOutBtn->node->LocalPosition().x,
                            activate ? kVideoButtonY : kPlainButtonY, proceed.LocalPosition().z});
  if (!activate) return;
  SetHeight(*missOutBtn->node, kVideoMissOutY);
  for (const Ref<Button>& video : {doublerewardBtn, freeHintBtn}) {
    if (video) SetHeight(*video->node, kVideoButtonY);
  }
}

void LevelDoneDialog::ExtraButtonClicked() {
  AdsManager::instance->PlayVideoForItem(nullptr, Location::LevelEnd);
}

void LevelDoneDialog::FreeHintBtnClicked() {
  // Names the item to be won, whereas the doubling button passes none.
  AdsManager::instance->PlayVideoForItem(hintItem, Location::LevelEnd);
}

// Shared by both video rewards, so rewardDoubled is also set for a free hint; there it only keeps
// PlayNextButtonClicked from showing an interstitial.
void LevelDoneDialog::VideoWatched() {
  rewardDoubled = true;
  // Otherwise a later check could bring the video buttons back after the video has been used.
  Cancel(&LevelDoneDialog::CheckAds);
  for (const Ref<Button>& button : {doublerewardBtn, freeHintBtn, missOutBtn}) Show(button, false);
  Show(continueBtn, true);
  SetHeight(*rewardHolder, kPlainRewardY);
}

void LevelDoneDialog::DoubleReward() {
  VideoWatched();
  // The exchange hands back the old amount as the start of the count: a reward of 40 becomes 80,
  // and the label runs from 40 to 80.
  const int before = std::exchange(reward, TruncateToInt(2.0 * reward));
  CountUp(before, reward);
}

void LevelDoneDialog::FreeHintReward() {
  finishLevelAfterHintReward = true;
  VideoWatched();
  // Set before the reward dialog opens, so the item is in place by then.
  shell::Constants::rewardableItemStatic = rewardItemHint;
  EconomyManager::instance->ItemPurchased(hintItem);
  UIManager::instance->showDialog(DialogIDs::RewardDialog);
  UIManager::instance->closeDialog(DialogIDs::LevelDone);
}

// Also used on a repeat, where the skipped item serves only to carry the fixed sum to the economy.
Ref<economy::RewardableItem> LevelDoneDialog::LevelReward() const {
  return levelDoneState == LevelDoneState::FirstTime ? rewardItem : rewardItemSkipped;
}

void LevelDoneDialog::CountUp(int startValue, int finishValue) {
  // A count still running is stopped first, or two of them would write to the same label in turn.
  countUpCoroutine.Stop();
  if (rewardText) countUpCoroutine = Start(CountUpCoroutine(startValue, finishValue));
}

// Adds one coin per step with a click: a reward of 3 shows 1, 2 and 3 in about 0.09 seconds, and
// 40 more coins take about 1.2.
Routine LevelDoneDialog::CountUpCoroutine(int startValue, int finishValue) {
  co_await NextFrame();
  for (int value = startValue; value < finishValue;) {
    co_await RealSeconds(kCountSeconds);
    shell::PlaySound(shell::SoundItem::Number_Click_);
    rewardText->SetText(std::to_string(++value));
  }
  // Covers a count with no steps, such as a reward of 0, where the loop never writes the label.
  rewardText->SetText(std::to_string(finishValue));
}

// The economy reports a grant by its item, so the item carries the shown amount for that moment.
void LevelDoneDialog::GrantReward() {
  const Ref<economy::RewardableItem> item = LevelReward();
  // Three values move at once: the reward goes into the item, the item's authored amount is kept
  // for later, and the reward becomes 0. With 20 authored and a doubled reward of 40, the item
  // holds 40 during the grant and 20 again after it. The zero means that a second call before the
  // next opening would grant nothing.
  const int authored = std::exchange(item->rewards[0].amount, std::exchange(reward, 0));
  Guarded(this, [&] { EconomyManager::instance->RewardItem(item); });
  item->rewards[0].amount = authored;
}

void LevelDoneDialog::PlayNextButtonClicked() {
  // Read before TutorialCompleted is called, as that call may change the state it is read from,
  // and the answer is needed again below.
  const bool isTutorialEnding = IsTutorialEnding();
  if (isTutorialEnding) {
    TutorialController::instance->TutorialCompleted();
    UIManager::instance->showDialog(DialogIDs::TutorialCompleteDialog);
  }
  ReactionController::instance->hint(kWinDialogClosed, CompletionType::Normal);
  // On both of these paths another dialog takes over, so neither the interstitial nor the step to
  // the next level may follow here.
  if (isTutorialEnding || ShowDueOffer()) return;
  // A player who has just watched a video for a reward isn't shown another ad.
  if (!rewardDoubled && !IsTutorialActive() && AdsManager::instance) {
    AdsManager::instance->ShowInterstitial(Location::LevelComplete);
  }
  LevelOrder::instance->LevelCompletedDialogClosed();
}

}  // namespace game::level
