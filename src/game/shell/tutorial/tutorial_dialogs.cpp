/*
 * Answers the buttons of three dialogs: one explains a step, one offers to switch the tutorial
 * off, and one ends it with a gift. A step's button starts the action being taught, through
 * TutorialController or the hints, then announces the click to the level and closes the dialog.
 * Switching off leaves a stored marker that the controller reads later. The gift is granted when
 * the last dialog is left, not when it opens.
 */
#include "game/shell/tutorial/tutorial_dialogs.h"

#include "engine/host/stored_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/items/rewardable_item.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/progress/level_order.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/services/promotion/game_details.h"
#include "game/shell/constants.h"
#include "game/shell/hub/funnel_events.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/screens/gameplay_screen.h"
#include "game/shell/stored_keys.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::shell {

void TutorialDialog::Describe(Type<TutorialDialog>& type) {
  type.Operations(OPERATION(TutButtonClicked), OPERATION(Tut2StepClicked))
      .Expects([](const TutorialDialog&, Expectations& expect) {
        for (const char* id : {"tut_1_click", "tut_2_dialog_click", "tut_3_dialog_click"})
          expect.Offers(level::kReactionIds, id);
      });
}

// Steps are the indices that ShowTutStep takes: 0 asks for help, 1 uses an item, 2 skips a
// minigame. Any other number returns early and leaves the dialog open.
void TutorialDialog::TutButtonClicked(int step) {
  switch (step) {
    case 0:
      if (GameplayScreen::instance) GameplayScreen::instance->ShowLevelInfo();
      RecordFunnelEvent("ftu1_step_6_help_me_click");
      RecordFunnelEvent("ftu1_step_7_lvl_1_start");
      TutorialController::instance->ShowHintForC3();
      TutorialController::Announce("tut_1_click");
      break;
    case 1:
      Tut2StepClicked();
      TutorialController::Announce("tut_2_dialog_click");
      break;
    case 2:
      TutorialController::instance->ShowTutForLevel_F_2_Part2();
      TutorialController::Announce("tut_3_dialog_click");
      break;
    default:
      return;
  }
  UIManager::instance->closeDialog(DialogIDs::TutorialDialog);
}

void TutorialDialog::Tut2StepClicked() {
  // Hints are allowed before one is requested, so that the request does not fall within a hold.
  economy::HintManager::instance->AllowHint();
  economy::HintManager::instance->TutorialHintButtonClicked();
}

void TutorialDialog::BackButton() { TutButtonClicked(TutorialController::instance->ShownStep()); }

void DisableTutorialDialog::Describe(Type<DisableTutorialDialog>& type) {
  type.Operations(OPERATION(DisableTutorialButton), OPERATION(ClickNoButton));
}

void DisableTutorialDialog::OnEnable() {
  Constants::showDisableTutorialButtonAfterClosingDialog = true;
  RecordFunnelEvent("ftu1_disable_tutorial_2_click");
  RecordFunnelEvent("ftu1_disable_tutorial_3_dialog_imp");
}

void DisableTutorialDialog::DisableTutorialButton() {
  // Stored first, so that listeners to the announcement already find IsTutorialDisabled true.
  Stored().SetString(keys::kTutorialDisabled, "sss");
  TutorialController::Announce(TutorialController::kDisabledReaction);
  if (GameplayScreen::instance) GameplayScreen::instance->TryToShowSkipTutButton();
  RecordFunnelEvent("ftu1_disable_tutorial_4.1_yes_click");
}

void DisableTutorialDialog::ClickNoButton() {
  RecordFunnelEvent("ftu1_disable_tutorial_4.2_no_click");
}

void TutorialCompleteDialog::Describe(Type<TutorialCompleteDialog>& type) {
  type.Fields(FIELD(tutorialReward), FIELD(gameDetails), FIELD(rewardText), FIELD(rewardIcons),
              FIELD(moneyEffectIco), FIELD(hintEffectIco), FIELD(skipEffectIco))
      .Operations(OPERATION(ContinueButtonClicked), OPERATION(SetUpIcon), OPERATION(RefreshCanvas),
                  MakeOperation("EscapeButton", &TutorialCompleteDialog::ContinueButtonClicked));
}

void TutorialCompleteDialog::OnEnable() {
  UIManager::instance->closeDialog(DialogIDs::LevelDone);
  BackKeyDialog::OnEnable();
  SetUpIcon();
  // Either service may be absent, and the dialog still opens.
  if (const auto ads = economy::AdsManager::instance) ads->InitializeAds(true);
  if (const auto services = services::GameServicesController::instance) services->Initialize(true);
}

void TutorialCompleteDialog::SetUpIcon() {
  // In the order of rewardIcons, as one index picks from both: kind 1 lights the hint icon and
  // hintEffectIco. An item type beyond 2 has no entry here.
  const List<Ref<Node>> effects{moneyEffectIco, hintEffectIco, skipEffectIco};
  for (const Ref<Node>& icon : rewardIcons) icon->SetActive(false);
  for (const Ref<Node>& effect : effects) effect->SetActive(false);

  // Shows the first reward alone, although the whole tutorialReward is granted on leaving. The
  // list must not be empty.
  const auto& reward = tutorialReward->rewards.front();
  const int kind = static_cast<int>(reward.itemType);
  rewardText->SetText(std::to_string(reward.amount));
  rewardIcons[kind]->SetActive(true);
  effects[kind]->SetActive(true);
  RefreshCanvas();
  // The second pass picks up size changes that settle after this call.
  After(0.1f, &TutorialCompleteDialog::RefreshCanvas);
}

void TutorialCompleteDialog::RefreshCanvas() { RebuildLayout(*rewardIcons.front()->Parent()); }

void TutorialCompleteDialog::ContinueButtonClicked() {
  // The button and the back key both end here; once the dialog is closed, a further press must not
  // advance the level or grant the gift again.
  if (!IsOpen()) return;
  AskForReviewOnce();
  UIManager::instance->closeDialog(DialogIDs::TutorialCompleteDialog);
  level::LevelOrder::instance->LevelCompletedDialogClosed();
  economy::EconomyManager::instance->RewardItem(tutorialReward);
}

void TutorialCompleteDialog::AskForReviewOnce() {
  constexpr const char* kAskedKey = "GameRatedGameOver";
  if (Stored().Has(keys::kGameRated) || Stored().Has(kAskedKey)) return;
  // Marked before asking, so that the question comes once, whatever the player answers.
  Stored().SetString(kAskedKey, "aaa");
  gameDetails->RateTheGame(false);
}

}  // namespace game::shell
