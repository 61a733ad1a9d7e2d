/*
 * Switches the buttons over a running level between help for the room and a way to skip an open
 * minigame. MiniGameOpen and MiniGameClose set the mode, and RefreshButtons turns it into visible
 * buttons, also when EconomyManager reports an inventory change. Two per-world flags, skipOnEnable
 * and isKeypadNext, let OnEnable bring the minigame mode back after the overlay was hidden. The
 * banner with the level's name runs as a routine that ends by deciding on the button for leaving
 * the tutorial.
 */
#include "game/shell/screens/gameplay_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/offers/special_offer_controller.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/progress/level_manager.h"
#include "game/shell/constants.h"
#include "game/shell/hub/funnel_events.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::shell {
namespace {

using economy::EconomyManager;
using economy::SpecialOfferController;

constexpr float kBannerDelay = 1;  // seconds
constexpr float kBannerSeconds = 4;

void ShowIfSet(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}

bool IsTutorialRunning() {
  const auto tutorial = TutorialController::instance;
  return tutorial && tutorial->IsTutorialActive() && !TutorialController::IsTutorialDisabled();
}

// The translated name comes first and is cased for the current language. Failing that, the plain
// name is used in capitals, and an empty one gives "Unknown cell" exactly as written here.
std::string BannerText(const level::SingleLevel& room) {
  if (room.levelLocalizedNameSC)
    return ToUpper(room.levelLocalizedNameSC->textData, CurrentCasing());
  return room.levelLocalizedName.empty() ? "Unknown cell" : ToUpper(room.levelLocalizedName);
}

}  // namespace

void GameplayScreen::Describe(Type<GameplayScreen>& type) {
  const auto nothing = [](GameplayScreen&) {};
  type.Base<NotificationRewardScreen>()
      .Fields(FIELD(helpButton), FIELD(skipMiniGameButton), FIELD(skipMiniGameVideoButton),
              FIELD(skipMiniGameMissingButton), FIELD(skipMiniGameTutorialButton),
              FIELD(skipMiniGameButtonPro), FIELD(exitZoomZoneButton), FIELD(exitZoomZoneButton_2),
              FIELD(inventoryObject), FIELD(levelInfoObj), FIELD(levelInfoLabel),
              FIELD(skipTutButton), FIELD(specialOfferButton))
      .Operations(OPERATION(MiniGameOpen), OPERATION(MiniGameClose), OPERATION(RefreshButtons),
                  OPERATION(SkipMiniGameButtonCliced), OPERATION(MissingHintsButtonClicked),
                  OPERATION(EnableHelpButton), OPERATION(SetZoomZoneExitButtonInteractableState),
                  OPERATION(SetZoomZoneExitButton_2InteractableState), OPERATION(SetUp),
                  OPERATION(ShowLevelInfo), OPERATION(TryToShowSkipTutButton),
                  OPERATION(ActivateSpecialOfferButton), OPERATION(SpecialOfferButtonClicked),
                  OPERATION_AS("WatchVideoForMiniSkip", nothing),
                  OPERATION_AS("VideoWatchedForSkip", nothing),
                  OPERATION_AS("CanShowLevelInfo", nothing));
}

void GameplayScreen::OnEnable() {
  NotificationRewardScreen::OnEnable();
  EconomyManager::refreshInventory.Add(this, &GameplayScreen::RefreshButtons);
  // The exchange clears the flag as it reads it, so one press of the missing-hints button brings
  // the mode back once. isKeypadNext tells which kind of minigame was open.
  if (std::exchange(*skipOnEnable, false)) MiniGameOpen(isKeypadNext);
  if (SoundManager::instance) SoundManager::instance->PlayLevelSong();
  ShowIfSet(skipTutButton, false);
  if (const auto loader = level::LevelManager::instance) loader->LevelFinalyStarted("gameplay");
  const auto offers = SpecialOfferController::instance;
  ActivateSpecialOfferButton(offers && offers->standard_pack && offers->standard_pack->active);
  Constants::showDisableTutorialButtonAfterClosingDialog = false;
}

void GameplayScreen::OnDisable() {
  ActivateSpecialOfferButton(false);
  NotificationRewardScreen::OnDisable();
  EconomyManager::refreshInventory.RemoveAll(this);
  ShowIfSet(skipTutButton, false);
  ShowIfSet(levelInfoObj, false);
}

// The state is set before the refresh because RefreshButtons reads it. Clearing skipTaken lets the
// new minigame be skipped again. For a keypad the refresh returns at once, and the buttons stay as
// they were.
void GameplayScreen::MiniGameOpen(bool isKeypadHint) {
  isKeypadNext = isKeypadHint;
  mgOpen = true;
  skipTaken = false;
  RefreshButtons();
}

