/*
 * Carries out the two kinds of starting over. Restarting a level stops the hints and hands over to
 * the level order, while the back key swaps the question for the gameplay overlay. Resetting
 * progress wipes the stored settings, writes a few of them back, and resets levels and
 * achievements a moment later.
 */
#include "game/shell/dialogs/reset_dialogs.h"

#include "engine/host/stored_settings.h"
#include "game/economy/hints/hint_manager.h"
#include "game/level/progress/level_order.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/language_manager.h"
#include "game/shell/stored_keys.h"

namespace game::shell {

void PzResetLevelDialog::Describe(Type<PzResetLevelDialog>& type) {
  type.Operations(OPERATION(ResetLevel), OPERATION(BackButton));
}

void PzResetLevelDialog::ResetLevel() {
  economy::HintManager::instance->StopShowingHints();
  level::LevelOrder::instance->RestartLevel();
}

void PzResetLevelDialog::BackButton() {
  UIManager::instance->SwitchDialog(DialogIDs::ResetLevelDialog, DialogIDs::GamePlayMenu);
}

void PzResetProgressDialog::Describe(Type<PzResetProgressDialog>& type) {
  type.Operations(OPERATION(ResetProgress));
}

void PzResetProgressDialog::ResetProgress() {
  List<std::string> keptMarkers{keys::kTutorialCompleted, keys::kIntroShown, keys::kMusicOn,
                                keys::kSoundOn, keys::kSoundSetUp};
  // Filtered before the wipe, since afterwards no key would be found. A marker that was absent
  // must stay absent, because writing it back would create it.
  keptMarkers.RemoveIf([](const std::string& key) { return !Stored().Has(key); });
  const std::string language = LanguageManager::ChosenLanguage();

  Stored().DeleteAll();
  // Only the presence of a marker survives; its earlier text is replaced.
  for (const std::string& key : keptMarkers) Stored().SetString(key, "sss");
  Stored().SetString(keys::kCurrentLanguage, language);
  After(0.1f, &PzResetProgressDialog::SetUpAfterReset);
}

void PzResetProgressDialog::SetUpAfterReset() {
  level::LevelOrder::instance->SetLevelsActive();
  level::LevelOrder::instance->ResetProgress();
  // Achievements are optional here: without the services controller the level reset still stands.
  if (const auto services = services::GameServicesController::instance) {
    services->ResetAllAchievements();
  }
}

}  // namespace game::shell
