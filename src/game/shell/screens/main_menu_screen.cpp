/*
 * Runs the main menu: it wires the buttons, shows the number of the active level, passes clicks on
 * to the managers, and points a hand at Play once LoadingFinished has been called. Button handlers
 * are bound at creation and back-key handlers at start, while the dialog listener and the leave to
 * show the hint are given in OnEnable and withdrawn in OnDisable. Play waits a moment before it
 * switches dialogs, so that step checks the menu again. A second component brings the menu's
 * buttons in one after another when it is enabled.
 */
#include "game/shell/screens/main_menu_screen.h"

#include "engine/animation/animator.h"
#include "engine/host/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/offers/special_offer_controller.h"
#include "game/economy/wheel/spin_the_wheel_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/services/download/asset_management_controller.h"
#include "game/services/promotion/game_details.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/scriptable_text.h"
#include "game/shell/screens/level_caption.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/stored_keys.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::shell {
namespace {

using economy::AdsManager;
using economy::HintHandController;
using economy::SpecialOfferController;
using services::GameServicesController;

constexpr float kPlayDelay = 0.5f;  // seconds
constexpr float kFirstHintDelay = 1;
constexpr float kHintInterval = 4;

// Ends a tutorial that is still active when the menu opens, and forgets its level name. With no
// controller or no active tutorial nothing changes.
void LeaveTutorial() {
  const auto tutorial = TutorialController::instance;
  if (!tutorial || !tutorial->IsTutorialActive()) return;
  tutorial->CancelTutorial();
  tutorial->levelName.clear();
}

void StopHand() {
  if (HintHandController::instance) HintHandController::instance->StopHint();
}

}  // namespace

void MainMenuScreen::Describe(Type<MainMenuScreen>& type) {
  type.Base<NotificationRewardScreen>()
      .Fields(FIELD(loadingText), FIELD(selectedLelvel), FIELD(playButton),
              FIELD(leaderboardButton), FIELD(achievementsButton), FIELD(moreGamesButton),
              FIELD(spinButton), FIELD(specialOfferButton), FIELD(playHintDummy),
              FIELD(gameplayHelpButton), FIELD(gameplaySettingsButton), FIELD(gameDetails))
      .Operations(OPERATION(PlayButtonClick), OPERATION(SpinButtonClick),
                  OPERATION(LeaderboardButtonClick), OPERATION(AchievementsButtonClick),
                  OPERATION(MoreGamesButtonClick), OPERATION(SpecialOfferButtonClick),
                  OPERATION(CheckSpecialOffer), OPERATION(ShowLevelNumber),
                  OPERATION(LoadingFinished), OPERATION(EnablePlayButtonHint),
                  OPERATION(DisablePlayButtonHint));
}

void MainMenuScreen::OnCreate() {
  BindButtons();
  if (AdsManager::instance) AdsManager::instance->InitializeAds(false);
  if (GameServicesController::instance) GameServicesController::instance->Initialize(false);
}

void MainMenuScreen::BindButtons() {
  // Play has two listeners: this one tells LevelOrder that the active level starts, and
  // PlayButtonClick handles the dialogs.
  playButton->onClick.Add(this, [] { level::LevelOrder::instance->ActiveLevelStarted(); });
  playButton->onClick.Add(this, &MainMenuScreen::PlayButtonClick);
  leaderboardButton->onClick.Add(this, &MainMenuScreen::LeaderboardButtonClick);
  achievementsButton->onClick.Add(this, &MainMenuScreen::AchievementsButtonClick);
  moreGamesButton->onClick.Add(this, &MainMenuScreen::MoreGamesButtonClick);
  spinButton->onClick.Add(this, &MainMenuScreen::SpinButtonClick);
  specialOfferButton->onClick.Add(this, &MainMenuScreen::SpecialOfferButtonClick);
}

void MainMenuScreen::OnStart() {
  NotificationRewardScreen::OnStart();
  // Unlike the listener added in OnEnable, these aren't removed in OnDisable, so they can run
  // while the menu is hidden. Both handlers therefore ask IsMainMenuOnlyActive.
  level::InputManager::instance->systemBackButton.Add(this, &MainMenuScreen::BackButton);
  level::InputManager::instance->systemBackDownButton.Add(this, &MainMenuScreen::BackButtonDown);
  // A reset of the progress loads the first level behind the open menu.
  level::LevelManager::levelStarted.Add(this, &MainMenuScreen::ShowLevelNumber);
}

void MainMenuScreen::OnEnable() {
  NotificationRewardScreen::OnEnable();
  // The hand is drawn above everything, and would point at Play through a dialog.
  UIManager::instance->showDialog.Add(this, [](DialogIDs) { StopHand(); });
  LeaveTutorial();
  // Writes 1 just when the key is missing, so a 0 stored by an earlier Play survives.
  if (!Stored().Has(keys::kFirstPlay)) Stored().SetInt(keys::kFirstPlay, 1);
  ShowLevelNumber();
  // Gives leave for the hint without starting it; LoadingFinished starts the repeated calls.
  EnablePlayButtonHint();
  CheckRewardedNotification();
  CheckSpecialOffer();
  if (SoundManager::instance) SoundManager::instance->PlayMenuSong();
}

void MainMenuScreen::OnDisable() {
  NotificationRewardScreen::OnDisable();
  // The manager is checked here, so the menu can also be disabled when there is none, whereas
  // OnEnable relies on it.
  if (UIManager::instance) UIManager::instance->showDialog.RemoveAll(this);
  DisablePlayButtonHint();
}

void MainMenuScreen::ShowLevelNumber() {
  ShowLevelCaption(*selectedLelvel, *loadingText, level::LevelOrder::instance->activeLevelIndex);
}