void GameplayScreen::MiniGameClose() {
  mgOpen = false;
  skipTaken = false;
  helpButton->SetActive(true);
  HideSkipButtons();
}

void GameplayScreen::RefreshButtons() {
  if (mgOpen && isKeypadNext) return;  // a keypad has hints, and no skip
  Log("RefreshButtons : {}", BoolText(mgOpen));
  helpButton->SetActive(!mgOpen);
  if (!mgOpen) return;
  HideSkipButtons();
  FittingSkipButton()->SetActive(true);
}

// A running tutorial outranks the inventory: its own skip button is chosen even for a player with
// skips. Otherwise one skip in the inventory is enough for the normal button, and with none the
// button for missing skips takes its place.
Ref<Node> GameplayScreen::FittingSkipButton() const {
  if (IsTutorialRunning()) return skipMiniGameTutorialButton;
  return inventoryObject->HasSkips(1) ? skipMiniGameButton : skipMiniGameMissingButton;
}

void GameplayScreen::HideSkipButtons() {
  for (const Ref<Node>& button : {skipMiniGameButton, skipMiniGameMissingButton,
                                  skipMiniGameTutorialButton, skipMiniGameButtonPro}) {
    button->SetActive(false);
  }
}

void GameplayScreen::SkipMiniGameButtonCliced() {
  // The first click sets the flag and goes on; later ones stop here until MiniGameOpen or
  // MiniGameClose clears it. A double click therefore asks HintManager for one skip.
  if (std::exchange(skipTaken, true)) return;
  economy::HintManager::instance->SkipMiniGameClicked();
}

bool GameplayScreen::IsPaidSkipShown() const { return mgOpen && skipMiniGameButton->IsActive(); }

void GameplayScreen::MissingHintsButtonClicked() { skipOnEnable = true; }

void GameplayScreen::EnableHelpButton(float delay) {
  After(delay, [this] { helpButton->SetActive(true); });
}

void GameplayScreen::SetZoomZoneExitButtonInteractableState(bool interactable) {
  if (exitZoomZoneButton) exitZoomZoneButton->interactable = interactable;
}

void GameplayScreen::SetZoomZoneExitButton_2InteractableState(bool interactable) {
  if (exitZoomZoneButton_2) exitZoomZoneButton_2->interactable = interactable;
}

void GameplayScreen::SetUp() { callOnceLevelInfo = true; }

void GameplayScreen::ShowLevelInfo() {
  Log("<color=white>ShowLevelInfo: {}</color>", BoolText(callOnceLevelInfo));
  // The flag starts out true, so the first banner is shown without SetUp; further calls start
  // nothing until SetUp sets it again.
  if (std::exchange(callOnceLevelInfo, false)) Start(ShowBanner());
}

Routine GameplayScreen::ShowBanner() {
  co_await Seconds(kBannerDelay);
  // The level is read after the delay, so LevelManager must have its singleLevel by then. The
  // banner goes away 5 seconds after the routine starts: 1 of delay and 4 on show.
  ShowText(*levelInfoLabel, BannerText(*level::LevelManager::instance->singleLevel));
  ShowIfSet(levelInfoObj, true);
  co_await Seconds(kBannerSeconds);
  ShowIfSet(levelInfoObj, false);
  TryToShowSkipTutButton();
}

void GameplayScreen::TryToShowSkipTutButton() {
  if (!IsTutorialRunning() || !Constants::showDisableTutorialButton) {
    return ShowIfSet(skipTutButton, false);
  }
  // On the help level the button stays as it was, neither shown nor hidden, and no event is
  // recorded.
  if (TutorialController::instance->levelName == TutorialController::kHelpLevel) return;
  ShowIfSet(skipTutButton, true);
  RecordFunnelEvent("ftu1_disable_tutorial_1_imp");
}

// An active offer isn't enough: the button also needs an activation that the player hasn't seen.
void GameplayScreen::ActivateSpecialOfferButton(bool active) {
  ShowIfSet(specialOfferButton, active && SpecialOfferController::HasUnseenActivation());
}

void GameplayScreen::SpecialOfferButtonClicked() {
  ActivateSpecialOfferButton(false);
  SpecialOfferController::instance->specialOfferOrigin =
      SpecialOfferController::SpecialOfferOrigin::GamePlay;
  UIManager::instance->showDialog(DialogIDs::SpecialOfferDialog);
}

}  // namespace game::shell
