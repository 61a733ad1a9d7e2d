#pragma once

#include "game/level/reactions/reaction_controller.h"
#include "game/prelude.h"

// The small components that feed the event logger from the scene.
namespace game::services {

struct SingleLevelEvent {
  static void Describe(Type<SingleLevelEvent>& type);

  std::string reactionId;
  std::string stepName;
  bool logToFirebase = false;
  bool logToFlurry = false;
  bool eventLogged = false;
  bool Foldout = false;
};

// Reports a level's steps as their reactions come: each once, and only after all before it.
class LevelEvents : public Component {
 public:
  static void Describe(Type<LevelEvents>& type);

  void SetUpLogger() {}

 private:
  void OnStart() override;
  void ReactionListener(const std::string& reaction, level::CompletionType completionType);
  bool CanLogEventForReaction(const std::string& reaction);

  List<SingleLevelEvent> levelEvents;
  int nextLogIndex = -1;
};

// Reports the clicks on the button beside it.
class LogMainMenuScreenButtons : public Component {
 public:
  NESTED_ENUM(ButtonType, Shop_btn_home_scr, Levels_home_scr, Daily_reward_home_scr,
              Leaderboard_btn, Achievements_btn, More_games_home_scr, Settings_home_scr,
              Settings_gameplay_btn, Exit_btn_settings, Sound_btn_settings, Music_btn_settings,
              Restart_btn_settings, Close_btn_settings, Help_btn, Hint_btn, Skip_level_btn,
              Skip_minigame_btn, Default, SpecialOffer_btn_home_scr, SpecialOffer_gameplay_btn);
  NESTED_ENUM(MainMenuOrGameplay, MainMenu, GamePlay);

  static void Describe(Type<LogMainMenuScreenButtons>& type);

  void ButtonClicked();
  void LogClickButton(const std::string& log, MainMenuOrGameplay position);
  void Level4HelpClick() {}
  void Level4HintClick() {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  ButtonType buttonType = ButtonType::Default;
};

// Starts the service that follows the steps of each level.
class FlurryStart : public Component {
 public:
  static inline PerWorld<bool> initialized{false};

 private:
  void OnStart() override;
};

// Starts the social network's app events, and freezes the game while its screens cover it.
class FacebookController : public Component {
 public:
  static void Describe(Type<FacebookController>& type);

  void InitCallback();
  void OnHideGame(bool isGameShown);

  static inline Ref<FacebookController> instance;

 private:
  void OnCreate() override;

  std::optional<float> tempTimescale;  // set while the game is hidden
};

}  // namespace game::services