void MainMenuScreen::CheckSpecialOffer() {
  const auto offers = SpecialOfferController::instance;
  const bool running = offers && offers->standard_pack->active;
  Log("<color=cyan>SPECIAL OFFER MAINSCREEN CHECK: {}</color>", BoolText(running));
  specialOfferButton->node->SetActive(false);  // restarts the button's countdown
  specialOfferButton->node->SetActive(running);
}

void MainMenuScreen::PlayButtonClick() {
  Stored().SetInt(keys::kFirstPlay, 0);
  const auto downloads = services::AssetManagementController::instance;
  // At the wall the menu stays open: no dialog switch is scheduled, though kFirstPlay has already
  // been set to 0.
  if (downloads && downloads->DidHitTheWall()) return;
  gameplayHelpButton->SetActive(true);
  gameplaySettingsButton->SetActive(true);
  After(kPlayDelay, &MainMenuScreen::ActivateDialogsOnPlay);
}

void MainMenuScreen::ActivateDialogsOnPlay() {
  // The player may have opened something else in the meantime.
  if (!UIManager::instance->IsMainMenuOnlyActive()) return;
  UIManager::instance->SwitchDialog(DialogIDs::MainMenu, DialogIDs::GamePlayMenu);
}

void MainMenuScreen::SpecialOfferButtonClick() {
  // The origin is set first, so it is in place when the offer dialog comes up.
  SpecialOfferController::instance->specialOfferOrigin =
      SpecialOfferController::SpecialOfferOrigin::MainMenu;
  UIManager::instance->SwitchDialog(DialogIDs::MainMenu, DialogIDs::SpecialOfferDialog);
}

void MainMenuScreen::SpinButtonClick() {
  if (const auto wheel = economy::SpinTheWheelController::instance) wheel->MainSpinButtonClicked();
}

void MainMenuScreen::LeaderboardButtonClick() {
  if (GameServicesController::instance) GameServicesController::instance->ShowLeaderboard();
}

void MainMenuScreen::AchievementsButtonClick() {
  if (GameServicesController::instance) GameServicesController::instance->ShowAchievements();
}

void MainMenuScreen::MoreGamesButtonClick() { gameDetails->MoreGames(); }

// Notes whether the menu stood alone when the down event came; BackButton needs this as well as a
// check of its own.
void MainMenuScreen::BackButtonDown() {
  didStartEscape = UIManager::instance->IsMainMenuOnlyActive();
}

void MainMenuScreen::BackButton() {
  // Both checks must hold. If a dialog was open at the down event and has closed since, the menu
  // is alone now, but the flag is false and the quit dialog isn't opened. The exchange also clears
  // the flag, so one down event can't serve two calls.
  if (std::exchange(didStartEscape, false) && UIManager::instance->IsMainMenuOnlyActive()) {
    UIManager::instance->showDialog(DialogIDs::QuitGameDialog);
  } else {
    Log("other dialogs open");
  }
}

void MainMenuScreen::LoadingFinished() {
  // The first call comes after 1 second, then one every 4 seconds, until FirstPlayHelp or
  // DisablePlayButtonHint cancels them.
  Every(kFirstHintDelay, kHintInterval, &MainMenuScreen::FirstPlayHelp);
}

void MainMenuScreen::FirstPlayHelp() {
  const bool alone = UIManager::instance->IsMainMenuOnlyActive();
  Log("FirstPlayHelp: {} : {} : {}", Stored().GetInt(keys::kFirstPlay), BoolText(alone),
      BoolText(playButtonHintAllowed));
  // Cancelling ends the whole repetition: if another dialog is open at one of these calls, the
  // hand doesn't return until LoadingFinished runs again.
  if (!alone || !playButtonHintAllowed) return Cancel(&MainMenuScreen::FirstPlayHelp);
  if (const auto hand = HintHandController::instance) {
    hand->ShowPointerClickOnPosition(playHintDummy, false, false);
    if (hand->spriteMask) hand->spriteMask->SetActive(false);
  }
}

void MainMenuScreen::EnablePlayButtonHint() { playButtonHintAllowed = true; }

void MainMenuScreen::DisablePlayButtonHint() {
  // Withdraws the leave, stops the pending calls and then takes away a hand that is already shown.
  playButtonHintAllowed = false;
  Cancel(&MainMenuScreen::FirstPlayHelp);
  StopHand();
}

void MainMenuScreenButtonAnimations::OnEnable() { Start(BringInButtons()); }

Routine MainMenuScreenButtonAnimations::BringInButtons() {
  const Vec3 belowTheScreen(0, -500, 0);
  // Every child is a place whose own first child must carry an Animator; this routine moves that
  // inner child and not the place.
  const List<Ref<Node>> places = node->Children();
  const auto animate = [](const Ref<Node>& place, bool on) {
    place->Child(0)->Get<Animator>()->SetEnabled(on);
  };

  for (const Ref<Node>& place : places) {
    animate(place, false);  // an entrance may have been cut short
    place->Child(0)->SetLocalPosition(belowTheScreen);
  }
  co_await Seconds(0.05f);
  for (const Ref<Node>& place : places) {
    // Hidden places are skipped without a wait, which leaves no gap in the sequence. With four
    // visible ones the entrances begin at about 0.05, 0.15, 0.25 and 0.35 seconds.
    if (!place->IsActive()) continue;
    animate(place, true);
    co_await Seconds(0.1f);
  }
  co_await NextFrame();
  // Gives the last entrance time to play before the animators are switched off: 0.1 seconds from
  // the loop, one frame, and this second.
  co_await Seconds(1);
  for (const Ref<Node>& place : places) animate(place, false);
}

}  // namespace game::shell
