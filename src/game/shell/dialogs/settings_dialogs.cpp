/*
 * Backs the settings of the main menu and those of a running level, which share the sound and
 * music switches. The sound manager holds the state; the switches only mirror it, on enabling and
 * after each toggle. The main menu's version mostly leads on to other dialogs through the hub or
 * to the game details component, while the one in a level can leave that level.
 */
#include "game/shell/dialogs/settings_dialogs.h"

#include "engine/host/stored_settings.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/progress/level_order.h"
#include "game/services/promotion/game_details.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/stored_keys.h"

namespace game::shell {
namespace {

constexpr int kTestGift = 10;

// Works only from the main menu's settings, because MainSettings is fixed as the dialog to close.
void LeaveSettingsFor(DialogIDs dialog) {
  UIManager::instance->SwitchDialog(DialogIDs::MainSettings, dialog);
}

}  // namespace

void SoundSwitches::Describe(Type<SoundSwitches>& type) {
  type.Fields(FIELD(soundOn), FIELD(soundOff), FIELD(musicOn), FIELD(musicOff))
      .Operations(OPERATION(ToggleSound), OPERATION(ToggleMusic));
}

void SoundSwitches::ToggleSound() {
  // The new state is the opposite of the manager's, not of what the nodes show, so the two cannot
  // drift apart. The switches are redrawn after the change, as they read it back.
  SoundManager::instance->SetSound(!SoundManager::soundOn);
  ShowSwitches();
}

void SoundSwitches::ToggleMusic() {
  SoundManager::instance->SetMusic(!SoundManager::musicOn);
  ShowSwitches();
}

// Each pair shows exactly one node: with sound on and music off, soundOn and musicOff are active
// and the other two are hidden.
void SoundSwitches::ShowSwitches() {
  soundOn->SetActive(SoundManager::soundOn);
  soundOff->SetActive(!SoundManager::soundOn);
  musicOn->SetActive(SoundManager::musicOn);
  musicOff->SetActive(!SoundManager::musicOn);
}

void MainSettingsDialog::Describe(Type<MainSettingsDialog>& type) {
  // SaveProgress and LoadProgress stay available as operation names, but calling them has no
  // effect.
  const auto nothing = [](MainSettingsDialog&) {};
  type.Base<SoundSwitches>()
      .Fields(FIELD(gameDetails), FIELD(testButton))
      .Operations(OPERATION(Credits), OPERATION(Language), OPERATION(ShowIntro),
                  OPERATION(ResetProgress), OPERATION(RateGame), OPERATION(PrivacyPolicy),
                  OPERATION(MoreGames), OPERATION(AddSkipsAndHints),
                  OPERATION_AS("SaveProgress", nothing), OPERATION_AS("LoadProgress", nothing));
}

void MainSettingsDialog::OnEnable() {
  testButton->SetActive(Constants::showTestButtonInSettings);
  // This override replaces the base version, so without this call the switches would keep whatever
  // they showed last.
  SoundSwitches::OnEnable();
}

void MainSettingsDialog::Credits() { LeaveSettingsFor(DialogIDs::CreditsInfoDialog); }

void MainSettingsDialog::Language() { LeaveSettingsFor(DialogIDs::ChooseLanguageDialog); }

void MainSettingsDialog::ResetProgress() { LeaveSettingsFor(DialogIDs::ResetProgressDialog); }

void MainSettingsDialog::ShowIntro() {
  // Set before the switch, so that whatever reacts to the intro dialog being shown already finds
  // the flag.
  Constants::introFromSettings = true;
  LeaveSettingsFor(DialogIDs::IntroDialog);
}

void MainSettingsDialog::RateGame() {
  gameDetails->RateTheGame(true);
  Stored().SetString(keys::kGameRated, "aaa");
}

void MainSettingsDialog::PrivacyPolicy() { gameDetails->OpenPrivacy(); }

void MainSettingsDialog::MoreGames() { gameDetails->MoreGames(); }

void MainSettingsDialog::AddSkipsAndHints() {
  economy::UserInventory& wallet = *economy::EconomyManager::instance->inventory;
  wallet.AddHints(kTestGift);
  wallet.AddSkips(kTestGift);
}

void SettingsDialog::Describe(Type<SettingsDialog>& type) {
  type.Base<SoundSwitches>().Fields(FIELD(settingsButton)).Operations(OPERATION(HomeButtonClicked));
}

void SettingsDialog::OnEnable() {
  // The button belongs to the overlay and not to this dialog, so it has to be hidden here and
  // brought back in OnDisable.
  settingsButton->SetActive(false);
  SoundSwitches::OnEnable();
}

void SettingsDialog::HomeButtonClicked() {
  // Hints are stopped while the level is still there, before the exit begins.
  economy::HintManager::instance->StopShowingHints();
  level::LevelOrder::instance->ExitNotFinishedLevel();
}

}  // namespace game::shell
