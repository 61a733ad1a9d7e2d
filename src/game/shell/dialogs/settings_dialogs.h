#pragma once

#include "game/prelude.h"

namespace game::services {
class GameDetails;
}

namespace game::shell {

// The sound and music switches, which both settings dialogs have.
class SoundSwitches : public Component {
 public:
  static void Describe(Type<SoundSwitches>& type);

  void ToggleSound();
  void ToggleMusic();

 protected:
  void OnEnable() override { ShowSwitches(); }

 private:
  void ShowSwitches();

  Ref<Node> soundOn, soundOff, musicOn, musicOff;
};

// The settings that open from the main menu.
class MainSettingsDialog : public SoundSwitches {
 public:
  static void Describe(Type<MainSettingsDialog>& type);

  void Credits();
  void Language();
  void ShowIntro();
  void ResetProgress();
  void RateGame();
  void PrivacyPolicy();
  void MoreGames();
  void AddSkipsAndHints();

 private:
  void OnEnable() override;

  Ref<services::GameDetails> gameDetails;
  Ref<Node> testButton;
};

// The settings that open during a level.
class SettingsDialog : public SoundSwitches {
 public:
  static void Describe(Type<SettingsDialog>& type);

  void HomeButtonClicked();

 private:
  void OnEnable() override;
  void OnDisable() override { settingsButton->SetActive(true); }

  Ref<Node> settingsButton;  // the overlay's
};

}  // namespace game::shell
