#pragma once

#include "game/shell/screens/notification_rewards.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game::services {
class GameDetails;
}

namespace game::shell {

class ScriptableText;

// The main menu: the way into the active level, the prize wheel, the offers and the game services.
class MainMenuScreen : public NotificationRewardScreen {
 public:
  static void Describe(Type<MainMenuScreen>& type);

  void PlayButtonClick();
  void SpinButtonClick();
  void LeaderboardButtonClick();
  void AchievementsButtonClick();
  void MoreGamesButtonClick();
  void SpecialOfferButtonClick();
  void CheckSpecialOffer();

  // Starts pointing at the play button every few seconds, until something else is opened.
  void LoadingFinished();
  void EnablePlayButtonHint();
  void DisablePlayButtonHint();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void BindButtons();
  void ShowLevelNumber();
  void ActivateDialogsOnPlay();
  void BackButtonDown();
  void BackButton();
  void FirstPlayHelp();

  Ref<ScriptableText> loadingText;  // the word before the level's number
  Ref<Label> selectedLelvel;
  Ref<Button> playButton;
  Ref<Button> leaderboardButton;
  Ref<Button> achievementsButton;
  Ref<Button> moreGamesButton;
  Ref<Button> spinButton;
  Ref<Button> specialOfferButton;
  Ref<Node> playHintDummy;
  Ref<Node> gameplayHelpButton;
  Ref<Node> gameplaySettingsButton;
  Ref<services::GameDetails> gameDetails;

  bool didStartEscape = false;
  bool playButtonHintAllowed = true;
};

// Lets a row of menu buttons come in one after another. Each child of its node is a place, whose
// first child is the button with the entrance's animator.
class MainMenuScreenButtonAnimations : public Component {
 private:
  void OnEnable() override;
  Routine BringInButtons();
};

}  // namespace game::shell
